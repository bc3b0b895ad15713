#include "core/dictionary/userdictionaries.h"
#include "core/startup/sessionend.h"
#include "core/startup/usersettingsrec.h"
#include "dictionaryfiles.h"
#include "support/fakesystem.h"
#include "support/lockedfolder.h"
#include "support/qstringprinter.h"
#include "support/sessionstart.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// A session opened on a picture folder of the shared data folder, as the program opens it, with
// its dictionaries loaded and its end in the hands of a scripted confirmation window.
struct EndingSession {
    // With the active dictionary holding the titles.
    EndingSession(const QString& data, const QString& folder, const QStringList& pictures,
                  const QStringList& activeTitles) {
        open(data, folder, pictures, &activeTitles);
    }
    // With the session's files as they are.
    EndingSession(const QString& data, const QString& folder, const QStringList& pictures) {
        open(data, folder, pictures, nullptr);
    }

    void open(const QString& data, const QString& folder, const QStringList& pictures,
              const QStringList* activeTitles) {
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString& name : pictures)
            writeBytes(folder + '/' + name, "x");
        startSession(startup, data, folder);
        if (activeTitles)
            writeWordFile(startup.session().workFiles().activeDic, *activeTitles);
        dictionaries = LoadSessionDictionaries(startup.userData().files(),
                                               startup.session().workFiles(), prompts);
        dictionaries->setMainWindowShown(true);
    }

    // Ends the session with the answer given in the confirmation window.
    SessionEndResult quit(const SessionEndAnswer& answer) {
        SessionEnd end(startup.session(), startup.userData().settings(), prompts, {},
                       {.confirm =
                            [&](const SessionEndForm& form) {
                                shown = form;
                                return answer;
                            },
                        .saveDictionaries =
                            [this](ActiveDicAction action) {
                                // The free texts are read from the rows when the merge runs, not
                                // when the session was opened.
                                return dictionaries->SaveActDicContents(
                                    action, startup.session().rows().list().freeTexts());
                            }});
        return end.BtnQuitClick();
    }

    // Names follow the order of removable(), which kAllWorkFiles has to match, as the lists are
    // compared in order.
    QStringList workFilesLeft() {
        QStringList left;
        for (const QString& path : startup.session().workFiles().removable()) {
            if (QFileInfo::exists(path))
                left.append(QFileInfo(path).fileName());
        }
        return left;
    }

    // startup is built from prompts and system, so both have to be declared before it. Members are
    // destroyed in reverse, which ends dictionaries while prompts is still there.
    FakePrompts prompts;
    FakeSystem system;
    Startup startup{prompts, system};
    std::unique_ptr<Dictionaries> dictionaries;
    SessionEndForm shown;
};

class SessionEndFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(data));
        writeWordFile(data + "/LoadedDic.dat", {"Old harbour wall"});
        writeContextFile(data + "/ContextDic.dat", {"Old harbour wall"});
    }
    // The current folder belongs to the whole process, so a change made during a test would carry
    // over into the next one.
    void TearDown() override { QDir::setCurrent(startFolder); }

    int storedAction() const {
        return UserSettingsRec::decode(readBytes(data + "/PSMSet.dat")).activeDicAction;
    }

    QString startFolder = QDir::currentPath();
    QTemporaryDir dir;
    QString data = dir.filePath("data");
    QString pictures = dir.filePath("pictures");
};

const QStringList kAllWorkFiles{"TessSessionSet.dat", "TessActiveDic.dat", "TessSGTitle2.dat",
                                "PicNewFolder.dat", "TessAContextDic.dat"};

} // namespace

