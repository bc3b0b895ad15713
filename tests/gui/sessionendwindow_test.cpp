/*
 * Checks the window that asks what to do at the end of a session, first alone and then as part of
 * quitting the program. The first two tests build it straight from a form and read its texts, its
 * widgets and its answer. The flow tests open a session with two pictures, trigger the quit action
 * and answer the modal window from a timer. They then compare the work files on disk with those
 * that were there before.
 */
#include "core/startup/workfileremoval.h"
#include "gui/shell/mainmenu.h"
#include "gui/startup/sessionendcontroller.h"
#include "gui/startup/sessionendwindow.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tessaro;

namespace {

// The same path serves the removable and the non-removable case, so the flags in the form must
// decide what the window says.
const QString kFolder = QStringLiteral("/pictures/holiday");

TEST(SessionEndWindow, ItsTwoFormsSayWhatIsLeftToDo) {
    const QString app = QApplication::applicationName();
    // The expected box state and hint count only where boxShown is true. The first two cases
    // differ in throughQuit alone, which changes the top text and nothing else. In the last case
    // removeFolder is asked for but folderRemovable is false, so the box must come up disabled and
    // unchecked.
    const struct {
        const char* name;
        SessionEndForm form;
        QString caption, top, yes;
        bool noShown, boxShown, boxEnabled, boxChecked;
        QString hint;
    } cases[] = {
        {"asked by Quit",
         {.noPictureLeft = false, .throughQuit = true, .folder = kFolder},
         app + " - Done ?",
         "Please confirm that you are done with this folder",
         "&Yes, remove the work files",
         true,
         false,
         false,
         false,
         {}},
        {"asked after a retitle run",
         {.noPictureLeft = false, .throughQuit = false, .folder = kFolder},
         app + " - Done ?",
         "Are you done with this folder?",
         "&Yes, remove the work files",
         true,
         false,
         false,
         false,
         {}},
        {"no picture left, only work files",
         {.noPictureLeft = true, .folder = kFolder, .folderRemovable = true, .removeFolder = true},
         app + " - Done !",
         "You are &done with this folder!",
         "Remove the workfiles",
         false,
         true,
         true,
         true,
         "Source folder '/pictures/holiday' is empty and can be removed (provided that the source "
         "folder is not in use by another program)"},
        {"no picture left, something else too",
         {.noPictureLeft = true, .folder = kFolder, .folderRemovable = false, .removeFolder = true},
         app + " - Done !",
         "You are &done with this folder!",
         "Remove the workfiles",
         false,
         true,
         false,
         false,
         "Source folder '/pictures/holiday' is not empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionEndWindow window(c.form, Theme::at(0));
        // A child widget reports isVisible() only when its window is shown too, so without this
        // the checks on the button and the box would read false in every case.
        window.show();
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(window.LblTop->text(), c.top);
        EXPECT_EQ(window.BtnYes->text(), c.yes);
        EXPECT_EQ(window.BtnNo->isVisible(), c.noShown);
        EXPECT_EQ(window.CBRemoveFolder->isVisible(), c.boxShown);
        if (c.boxShown) {
            EXPECT_EQ(window.CBRemoveFolder->isEnabled(), c.boxEnabled);
            EXPECT_EQ(window.CBRemoveFolder->isChecked(), c.boxChecked);
            EXPECT_EQ(window.CBRemoveFolder->toolTip(), c.hint);
        }
    }
}

TEST(SessionEndWindow, TheAnswerCarriesTheChosenAction) {
    SessionEndWindow window(
        {.throughQuit = true, .action = ActiveDicAction::AddToStatic, .folder = kFolder},
        Theme::at(0));
    // The ids of the buttons in this group are the values of ActiveDicAction, which is why a cast
    // finds the right one. The action in the form must be preselected.
    EXPECT_TRUE(window.RGActDic->button(int(ActiveDicAction::AddToStatic))->isChecked());
    // Choosing another action before Yes shows that the answer is taken from the buttons and not
    // from the form passed in.
    window.RGActDic->button(int(ActiveDicAction::Erase))->click();
    window.BtnYes->click();
    const SessionEndAnswer answer = window.answer();
    EXPECT_TRUE(answer.yes);
    EXPECT_EQ(answer.action, ActiveDicAction::Erase);
}

// An open session in the main window, ended through "Quit session".
class SessionEndFlowTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override { openSession({"p1.jpg", "p2.jpg"}); }

    // Runs "Quit session" and answers the confirmation window.
    void quit(const std::function<void(SessionEndWindow&)>& answer) {
        // trigger() below does not return until the modal window is closed, so the answer has to
        // come from inside that window's event loop. The timer fires there every 10 ms until the
        // window is up.
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast gives null for no modal window as well as for one of another type, so the
            // poll just waits for the next tick.
            auto* shown = qobject_cast<SessionEndWindow*>(QApplication::activeModalWidget());
            if (answered || !shown)
                return;
            // Set before the answer runs, so that a tick arriving while the answer is at work
            // can't answer a second time.
            answered = true;
            answer(*shown);
        });
        poll.start();
        window.show();
        window.mainMenu->QuitSession->trigger();
        // Catches a quit that ended without asking; the tests could otherwise go on to compare
        // files although their answer was never given.
        EXPECT_TRUE(answered);
    }
    QStringList workFilesLeft() const {
        const WorkFiles work = WorkFiles::in(pictures);
        QStringList left;
        // The fixed order of this list makes two results comparable with a plain ==.
        for (const QString& path : {work.sessionSettings, work.activeDic, work.titleFile,
                                    work.picNewFolder, work.activeContextDic}) {
            if (QFile::exists(path))
                left.append(QFileInfo(path).fileName());
        }
        return left;
    }
};

TEST_F(SessionEndFlowTest, NoKeepsTheWorkFilesAndClosesTheWindow) {
    const QStringList before = workFilesLeft();
    // With no work file to begin with, the comparison at the end would hold for an empty list and
    // prove nothing.
    ASSERT_FALSE(before.isEmpty());
    quit([](SessionEndWindow& shown) { shown.BtnNo->click(); });
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(workFilesLeft(), before);
}

TEST_F(SessionEndFlowTest, YesWithEraseRemovesTheWorkFilesAndKeepsTheStaticDictionary) {
    // Read before quitting, so that the bytes show whether Erase left the static dictionary alone
    // while the active one was removed.
    const QByteArray staticBefore = test::readBytes(data + "/LoadedDic.dat");
    quit([](SessionEndWindow& shown) {
        shown.RGActDic->button(int(ActiveDicAction::Erase))->click();
        shown.BtnYes->click();
    });
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(workFilesLeft(), QStringList());
    EXPECT_EQ(test::readBytes(data + "/LoadedDic.dat"), staticBefore);
    // The clean-up may take only the work files; the pictures in the same folder must survive it.
    EXPECT_TRUE(QFile::exists(pictures + "/p1.jpg"));
}

} // namespace
