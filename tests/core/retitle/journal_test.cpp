#include "core/retitle/journalfile.h"
#include "core/retitle/retitlejournal.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/retitlebench.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// Names as a file system may hold them: not valid UTF-8, with line breaks, tabs, backslashes,
// percent signs, characters of several scripts and the longest name a folder takes.
const QList<QByteArray> kOddPaths = {
    QByteArray("/pics/caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.jpg"),
    QByteArray("/pics/latin1 \xe9t\xe9.JPG"),
    QByteArray("/pics/cut \xc3.jpg"),
    QByteArray("/pics/\xff\xfe\x80.png"),
    QByteArray("/pics/two\nlines\r\n\ttab.jpg"),
    QByteArray("/pics/back\\slash %41%00 100%.jpg"),
    QByteArray("/pics/") + QByteArray(255, 'x'),
    QByteArray(),
};

QList<JournalEntry> sampleRun() {
    QList<JournalEntry> entries;
    entries.append({.event = JournalEvent::Start,
                    .at = 1710513005000,
                    .folder = QByteArray("/pics/\xff folder"),
                    .nextCounter = 5000000000,
                    .counterBefore = -3,
                    .useCounter = true,
                    .extensions = {"wav", "xmp", "\u00e9\u65e5", ""},
                    .storageTree = kOddPaths[1],
                    .folderDevice = 0x10303,
                    .folderInode = qint64(1) << 40});
    entries.append({.event = JournalEvent::FolderMade, .to = kOddPaths[1]});
    JournalEntry planned{.event = JournalEvent::Planned, .from = kOddPaths[0], .to = kOddPaths[3]};
    planned.rowMark = ">>i";
    planned.rowFreeText = QStringLiteral("Strand \U0001F30A\nzwei");
    planned.rowError = "2";
    planned.rowSubject = 12;
    planned.rowPrefix = "pre";
    planned.rowSuffix = "\u0395\u03bb";
    planned.rowMarkDelete = true;
    entries.append(planned);
    for (const QByteArray& from : kOddPaths) {
        for (const QByteArray& to : kOddPaths) {
            entries.append({.event = JournalEvent::Move,
                            .role = FileRole::Companion,
                            .from = from,
                            .to = to,
                            .size = qint64(from.size()) << 33,
                            .modified = -qint64(to.size()),
                            .device = 2049,
                            .inode = qint64(from.size()) << 20,
                            .toDevice = qint64(to.size())});
        }
    }
    entries.append({.event = JournalEvent::PartFile, .from = kOddPaths[2], .to = kOddPaths[6]});
    entries.append(
        {.event = JournalEvent::Trash, .role = FileRole::Thumbnail, .from = kOddPaths[4]});
    entries.append({.event = JournalEvent::Failed});
    entries.append({.event = JournalEvent::Restore, .from = kOddPaths[5], .to = kOddPaths[6]});
    entries.append({.event = JournalEvent::End, .at = 1, .counterAfter = 2147483647});
    entries.append({.event = JournalEvent::UndoStarted, .at = 2});
    entries.append({.event = JournalEvent::Undone, .at = 3});
    return entries;
}

// Uses EXPECT because ASSERT cannot leave a function that returns a value. Calling it again with
// the same folder replaces the earlier journal.
QString writeJournal(const QTemporaryDir& dir, const QList<JournalEntry>& entries) {
    const QString path = dir.filePath("run.jnl");
    JournalWriter writer;
    EXPECT_TRUE(writer.create(path));
    for (const JournalEntry& entry : entries)
        EXPECT_TRUE(writer.write(entry));
    writer.close();
    return path;
}

} // namespace