TEST_F(SessionEndFlow, TheAnswerAndTheActionDecideWhatStaysAndWhatGoes) {
    const struct {
        const char* name;
        SessionEndAnswer answer;
        QStringList staticTitles;
        QStringList workFilesLeft;
    } cases[] = {
        {"No",
         {.yes = false, .action = ActiveDicAction::ReplaceStatic},
         {"N:Old harbour wall"},
         kAllWorkFiles},
        {"Yes, add",
         {.yes = true, .action = ActiveDicAction::AddToStatic},
         {"N:Old harbour wall", "N:Blue boat"},
         {}},
        {"Yes, replace",
         {.yes = true, .action = ActiveDicAction::ReplaceStatic},
         {"N:Blue boat"},
         {}},
        {"Yes, erase", {.yes = true, .action = ActiveDicAction::Erase}, {"N:Old harbour wall"}, {}},
    };
    for (const auto& c : cases) {
        // googletest has run SetUp once already; calling it again puts the static files back,
        // which the case before may have merged into.
        SetUp();
        EndingSession session(data, pictures, {"p1.jpg"}, {"Blue boat"});
        const SessionEndResult result = session.quit(c.answer);
        EXPECT_EQ(result.confirmed, c.answer.yes) << c.name;
        EXPECT_EQ(result.removal.filesRemoved, c.answer.yes) << c.name;
        EXPECT_EQ(storedTitles(data + "/LoadedDic.dat"), c.staticTitles) << c.name;
        EXPECT_EQ(session.workFilesLeft(), c.workFilesLeft) << c.name;
        EXPECT_EQ(storedAction(), int(c.answer.action)) << c.name << ": stored whatever the answer";
        EXPECT_TRUE(QFileInfo(pictures + "/p1.jpg").isFile()) << c.name;
        EXPECT_TRUE(session.shown.throughQuit) << c.name;
        EXPECT_FALSE(session.shown.noPictureLeft) << c.name;
        EXPECT_FALSE(session.shown.folderRemovable) << c.name;
        EXPECT_TRUE(session.prompts.questions().isEmpty()) << c.name;
        // The next case uses the same path and has to start from a new folder.
        QDir(pictures).removeRecursively();
    }
}

TEST_F(SessionEndFlow, AddingTwoSessionsAppendsBothInOrder) {
    // Both sessions share the data folder but not the picture folder. The first has to end before
    // the second is opened, so that its merge is in the static file when the second loads it. "Red
    // kite" was active in both and is stored twice: the merge appends records without dropping
    // repeats.
    EndingSession first(data, dir.filePath("first"), {"a.jpg"}, {"Blue boat", "Red kite"});
    EXPECT_TRUE(first.quit({.yes = true, .action = ActiveDicAction::AddToStatic}).confirmed);
    EndingSession second(data, dir.filePath("second"), {"b.jpg"}, {"Red kite", "Swan"});
    EXPECT_TRUE(second.quit({.yes = true, .action = ActiveDicAction::AddToStatic}).confirmed);
    EXPECT_EQ(
        storedTitles(data + "/LoadedDic.dat"),
        (QStringList{"N:Old harbour wall", "N:Blue boat", "N:Red kite", "N:Red kite", "N:Swan"}));
}

TEST_F(SessionEndFlow, ANoPictureFolderIsRemovedWhenChosenAndOnlyWorkFilesAreLeft) {
    EndingSession session(data, pictures, {"p1.jpg"}, {});
    // The retitle run moved the picture away; a thumbnail cache stayed behind.
    ASSERT_TRUE(QFile::rename(pictures + "/p1.jpg", dir.filePath("p1.jpg")));
    // The rows are filled again after the move, and the next line makes sure that none is left
    // before the session ends.
    ASSERT_TRUE(session.startup.session().rows().fill(false));
    ASSERT_EQ(session.startup.session().rows().count(), 0);
    writeBytes(pictures + "/Thumbs.db", "cache");
    // Reaches the form as removeFolder, checked below; it is separate from removeFolder in the
    // answer, which is given after the form is shown.
    session.startup.userData().settings().record().removeSourceFolder = true;
    const SessionEndResult result =
        session.quit({.yes = true, .action = ActiveDicAction::Erase, .removeFolder = true});
    EXPECT_TRUE(session.shown.noPictureLeft);
    EXPECT_TRUE(session.shown.folderRemovable);
    EXPECT_TRUE(session.shown.removeFolder);
    EXPECT_TRUE(result.removal.folderRemoved);
    EXPECT_FALSE(QFileInfo::exists(pictures));
}

