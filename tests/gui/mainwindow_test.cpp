#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "core/startup/usersettingsrec.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/placeholderpicture.h"
#include "gui/shell/statusbar.h"
#include "gui/shell/theme.h"
#include "gui/titles/stage3panel.h"

#include <QActionGroup>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Stand-ins for the Stage 1 selection controls, with the names the window looks for.
QWidget* selectionControls() {
    // The panel starts without a parent and is given to placeStage1 by the tests. Until then the
    // caller holds the only pointer to it.
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    // Tests and window find these controls by object name, so a name changed here makes enabled()
    // report a missing control. addWidget also makes the panel the parent of each control, so
    // deleting the panel deletes them all.
    const auto add = [layout](QWidget* control, const char* name) {
        control->setObjectName(QLatin1String(name));
        layout->addWidget(control);
    };
    add(new QGroupBox(QStringLiteral("Select")), "RGSelect");
    add(new QPushButton(QStringLiteral("Sele&ct")), "BtnSelect");
    add(new QListWidget, "CBSelect");
    add(new QPushButton(QStringLiteral("Select startin&g with")), "BtnSelectS");
    add(new QLabel(QStringLiteral("Titles starting with...")), "STCBSelect");
    add(new QToolButton, "SBStrings");
    return panel;
}

// Builds a table with the given number of rows, three columns and no texts. A view does not take
// ownership of the model set on it, so the model is made a child of the grid and is deleted along
// with it.
QTableView* pictureGrid(int rows) {
    auto* model = new QStandardItemModel(rows, 3);
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("SGTitle"));
    grid->setModel(model);
    model->setParent(grid);
    return grid;
}

// The window's controls get an operation each, as the program's parts connect theirs.
void connectOperations(MainWindow& window) {
    // Only buttons that exist at the time of the call are found, so this has to run after
    // placeStage1 if the selection buttons are to be included. The empty lambda is enough, because
    // a connected receiver is what counts, not what it does. Using the window as context ends the
    // connections with it.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::clicked, &window, [] {});
}

// Asks whether the control is enabled as seen from the window, so a disabled panel in between
// counts as disabled too. A name that is not found records a failure and returns false; a test
// that expects false therefore still fails on a misspelt name.
bool enabled(const MainWindow& window, const char* name) {
    const auto* control = window.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control && control->isEnabledTo(const_cast<MainWindow*>(&window));
}

// Checks all the names against one expected state. EXPECT_EQ lets the loop go on after a mismatch,
// so one run reports each wrong control, with the step that tells apart repeated checks of the
// same name.
void expectEnabled(const MainWindow& window, std::initializer_list<const char*> names, bool on,
                   const char* step) {
    for (const char* name : names)
        EXPECT_EQ(enabled(window, name), on) << step << ": " << name;
}

// Emits the signal Qt sends just before a menu appears, so the connected slots bring the items up
// to date without a popup on the screen. Item states read before this call may be those of an
// earlier moment.
void open(QMenu* menu) {
    emit menu->aboutToShow();
}

// Key presses go to the widget that has the focus within the window, or to the window itself if
// there is none. Call it again for each key, since switching a stage or closing a panel can move
// the focus.
QWidget* keyTarget(MainWindow& window) {
    return window.focusWidget() ? window.focusWidget() : &window;
}

// The order of the members matters. The paths need the folder and the settings need the paths, so
// they are initialised from top to bottom. Destruction runs the other way: the window goes before
// the settings handed to it, and the folder with its files goes last.
class WindowWithSettings : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString userPath = folder.filePath(QStringLiteral("PSMSet.dat"));
    UserSettings settings{userPath, folder.filePath(QStringLiteral("TessOverallSet.dat"))};
    MainWindow window;

    // Reads the file anew on each call, so a test sees what was really written and not what the
    // settings object holds in memory. EXPECT_TRUE is used because the ASSERT macros cannot be
    // used in a function that returns a value; if the file is missing, the failure is recorded and
    // decode gets empty data.
    UserSettingsRec stored() const {
        QFile file(userPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return UserSettingsRec::decode(file.readAll());
    }
};

} // namespace

