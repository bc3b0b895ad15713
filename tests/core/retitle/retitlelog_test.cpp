#include "core/retitle/retitlelog.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// Appears in the file names as 20240315143005, year first, so that names sort by time.
const QDateTime kStart = QDateTime::fromString("2024-03-15T14:30:05", Qt::ISODate);

struct NameCase {
    // Both strings are UTF-8 and are decoded as such in the test, which the case with an accented
    // letter depends on.
    const char* folder;
    const char* name;
};

class LogName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LogName, StartTimeAndFolderWithSeparatorsAsTildes) {
    EXPECT_EQ(RetitleLog::LogFileName(kStart, QString::fromUtf8(GetParam().folder)),
              QString::fromUtf8(GetParam().name));
}

// Each separator gives a tilde of its own. In "C:\Pics" the colon and the backslash both count,
// hence the two tildes after the C, and the root folder leaves a single one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogName,
    ::testing::Values(NameCase{"C:\\Pics\\Trip", "20240315143005_C~~Pics~Trip.txt"},
                      NameCase{"C:\\Pics", "20240315143005_C~~Pics.txt"},
                      NameCase{"/home/ann/Pics/Trip", "20240315143005_~home~ann~Pics~Trip.txt"},
                      NameCase{"/", "20240315143005_~.txt"},
                      NameCase{"/data/Zee ën strand", "20240315143005_~data~Zee ën strand.txt"}));

TEST(LogNameTest, ALongFolderKeepsItsEndWithinOneFileName) {
    // Far too long for one name: an "é" takes two bytes in UTF-8, so the folder comes to 457 bytes
    // while the limit checked below is 255. Counting characters instead of bytes would let a name
    // through that is too long.
    const QString folder = "/" + QString(150, u'a') + "/" + QString(150, u'é') + "/Trip";
    const QString name = RetitleLog::LogFileName(kStart, folder);
    EXPECT_LE(QFile::encodeName(name).size(), 255);
    EXPECT_TRUE(name.startsWith("20240315143005_")) << name.toStdString();
    // The start of the folder is what gets cut, since its end tells best which folder was meant.
    EXPECT_TRUE(name.endsWith(QString(50, u'é') + "~Trip.txt")) << name.toStdString();
}

struct LineCase {
    LogEvent event;
    const char* path;
    // Empty for events that concern one path or none.
    const char* other;
    const char* line;
};

class LogLines : public ::testing::TestWithParam<LineCase> {};

