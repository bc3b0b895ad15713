#pragma once

#include "core/editing/bulkselection.h"
#include "core/shell/userprompts.h"
#include "gui/shell/helpregion.h"
#include "gui/shell/panelflasher.h"
#include "gui/shell/programsound.h"
#include "gui/shell/theme.h"

#include <QMainWindow>
#include <QTimer>

class QAbstractButton;
class QKeyEvent;
class QTableView;

namespace tessaro {

class MainMenu;
class Stage1Column;
class Stage2Column;
class Stage3Panel;
class StatusBar;
class UserSettings;
class WindowStyle;

// The program's working screen: three stages side by side under their coloured headers, the
// main menu, the status bar and the keys of the whole window. It is either selecting pictures
// (Stages 1 and 3 usable) or editing free text (Stage 2 usable).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 1016;
    static constexpr int kDesignHeight = 726;

    explicit MainWindow(QWidget* parent = nullptr);

    // The user settings of this run: theme, thumbnail choice and the maximise flag; the window
    // saves them when the user changes them.
    void setUserSettings(UserSettings& settings);
    // Puts the Stage 1 selection controls under the Stage 1 header and the title grid below them.
    void placeStage1(QWidget* selectionPanel, QTableView* grid);
    // Shows the window centred on its screen: compact on low screens, maximised when it does not
    // fit or the user keeps it maximised.
    void showOnScreen();

    void EnableStage1();
    void DisableStage1();
    // Entering free-text editing; jumping to an empty free text is offered in edit-all mode.
    void EnableStage2(bool editAll);
    void DisableStage2();
    bool isEditing() const { return m_editing; }
    // At least one picture is selected (on) or none: the buttons that act on selected pictures.
    void SetFreeTextButtons(bool on);
    // While a long operation runs, the menus, the stages and the window's keys that could start
    // another one are not offered.
    void setBusy(bool busy);
    bool busy() const { return m_busy; }

    void UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour);
    void PlayErrorSound();
    // The sound of a retitle run without failures.
    void PlayDoneSound();
    // A menu item's hint: the text after the first "QQ" goes to the status bar.
    void HintHandler(const QString& hint);
    // Gives buttons the hints of their menu items as tool tips.
    void FillHintsButtons();

    // Applies a theme; choosing another theme than the current one saves the user settings.
    void chooseTheme(int index);
    int themeIndex() const { return m_themeIndex; }

    // Restores the window when minimised and brings it to the front.
    void bringToFront();
    // Closes the window for a restart in another language; the end of the session then asks no
    // questions.
    void closeForLanguageRestart();
    bool closingForLanguageRestart() const { return m_languageRestart; }

    // The help region under a position relative to the window's top-left corner.
    HelpRegion helpRegionOf(QPoint position) const;

    // The owner of the controllers that work on the window's widgets.
    QObject& controllers() { return m_controllers; }

    Stage1Column* stage1;
    Stage2Column* stage2;
    Stage3Panel* stage3;
    StatusBar* statusPanels;
    MainMenu* mainMenu;
    PanelFlasher flasher;

    // One tick after the event loop starts finishes the start.
    QTimer StartTimer;
    // One tick after the theme is set or the window activated repaints the themed surfaces.
    QTimer TimerOnActivate;
    // One tick after Alt was pressed shows the access-key underlines.
    QTimer TimerAltKey;

signals:
    // Ctrl+A, Ctrl+I, Ctrl+N or the "Select pictures to retitle" items: choose and run a
    // selection.
    void selectionChosen(BulkSelection choice);
    void stringSelectionRequested();
    void stringSelectionModeChosen(bool startsWith);
    void selectionStringsRequested();
    // Escape, Ctrl+Q or the stop button while free text is edited.
    void stopEditRequested();
    // F2 or the View item while the thumbnail is shown.
    void fullScreenRequested();
    void helpRequested(HelpRegion region);
    void themeChanged(const Theme& theme);
    // Stage 1 was enabled or disabled; the selection controls refresh their state.
    void stage1EnabledChanged(bool enabled);
    void editingChanged(bool editing);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildColumns();
    void connectMenu();
    void connectElementItem(QAction* item);
    void prepareFileMenu();
    void prepareEditMenu();
    void prepareViewMenu();
    void prepareThemeMenu();
    // FormKeyDown: the window sees keys before its controls. True when the key was used.
    bool FormKeyDown(const QKeyEvent& key);
    bool chooseSelection(BulkSelection choice);
    bool stopKey();
    void applyTheme(int index);
    void TimerOnActivateTimer();
    void TimerAltKeyTimer();
    void showAccessKeys(bool shown);
    void ShrinkForm();
    void rememberMaximised(bool maximised);
    void saveSettings();
    QWidget* control(const char* name) const;
    QTableView* grid() const;
    void enableFreeTextButtons(bool on);

    WindowStyle* m_style;
    ProgramSound m_errorSound{QStringLiteral("error")};
    ProgramSound m_doneSound{QStringLiteral("done")};
    UserSettings* m_settings = nullptr;
    int m_themeIndex = 0;
    bool m_editing = false;
    bool m_picturesSelected = false;
    bool m_copyOldWasEnabled = false;
    bool m_maximiseLocked = false;
    bool m_busy = false;
    bool m_languageRestart = false;
    // Last, so that it goes first when the window is destroyed: the controllers are gone while
    // every widget is whole (a widget being destroyed still sends events to the filters on it).
    QObject m_controllers;
};

using TForm1 = MainWindow;

} // namespace tessaro