TEST(Journal, EveryEntryComesBackWithItsBytesExactly) {
    QTemporaryDir dir;
    const QList<JournalEntry> entries = sampleRun();

    const JournalContents read = ReadJournal(writeJournal(dir, entries));

    EXPECT_TRUE(read.readable);
    EXPECT_FALSE(read.torn);
    ASSERT_EQ(read.entries.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(read.entries[i], entries[i]) << "entry " << i;
}

TEST(Journal, ATornLastEntryLeavesTheEntriesBeforeIt) {
    QTemporaryDir dir;
    const QList<JournalEntry> entries = sampleRun().mid(0, 3);
    const QString path = writeJournal(dir, entries);
    // Read before the next step, which overwrites the same file with a two-entry journal to learn
    // where the third entry begins.
    const QByteArray whole = readBytes(path);
    const qint64 twoEntries = [&] {
        writeJournal(dir, entries.mid(0, 2));
        return QFileInfo(path).size();
    }();

    // The program stopped anywhere inside the last write, or the disk kept garbage there.
    for (qint64 length = twoEntries; length < whole.size(); ++length) {
        // The first pass cuts exactly between two entries, which is a proper end and not torn.
        // Each longer cut leaves part of the third entry and counts as torn.
        writeBytes(path, whole.left(length));
        const JournalContents cut = ReadJournal(path);
        ASSERT_EQ(cut.entries, entries.mid(0, 2)) << "cut at " << length;
        EXPECT_EQ(cut.torn, length > twoEntries);
        // Stays at the end of the second entry however much of the third follows.
        EXPECT_EQ(cut.intactBytes, twoEntries);
        QByteArray garbled = whole;
        // Flipping one bit guarantees a different byte. Over the loop each byte of the third entry
        // is changed once, and each time the entry must be dropped, not returned with a wrong
        // value.
        garbled[length] = char(garbled[length] ^ 0x20);
        writeBytes(path, garbled);
        ASSERT_EQ(ReadJournal(path).entries, entries.mid(0, 2)) << "byte " << length << " changed";
    }
}

TEST(Journal, GoingOnAfterATornEntryCutsItOff) {
    QTemporaryDir dir;
    const QList<JournalEntry> entries = sampleRun().mid(0, 3);
    const QString path = writeJournal(dir, entries);
    // The third entry loses its last three bytes, so two intact entries and a fragment remain.
    writeBytes(path, readBytes(path).chopped(3));

    JournalWriter writer;
    // Reopening has to cut the fragment off before anything is appended; otherwise the new entry
    // would stand behind bytes at which reading stops.
    ASSERT_TRUE(writer.reopen(path));
    ASSERT_TRUE(writer.write(entries.last()));
    writer.close();

    const JournalContents read = ReadJournal(path);
    EXPECT_EQ(read.entries, (QList<JournalEntry>{entries[0], entries[1], entries[2]}));
    EXPECT_FALSE(read.torn);
}

// Read-only by the mode bits, also for the superuser: a journal file is not gone on with, and
// its folder takes no new one.
TEST(Journal, AReadOnlyJournalOrFolderIsNotWritten) {
    QTemporaryDir dir;
    const QString path = writeJournal(dir, sampleRun().mid(0, 2));
    const QByteArray before = readBytes(path);
    test::makeReadOnly(path);
    JournalWriter writer;
    EXPECT_FALSE(writer.reopen(path));
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_FALSE(writer.write(sampleRun().at(2)));
    EXPECT_EQ(readBytes(path), before);

    const test::LockedFolder locked(dir.path(), test::LockedFolder::By::ModeBits);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    EXPECT_FALSE(writer.create(dir.filePath("next.jnl")));
    EXPECT_FALSE(QFile::exists(dir.filePath("next.jnl")));
}

TEST(Journal, AFileThatIsNoJournalIsNotReadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("other.jnl");
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("TSJRNL0"), QByteArray("a log line\r\n")}) {
        writeBytes(path, bytes);
        EXPECT_FALSE(ReadJournal(path).readable) << bytes.constData();
        JournalWriter writer;
        // Reopening refuses a file it does not recognise, even an empty one, and must not write to
        // it.
        EXPECT_FALSE(writer.reopen(path));
        EXPECT_EQ(readBytes(path), bytes) << "left as it was";
    }
    EXPECT_FALSE(ReadJournal(dir.filePath("missing.jnl")).readable);
}

TEST(Journal, AnEntryFromANewerProgramKeepsTheFieldsThisOneKnows) {
    const JournalEntry entry{.event = JournalEvent::Move, .from = "/a", .to = "/b", .size = 7};
    QByteArray payload = entry.encode();
    // Inserted behind the first byte, ahead of the known fields: one byte of tag, four of length
    // (3, lowest byte first) and three of content make 8. The size is given because the zero bytes
    // would end a C string early.
    payload.insert(1, QByteArray("\xc8\x03\0\0\0new", 8)); // tag 200, three bytes

    EXPECT_EQ(JournalEntry::decode(payload), entry);
    // A lone 0 or 99, an entry short of its last byte and one with a stray byte at the end must
    // all give no value instead of a half-filled entry.
    for (const QByteArray& broken : {QByteArray("\x00", 1), QByteArray("\x63"),
                                     entry.encode().chopped(1), entry.encode() + "\x04"})
        EXPECT_FALSE(JournalEntry::decode(broken).has_value());
}