// Task bars and title bars show the program's icon, also on the dialogs the window owns.
TEST(MainWindow, CarriesTheProgramIconForItselfAndItsDialogs) {
    MainWindow window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 48})
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    QDialog dialog(&window);
    EXPECT_EQ(dialog.windowIcon().cacheKey(), icon.cacheKey());
}

TEST(MainWindow, EditMenuNamesTheCurrentPictureNumber) {
    MainWindow window;
    // With no table placed there is no current picture, so the item keeps its general wording.
    open(window.mainMenu->Edit);
    EXPECT_EQ(window.mainMenu->EditOne->text(), QStringLiteral("Edit free text for &picture"));

    QTableView* grid = pictureGrid(20);
    window.placeStage1(selectionControls(), grid);
    // Rows count from 0 and picture numbers from 1, so row 11 has to appear as picture number 12.
    grid->setCurrentIndex(grid->model()->index(11, 2));
    open(window.mainMenu->Edit);
    EXPECT_EQ(window.mainMenu->EditOne->text(),
              QStringLiteral("Edit free text for picture number 12"));
}

TEST(MainWindow, ColumnsLieWhereHelpLooksForThem) {
    MainWindow window;
    window.show();
    // The column borders tested below hold only at the design width, so there is no point in going
    // on at another one.
    ASSERT_EQ(window.width(), MainWindow::kDesignWidth);
    // Help positions count from the window's outer corner, above its frame.
    const QPoint client = window.geometry().topLeft() - window.frameGeometry().topLeft();
    // mapTo gives the panel's top inside the window. Adding client.y() turns it into a distance
    // from the outer corner, the same origin the help positions use.
    const int finalTop = client.y() + window.stage3->PanelFinal->mapTo(&window, QPoint()).y();
    // Neighbouring pixels pin down each border. Stage 1 ends at 404 and Stage 2 starts at 405,
    // both counted from the client area: with a frame 8 pixels wide the tested positions would be
    // 412 and 413. The final stage's border is tested in the same way, one pixel above its panel
    // and on its first row.
    const struct {
        QPoint position;
        HelpRegion region;
    } cases[] = {
        {{client.x() + 404, 300}, HelpRegion::Stage1},
        {{client.x() + 405, 300}, HelpRegion::Stage2},
        {{client.x() + 674, 300}, HelpRegion::Stage2},
        {{client.x() + 675, 300}, HelpRegion::Stage3},
        {{900, finalTop - 1}, HelpRegion::Stage3},
        {{900, finalTop}, HelpRegion::FinalStage},
        {{900, 40}, HelpRegion::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.helpRegionOf(c.position), c.region)
            << c.position.x() << "," << c.position.y();
}

TEST_F(WindowWithSettings, AnotherThemeIsSavedOnceAndTheCurrentOneCannotBeChosenAgain) {
    constexpr int kChrome = 3;
    window.setUserSettings(settings);
    QSignalSpy themes(&window, &MainWindow::themeChanged);
    const QList<QAction*> items = window.mainMenu->ThemeItems->actions();
    // The items are indexed by theme number below, so their count must match first.
    ASSERT_EQ(items.size(), Theme::kCount);

    open(window.mainMenu->View);
    open(window.mainMenu->Themes);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[0]->isEnabled());
    // trigger() does nothing on a disabled action, so this also relies on the items having been
    // brought up to date by opening the menu.
    items[kChrome]->trigger();

    EXPECT_EQ(window.themeIndex(), kChrome);
    EXPECT_EQ(stored().colourTheme, kChrome);
    ASSERT_EQ(themes.count(), 1);
    // The signal carries the whole Theme and not its index, so the argument is unpacked from its
    // QVariant before the caption is compared.
    EXPECT_EQ(themes.at(0).at(0).value<Theme>().caption.text(), QStringLiteral("Chrome"));

    // Exactly one item may be checked, and that same item is the disabled one, so the loop tests
    // both states against the one index.
    open(window.mainMenu->Themes);
    for (int index = 0; index < Theme::kCount; ++index) {
        EXPECT_EQ(items[index]->isChecked(), index == kChrome) << index;
        EXPECT_EQ(items[index]->isEnabled(), index != kChrome) << index;
    }
    // The same theme again changes nothing and writes nothing.
    ASSERT_TRUE(QFile::remove(userPath));
    // Called directly because the item of the current theme is disabled and triggering it would do
    // nothing. The file has just been removed, so any save would show up as a new file.
    window.chooseTheme(kChrome);
    EXPECT_FALSE(QFile::exists(userPath));
}

