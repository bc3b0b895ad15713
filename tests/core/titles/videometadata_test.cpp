#include "core/titles/exiffixtures.h"
#include "core/titles/exifreader.h"
#include "core/titles/exiftags.h"
#include "core/titles/titlecomposer.h"
#include "core/titles/titleprinters.h"
#include "core/titles/videocontainer.h"
#include "core/titles/videometadata.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"
#include "support/videofiles.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

using namespace tessaro;

namespace {

// The machine's zone during a test: Central European time, an hour ahead of UTC in winter and
// two in summer, written as a rule so no zone database is needed.
class MachineZone {
public:
    MachineZone()
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }
    ~MachineZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

QString wallClock(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

class VideoMetadataTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString video(const QString& name, const QStringList& options) const {
        const QString file = path(name);
        test::makeVideo(file, options);
        return file;
    }

    MachineZone zone;
    QTemporaryDir dir;
};

} // namespace

TEST_F(VideoMetadataTest, RecordingTimesAreTheRecordingsLocalWallClock) {
    const struct {
        const char* text;
        const char* local;
    } cases[] = {
        {"2024-03-15T08:00:06.000000Z", "2024-03-15 09:00:06"}, // UTC, winter time here
        {"2024-07-15T08:00:06Z", "2024-07-15 10:00:06"},        // UTC, summer time here
        {"2024-12-31T23:30:00Z", "2025-01-01 00:30:00"},
        {"2024-03-15T09:00:06+0100", "2024-03-15 09:00:06"}, // the recording's own zone
        {"2024-03-15T09:00:06-05:00", "2024-03-15 09:00:06"},
        {"2024-03-15T09:00:06+1400", "2024-03-15 09:00:06"},
        {"2024-03-15 09:00:06", "2024-03-15 09:00:06"}, // no zone: as written
        {" 2024-03-15T09:00:06Z ", "2024-03-15 10:00:06"},
        {"2024-02-30T09:00:06Z", ""},
        {"2024-03-15T25:00:06Z", ""},
        {"2024-03-15T09:00:06+0160", ""},
        {"2024-03-15T09:00:06+2500", ""},
        {"2024-03-15T09:00", ""},
        {"Fri Mar 15 09:00:06 2024", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wallClock(RecordingTime(QString::fromUtf8(c.text))), c.local) << c.text;
}

// What the title's date taken and Exif tags element read from videos of every container.
TEST_F(VideoMetadataTest, VideosGiveTheirRecordingTimeAndMakerAsExifWould) {
    const QStringList phone = {
        "-movflags", "use_metadata_tags",
        "-metadata", "com.apple.quicktime.creationdate=2024-03-15T09:00:06-0500",
        "-metadata", "creation_time=2024-03-15T14:00:06Z",
        "-metadata", "com.apple.quicktime.make=Pear",
        "-metadata", "com.apple.quicktime.model=Pear 12 Pro"};
    const QStringList android = {"-movflags", "use_metadata_tags",
                                 "-metadata", "creation_time=2024-07-01T06:05:04Z",
                                 "-metadata", "com.android.manufacturer=Droid",
                                 "-metadata", "com.android.model=D1"};
    const QStringList utc = {"-metadata", "creation_time=2024-03-15T08:00:06Z"};
    const struct {
        const char* name;
        QStringList options;
        const char* taken;
        QList<ExifTagValue> tags;
    } cases[] = {
        {"clip.mp4", utc, "2024-03-15 09:00:06", {}},
        {"clip.MOV",
         {"-metadata", "creation_time=2024-07-15T08:00:06Z"},
         "2024-07-15 10:00:06",
         {}},
        {"clip.m4v", utc, "2024-03-15 09:00:06", {}},
        {"clip.3gp", utc, "2024-03-15 09:00:06", {}},
        {"clip.mkv", utc, "2024-03-15 09:00:06", {}},
        {"phone.mov",
         phone,
         "2024-03-15 09:00:06",
         {{ExifSection::Image, 0x010f, "Pear"}, {ExifSection::Image, 0x0110, "Pear 12 Pro"}}},
        {"android.mp4",
         android,
         "2024-07-01 08:05:04",
         {{ExifSection::Image, 0x010f, "Droid"}, {ExifSection::Image, 0x0110, "D1"}}},
        {"plain.mp4", {}, "", {}},
        {"plain.mts", {}, "", {}},
        {"plain.avi", {}, "", {}},
        {"old.mp4", {"-metadata", "creation_time=1975-03-15T08:00:06Z"}, "", {}},
    };
    for (const auto& c : cases) {
        const QString file = video(c.name, c.options);
        EXPECT_EQ(ReadExifInfo(file, ExifInfo::DateTaken), c.taken) << c.name;
        EXPECT_EQ(ReadExifInfo(file, ExifInfo::Orientation), "0") << c.name;
        EXPECT_EQ(ReadExifInfo(file, ExifInfo::GpsPosition), "") << c.name;
        EXPECT_EQ(ReadExifTags(file), c.tags) << c.name;
    }
}

// The make and model of a video are the Image directory's tags, so a title that names them
// works for pictures and videos alike.
TEST_F(VideoMetadataTest, TheExifTagsElementNamesAVideosMakeAndModel) {
    const QString file = video("phone.mov", {"-movflags", "use_metadata_tags", "-metadata",
                                             "com.apple.quicktime.make=Pear", "-metadata",
                                             "com.apple.quicktime.model=Pear 12: Pro"});
    QStringList found;
    for (const ExifElRec& tag : GetExifTags(file))
        found.append(tag.ElTag + u'=' + tag.ElValue);
    EXPECT_EQ(found, QStringList({"Make=Pear", "Model=Pear 12: Pro"}));
}

// Without a recording time a video is dated by its file, with the warning of a picture without
// a date taken.
TEST_F(VideoMetadataTest, AVideoWithoutRecordingTimeIsDatedByItsFile) {
    const QDateTime fileStamp(QDate(2023, 5, 6), QTime(7, 8, 9));
    test::setModified(video("plain.mp4", {}), fileStamp);
    test::setModified(video("clip.mp4", {"-metadata", "creation_time=2024-03-15T08:00:06Z"}),
                      fileStamp);
    SessionSettingsRec settings;
    settings.useDate = settings.useTime = true;
    TitleComposer composer(settings, dir.path(), QLocale(QLocale::English));
    EXPECT_EQ(composer.MakeTitle("plain.mp4", {}, {}, {}, {}),
              (RMakeTitle{"20230506 070809.mp4", kDateTakenMissing}));
    EXPECT_EQ(composer.MakeTitle("clip.mp4", {}, {}, {}, {}),
              (RMakeTitle{"20240315 090006.mp4", kNoWarning}));
}

// Damaged, cut, random or misnamed files, a pipe that would never end and a deadline that has
// passed give nothing, and the program goes on.
TEST_F(VideoMetadataTest, UnreadableVideosGiveNothingAndNeverHang) {
    const QString whole = video("whole.mp4", {"-metadata", "creation_time=2024-03-15T08:00:06Z"});
    const QByteArray bytes = test::readBytes(whole);
    int count = 0;
    for (const QByteArray& copy : test::damagedCopies(bytes, 300, 31)) {
        const QString file = path(QStringLiteral("damaged%1.mp4").arg(++count));
        test::writeBytes(file, copy);
        // An overwritten byte may change the time, never its form.
        const QString taken = ReadExifInfo(file, ExifInfo::DateTaken);
        EXPECT_TRUE(taken.isEmpty() ||
                    QDateTime::fromString(taken, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid())
            << taken.toStdString();
        for (const ExifTagValue& tag : ReadExifTags(file))
            EXPECT_FALSE(tag.value.isEmpty()) << count;
    }
    test::writeBytes(path("jpeg.mp4"), test::plainJpeg());
    test::makeFifo(path("pipe.mov"));
    for (const char* name : {"jpeg.mp4", "pipe.mov", "missing.mkv"}) {
        EXPECT_EQ(ReadExifInfo(path(name), ExifInfo::DateTaken), "") << name;
        EXPECT_TRUE(ReadExifTags(path(name)).isEmpty()) << name;
    }
    // Its header at the start, a huge file gives its time without the rest being read.
    test::hugeCopy(video("indexfirst.mov", {"-movflags", "faststart", "-metadata",
                                            "creation_time=2024-03-15T08:00:06Z"}),
                   path("huge.mov"));
    EXPECT_EQ(ReadExifInfo(path("huge.mov"), ExifInfo::DateTaken), "2024-03-15 09:00:06");
    const VideoContainer late(whole, std::chrono::milliseconds(0));
    EXPECT_EQ(late.context(), nullptr);
    EXPECT_FALSE(late.error().isEmpty());
    const VideoContainer inTime(whole);
    ASSERT_NE(inTime.context(), nullptr);
    EXPECT_EQ(inTime.tag("creation_time"), "2024-03-15T08:00:06.000000Z");
}