TEST(Journal, ItsPathFollowsTheLogAndLeadsBackToIt) {
    const QString log = "/data/Tessaro/Logs/20240315143005_~home~anna~my.pics.txt";
    // The file goes into a Journals folder beside the log and the last suffix alone is exchanged,
    // so the dot in "my.pics" survives and the way back is exact.
    const QString journal = RetitleJournal::PathForLog(log);

    EXPECT_EQ(journal, "/data/Tessaro/Logs/Journals/20240315143005_~home~anna~my.pics.jnl");
    EXPECT_EQ(RetitleJournal::LogPathFor(journal), log);
    EXPECT_EQ(RetitleJournal::FolderIn("/data/Tessaro/Logs"), "/data/Tessaro/Logs/Journals");
}

namespace {

// An entry as "event role from -> to", paths below the bench's folder.
QString describe(const JournalEntry& entry, const QString& folder) {
    static const char* const events[] = {
        "",       "Start", "Planned",     "Move",   "Trash",    "Restore",
        "Failed", "End",   "UndoStarted", "Undone", "PartFile", "FolderMade"};
    static const char* const roles[] = {"picture", "companion", "thumbnail"};
    const auto local = [&](const QByteArray& path) {
        return QFile::decodeName(path).remove(folder + "/");
    };
    QString text = QString::fromLatin1(events[int(entry.event)]);
    if (entry.touchesFile())
        text += QStringLiteral(" ") + roles[int(entry.role)];
    if (!entry.from.isEmpty())
        text += " " + local(entry.from);
    if (!entry.to.isEmpty())
        text += " -> " + local(entry.to);
    return text;
}

} // namespace

TEST(RunJournal, HoldsEveryFileOperationOfTheRunInItsOrder) {
    test::RetitleBench bench({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"});
    test::OwnTrash trash(bench.dir.filePath("share"));
    for (const char* name : {"IMG_1.wav", "IMG_2.wav", "IMG_2.xmp", "Dunes.xmp", "IMG_3.wav"})
        writeBytes(bench.at(name), name);
    ASSERT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
    writeBytes(bench.at("zelthumb/IMG_1.JPG"), "thumbnail");
    bench.extensions = {"wav", "xmp"};
    bench.markForDeletion("IMG_3.JPG");
    bench.select("IMG_1.JPG", "Beach");
    bench.select("IMG_2.JPG", "Dunes");
    bench.title("IMG_1.JPG", "Beach.JPG");
    bench.title("IMG_2.JPG", "Dunes.JPG"); // its side file's new name is taken: it goes back

    bench.run();

    const JournalContents journal = ReadJournal(RetitleJournal::PathForLog(
        bench.logs + "/" + RetitleLog::LogFileName(test::RetitleBench::kStart, bench.folder)));
    QStringList entries;
    for (const JournalEntry& entry : journal.entries)
        entries.append(describe(entry, bench.folder));
    EXPECT_EQ(
        entries,
        QStringList({"Start", "Planned IMG_3.JPG", "Planned IMG_1.JPG -> Beach.JPG",
                     "Planned IMG_2.JPG -> Dunes.JPG", "Trash picture IMG_3.JPG",
                     "Trash companion IMG_3.wav", "Move picture IMG_1.JPG -> Beach.JPG",
                     "Move companion IMG_1.wav -> Beach.wav",
                     "Move thumbnail zelthumb/IMG_1.JPG -> zelthumb/Beach.JPG",
                     "Move picture IMG_2.JPG -> Dunes.JPG", "Move companion IMG_2.wav -> Dunes.wav",
                     "Move companion IMG_2.xmp -> Dunes.xmp", "Failed",
                     "Move picture Dunes.JPG -> IMG_2.JPG", "Move companion Dunes.wav -> IMG_2.wav",
                     "End"}));
    const JournalEntry& start = journal.entries.first();
    EXPECT_EQ(start.folder, QFile::encodeName(bench.folder));
    const FileIdentity folder = *FileIdentity::of(bench.folder);
    EXPECT_EQ(FileIdentity(start.folderDevice, start.folderInode), folder);
    EXPECT_EQ(start.storageTree, "") << "the run files into no storage tree";
    // Every file operation names the file as the run saw it: IMG_1.wav is still there under its
    // new name, the same file.
    const JournalEntry& voice = journal.entries.at(7);
    const FileFacts moved = *FileFacts::of(bench.at("Beach.wav"));
    EXPECT_EQ(FileIdentity(voice.device, voice.inode), FileIdentity(moved.device, moved.inode));
    EXPECT_EQ(voice.toDevice, folder.device);
    EXPECT_EQ(start.extensions, bench.extensions);
    EXPECT_EQ(journal.entries.at(2).rowFreeText, "Beach");
    EXPECT_EQ(journal.entries.at(2).rowPrefix, "pre");
    EXPECT_EQ(journal.entries.at(6).size, 0) << "the pictures of the bench are empty";
    EXPECT_EQ(journal.entries.at(7).size, 9) << "IMG_1.wav";
}