// The theme number is kept at +1232 of the settings record; the System theme is number 7, and
// a number this version does not know (a file of a later one) shows the first theme, leaving the
// file as it is.
TEST_F(WindowWithSettings, TheStoredThemeNumberIsReadAndWrittenSafely) {
    const struct {
        int stored;
        int shown;
    } cases[] = {{Theme::kSystem, Theme::kSystem}, {4, 4}, {Theme::kCount, 0}, {-3, 0}, {99, 0}};
    for (const auto& c : cases) {
        settings.record().colourTheme = c.stored;
        ASSERT_TRUE(settings.UpdateFPSM());
        MainWindow shown;
        shown.setUserSettings(settings);
        EXPECT_EQ(shown.themeIndex(), c.shown) << c.stored;
        EXPECT_EQ(stored().colourTheme, c.stored) << c.stored;
    }
    window.setUserSettings(settings);
    open(window.mainMenu->View);
    open(window.mainMenu->Themes);
    const QList<QAction*> items = window.mainMenu->ThemeItems->actions();
    EXPECT_EQ(items[Theme::kSystem]->text(), QStringLiteral("System"));
    items[Theme::kSystem]->trigger();
    EXPECT_EQ(stored().colourTheme, Theme::kSystem);
    QFile file(userPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().mid(1232, 4), QByteArray("\x07\0\0\0", 4));
}

// Both directions go through the file. The flag must be written when the window is maximised and
// written again as false when it is restored, without any explicit call to save.
TEST_F(WindowWithSettings, MaximisingIsRememberedAndRestoringForgetsIt) {
    window.setUserSettings(settings);
    window.show();
    window.showMaximized();
    // Checked first because the stored flag says nothing if the platform did not maximise the
    // window.
    ASSERT_TRUE(window.isMaximized());
    EXPECT_TRUE(stored().maximiseOnWideScreens);
    window.showNormal();
    EXPECT_FALSE(stored().maximiseOnWideScreens);
}

// The expected texts are compared whole, so a change to the wording of a menu hint has to be
// repeated here.
TEST_F(WindowWithSettings, ButtonsCarryTheHintsOfTheirMenuItems) {
    window.setUserSettings(settings);
    // The two numbering boxes share this beginning. Their tool tips must be the hint of the parent
    // item followed by that of their own item.
    const char* numbering = "Add a numbering element to all new titles, ";
    const struct {
        const char* control;
        QString hint;
    } cases[] = {
        {"BtnEditAll", "Supply a description per picture (in free text element) with the help "
                       "of the dictionary"},
        {"BtnEditOne", "Supply a description (in free text element) for the current picture "
                       "with the help of the dictionary"},
        {"BtnJumpEmpty", "Jump to the first picture witin the selection, you have yet to supply a "
                         "description for"},
        {"BtnTestPreview", "Start making the new picture titles. The result can be previewed in "
                           "a new window"},
        {"SBFindReplace", "Find and replace strings in the provided descriptions (in the free "
                          "text element)"},
        {"SBUndo", "Erase all provided descriptions in the free text element. (Caution: step is "
                   "irreversable!)"},
        {"SBClipboard", "Copy information from any source into the Static Dictionary"},
        {"CBPrefix", "Define a Prefix to be added to all new titles"},
        {"CBSuffix", "Define a Suffix to be added to all new titles"},
        {"CBExtractNumber",
         QString::fromLatin1(numbering) + "Extract the number to be used from the Current title"},
        {"CBUseCounter",
         QString::fromLatin1(numbering) + "Use a counter to be used as numbering element"},
        {"CBUseDate", "Add Date element to all new titles"},
        {"CBUseTime", "Add Time element to all new titles"},
        {"CBForceUnique", "Add a sequence number to the new picture title should the picture "
                          "title already exists"},
        {"CBVoiceFilesInSync", "If a voice file is found for a picture to retitle, also rename "
                               "the voice file"},
        {"SBSaveLocalSession", "Save the elements settings and Final stage settings for future "
                               "sessions of other folders"},
    };
    for (const auto& c : cases) {
        const auto* control = window.findChild<QWidget*>(QLatin1String(c.control));
        // Stops the test before a missing control is dereferenced in the next line.
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->toolTip(), c.hint) << c.control;
    }
}

