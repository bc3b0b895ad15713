#include "core/retitle/journalfile.h"
#include "core/retitle/testpreview.h"
#include "core/titles/exiffixtures.h"
#include "core/titles/takenfields.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"
#include "support/testfiles.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

using test::TagSpec;

constexpr int kPictures = 1000;

// The Exif block of picture i: taken in bursts of three a second, with its fraction of a second,
// and every 50th without a real date. `libraryOnly` names the Exif directory twice, a layout only
// the metadata library reads, where the other block holds a short text of the same size.
QByteArray exifBlock(int i, bool libraryOnly) {
    const QByteArray taken = i % 50 == 49 ? QByteArray("0000:00:00 00:00:00")
                                          : QDateTime(QDate(2024, 3, 15), QTime(10, 0))
                                                .addSecs(i / 3)
                                                .toString("yyyy:MM:dd HH:mm:ss")
                                                .toLatin1();
    const TagSpec pointer{0x8769, test::kLong, {}};
    const TagSpec second = libraryOnly ? pointer : TagSpec{0x0131, test::kAscii, "abc"};
    return test::TiffBlock(i % 2 == 0)
        .build({pointer, second}, {{0x9003, test::kAscii, taken + '\0'},
                                   {0x9291, test::kAscii, QByteArray::number(i % 3 * 3) + '\0'}});
}

// What one run over a folder of the pictures leaves: the names, the title file, the log and the
// journal, the folder's path and the times taken out.
struct Outcome {
    QStringList names;
    QByteArray titleFile;
    QStringList log;
    QList<JournalEntry> journal;
};

Outcome retitleFolder(bool libraryOnly) {
    test::RetitleBench bench(test::PictureSession::numbered(kPictures));
    const QDateTime fileTime(QDate(2023, 1, 2), QTime(3, 4, 5));
    for (int i = 0; i < kPictures; ++i) {
        const QString path = bench.at(QStringLiteral("p%1.jpg").arg(i + 1));
        test::writeBytes(path, test::jpegWithExifBlock(exifBlock(i, libraryOnly)));
        test::setModified(path, fileTime);
        bench.select(QStringLiteral("p%1.jpg").arg(i + 1), {});
    }
    SessionSettingsRec& settings = bench.settings.session();
    settings.useDate = true;
    settings.useTime = true;
    settings.forceUnique = true;
    const TestPreviewResult tested = RunTestPreview({.sessionFolder = bench.folder,
                                                     .pictures = bench.list(),
                                                     .settings = settings,
                                                     .setup = {},
                                                     .exifElement = {},
                                                     .storageFolders = {}},
                                                    bench.prompts, {});
    bench.titles = tested.titles;
    bench.nextCounter = tested.runningCounter;
    EXPECT_EQ(bench.run().counts.renamed, kPictures);

    Outcome outcome;
    outcome.names = QDir(bench.folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    outcome.titleFile = test::readBytes(bench.rows.titleFile().path());
    for (const QString& line : bench.logLines())
        outcome.log.append(QString(line).replace(bench.folder, "<folder>"));
    const QString log = bench.logs + "/" + RetitleLog::LogFileName(bench.start, bench.folder);
    const QByteArray folder = QFile::encodeName(bench.folder);
    for (JournalEntry entry : ReadJournal(RetitleJournal::PathForLog(log)).entries) {
        entry.from.replace(folder, "<folder>");
        entry.to.replace(folder, "<folder>");
        entry.folder.replace(folder, "<folder>");
        entry.modified = entry.at = entry.device = entry.inode = entry.toDevice = 0;
        entry.folderDevice = entry.folderInode = 0;
        outcome.journal.append(entry);
    }
    return outcome;
}

// The program reads the dates of cameras' JPEGs itself and leaves other layouts to the metadata
// library: a folder retitles alike whichever way its dates were read.
TEST(DatedFolderTest, RetitlesAlikeWhicheverWayItsDatesAreRead) {
    ASSERT_EQ(ReadTakenFields(exifBlock(0, false)).status, TakenFields::Status::Found);
    ASSERT_EQ(ReadTakenFields(exifBlock(0, true)).status, TakenFields::Status::Unsure);
    const Outcome walked = retitleFolder(false);
    const Outcome library = retitleFolder(true);

    EXPECT_EQ(walked.names, library.names);
    // Bursts made unique by number; a picture without a real date named by its file's time.
    for (const char* name : {"20240315 100000 presuf_3.jpg", "20230102 030405 presuf_1.jpg"})
        EXPECT_TRUE(walked.names.contains(name)) << name;
    EXPECT_TRUE(walked.titleFile == library.titleFile);
    EXPECT_EQ(walked.titleFile.size(), qsizetype(kPictures) * SGTitleRec::kSize);
    EXPECT_EQ(walked.log, library.log);
    EXPECT_EQ(walked.log.size(), kPictures);
    EXPECT_TRUE(walked.journal == library.journal);
    EXPECT_EQ(walked.journal.size(), 2 + 2 * kPictures); // start, planned and moved, end
}

} // namespace
