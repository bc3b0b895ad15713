#pragma once

#include "gui/shell/commandcontrol.h"
#include "gui/shell/theme.h"

#include <QWidget>

class QComboBox;
class QTableView;
class QVBoxLayout;

namespace tessaro {

class PicturePanel;

// The left column: "Stage 1 - Select pictures to retitle" with the guide button, a place for the
// selection controls, the subject controls (shown only with subjects), a place for the title
// grid, and the buttons that act on the free text of the selected pictures.
class Stage1Column : public QWidget {
    Q_OBJECT
public:
    explicit Stage1Column(QWidget* parent = nullptr);

    // Puts the selection controls under the header and the grid in the middle; either may be
    // null.
    void place(QWidget* selectionPanel, QTableView* grid);
    void setTheme(const Theme& theme);

    PicturePanel* header;
    CommandToolButton* ImPRGuide;

    QWidget* PanelStage1Subject;
    QComboBox* CBSubject1;
    CommandButton* BtnAssignSubj;
    CommandButton* BtnNewSubj1;
    CommandToolButton* SBUndoSubject;

    QWidget* PanelStage1Edit;
    CommandButton* BtnEditAll;
    CommandButton* BtnEditOne;
    CommandToolButton* SBUndo;
    CommandToolButton* SBFindReplace;
    CommandButton* BtnCopyOld;
    CommandButton* BtnStrip;

private:
    void buildSubjectPanel();
    void buildEditPanel();

    QVBoxLayout* m_selectionSlot;
    QVBoxLayout* m_gridSlot;
};

} // namespace tessaro
