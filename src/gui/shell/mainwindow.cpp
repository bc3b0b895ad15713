#include "gui/shell/mainwindow.h"

#include "core/shell/language.h"
#include "core/startup/usersettings.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/programicon.h"
#include "gui/shell/screenfit.h"
#include "gui/shell/statusbar.h"
#include "gui/shell/theme.h"
#include "gui/shell/windowstyle.h"
#include "gui/titles/stage3panel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTextEdit>

namespace tessaro {
namespace {

using Widgets = std::initializer_list<QWidget*>;

// Widths of the three columns at the design size.
constexpr int kStage1Width = 404;
// With the 404 of the first column these add up to 1016, which is kDesignWidth. They serve both as
// stretch factors and as minimum widths in buildColumns, so a change to one has to be matched in
// kDesignWidth.
constexpr int kStage2Width = 270;
constexpr int kStage3Width = 342;
constexpr int kHintSeconds = 5;

// The interface font: "Segoe UI" when installed, else "MS Sans Serif", else the system's.
QFont interfaceFont() {
    QFont font = QApplication::font();
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Segoe UI"), QStringLiteral("MS Sans Serif")}) {
        if (families.contains(family)) {
            font.setFamily(family);
            // The list is in order of preference; without the break the second family would
            // replace the first when both are installed.
            break;
        }
    }
    font.setPointSize(8);
    return font;
}

// Strips the marker only at the start: "QQUndo" becomes "Undo", and a hint without it comes back
// unchanged. HintHandler, in contrast, accepts the marker at any position.
QString withoutQQ(const QString& hint) {
    return hint.startsWith(QStringLiteral("QQ")) ? hint.mid(2) : hint;
}

// The modifiers must be exactly Ctrl, so Ctrl+Shift+A does not count as Ctrl+A. The keypad flag is
// masked out first because it tells where the key sits, not what is held down with it.
bool isCtrl(const QKeyEvent& key, int code) {
    return key.key() == code && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , stage1(new Stage1Column)
    , stage2(new Stage2Column)
    , stage3(new Stage3Panel)
    , statusPanels(new StatusBar(this))
    , mainMenu(new MainMenu(menuBar(), this))
    , m_style(new WindowStyle) {
    setObjectName(QStringLiteral("TForm1"));
    // Title and task bars show it; dialogs the window owns inherit it.
    setWindowIcon(programWindowIcon());
    m_style->setParent(this);
    setFont(interfaceFont());
    buildColumns();
    setStatusBar(statusPanels);

    StartTimer.setObjectName(QStringLiteral("StartTimer"));
    StartTimer.setSingleShot(true);
    StartTimer.setInterval(100);
    TimerOnActivate.setObjectName(QStringLiteral("TimerOnActivate"));
    TimerOnActivate.setSingleShot(true);
    TimerOnActivate.setInterval(1);
    connect(&TimerOnActivate, &QTimer::timeout, this, &MainWindow::TimerOnActivateTimer);
    TimerAltKey.setObjectName(QStringLiteral("TimerAltKey"));
    TimerAltKey.setSingleShot(true);
    TimerAltKey.setInterval(10);
    connect(&TimerAltKey, &QTimer::timeout, this, &MainWindow::TimerAltKeyTimer);

    connectMenu();
    connect(stage2->ImStopEdit, &QToolButton::clicked, this, &MainWindow::stopEditRequested);
    // Command controls wait for their stage and their operation.
    for (QWidget* widget : findChildren<QWidget*>())
        if (dynamic_cast<Operable*>(widget))
            widget->setEnabled(false);
    stage2->setEditing(false);
    applyTheme(0);
    resize(kDesignWidth, kDesignHeight);
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setStyle(m_style);
    setStyle(m_style);
    qApp->installEventFilter(this);
    nameControls(*this);
}

void MainWindow::buildColumns() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 2, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(stage1, kStage1Width);
    columns->addWidget(stage2, kStage2Width);
    columns->addWidget(stage3, kStage3Width);
    // With the horizontal policy Ignored, the size hints of the columns play no part and the width
    // is shared purely by the stretch factors. A window 2032 wide, twice the design, gives 808,
    // 540 and 684.
    for (QWidget* column : Widgets{stage1, stage2, stage3})
        column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stage1->setMinimumWidth(kStage1Width);
    stage2->setMinimumWidth(kStage2Width);
    stage3->setMinimumWidth(kStage3Width);
    setCentralWidget(central);
}

// Items with an operation of their own go through onTriggered, which also marks them as
// operational. Items that mirror a control get a plain connect, because their enabled state is
// copied from that control.
void MainWindow::connectMenu() {
    MainMenu& menu = *mainMenu;
    const std::pair<QAction*, BulkSelection> choices[] = {
        {menu.SelectAll, BulkSelection::All},
        {menu.SelectInvert, BulkSelection::Invert},
        {menu.SelectWithFreeText, BulkSelection::WithFreeText},
        {menu.SelectNone, BulkSelection::None}};
    // The lambda copies the choice, since the local array is gone by the time the item is
    // triggered.
    for (const auto& [item, choice] : choices)
        menu.onTriggered(item, this, [this, choice] { emit selectionChosen(choice); });
    menu.onTriggered(menu.SelectByStrings, this, [this] { emit stringSelectionRequested(); });
    menu.onTriggered(menu.ModeStartsWith, this, [this] { emit stringSelectionModeChosen(true); });
    menu.onTriggered(menu.ModeContains, this, [this] { emit stringSelectionModeChosen(false); });
    menu.onTriggered(menu.MaintainStrings, this, [this] { emit selectionStringsRequested(); });
    menu.onTriggered(menu.CloseProgram, this, [this] { close(); });
    menu.onTriggered(menu.FullScreen, this, [this] { emit fullScreenRequested(); });
    for (QAction* item : menu.ThemeItems->actions())
        menu.onTriggered(item, this, [this, item] { chooseTheme(item->data().toInt()); });

    // An item that stands for one of the window's own buttons or check boxes uses it as a click.
    for (QAction* item : menu.mirroringItems()) {
        // A missing control or one that is not a button gives null and is skipped. click() does
        // nothing on a disabled button, so the item cannot get past the state of its control.
        if (auto* button = qobject_cast<QAbstractButton*>(menu.mirroredControl(item)))
            connect(item, &QAction::triggered, button, &QAbstractButton::click);
    }
    // Must come after the loop above. Slots run in the order they were connected, so the box has
    // already been toggled when connectElementItem's handler reads isChecked(); the other way
    // round it would see the old state.
    for (QAction* item : {menu.AddPrefix, menu.AddSuffix, menu.AddExtract, menu.AddCounter,
                          menu.AddDate, menu.AddTime})
        connectElementItem(item);
    menu.onTriggered(menu.ChangeOrder, this, [this] { flasher.flash(stage3->PanelFinal); });

    connect(menu.File, &QMenu::aboutToShow, this, &MainWindow::prepareFileMenu);
    connect(menu.Edit, &QMenu::aboutToShow, this, &MainWindow::prepareEditMenu);
    connect(menu.View, &QMenu::aboutToShow, this, &MainWindow::prepareViewMenu);
    connect(menu.Themes, &QMenu::aboutToShow, this, &MainWindow::prepareThemeMenu);
}

// The element's check box was toggled by its item; an element now on makes its panel flash.
void MainWindow::connectElementItem(QAction* item) {
    connect(item, &QAction::triggered, this, [this, item] {
        const auto* box = qobject_cast<QAbstractButton*>(mainMenu->mirroredControl(item));
        if (box && box->isChecked())
            flasher.flash(stage3->shownPanelOf(box));
    });
}

// The current mode is ticked and disabled, so only the other one can be chosen. With
// selectionStartsWith true, ModeStartsWith is checked and greyed while ModeContains is unchecked
// and available. Without settings the contains mode counts as current.
void MainWindow::prepareFileMenu() {
    const bool startsWith = m_settings && m_settings->record().selectionStartsWith;
    MainMenu& menu = *mainMenu;
    menu.SelectByStrings->setText(MainMenu::selectByStringsCaption(startsWith));
    menu.ModeStartsWith->setChecked(startsWith);
    menu.ModeStartsWith->setEnabled(!startsWith);
    menu.ModeContains->setChecked(!startsWith);
    menu.ModeContains->setEnabled(startsWith);
}

void MainWindow::prepareEditMenu() {
    const QTableView* view = grid();
    // Rows count from 0 and picture numbers from 1, which leaves 0 free to mean that no picture is
    // current: row 4 becomes number 5, and a missing grid or an invalid index gives 0.
    const int row = view && view->currentIndex().isValid() ? view->currentIndex().row() + 1 : 0;
    mainMenu->EditOne->setText(row > 0 ? text(268, "Edit free text for picture number ") +
                                             QString::number(row)
                                       : MainMenu::editOneCaption());
}

void MainWindow::prepareViewMenu() {
    if (m_settings)
        mainMenu->AlwaysThumbnail->setChecked(m_settings->record().showThumbnail);
    // The same condition guards F2 in FormKeyDown; the two should be changed together.
    mainMenu->FullScreen->setEnabled(stage2->ImPic->isVisibleTo(this));
}

void MainWindow::prepareThemeMenu() {
    for (QAction* item : mainMenu->ThemeItems->actions()) {
        // The item's data holds its theme index, the same value that connectMenu passes to
        // chooseTheme.
        const bool current = item->data().toInt() == m_themeIndex;
        item->setChecked(current);
        item->setEnabled(!current);
    }
}

// Keeps a pointer to the settings, so they must outlive their use by the window. A stored theme
// outside 0 to kCount - 1 is shown as theme 0, but the record keeps its value until the user
// chooses another theme.
void MainWindow::setUserSettings(UserSettings& settings) {
    m_settings = &settings;
    // A theme number this version does not know (a file of a later one) gives the first theme.
    const int stored = settings.record().colourTheme;
    applyTheme(stored >= 0 && stored < Theme::kCount ? stored : 0);
    mainMenu->AlwaysThumbnail->setChecked(settings.record().showThumbnail);
    FillHintsButtons();
}

void MainWindow::placeStage1(QWidget* selectionPanel, QTableView* grid) {
    stage1->place(selectionPanel, grid);
    for (QWidget* placed : Widgets{selectionPanel, grid}) {
        if (!placed)
            continue;
        placed->setStyle(m_style);
        for (QWidget* widget : placed->findChildren<QWidget*>())
            widget->setStyle(m_style);
    }
    nameControls(*this);
    emit themeChanged(Theme::at(m_themeIndex));
}

void MainWindow::FillHintsButtons() {
    const MainMenu& menu = *mainMenu;
    const std::pair<QWidget*, QAction*> hinted[] = {
        {stage1->BtnEditAll, menu.EditAll},
        {stage1->BtnEditOne, menu.EditOne},
        {stage2->BtnJumpEmpty, menu.JumpEmpty},
        {stage3->BtnTestPreview, menu.TestPreview},
        {stage1->SBFindReplace, menu.FindReplace},
        {stage1->SBUndo, menu.EraseFreeText},
        {stage2->SBClipboard, menu.DictionaryClipboard},
        {stage3->CBPrefix, menu.AddPrefix},
        {stage3->CBSuffix, menu.AddSuffix},
        {stage3->CBUseDate, menu.AddDate},
        {stage3->CBUseTime, menu.AddTime},
        {stage3->CBForceUnique, menu.ForceUnique},
        {stage3->CBVoiceFilesInSync, menu.VoiceSync},
        {stage3->SBSaveLocalSession, menu.SaveElements}};
    for (const auto& [control, item] : hinted)
        control->setToolTip(withoutQQ(item->statusTip()));
    // The two numbering boxes share this lead-in, so they are handled apart from the table above.
    const QString numbering = text(116, "Add a numbering element to all new titles, ");
    stage3->CBExtractNumber->setToolTip(numbering + withoutQQ(menu.AddExtract->statusTip()));
    stage3->CBUseCounter->setToolTip(numbering + withoutQQ(menu.AddCounter->statusTip()));
}

// A hint without the marker, including the empty one, leaves the status bar as it is. Text before
// the marker is dropped.
void MainWindow::HintHandler(const QString& hint) {
    const qsizetype marker = hint.indexOf(QStringLiteral("QQ"));
    if (marker >= 0)
        UpdateStatusBar(hint.mid(marker + 2), 0, kHintSeconds, StatusColour::Red);
}

// Returning true keeps the event from QMainWindow, which would otherwise show the raw tip, marker
// included, as a status bar message.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        HintHandler(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

QWidget* MainWindow::control(const char* name) const {
    return findChild<QWidget*>(QLatin1String(name));
}

// Looked up by object name on each call, so it gives null while no such grid is in the window;
// callers check for that.
QTableView* MainWindow::grid() const {
    return findChild<QTableView*>(QStringLiteral("SGTitle"));
}

void MainWindow::EnableStage1() {
    for (const char* name : {"RGSelect", "CBSelect", "BtnSelect", "SBStrings", "SGTitle"})
        setUsable(control(name), true);
    setUsable(stage1->CBSubject1, true);
    setUsable(stage1->BtnNewSubj1, true);
    // Needs both a chosen subject and selected pictures. DisableStage1 resets the subject to -1,
    // so after a disable and enable the button stays off until a subject is chosen again, even
    // with pictures selected.
    setUsable(stage1->BtnAssignSubj, stage1->CBSubject1->currentIndex() >= 0 && m_picturesSelected);
    setUsable(stage1->SBUndoSubject, m_picturesSelected);
    // These return to the state that DisableStage1 recorded from BtnCopyOld, which stands for the
    // whole group.
    for (QWidget* button :
         Widgets{stage1->BtnCopyOld, stage1->BtnStrip, stage1->SBUndo, stage1->SBFindReplace})
        setUsable(button, m_copyOldWasEnabled);
    emit stage1EnabledChanged(true);
    // The cells are painted on the viewport, so updating the view itself would not redraw them.
    if (QTableView* view = grid())
        view->viewport()->update();
}

void MainWindow::DisableStage1() {
    for (const char* name : {"RGSelect", "BtnSelect", "BtnSelectS", "STCBSelect", "SBStrings"})
        setUsable(control(name), false);
    stage1->CBSubject1->setCurrentIndex(-1);
    for (QWidget* subject : Widgets{stage1->CBSubject1, stage1->BtnAssignSubj, stage1->BtnNewSubj1,
                                    stage1->SBUndoSubject})
        subject->setEnabled(false);
    // Has to be read before the next line switches the button off. For the same reason the two
    // methods should alternate: a second DisableStage1 in a row would record false, and
    // EnableStage1 would then leave the group disabled.
    m_copyOldWasEnabled = stage1->BtnCopyOld->isEnabled();
    // Calls the inner method rather than SetFreeTextButtons, so m_picturesSelected survives for
    // EnableStage1. BtnEditAll goes off here too, but comes back through DisableStage2 or
    // SetFreeTextButtons instead.
    enableFreeTextButtons(false);
    emit stage1EnabledChanged(false);
    if (QTableView* view = grid())
        view->viewport()->update();
}

// Records the selection as well as switching the buttons; EnableStage1 later relies on that
// record.
void MainWindow::SetFreeTextButtons(bool on) {
    m_picturesSelected = on;
    enableFreeTextButtons(on);
}

void MainWindow::enableFreeTextButtons(bool on) {
    for (QWidget* button :
         Widgets{stage1->BtnCopyOld, stage1->BtnStrip, stage1->SBUndo, stage1->SBUndoSubject,
                 stage1->SBFindReplace, stage1->BtnEditAll})
        setUsable(button, on);
    setUsable(stage1->BtnAssignSubj, on && stage1->CBSubject1->currentIndex() >= 0);
}

// Stage 1 is not disabled as a whole here, only three of its buttons; DisableStage1 is a separate
// call. The flag is set before the signal, so a listener that asks isEditing() gets the new
// answer.
void MainWindow::EnableStage2(bool editAll) {
    setEnabled(true);
    m_editing = true;
    stage2->setEditing(true, editAll);
    for (QWidget* button : Widgets{stage1->BtnEditAll, stage1->BtnAssignSubj, stage1->BtnEditOne})
        button->setEnabled(false);
    emit editingChanged(true);
}

void MainWindow::DisableStage2() {
    m_editing = false;
    stage2->setEditing(false);
    setUsable(stage1->BtnEditAll, true); // "Ed&it free text #" follows the grid's current row
    if (!mainMenu->AlwaysThumbnail->isChecked())
        stage2->ImPic->hide();
    if (QTableView* view = grid())
        view->setFocus();
    emit editingChanged(false);
}

void MainWindow::UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour) {
    statusPanels->UpdateStatusBar(text, panel, seconds, colour);
}