TEST(MainWindow, DutchButtonHintsComeFromTheirPositions) {
    // The language is state shared by the whole program. It is set before the window is built and
    // put back before the checks, so later tests start in English. The tool tips were filled in
    // while Dutch was current and keep their texts.
    setCurrentLanguage(Language::fromIndex(Language::kDutch));
    MainWindow window;
    window.FillHintsButtons();
    setCurrentLanguage(Language::english());
    EXPECT_EQ(window.stage2->SBMakeDictionary->toolTip(),
              QStringLiteral("Maak statisch woordenboek van map"));
    // Only the shared beginning is compared, which shows that the parent hint is put in front in
    // Dutch as well.
    EXPECT_TRUE(window.stage3->CBUseCounter->toolTip().startsWith(
        QStringLiteral("Voeg een nummeringselement toe aan alle nieuwe titels, ")));
}

TEST(MainWindow, MenuHintsGoToTheStatusBarInRedForFiveSeconds) {
    MainWindow window;
    // Sends the same status tip event that pointing at the item would send, so the test covers the
    // path from the event to the panel.
    window.mainMenu->SelectAll->showStatusText(window.menuBar());
    EXPECT_EQ(window.statusPanels->panelText(0),
              QStringLiteral("Select pictures to retitle in the list beneath"));
    EXPECT_EQ(window.statusPanels->panel0Colour(), Theme::at(0).statusInk(StatusColour::Red));
    EXPECT_EQ(window.statusPanels->messageTimer().interval(), 5000);
    EXPECT_TRUE(window.statusPanels->messageTimer().isActive());

    // Only what follows the first QQ reaches the status bar. A hint without QQ shows nothing, and
    // a second QQ is kept as plain text: "xQQafter the first QQ" gives "after the first QQ".
    const struct {
        const char* hint;
        const char* shown;
    } cases[] = {
        {"QQ", ""},
        {"Quit edit free text - Escape", ""}, // a tool tip, not for the status bar
        {"xQQafter the first QQ", "after the first QQ"},
    };
    for (const auto& c : cases) {
        // Empties the panel first, so that an empty result cannot be confused with text left by
        // the case before.
        window.UpdateStatusBar({}, 0, 0, StatusColour::Black);
        window.HintHandler(QString::fromLatin1(c.hint));
        EXPECT_EQ(window.statusPanels->panelText(0), QString::fromLatin1(c.shown)) << c.hint;
    }
}

