#pragma once

#include "gui/dictionary/contextpanel.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/shell/commandcontrol.h"
#include "gui/shell/theme.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace tessaro {

class ClickableLabel;
class PicturePanel;
class PictureView;
class PlaceholderPicture;

// The middle column: "Stage 2 - Edit free text per picture" with the picture thumbnail, the
// free-text edit area with the picture prefix and suffix, the dictionary list (a placeholder
// picture outside editing), the dictionary-building buttons, the subject box and the buttons
// that jump to an empty free text and mark a picture for deletion.
class Stage2Column : public QWidget {
    Q_OBJECT
public:
    explicit Stage2Column(QWidget* parent = nullptr);

    void setTheme(const Theme& theme);
    // Makes the column's own controls usable for editing free text, or locks them. Jumping to
    // an empty free text is offered only when all selected pictures are edited.
    void setEditing(bool editing, bool editAll = false);
    // A picture marked for deletion shows the mark text in greyed italics.
    void showFieldLook(bool marked);
    // The compact layout for low screens leaves out the dictionary-building buttons.
    void setCompact(bool compact);

    PicturePanel* header;
    QFrame* PanelPicture;
    // The thumbnail of the current picture, its image and the file name under it.
    PictureView* PicView;
    QWidget* ImPic;
    QLabel* LblPicture;

    PicturePanel* freeTextHeader;
    QToolButton* ImStopEdit;
    QFrame* PanelEdit;
    QLineEdit* TitleEd;
    CommandButton* BtnEnter;
    ClickableLabel* LblPicPrefix;
    QComboBox* CBPicPrefix;
    ClickableLabel* LblPicSuffix;
    QComboBox* CBPicSuffix;

    QProgressBar* PBEdit;
    DictionaryLines* StringsRE;
    PlaceholderPicture* ImStage2;
    ContextPanel* PnlHist;
    DictionaryLines* REHist;
    QFrame* SBHist;

    QWidget* PanelMakeDictionary;
    CommandToolButton* SBMakeDictionary;
    CommandToolButton* SBClipboard;

    QWidget* PanelStage2Subject;
    QLabel* LblSubj2;
    QComboBox* CBSubject2;
    CommandButton* BtnNewSubj2;

    QWidget* PanelJump;
    CommandButton* BtnJumpEmpty;
    CommandButton* BtnDelete;

private:
    void buildPicture();
    void buildEditPanel();
    QWidget* buildDictionaryArea();
    void buildDictionaryButtons();
    void buildSubjectPanel();
    void buildJumpPanel();
    void lockEditArea();
    void paintEditArea();

    Theme m_theme = Theme::at(0);
    bool m_editing = false;
    bool m_marked = false;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace tessaro