TEST_F(SessionEndFlow, AFailingMergeLeavesBothDictionariesAndTheWorkFiles) {
    EndingSession session(data, pictures, {"p1.jpg"}, {"Blue boat"});
    const QByteArray staticBefore = readBytes(data + "/LoadedDic.dat");
    const QByteArray contextBefore = readBytes(data + "/ContextDic.dat");
    for (const ActiveDicAction action :
         {ActiveDicAction::AddToStatic, ActiveDicAction::ReplaceStatic}) {
        session.prompts.clearRecord();
        const LockedFolder locked(data);
        ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
        const SessionEndResult result = session.quit({.yes = true, .action = action});
        EXPECT_TRUE(result.confirmed);
        EXPECT_FALSE(result.dictionariesSaved);
        EXPECT_FALSE(result.removal.filesRemoved);
        EXPECT_EQ(readBytes(data + "/LoadedDic.dat"), staticBefore);
        EXPECT_EQ(readBytes(data + "/ContextDic.dat"), contextBefore);
        EXPECT_EQ(session.workFilesLeft(), kAllWorkFiles);
        // Storing a changed action in the locked folder fails too, and says so first.
        ASSERT_EQ(session.prompts.questions().size(),
                  action == ActiveDicAction::AddToStatic ? 1 : 2);
        const QString failure = session.prompts.questions().back().text;
        EXPECT_TRUE(failure.startsWith("The dictionary file " + data +
                                       "/LoadedDic.dat could not be written"));
        // It says what is true: the program closes after this, with the session kept.
        EXPECT_TRUE(failure.endsWith("\r\nThe session is not ended: its work files and what was "
                                     "learned are kept until you end it again."))
            << failure.toStdString();
        EXPECT_EQ(session.dictionaries->counts().active, 2) << "nothing of the session is lost";
    }
}

