/*
 * Tests the stored list of folders and the two functions that prepare such folders for a check.
 * CheckOnUniqueFolders reads the list, asks about ticked folders that cannot be used and passes on
 * the usable ones; BuildExtendedCheckFolders expands folders into their subfolders and the names
 * found in them. The check tests write the list as raw records through recordsOf, so they depend
 * on the record layout tested first. FakeSystem decides whether volumes are readable, and
 * FakePrompts gives the answers and records the questions.
 */
#include "core/platform/systemfacts.h"
#include "core/retitle/uniquefolders.h"
#include "support/fakeprompts.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;
using test::readBytes;
using test::writeBytes;

namespace {

// A machine whose volumes are all readable, or none of them.
class FakeSystem : public SystemFacts {
public:
    explicit FakeSystem(bool ready)
        : m_ready(ready) {}
    VolumeFacts volumeOf(const QString&) const override { return {.known = m_ready}; }
    QString programFolder() const override { return {}; }

private:
    bool m_ready;
};

// Records follow each other without a header or separator, so a list of n folders takes n * 257
// bytes.
QByteArray recordsOf(const QList<FolderUniqueRec>& records) {
    QByteArray bytes;
    for (const FolderUniqueRec& record : records)
        bytes += record.encode();
    return bytes;
}

// A record is one length byte, 255 bytes for the path and one byte for the tick: 1 + 255 + 1 =
// 257. The path /pics/trip has 10 characters, so byte 0 is 10, and byte 256 is 0 because the
// folder is not ticked.
TEST(FolderUniqueRec, LayoutOf257Bytes) {
    const QByteArray bytes = FolderUniqueRec{"/pics/trip", false}.encode();
    ASSERT_EQ(bytes.size(), 257);
    EXPECT_EQ(bytes.at(0), 10);
    EXPECT_EQ(bytes.mid(1, 10), "/pics/trip");
    EXPECT_EQ(bytes.at(256), 0);

    QByteArray handMade(257, '\0');
    // 255 is negative where char is signed, so decode has to read the length as unsigned to return
    // the whole path.
    handMade[0] = char(255); // a full 255-character path
    handMade.replace(1, 255, QByteArray(255, 'x'));
    handMade[256] = 1;
    EXPECT_EQ(FolderUniqueRec::decode(handMade), (FolderUniqueRec{QString(255, 'x'), true}));
}

TEST(UniqueFolders, ListEditsAreWrittenWholeInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("FolderUnique.dat");
    writeBytes(path, {});
    UniqueFolders store(path);
    ASSERT_TRUE(store.read());

    EXPECT_TRUE(store.Add("/pics/Trip"));
    EXPECT_TRUE(store.Add("/pics/home"));
    EXPECT_TRUE(store.Add("/archive"));
    // Folders are compared without regard to case, so this one counts as /pics/Trip and is
    // refused.
    EXPECT_FALSE(store.Add("/PICS/trip"));
    store.setChecked(1, false);
    // The indexes refer to the list before the removal, may come unsorted and may repeat. Taking 2
    // and 0 from Trip, home, archive leaves home, which was unticked as index 1.
    store.removeAt({2, 0, 2});
    ASSERT_TRUE(store.write());

    EXPECT_EQ(readBytes(path), recordsOf({{"/pics/home", false}}));
    EXPECT_EQ(FolderAlreadyListedText(),
              "Folder to check for pictures to be unique already defined in list!");
}

struct CheckCase {
    const char* name;
    bool drivesReady;
    QList<PromptButton> answers;
    bool result;
    QStringList questions;
    QStringList checkFolders;
};

TEST(CheckOnUniqueFolders, UnusableFoldersAreAskedAboutOneByOne) {
    QTemporaryDir dir;
    const QString there = dir.filePath("there");
    const QString gone = dir.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(there));
    const QString path = dir.filePath("FolderUnique.dat");
    writeBytes(
        path,
        recordsOf(
            {{there, true}, {dir.filePath("unchecked"), false}, {gone, true}, {"D:\\Pics", true}}));
    const QString goneQuestion =
        gone + " (of the list of folders to be checked to qualify a picture as unique) does not "
               "exist. Continue?";
    const QString driveQuestion = "Drive D\\: empty. Can not check D:\\Pics Continue?";
    const QString thereQuestion = "Drive /\\: empty. Can not check " + there + " Continue?";