TEST(MainWindow, StagesSwitchTheirControls) {
    MainWindow window;
    window.placeStage1(selectionControls(), pictureGrid(3));
    connectOperations(window);
    window.SetFreeTextButtons(true);
    const auto freeTextButtons = {"BtnCopyOld",    "BtnStrip",      "SBUndo",
                                  "SBUndoSubject", "SBFindReplace", "BtnEditAll"};
    expectEnabled(window, freeTextButtons, true, "pictures selected");

    window.DisableStage1();
    expectEnabled(window, {"RGSelect", "BtnSelect", "BtnSelectS", "STCBSelect", "SBStrings"}, false,
                  "Stage 1 off");
    expectEnabled(window, freeTextButtons, false, "Stage 1 off");
    expectEnabled(window, {"CBSubject1", "BtnAssignSubj", "BtnNewSubj1"}, false, "Stage 1 off");

    window.EnableStage2(true);
    EXPECT_TRUE(window.isEditing());
    expectEnabled(window,
                  {"TitleEd", "BtnEnter", "BtnDelete", "BtnJumpEmpty", "CBPicPrefix", "CBPicSuffix",
                   "ImStopEdit"},
                  true, "editing");
    expectEnabled(window, {"BtnEditAll", "BtnEditOne", "BtnAssignSubj"}, false, "editing");
    EXPECT_TRUE(window.stage2->StringsRE->isVisibleTo(&window));
    EXPECT_TRUE(window.stage2->PBEdit->isVisibleTo(&window));
    EXPECT_FALSE(window.stage2->ImStage2->isVisibleTo(&window));

    window.stage2->TitleEd->setText(QStringLiteral("Beach"));
    window.DisableStage2();
    EXPECT_FALSE(window.isEditing());
    expectEnabled(window,
                  {"TitleEd", "BtnEnter", "BtnDelete", "BtnJumpEmpty", "CBPicPrefix", "ImStopEdit"},
                  false, "editing ended");
    expectEnabled(window, {"BtnEditAll"}, true, "editing ended"); // BtnEditOne: the grid's row
    EXPECT_TRUE(window.stage2->TitleEd->text().isEmpty());
    EXPECT_EQ(window.stage2->BtnDelete->text(), QStringLiteral("&Delete"));
    EXPECT_TRUE(window.stage2->ImStage2->isVisibleTo(&window));
    EXPECT_FALSE(window.stage2->StringsRE->isVisibleTo(&window));

    window.EnableStage1();
    expectEnabled(window, {"RGSelect", "BtnSelect", "CBSelect", "SBStrings", "SGTitle"}, true,
                  "Stage 1 on");
    // The buttons come back as they were before editing; subjects need a chosen subject.
    expectEnabled(window, {"BtnCopyOld", "BtnStrip", "SBUndo", "SBFindReplace", "SBUndoSubject"},
                  true, "Stage 1 on");
    expectEnabled(window, {"BtnAssignSubj"}, false, "Stage 1 on");
}

// connectOperations is left out on purpose. Asking for the buttons with SetFreeTextButtons(true)
// must not enable one that has nothing to run when clicked.
TEST(MainWindow, ControlsWithoutAnOperationStayDisabled) {
    MainWindow window;
    window.SetFreeTextButtons(true);
    window.EnableStage2(false);
    expectEnabled(window, {"BtnEditAll", "BtnCopyOld", "BtnEnter", "BtnDelete", "SBClipboard"},
                  false, "no operations");
    open(window.mainMenu->File);
    EXPECT_FALSE(window.mainMenu->SetupStorage->isEnabled());
    EXPECT_FALSE(window.mainMenu->SelectPictures->menuAction()->isEnabled()); // nothing placed
    EXPECT_TRUE(window.mainMenu->CloseProgram->isEnabled());
    // This submenu is hidden altogether, while the two above stay visible and are only disabled.
    EXPECT_FALSE(window.mainMenu->Subjects->menuAction()->isVisible());
}

