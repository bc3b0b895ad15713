#include "gui/editing/stage1column.h"

#include "core/shell/language.h"
#include "gui/shell/picturepanel.h"
#include "gui/shell/shellcontrols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tessaro {

Stage1Column::Stage1Column(QWidget* parent)
    : QWidget(parent)
    , header(named(new PicturePanel(PicturePanel::Kind::StageHeader,
                                    text(37, "Stage 1 - Select pictures to retitle"), this),
                   "PanelStage1"))
    , ImPRGuide(iconButton<CommandToolButton>("ImPRGuide", ToolIcon::Guide,
                                              text(34, "Show Tessaro's Hands on Guide"), this))
    , m_selectionSlot(new QVBoxLayout)
    , m_gridSlot(new QVBoxLayout) {
    header->addCaptionButton(ImPRGuide);
    buildSubjectPanel();
    buildEditPanel();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 2, 2);
    column->setSpacing(3);
    column->addWidget(header);
    column->addLayout(m_selectionSlot);
    column->addWidget(PanelStage1Subject);
    column->addLayout(m_gridSlot, 1);
    column->addWidget(PanelStage1Edit);
}

void Stage1Column::buildSubjectPanel() {
    PanelStage1Subject = named(new QWidget(this), "PanelStage1Subject");
    CBSubject1 = named(new QComboBox(PanelStage1Subject), "CBSubject1");
    // A long subject must not push the buttons beside the list out of the column.
    CBSubject1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBSubject1->setMinimumContentsLength(8);
    BtnAssignSubj =
        named(new CommandButton(text(35, "S&ubject to all selected"), PanelStage1Subject),
              "BtnAssignSubj");
    BtnNewSubj1 =
        named(new CommandButton(text(36, "&New/Edit"), PanelStage1Subject), "BtnNewSubj1");
    SBUndoSubject = iconButton<CommandToolButton>(
        "SBUndoSubject", ToolIcon::EraseSubject, text(43, "Erase subject of all selected pictures"),
        PanelStage1Subject);

    auto* grid = new QGridLayout(PanelStage1Subject);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    grid->addWidget(
        captionOf(CBSubject1, text(225, "Assign subject to selected pictures"), PanelStage1Subject),
        0, 0, 1, 4);
    grid->addWidget(CBSubject1, 1, 0);
    grid->addWidget(BtnAssignSubj, 1, 1);
    grid->addWidget(BtnNewSubj1, 1, 2);
    grid->addWidget(SBUndoSubject, 1, 3);
    grid->setColumnStretch(0, 1);
    // Shown only when storage management sorts pictures by subject.
    PanelStage1Subject->hide();
}

void Stage1Column::buildEditPanel() {
    PanelStage1Edit = named(new QWidget(this), "PanelStage1Edit");
    BtnEditAll = named(new CommandButton(text(44, "Edit free te&xt all selected"), PanelStage1Edit),
                       "BtnEditAll");
    BtnEditOne =
        named(new CommandButton(text(72, "Ed&it free text #"), PanelStage1Edit), "BtnEditOne");
    SBUndo = iconButton<CommandToolButton>("SBUndo", ToolIcon::EraseFreeText, {}, PanelStage1Edit);
    SBFindReplace =
        iconButton<CommandToolButton>("SBFindReplace", ToolIcon::FindReplace, {}, PanelStage1Edit);
    BtnCopyOld = named(new CommandButton(text(46, "Current title t&o free text"), PanelStage1Edit),
                       "BtnCopyOld");
    BtnCopyOld->setToolTip(text(933, "Copy current title of all selected titles to free text"));
    BtnStrip =
        named(new CommandButton(text(47, "Cut characters from free text..."), PanelStage1Edit),
              "BtnStrip");

    auto* grid = new QGridLayout(PanelStage1Edit);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setSpacing(3);
    grid->addWidget(BtnEditAll, 0, 0);
    grid->addWidget(BtnEditOne, 0, 1);
    grid->addWidget(SBUndo, 0, 2);
    grid->addWidget(SBFindReplace, 0, 3);
    grid->addWidget(BtnCopyOld, 1, 0);
    grid->addWidget(BtnStrip, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

// Adding a widget to a slot also makes it a child of this column, which deletes it in the end.
// Widgets are appended, so a second call would put another one below the first instead of
// replacing it.
void Stage1Column::place(QWidget* selectionPanel, QTableView* grid) {
    if (selectionPanel)
        m_selectionSlot->addWidget(selectionPanel);
    if (grid)
        m_gridSlot->addWidget(grid);
}

void Stage1Column::setTheme(const Theme& theme) {
    header->setTheme(theme);
}

} // namespace tessaro
