#include "core/io/fields.h"
#include "core/startup/mainfolder.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/startup/usersettingsrec.h"
#include "support/recordbytes.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessaro;
using test::expectBytes;
using test::le32;
using test::pstr;

namespace {

// Builds the expected bytes of a double without relying on the host's byte order: 0.5 gives six
// zero bytes, then E0 and 3F.
QByteArray le64(double v) {
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

TEST(SessionSettingsRec, FieldsLieAtTheirOffsets) {
    SessionSettingsRec rec;
    rec.usePrefix = true;
    rec.prefix = QStringLiteral("Holiday");
    rec.useSuffix = true;
    rec.suffix = QStringLiteral("x");
    rec.extractNumber = true;
    rec.inspectDirection = 1;
    rec.useCounter = true;
    rec.counterStart = 77;
    rec.resetCounter = true;
    rec.digitsIndex = 4;
    rec.useDate = true;
    rec.dateSource = 2;
    rec.dateFormat = 3;
    rec.pickedDate = 45000.0;
    rec.useTime = true;
    rec.timeSource = 1;
    rec.timeFormat = 5;
    rec.pickedTime = 0.5;
    rec.dateTimeSeparator = 6;
    rec.oldElementOrder = QStringLiteral("PDNFS");
    rec.forceUnique = true;
    rec.voiceFilesInSync = false;
    rec.elementsSeparator = 7;
    rec.usePSM = true;
    rec.addDayName = true;
    rec.abbreviateDayName = true;
    rec.onlySubject = true;
    rec.useExifTags = true;
    rec.listMissingExifTags = true;
    rec.leaveDuplicates = true;
    rec.guideTopic = 9;
    rec.dayNamePlacement = 1;
    rec.staticDicBuildChoice = 0;
    rec.elementOrder = QStringLiteral("EDNFSP");
    rec.localTimeAtPosition = true;
    rec.placeDistanceKm = 12;

    const QByteArray b = rec.encode();
    ASSERT_EQ(b.size(), 520);
    expectBytes(b, {{0, "\x01"},
                    {1, pstr("Holiday")},
                    {32, "\x01"},
                    {33, pstr("x")},
                    {64, "\x01"},
                    {68, le32(1)},
                    {72, "\x01"},
                    {76, le32(77)},
                    {80, "\x01"},
                    {84, le32(4)},
                    {88, "\x01"},
                    {92, le32(2)},
                    {96, le32(3)},
                    {104, le64(45000.0)},
                    {112, "\x01"},
                    {116, le32(1)},
                    {120, le32(5)},
                    {128, le64(0.5)},
                    {136, le32(6)},
                    {140, pstr("PDNFS")},
                    {146, QByteArray("\x01\x00", 2)},
                    {148, le32(7)},
                    {152, "\x01\x01\x01\x01\x01\x01\x01\x01"},
                    {160, QByteArray(4, '\0')},
                    {164, le32(9)},
                    {168, le32(1)},
                    {172, le32(0)},
                    {176, le32(12)},
                    {204, pstr("EDNFSP")},
                    {235, QByteArray(285, '\0')}});
    EXPECT_EQ(SessionSettingsRec::decode(b), rec);
}

TEST(SessionSettingsRec, NewDefaults) {
    const SessionSettingsRec rec = SessionSettingsRec::defaults(false, true);
    const QByteArray b = rec.encode();
    expectBytes(b, {{76, le32(1)},
                    {84, le32(2)},
                    {147, "\x01"},
                    {152, QByteArray(1, '\0')},
                    {164, le32(1)},
                    {172, le32(1)},
                    {176, le32(0)},
                    {204, pstr("PDNFES")}});
    // An older record, zeros in the bytes it did not use: the camera clock, no GPS local time,
    // the default distance for place names.
    const SessionSettingsRec older = SessionSettingsRec::decode(QByteArray(520, '\0'));
    EXPECT_FALSE(older.localTimeAtPosition);
    EXPECT_EQ(older.placeDistance(), 30);
    EXPECT_EQ(SessionSettingsRec::defaults(true, false).guideTopic, -1);
    EXPECT_TRUE(SessionSettingsRec::defaults(true, false).usePSM);
}

TEST(UserSettingsRec, FieldsLieAtTheirOffsets) {
    UserSettingsRec rec;
    rec.selectionStrings[0] = QStringLiteral("DSC");
    rec.selectionStrings[19] = QStringLiteral("last");
    rec.selectionChecked[1] = true;
    rec.selectionStartsWith = true;
    rec.showThumbnail = true;
    rec.showMessage[0] = true;
    rec.showMessage[9] = true;
    rec.lastDicFolder = QStringLiteral("/dic");
    rec.lastSessionFolder = QStringLiteral("/pics");
    rec.findIgnoresCase = true;
    rec.guideForNewSessions = true;
    rec.staticDicMaximum = 100000;
    rec.maximumHits = 50;
    rec.totalRetitled = 1234;
    rec.language = 0;
    rec.activeDicAction = 2;
    rec.version = QStringLiteral("4.0.0.0");
    rec.promptNewFolderDescription = false;
    rec.storageDateLevels = 3;
    rec.midnightShift = 4;
    rec.subjectPosition = 2;
    rec.descriptionMinimumCharacters = 6;
    rec.systemLanguageAtCreation = 1;
    rec.clipboardLineLength = 70;
    rec.colourTheme = 5;
    rec.maxDropDownEntries = 40;
    rec.removeSourceFolder = true;
    rec.maximiseOnWideScreens = true;
    rec.showEditingHelp = false;
    rec.listThumbnails = true;

    const QByteArray b = rec.encode();
    ASSERT_EQ(b.size(), 1584);
    expectBytes(b, {{0, pstr("DSC")},
                    {589, pstr("last")},
                    {620, QByteArray("\x00\x01\x00", 3)},
                    {640, "\x01\x01"},
                    {642, QByteArray("\x01\0\0\0\0\0\0\0\0\x01", 10)},
                    {652, pstr("/dic")},
                    {908, pstr("/pics")},
                    {1164, "\x01\x01"},
                    {1168, le32(100000)},
                    {1172, le32(50)},
                    {1176, le32(1234)},
                    {1180, le32(0)},
                    {1184, le32(2)},
                    {1188, pstr("4.0.0.0")},
                    {1199, QByteArray("\x00\x00\x00\x00\x00\x01", 6)},
                    {1208, le32(3)},
                    {1212, le32(4)},
                    {1216, le32(2)},
                    {1220, le32(6)},
                    {1224, le32(1)},
                    {1228, le32(70)},
                    {1232, le32(5)},
                    {1236, le32(40)},
                    {1264, QByteArray("\x01\x01\x00\x01", 4)},
                    {1268, QByteArray(316, '\0')}});
    EXPECT_EQ(UserSettingsRec::decode(b), rec);
    EXPECT_TRUE(UserSettingsRec::decode(b).showsMessage(10));
    EXPECT_FALSE(UserSettingsRec::decode(b).showsMessage(2));
}

TEST(OverallSettingsRec, ReadsAHandMadeRecord) {
    // Up to byte 639 the offsets agree with the user record, but the flags that start at 640 there
    // start at 720 here. The folders are shifted by the same 80 bytes, to 732 and 988; later
    // fields do not keep that distance, so offsets cannot be carried over from one record to the
    // other.
    RecordWriter w(OverallSettingsRec::kSize);
    w.setString(31, 30, QStringLiteral("Img_"));
    w.setBoolean(621, true);
    w.setBoolean(720, true);
    w.setBoolean(721, true);
    w.setBoolean(731, true);
    w.setString(732, 255, QStringLiteral("/dictionary"));
    w.setString(988, 255, QStringLiteral("/session"));
    w.setBoolean(1412, true);
    w.setBoolean(1413, true);
    w.setInt32(1424, 100000);
    w.setInt32(1428, 50);
    w.setInt32(1436, 999);
    w.setInt32(1440, 1);
    w.setString(1464, 10, QStringLiteral("4.0.0.0"));

    const OverallSettingsRec rec = OverallSettingsRec::decode(w.bytes());
    EXPECT_EQ(rec.selectionStrings[1], QStringLiteral("Img_"));
    // Byte 621 is the second of the twenty flags that start at 620, hence index 1.
    EXPECT_EQ(rec.selectionChecked,
              QList<bool>({false, true,  false, false, false, false, false, false, false, false,
                           false, false, false, false, false, false, false, false, false, false}));
    EXPECT_TRUE(rec.selectionStartsWith);
    EXPECT_TRUE(rec.showThumbnail);
    EXPECT_TRUE(rec.showMessage[9]);
    EXPECT_FALSE(rec.showMessage[0]);
    EXPECT_EQ(rec.lastDicFolder, QStringLiteral("/dictionary"));
    EXPECT_EQ(rec.lastSessionFolder, QStringLiteral("/session"));
    EXPECT_TRUE(rec.findIgnoresCase);
    EXPECT_TRUE(rec.guideForNewSessions);
    EXPECT_EQ(rec.staticDicMaximum, 100000);
    EXPECT_EQ(rec.maximumHits, 50);
    // The number comes through decoding as stored; it is not forced into a range of languages.
    EXPECT_EQ(rec.language, 999);
    EXPECT_EQ(rec.activeDicAction, 1);
    EXPECT_EQ(rec.version, QStringLiteral("4.0.0.0"));
    // Compares the whole record, so encode() must also leave every byte that was not set above as
    // the writer had it.
    EXPECT_EQ(rec.encode(), w.bytes());
}

TEST(MainFolder, CreatesAnEmptyRecordAndKeepsTheFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MainFolder.dat");
    MainFolder created(path);
    // With no file at the path yet, initialising creates one of 256 zero bytes, which stands for
    // an empty folder.
    ASSERT_TRUE(created.InitFMainFolder());
    EXPECT_EQ(test::readBytes(path), QByteArray(256, '\0'));
    created.setFolder(QStringLiteral("/home/me/Storage"));
    ASSERT_TRUE(created.UpdateFMainFolder());

    // The first object is still alive here, so the folder must have reached the file through
    // UpdateFMainFolder() and not through a destructor.
    MainFolder reopened(path);
    ASSERT_TRUE(reopened.InitFMainFolder());
    EXPECT_EQ(reopened.folder(), QStringLiteral("/home/me/Storage"));

    // An existing file of 5 bytes is too short for the record: initialising reports failure
    // instead of treating it as empty.
    test::writeBytes(path, "short");
    EXPECT_FALSE(MainFolder(path).InitFMainFolder());
}