namespace {

// Where a child process ending the session is killed: after so many steps of putting the new
// static files in place or, with none given, after the merge and the removal of so many of the
// work files.
struct KillPoint {
    int replaceSteps = 0;
    int workFilesRemoved = 0;
};

// Ends the session with "Add" in a child process that is killed at the point; true when the
// point was reached.
bool endKilledAt(EndingSession& session, KillPoint point) {
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        session.dictionaries->onReplaceStep([&] {
            if (++steps == point.replaceSteps)
                ::raise(SIGKILL);
        });
        if (point.replaceSteps > 0) {
            session.quit({.yes = true, .action = ActiveDicAction::AddToStatic});
            ::_exit(0);
        }
        session.dictionaries->SaveActDicContents(
            ActiveDicAction::AddToStatic, session.startup.session().rows().list().freeTexts());
        const QStringList workFiles = session.startup.session().workFiles().removable();
        for (int i = 0; i < point.workFilesRemoved; ++i)
            QFile::remove(workFiles[i]);
        ::raise(SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

TEST_F(SessionEndFlow, AnEndKilledAtAnyStepIsMergedOnceByTheNextEnd) {
    std::vector<KillPoint> points;
    for (int step = 1; step <= 20; ++step)
        points.push_back({.replaceSteps = step});
    for (int removed = 0; removed <= 6; ++removed)
        points.push_back({.workFilesRemoved = removed});
    int stepsReached = 0;
    for (const KillPoint& point : points) {
        SCOPED_TRACE(::testing::Message() << "killed after " << point.replaceSteps << " steps, "
                                          << point.workFilesRemoved << " removals");
        SetUp();
        {
            EndingSession session(data, pictures, {"p1.jpg"}, {"Blue boat", "Red kite"});
            session.dictionaries->LearnRetitledText("Sailing boat");
            ASSERT_TRUE(session.startup.session().rows().update(
                0, [](PictureRow& row) { row.freeText = "Harbour at dawn"; }));
            const bool killed = endKilledAt(session, point);
            if (point.replaceSteps > 0 && !killed)
                break; // every step of the merge was reached before
            ASSERT_TRUE(killed);
            stepsReached += point.replaceSteps > 0;
        }

        // The next start on the folder, and its end.
        EndingSession next(data, pictures, {"p1.jpg"});
        const SessionEndResult result =
            next.quit({.yes = true, .action = ActiveDicAction::AddToStatic});
        EXPECT_TRUE(result.dictionariesSaved);
        EXPECT_TRUE(result.removal.filesRemoved);
        EXPECT_EQ(storedTitles(data + "/LoadedDic.dat"),
                  (QStringList{"N:Old harbour wall", "N:Blue boat", "N:Red kite"}));
        EXPECT_EQ(storedContext(data + "/ContextDic.dat"),
                  (QStringList{"Sailing boat|sailing boat", "Harbour at dawn|harbour at dawn",
                               "Old harbour wall|old harbour wall"}));
        EXPECT_EQ(QDir(data).entryList({"*.new", "DicReplacing.dat"}, QDir::Files), QStringList());
        EXPECT_EQ(QDir(pictures).entryList(QDir::Files), QStringList{"p1.jpg"});
        QDir(pictures).removeRecursively();
        QDir(data).removeRecursively();
    }
    EXPECT_GE(stepsReached, 8) << "three new files, the note, three renames, the note removed";
}

// A session that could not end in a locked folder keeps its work files; closing the window then
// cannot store the session's settings and says which file and why, never a bare reason.
TEST_F(SessionEndFlow, ClosingAfterAnEndThatFailedNamesTheFileThatCouldNotBeWritten) {
    EndingSession session(data, pictures, {"p1.jpg"}, {});
    const LockedFolder locked(pictures);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    EXPECT_FALSE(
        session.quit({.yes = true, .action = ActiveDicAction::Erase}).removal.filesRemoved);
    session.prompts.clearRecord();
    SessionEnd(session.startup.session(), session.startup.userData().settings(), session.prompts,
               {}, {})
        .windowClosing(false);
    ASSERT_EQ(session.prompts.questions().size(), 1);
    const QString text = session.prompts.questions().front().text;
    EXPECT_TRUE(text.startsWith(pictures + "/TessSessionSet.dat could not be written: "))
        << text.toStdString();
    EXPECT_GT(text.size(), (pictures + "/TessSessionSet.dat could not be written: ").size());
}

// A data folder whose mode bits make it read-only is not written, also when the superuser, whom
// the system would let write, runs the program.
TEST_F(SessionEndFlow, AReadOnlyDataFolderKeepsBothDictionariesAndTheWorkFiles) {
    EndingSession session(data, pictures, {"p1.jpg"}, {"Blue boat"});
    const QByteArray staticBefore = readBytes(data + "/LoadedDic.dat");
    const QByteArray contextBefore = readBytes(data + "/ContextDic.dat");
    const QStringList filesBefore = QDir(data).entryList(QDir::Files | QDir::Hidden);
    const LockedFolder locked(data, LockedFolder::By::ModeBits);
    ASSERT_TRUE(locked.locked()) << locked.error().toStdString();
    const SessionEndResult result =
        session.quit({.yes = true, .action = ActiveDicAction::AddToStatic});
    EXPECT_FALSE(result.dictionariesSaved);
    EXPECT_FALSE(result.removal.filesRemoved);
    EXPECT_EQ(readBytes(data + "/LoadedDic.dat"), staticBefore);
    EXPECT_EQ(readBytes(data + "/ContextDic.dat"), contextBefore);
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), filesBefore)
        << "nothing new beside them";
    EXPECT_EQ(session.workFilesLeft(), kAllWorkFiles);
    ASSERT_EQ(session.prompts.questions().size(), 1);
    EXPECT_TRUE(session.prompts.questions().front().text.startsWith(
        "The dictionary file " + data + "/LoadedDic.dat could not be written"));
}