void MainWindow::PlayErrorSound() {
    m_errorSound.play();
}

void MainWindow::PlayDoneSound() {
    m_doneSound.play();
}

// Does not check the index; each caller passes 0 or a value it has tested. The index is stored
// before themeChanged goes out, so themeIndex() already matches in the listeners.
void MainWindow::applyTheme(int index) {
    m_themeIndex = index;
    const Theme& theme = Theme::at(index);
    m_style->setTheme(theme);
    stage1->setTheme(theme);
    stage2->setTheme(theme);
    stage3->setTheme(theme);
    statusPanels->setTheme(theme);
    emit themeChanged(theme);
    TimerOnActivate.start();
}

void MainWindow::chooseTheme(int index) {
    if (index < 0 || index >= Theme::kCount)
        return;
    // Compared before applyTheme overwrites m_themeIndex. Choosing the current theme again still
    // reapplies it but writes nothing.
    const bool changed = index != m_themeIndex;
    applyTheme(index);
    if (!changed || !m_settings)
        return;
    m_settings->record().colourTheme = index;
    saveSettings();
}

// Requires m_settings to be set, which both callers check. When saving fails, the reason is shown
// and the changed value stays in force in memory.
void MainWindow::saveSettings() {
    if (!m_settings->UpdateFPSM())
        UpdateStatusBar(m_settings->errorString(), 0, kHintSeconds, StatusColour::Red);
}

