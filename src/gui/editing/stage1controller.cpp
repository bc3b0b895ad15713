#include "gui/editing/stage1controller.h"

#include "core/startup/startup.h"
#include "core/subjects/subjectstore.h"
#include "gui/editing/selectionpanel.h"
#include "gui/editing/titlegrid.h"
#include "gui/shell/dialogprompts.h"
#include "gui/shell/mainwindow.h"

#include <QAbstractButton>

namespace tessaro {

Stage1Controller::Stage1Controller(MainWindow& window, Startup& startup, DialogPrompts& prompts)
    : QObject(&window)
    , m_selection(startup.pictures(), startup.titleFile(), prompts)
    , m_strings(startup.userSettings(), prompts)
    , m_grid(new TitleGrid)
    , m_panel(new SelectionPanel) {
    const bool subjectsShown = startup.subjects().count() > 0;
    m_grid->attach(m_selection);
    m_panel->attach(m_selection, m_strings);
    m_grid->setSubjectColumnShown(subjectsShown);
    m_panel->setSubjectBoxShown(subjectsShown);
    window.placeStage1(m_panel, m_grid);
    connectWindow(window, prompts);
    connectEditOne(window);
    m_grid->setTheme(Theme::at(window.themeIndex()));
    prompts.setTheme(Theme::at(window.themeIndex()));
    window.SetFreeTextButtons(m_selection.selectedCount() > 0);
}

void Stage1Controller::connectWindow(MainWindow& window, DialogPrompts& prompts) {
    connect(&window, &MainWindow::selectionChosen, m_panel, [this](SelectChoice choice) {
        m_panel->runSelection(static_cast<BulkSelection>(choice));
    });
    connect(&window, &MainWindow::stringSelectionRequested, m_panel,
            &SelectionPanel::selectByStrings);
    connect(&window, &MainWindow::stringSelectionModeChosen, m_panel,
            &SelectionPanel::setStartsWithMode);
    connect(&window, &MainWindow::selectionStringsRequested, m_panel,
            &SelectionPanel::maintainStrings);
    connect(&window, &MainWindow::stage1EnabledChanged, this, [this](bool enabled) {
        m_panel->setStage1Enabled(enabled);
        m_grid->setStage1Enabled(enabled);
    });
    connect(&window, &MainWindow::editingChanged, m_grid, &TitleGrid::setEditing);
    connect(&window, &MainWindow::themeChanged, this, [this, &prompts](const Theme& theme) {
        m_grid->setTheme(theme);
        prompts.setTheme(theme);
    });
    connect(m_panel, &SelectionPanel::selectedCountChanged, &window,
            [&window](int count) { window.SetFreeTextButtons(count > 0); });
}

// "Ed&it free text #" follows the grid's current row.
void Stage1Controller::connectEditOne(MainWindow& window) {
    auto* editOne = window.findChild<QAbstractButton*>(QStringLiteral("BtnEditOne"));
    if (!editOne)
        return;
    const auto follow = [editOne](const QString& caption, bool) {
        editOne->setText(caption);
    };
    connect(m_grid, &TitleGrid::editOneChanged, editOne, follow);
    follow(m_grid->editOneCaption(), m_grid->editOneEnabled());
}

} // namespace tessaro