TEST(MainWindow, SelectionKeysWorkOnlyWhileTheSelectionBoxIsEnabled) {
    MainWindow window;
    window.placeStage1(selectionControls(), pictureGrid(3));
    window.show();
    QSignalSpy chosen(&window, &MainWindow::selectionChosen);
    const struct {
        Qt::Key key;
        BulkSelection choice;
    } keys[] = {{Qt::Key_A, BulkSelection::All},
                {Qt::Key_I, BulkSelection::Invert},
                {Qt::Key_N, BulkSelection::None}};
    for (const auto& k : keys) {
        QTest::keyClick(keyTarget(window), k.key, Qt::ControlModifier);
        // takeFirst needs an entry, so the count is asserted first. Taking it also empties the
        // spy, which lets the next key expect a count of 1 again.
        ASSERT_EQ(chosen.count(), 1) << k.key;
        EXPECT_EQ(chosen.takeFirst().at(0).value<BulkSelection>(), k.choice);
    }

    window.DisableStage1();
    for (const auto& k : keys)
        QTest::keyClick(keyTarget(window), k.key, Qt::ControlModifier);
    // One check covers the three keys, because any signal from them would add to the count.
    EXPECT_EQ(chosen.count(), 0);
}

TEST(MainWindow, EscapeClosesTheHistoryFirstAndThenEndsEditing) {
    MainWindow window;
    window.show();
    QSignalSpy stop(&window, &MainWindow::stopEditRequested);
    QTest::keyClick(keyTarget(window), Qt::Key_Escape);
    EXPECT_EQ(stop.count(), 0); // not editing

    window.EnableStage2(true);
    window.stage2->PnlHist->show();
    // With the history open, Escape is used up by closing it, and the request to stop must not go
    // out as well.
    QTest::keyClick(keyTarget(window), Qt::Key_Escape);
    EXPECT_FALSE(window.stage2->PnlHist->isVisibleTo(&window));
    EXPECT_EQ(stop.count(), 0);
    // Ctrl+Q also asks to end editing. With the history now closed, it gets through and gives
    // exactly one request.
    QTest::keyClick(keyTarget(window), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(stop.count(), 1);
}

TEST(MainWindow, AltShowsTheAccessKeys) {
    MainWindow window;
    window.show();
    EXPECT_FALSE(window.style()->styleHint(QStyle::SH_UnderlineShortcut));
    QTest::keyPress(keyTarget(window), Qt::Key_Alt);
    EXPECT_TRUE(window.TimerAltKey.isActive());
    // Fires the timer at once instead of waiting for it. timeout is a private signal that cannot
    // be emitted from outside QTimer, so it is invoked by name.
    QMetaObject::invokeMethod(&window.TimerAltKey, "timeout");
    EXPECT_TRUE(window.style()->styleHint(QStyle::SH_UnderlineShortcut));
    QTest::keyRelease(keyTarget(window), Qt::Key_Alt);
}

TEST(MainWindow, AnElementItemTogglesItsBoxAndFlashesItsPanelWhileOn) {
    MainWindow window;
    Stage3Panel& stage3 = *window.stage3;
    // The panel body and the box are both enabled by hand to make the item usable. The date box is
    // left alone and serves as the counterexample at the end.
    stage3.PanelPrefixSuffix->bodyWidget()->setEnabled(true);
    stage3.CBPrefix->setEnabled(true);

    open(window.mainMenu->AddTitleElements);
    ASSERT_TRUE(window.mainMenu->AddPrefix->isEnabled());
    window.mainMenu->AddPrefix->trigger();
    EXPECT_TRUE(stage3.CBPrefix->isChecked());
    EXPECT_EQ(window.flasher.flashingPanel(), stage3.PanelPrefixSuffix);
    EXPECT_TRUE(stage3.PanelPrefixSuffix->isRed());
    // Ends the first flash, so that the null panel checked after the second trigger shows that
    // switching a box off starts no new one.
    window.flasher.StopFlickerTimer();

    open(window.mainMenu->AddTitleElements);
    EXPECT_TRUE(window.mainMenu->AddPrefix->isChecked());
    window.mainMenu->AddPrefix->trigger();
    EXPECT_FALSE(stage3.CBPrefix->isChecked());
    EXPECT_EQ(window.flasher.flashingPanel(), nullptr);

    // A box that cannot be used leaves its item disabled.
    open(window.mainMenu->AddTitleElements);
    EXPECT_FALSE(window.mainMenu->AddDate->isEnabled());
}
