#include "gui/editing/stage1controller.h"

#include "core/startup/sessionrows.h"
#include "gui/editing/selectionpanel.h"
#include "gui/editing/titlegrid.h"
#include "gui/shell/commandcontrol.h"
#include "gui/shell/mainwindow.h"

#include <QAbstractButton>

namespace tessaro {

Stage1Controller::Stage1Controller(MainWindow& window, SessionRows& rows,
                                   UserSettings& userSettings, UserPrompts& prompts)
    : QObject(&window.controllers())
    , m_selection(rows, prompts)
    , m_strings(userSettings, prompts)
    , m_grid(new TitleGrid)
    , m_panel(new SelectionPanel) {
    m_grid->attach(m_selection);
    m_panel->attach(m_selection, m_strings);
    m_panel->captionPictureList(m_grid);
    window.placeStage1(m_panel, m_grid);
    connectWindow(window);
    connectEditOne(window);
    m_grid->setTheme(Theme::at(window.themeIndex()));
    window.SetFreeTextButtons(m_selection.selectedCount() > 0);
    connect(m_grid, &TitleGrid::currentRowChanged, this, &Stage1Controller::currentRowChanged);
    connect(m_grid, &TitleGrid::editRowRequested, this, &Stage1Controller::editRowRequested);
    connect(m_grid, &TitleGrid::pictureWindowRequested, this,
            &Stage1Controller::pictureWindowRequested);
    connect(m_panel, &SelectionPanel::stringsHelpRequested, this,
            &Stage1Controller::selectionStringsHelpRequested);
}

void Stage1Controller::setSubjectsShown(bool shown) {
    m_grid->setSubjectColumnShown(shown);
    m_panel->setSubjectBoxShown(shown);
}

void Stage1Controller::setThumbnails(ThumbnailStore* store) {
    m_grid->setThumbnails(store);
}

// The grid alone answers for both views, so the two must be switched together, as setSubjectsShown
// does.
bool Stage1Controller::subjectsShown() const {
    return m_grid->subjectColumnShown();
}

void Stage1Controller::connectWindow(MainWindow& window) {
    connect(&window, &MainWindow::selectionChosen, m_panel, &SelectionPanel::runSelection);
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
    connect(&window, &MainWindow::themeChanged, m_grid, &TitleGrid::setTheme);
    // Only the step between none and some matters: a count of 0 turns the buttons off, 1 or 40
    // turns them on.
    connect(m_panel, &SelectionPanel::selectedCountChanged, &window,
            [&window](int count) { window.SetFreeTextButtons(count > 0); });
}

// "Ed&it free text #" follows the grid's current row: its number, and usable only on a selected
// row of the enabled grid while no free text is edited.
void Stage1Controller::connectEditOne(MainWindow& window) {
    auto* editOne = window.findChild<QAbstractButton*>(QStringLiteral("BtnEditOne"));
    if (!editOne)
        return;
    const auto follow = [editOne](const QString& caption, bool enabled) {
        editOne->setText(caption);
        setUsable(editOne, enabled);
    };
    connect(m_grid, &TitleGrid::editOneChanged, editOne, follow);
    follow(m_grid->editOneCaption(), m_grid->editOneEnabled());
}

int Stage1Controller::currentPictureRow() const {
    return m_grid->currentPictureRow();
}

void Stage1Controller::setCurrentPictureRow(int row) {
    m_grid->setCurrentPictureRow(row);
}

// The grid needs just the mode; the number of errors goes to the panel alone.
void Stage1Controller::setCorrectionMode(bool on, int errors) {
    m_grid->setCorrectionMode(on);
    m_panel->setCorrectionMode(on, errors);
}

void Stage1Controller::saveSelectionStrings() {
    m_panel->storeCheckedFlags();
}

} // namespace tessaro
