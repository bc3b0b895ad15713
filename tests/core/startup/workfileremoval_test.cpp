#include "core/startup/workfileremoval.h"
#include "support/fakeprompts.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace tessaro;

namespace {

const QStringList kWorkFiles{"TessSessionSet.dat", "TessActiveDic.dat", "TessSGTitle2.dat",
                             "PicNewFolder.dat", "TessAContextDic.dat"};

class WorkFileRemovalTest : public ::testing::Test {
protected:
    // Removing a folder makes its parent the current folder.
    void TearDown() override { QDir::setCurrent(startFolder); }

    // The picture folder holding the work files and the given other entries ("name/" is a
    // sub-folder).
    void fill(const QStringList& others) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : kWorkFiles + others) {
            if (name.endsWith('/'))
                ASSERT_TRUE(QDir(folder).mkpath(name));
            else
                test::writeBytes(folder + '/' + name, "x");
        }
    }
    QStringList left() const {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The information that the folder could not be removed, with the system's reason.
    QString folderStays(int reason) const {
        return QDir::toNativeSeparators(folder) +
               " could not be removed: " + QString::fromLocal8Bit(std::strerror(reason));
    }
    QStringList questionTexts() const {
        QStringList texts;
        for (const auto& question : prompts.questions())
            texts.append(question.text);
        return texts;
    }

    // Taken before the test body runs, so it is still the original folder when TearDown goes back
    // to it.
    QString startFolder = QDir::currentPath();
    QTemporaryDir dir;
    QString folder = dir.filePath("pictures");
    // Built from folder, and so has to stay below it.
    WorkFiles work = WorkFiles::in(folder);
    test::FakePrompts prompts;
};

} // namespace

TEST_F(WorkFileRemovalTest, OnlyWorkFilesAndThumbsDbLetTheFolderBeRemoved) {
    const struct {
        QStringList others;
        bool onlyWorkFiles;
    } cases[] = {
        {{}, true},
        {{"Thumbs.db"}, true},
        {{"THUMBS.DB"}, true},
        {{"p1.jpg"}, false},
        {{".hidden"}, false},
        {{"sub/"}, false},
        {{".trash/"}, false},
        {{"Thumbs.db/"}, false},
        {{"tesssessionset.dat"}, false}, // another file on a file system that tells case apart
        // What a killed write of a work file leaves; no process can have a number that high.
        {{".TessSGTitle2.dat.new-4194305-0"}, true},
        {{".TessSGTitle2.dat.new-" + QString::number(::getpid()) + "-0"}, false}, // still writing
        {{".p1.jpg.new-4194305-0"}, false},
        {{".TessSGTitle2.dat.new-4194305-x"}, false},
    };
    for (const auto& c : cases) {
        QDir(folder).removeRecursively();
        fill(c.others);
        EXPECT_EQ(FolderHoldsOnlyWorkFiles(folder), c.onlyWorkFiles)
            << c.others.join(",").toStdString();
    }
    EXPECT_FALSE(FolderHoldsOnlyWorkFiles(dir.filePath("missing")));
}

TEST_F(WorkFileRemovalTest, TheEmptiedFolderGoesWithItsThumbsDbAndWhatAKilledWriteLeft) {
    fill({"Thumbs.db", ".TessSessionSet.dat.new-4194305-3"});
    const WorkFileRemoval done = RemoveWorkFiles(work, true, prompts);
    EXPECT_TRUE(done.filesRemoved);
    EXPECT_TRUE(done.folderRemoved);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir::current().absolutePath(), dir.path()) << "the folder is left for its parent";
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_GE(prompts.yields(), 1);
}

TEST_F(WorkFileRemovalTest, AFolderWithAnythingLeftStaysAndSaysWhy) {
    for (const QString& other :
         {QStringLiteral("p1.jpg"), QStringLiteral(".hidden"), QStringLiteral("sub/")}) {
        QDir(folder).removeRecursively();
        prompts.clearRecord();
        fill({other, "Thumbs.db"});
        const WorkFileRemoval done = RemoveWorkFiles(work, true, prompts);
        EXPECT_TRUE(done.filesRemoved) << other.toStdString();
        EXPECT_FALSE(done.folderRemoved) << other.toStdString();
        EXPECT_EQ(left(), QStringList{other.chopped(other.endsWith('/') ? 1 : 0)});
        ASSERT_EQ(prompts.questions().size(), 1);
        EXPECT_EQ(prompts.questions().front().kind, PromptKind::Information);
        EXPECT_EQ(prompts.questions().front().text, folderStays(ENOTEMPTY));
    }
}

TEST_F(WorkFileRemovalTest, WithoutTheFolderOnlyTheWorkFilesGo) {
    fill({"Thumbs.db"});
    const WorkFileRemoval done = RemoveWorkFiles(work, false, prompts);
    EXPECT_TRUE(done.filesRemoved);
    EXPECT_FALSE(done.folderRemoved);
    // Thumbs.db is no work file; it is deleted only when the folder is to go as well.
    EXPECT_EQ(left(), QStringList{"Thumbs.db"});
}

TEST_F(WorkFileRemovalTest, AWorkFileThatCannotBeDeletedStopsThereWithItsMessage) {
    // The title file is a folder the removal cannot delete: the files after it stay.
    fill({});
    QFile::remove(work.titleFile);
    // QFile::remove() does not delete folders, and the entry inside also keeps this one from being
    // removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(work.titleFile + "/inside"));
    const WorkFileRemoval done = RemoveWorkFiles(work, false, prompts);
    EXPECT_FALSE(done.filesRemoved);
    // The session settings and the active dictionary come before the title file and are gone. What
    // follows the title file has not been touched.
    EXPECT_EQ(left(), (QStringList{"PicNewFolder.dat", "TessAContextDic.dat", "TessSGTitle2.dat"}));
    // The folder was not to be removed, so there is no second message about it.
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.questions().front().kind, PromptKind::Error);
    EXPECT_EQ(prompts.questions().front().text,
              QDir::toNativeSeparators(work.titleFile) + " could not be removed!");
}

// Locked for the system, or read-only by its mode bits alone (which bind the superuser too).
TEST_F(WorkFileRemovalTest, ALockedFolderKeepsEveryWorkFile) {
    for (const auto by : {test::LockedFolder::By::System, test::LockedFolder::By::ModeBits}) {
        fill({});
        prompts.clearRecord();
        const test::LockedFolder locked(folder, by);
        ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
        const WorkFileRemoval done = RemoveWorkFiles(work, true, prompts);
        EXPECT_FALSE(done.filesRemoved);
        EXPECT_FALSE(done.folderRemoved);
        EXPECT_EQ(left().size(), kWorkFiles.size());
        // Locked by its permissions the folder is not empty; locked by a read-only mount it is
        // busy; read-only by its mode bits, its parent refuses.
        const QStringList texts = questionTexts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0],
                  QDir::toNativeSeparators(work.sessionSettings) + " could not be removed!");
        EXPECT_TRUE(texts[1] == folderStays(ENOTEMPTY) || texts[1] == folderStays(EBUSY) ||
                    texts[1] == folderStays(EROFS) || texts[1] == folderStays(EACCES))
            << texts[1].toStdString();
    }
}