    // Queued answers are used first and Yes is the default after them. A single No makes the
    // result false, even when a later answer is Yes, yet the remaining folders are still visited
    // and usable ones collected. With no readable volume the question about the drive replaces the
    // one about existence. The unticked folder never leads to a question, although it does not
    // exist either.
    const QList<CheckCase> cases = {
        {"go on at every question", true, {}, true, {goneQuestion, driveQuestion}, {there}},
        {"a No still visits every folder",
         true,
         {PromptButton::No, PromptButton::Yes},
         false,
         {goneQuestion, driveQuestion},
         {there}},
        {"no volume can be read",
         false,
         {PromptButton::Yes, PromptButton::Yes, PromptButton::No},
         false,
         {thereQuestion, "Drive /\\: empty. Can not check " + gone + " Continue?", driveQuestion},
         {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePrompts prompts;
        prompts.setDefaultAnswer(PromptButton::Yes);
        for (PromptButton answer : c.answers)
            prompts.queueAnswer(answer);
        // The old entry must be gone afterwards: the function replaces the contents of the list
        // and does not append to them.
        QStringList checkFolders = {"left over"};

        EXPECT_EQ(CheckOnUniqueFolders(path, prompts, FakeSystem(c.drivesReady), checkFolders),
                  c.result);

        QStringList questions;
        for (const auto& question : prompts.questions()) {
            questions.append(question.text);
            EXPECT_EQ(question.buttons, PromptButton::Yes | PromptButton::No);
        }
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(checkFolders, c.checkFolders);
    }
}

TEST(CheckOnUniqueFolders, AnUnreadableListAbandonsTheTest) {
    QTemporaryDir dir;
    test::FakePrompts prompts;
    QStringList checkFolders;
    // The parent folder does not exist, so the list cannot be opened. One error prompt and the
    // result false are expected.
    EXPECT_FALSE(CheckOnUniqueFolders(dir.filePath("missing/FolderUnique.dat"), prompts,
                                      FakeSystem(true), checkFolders));
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().first().kind, PromptKind::Error);
}

TEST(BuildExtendedCheckFolders, EverySubfolderAndEveryName) {
    QTemporaryDir dir;
    const QString root = dir.filePath("check");
    ASSERT_TRUE(QDir().mkpath(root + "/2024/March/Beach"));
    ASSERT_TRUE(QDir().mkpath(root + "/.hidden"));
    writeBytes(root + "/2024/March/Beach/IMG_1.JPG", {});
    writeBytes(root + "/top.wav", {});
    // The link adds its own name to the names but is not followed. Following it would list the
    // folders below 2024 a second time.
    ASSERT_TRUE(QFile::link(root + "/2024", root + "/link"));
    int found = 0;

    const ExtendedCheckFolders extended = BuildExtendedCheckFolders({root}, [&] { ++found; });

    QStringList folders = extended.folders;
    folders.sort();
    EXPECT_EQ(folders, (QStringList{root, root + "/.hidden", root + "/2024", root + "/2024/March",
                                    root + "/2024/March/Beach"}));
    // The callback runs once per folder, the root included: check, .hidden, 2024, March and Beach
    // make 5.
    EXPECT_EQ(found, 5);
    // Names are kept in lower case with their extension, files and folders together. The name of
    // the root itself is not among them.
    EXPECT_EQ(extended.names,
              (QSet<QString>{".hidden", "2024", "march", "beach", "img_1.jpg", "top.wav", "link"}));
}

} // namespace