void MainWindow::TimerOnActivateTimer() {
    for (PicturePanel* panel : findChildren<PicturePanel*>())
        panel->update();
    statusPanels->update();
    menuBar()->update();
}

void MainWindow::TimerAltKeyTimer() {
    showAccessKeys(true);
}

void MainWindow::showAccessKeys(bool shown) {
    if (m_style->accessKeysShown() == shown)
        return;
    m_style->setAccessKeysShown(shown);
    // Changing the flag in the style does not repaint anything, so the kinds of widgets listed
    // here are updated by hand.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
            qobject_cast<QGroupBox*>(widget) || qobject_cast<QMenuBar*>(widget) ||
            qobject_cast<PicturePanel*>(widget))
            widget->update();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the focused control; the window looks at it there, once.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const QWidget* focus = focusWidget();
        // A key that a control ignores travels on to its parents and would pass this filter again
        // at each of them. Comparing with the focused widget, or the window when nothing has the
        // focus, handles it a single time. Returning true withholds the key from the control.
        if (watched == (focus ? focus : this) && FormKeyDown(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::chooseSelection(BulkSelection choice) {
    // RGSelect tells whether Stage 1 is usable. When it is not, false lets the key go on to the
    // focused control, so Ctrl+A can still act on text being edited.
    const QWidget* box = control("RGSelect");
    if (!box || !box->isEnabled())
        return false;
    emit selectionChosen(choice);
    return true;
}

// Escape or Ctrl+Q: the history panel closes first; otherwise free-text editing ends.
bool MainWindow::stopKey() {
    // Each press undoes one step: with the history panel open during editing, the first press
    // hides it and returns to TitleEd, and the second asks to end editing. The mode itself changes
    // only when DisableStage2 is called.
    if (stage2->PnlHist->isVisibleTo(this)) {
        stage2->PnlHist->hide();
        stage2->TitleEd->setFocus();
        return true;
    }
    if (!m_editing)
        return false;
    emit stopEditRequested();
    return true;
}

void MainWindow::setBusy(bool busy) {
    m_busy = busy;
    menuBar()->setEnabled(!busy);
    // Disabling the columns rather than their controls keeps each control's own setting, so those
    // that were disabled before are still disabled afterwards.
    for (QWidget* column : Widgets{stage1, stage2, stage3})
        column->setEnabled(!busy);
}

bool MainWindow::FormKeyDown(const QKeyEvent& key) {
    if (m_busy)
        return false;
    // Returns false so that Alt keeps its normal effect; the underlines follow when the timer
    // fires.
    if (key.key() == Qt::Key_Alt) {
        TimerAltKey.start();
        return false;
    }
    if (isCtrl(key, Qt::Key_A))
        return chooseSelection(BulkSelection::All);
    if (isCtrl(key, Qt::Key_I))
        return chooseSelection(BulkSelection::Invert);
    if (isCtrl(key, Qt::Key_N))
        return chooseSelection(BulkSelection::None);
    if (key.key() == Qt::Key_Escape || isCtrl(key, Qt::Key_Q))
        return stopKey();
    if (key.key() == Qt::Key_F2 && stage2->ImPic->isVisibleTo(this)) {
        emit fullScreenRequested();
        return true;
    }
    if (key.key() == Qt::Key_F1) {
        const HelpRegion region = helpRegionOf(QCursor::pos() - frameGeometry().topLeft());
        if (region != HelpRegion::None)
            emit helpRequested(region);
        // F1 counts as used even where no help region lies under the pointer.
        return true;
    }
    return false;
}

HelpRegion MainWindow::helpRegionOf(QPoint position) const {
    // The position is measured from the outer frame, while mapTo measures from the client area, so
    // the difference is added. With the frame at (100, 100) and the client area at (108, 131), it
    // is (8, 31), and a Stage 2 at x = 404 starts at 412.
    const QPoint client = geometry().topLeft() - frameGeometry().topLeft();
    const HelpLayout layout{.menuZone = HelpLayout{}.menuZone,
                            .stage2Left = client.x() + stage2->mapTo(this, QPoint(0, 0)).x(),
                            .stage3Left = client.x() + stage3->mapTo(this, QPoint(0, 0)).x(),
                            .finalStageTop =
                                client.y() + stage3->PanelFinal->mapTo(this, QPoint(0, 0)).y()};
    return helpRegionAt(position, layout);
}

void MainWindow::showOnScreen() {
    const QScreen* screen = this->screen();
    const QRect available = screen->availableGeometry();
    const ScreenRoom room{
        .screen = screen->geometry().size(),
        .available = available.size(),
        .window = size() + QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight)),
        .maximiseOnWideScreens = m_settings && m_settings->record().maximiseOnWideScreens};
    const ScreenFit fit = fitToScreen(room);
    m_maximiseLocked = fit.locked;
    if (fit.shrink)
        ShrinkForm();
    // Done after a possible ShrinkForm, so the final size is centred. For an available area of
    // 1920 x 1040 at the origin and a window of 1016 x 726, the centres (959, 519) and (507, 362)
    // give the position (452, 157).
    move(available.center() - rect().center());
    if (fit.maximise)
        showMaximized();
    else
        show();
}