// Compared letter for letter, including the two blanks that set the lines about synchronized files
// apart from those about pictures.
TEST_P(LogLines, WordForWord) {
    const LineCase& c = GetParam();
    EXPECT_EQ(LogLine(c.event, c.path, c.other), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Events, LogLines,
    ::testing::Values(
        LineCase{LogEvent::Deleted, "/p/a.jpg", "", "Succesfully deleted: /p/a.jpg"},
        LineCase{LogEvent::NotDeleted, "/p/a.jpg", "", "Error occured deleting: /p/a.jpg"},
        LineCase{LogEvent::SyncDeleted, "/p/a.wav", "", "  Succesfully sync deleted: /p/a.wav"},
        LineCase{LogEvent::SyncNotDeleted, "/p/a.wav", "",
                 "  Error occured sync deleting: /p/a.wav"},
        LineCase{LogEvent::Renamed, "/p/a.jpg", "/q/b.jpg",
                 "Succesfully renamed/moved: old: /p/a.jpg, new: /q/b.jpg"},
        LineCase{LogEvent::RenameFailed, "/p/a.jpg", "/q/b.jpg",
                 "Rename/move failed: old: /p/a.jpg, new: /q/b.jpg"},
        LineCase{LogEvent::SyncRenamed, "/p/a.wav", "/q/b.wav",
                 "  Succesfully sync renamed/moved: old: /p/a.wav, new: /q/b.wav"},
        LineCase{LogEvent::SyncRenameFailed, "/p/a.wav", "/q/b.wav",
                 "  Rename/move sync failed: old: /p/a.wav, new: /q/b.wav"},
        LineCase{LogEvent::RollbackStarts, "", "", "  Rollback"},
        LineCase{LogEvent::MovedBack, "/q/b.jpg", "/p/a.jpg",
                 "Succesful rollback: /q/b.jpg, new: /p/a.jpg"},
        LineCase{LogEvent::RollbackFailed, "/q/b.jpg", "/p/a.jpg",
                 "Rollback failed: /q/b.jpg, new: /p/a.jpg"},
        LineCase{LogEvent::RollbackTerminated, "", "",
                 "Rollback terminated.. (there will be no attempt to rollback files with "
                 "extensions to synchronize)"},
        LineCase{LogEvent::SyncMovedBack, "/q/b.wav", "/p/a.wav",
                 "  Succesful sync rollback: /q/b.wav, new: /p/a.wav"},
        LineCase{LogEvent::SyncRollbackFailed, "/q/b.wav", "/p/a.wav",
                 "  Rollback sync failed: /q/b.wav, new: /p/a.wav"}));

struct EscapeCase {
    const char* name;
    QString path;
    const char* shown;
};

class EscapedInTheLog : public ::testing::TestWithParam<EscapeCase> {};

// A file name may hold any character but "/": one that would split or garble the line is written
// as an escape, and a backslash doubled so that the escapes read back.
TEST_P(EscapedInTheLog, KeepsEveryEventOnItsLine) {
    const EscapeCase& c = GetParam();
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(LogLine(LogEvent::Renamed, c.path, "/q/" + c.path.mid(3)),
              "Succesfully renamed/moved: old: " + shown + ", new: /q/" + shown.mid(3));
    EXPECT_EQ(LogLine(LogEvent::Deleted, c.path), "Succesfully deleted: " + shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EscapedInTheLog,
    ::testing::Values(
        EscapeCase{"Newline", "/p/a\nb.jpg", "/p/a\\nb.jpg"},
        EscapeCase{"CarriageReturn", "/p/a\rb.jpg", "/p/a\\rb.jpg"},
        EscapeCase{"Tab", "/p/a\tb.jpg", "/p/a\\tb.jpg"},
        EscapeCase{"Escape", "/p/a\x1b[2Jb.jpg", "/p/a\\x1b[2Jb.jpg"},
        EscapeCase{"Delete", "/p/a\x7f.jpg", "/p/a\\x7f.jpg"},
        EscapeCase{"NextLine", QString("/p/a") + QChar(0x85) + "b.jpg", "/p/a\\x85b.jpg"},
        EscapeCase{"LineSeparator", QString("/p/a") + QChar(0x2028) + "b.jpg", "/p/a\\u2028b.jpg"},
        EscapeCase{"Backslash", "/p/a\\nb.jpg", "/p/a\\\\nb.jpg"},
        EscapeCase{"Letters", "/p/Zee ën strand.jpg", "/p/Zee ën strand.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RetitleLogTest, WritesLinesEndedByCrLfIntoANewFileInTheLogsFolder) {
    QTemporaryDir dir;
    const QString logs = dir.filePath("Tessaro/Logs");
    RetitleLog log(logs, [] { return kStart; });
    const QString expected = logs + "/20240315143005_~Pics~Zee.txt";
    ASSERT_TRUE(QDir().mkpath(logs));
    // Puts a file at the exact path the log is about to use. The comparison below has no trace of
    // its text, so opening must start the file afresh and not append.
    writeBytes(expected, "an older log of the same name\r\n");

    ASSERT_TRUE(log.open("/Pics/Zee"));
    log.WriteLog(LogEvent::Deleted, "/Pics/Zee/strand é.jpg");
    log.WriteLog("free line");
    // Read while the log is still open, so a line that waits in a buffer would be missing here.
    EXPECT_EQ(readBytes(expected), "Succesfully deleted: /Pics/Zee/strand é.jpg\r\n"
                                   "free line\r\n")
        << "every line is on disk as soon as it is written";
    log.close();

    EXPECT_EQ(log.path(), expected);
    // Shows that no second file was made beside the older one.
    EXPECT_EQ(QDir(logs).entryList(QDir::Files), QStringList{"20240315143005_~Pics~Zee.txt"});
}

TEST(RetitleLogTest, AMissingLogsFolderIsMadeAndAnUnusableOneReported) {
    QTemporaryDir dir;
    RetitleLog fresh(dir.filePath("Logs"), [] { return kStart; });
    EXPECT_TRUE(fresh.open("/Pics"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Logs/20240315143005_~Pics.txt")));

    // A plain file at the place of the folder, so that neither the folder nor a log in it can be
    // made.
    writeBytes(dir.filePath("NotAFolder"), "x");
    RetitleLog blocked(dir.filePath("NotAFolder"), [] { return kStart; });
    EXPECT_FALSE(blocked.open("/Pics"));
    EXPECT_FALSE(blocked.errorString().isEmpty());
}

// Read-only by the mode bits, also for the superuser: no new log in the folder, no line added to
// a log.
TEST(RetitleLogTest, AReadOnlyLogsFolderOrLogIsNotWritten) {
    QTemporaryDir dir;
    const QString logs = dir.filePath("Logs");
    RetitleLog log(logs, [] { return kStart; });
    ASSERT_TRUE(log.open("/Pics"));
    log.close();
    const QString written = log.path();
    test::makeReadOnly(written);
    EXPECT_FALSE(log.append(written));
    EXPECT_FALSE(log.errorString().isEmpty());

    const test::LockedFolder locked(logs, test::LockedFolder::By::ModeBits);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    RetitleLog later(logs, [] { return kStart.addSecs(1); });
    EXPECT_FALSE(later.open("/Pics"));
    EXPECT_EQ(QDir(logs).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
}

} // namespace