// A screen lower than the design: the window fills it, the dictionary-building buttons make
// room and the date/time panel folds away.
void MainWindow::ShrinkForm() {
    stage2->setCompact(true);
    stage3->setCompact(true);
    setGeometry(screen()->availableGeometry());
}

void MainWindow::rememberMaximised(bool maximised) {
    // An unchanged flag is not written, so repeated state changes do not save the settings each
    // time.
    if (!m_settings || m_settings->record().maximiseOnWideScreens == maximised)
        return;
    m_settings->record().maximiseOnWideScreens = maximised;
    saveSettings();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (isMaximized()) {
            rememberMaximised(true);
        } else if (!isMinimized() && (change->oldState() & Qt::WindowMaximized)) {
            // On a 1024 x 768 screen the window stays maximised.
            if (m_maximiseLocked)
                QTimer::singleShot(0, this, &QWidget::showMaximized);
            else
                rememberMaximised(false);
        }
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        showAccessKeys(false);
    } else if (event->type() == QEvent::PaletteChange && m_themeIndex == Theme::kSystem) {
        // The desktop changed its colours: the System theme follows.
        applyTheme(Theme::kSystem);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    TimerOnActivate.start();
    QMainWindow::showEvent(event);
}

void MainWindow::closeForLanguageRestart() {
    // Set before close(), which delivers the close event at once, so code that handles it already
    // sees the reason.
    m_languageRestart = true;
    close();
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    // raise() changes the stacking order, while activateWindow() asks for the keyboard focus, so
    // both are needed.
    raise();
    activateWindow();
}

} // namespace tessaro
