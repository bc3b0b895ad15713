#pragma once

#include "core/editing/pictureselection.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tessaro {

class ClickableLabel;
class SelectionStrings;
class UserPrompts;

// The enabled and checked states and the captions that the menu entries of the selection copy
// from the panel when their menu opens.
struct SelectionMenuState {
    bool select = false;          // the four bulk selections (mirror BtnSelect)
    bool selectByStrings = false; // mirrors BtnSelectS
    bool toggleMode = false;      // the two mode entries (mirror STCBSelect)
    bool startsWith = false;      // the active mode's entry is checked and disabled
    bool maintain = false;        // mirrors SBStrings
    QString withFreeTextCaption;  // "All pictures where &free text is not empty" or with subject
    QString byStringsCaption;     // "Select &pictures starting with defined strings" or containing
};

// The selection controls of Stage 1: the selection box with its button, the list of selection
// strings with its mode caption, button and maintenance button, and the counters.
class SelectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SelectionPanel(QWidget* parent = nullptr);

    // The session's selection and the user's selection strings; the panel acts on them from now on.
    void attach(PictureSelection& selection, SelectionStrings& strings);
    // The caption "Select pictures individually" names the picture list it stands above.
    void captionPictureList(QWidget* list);

    // Enables or disables the Stage 1 controls as a group.
    void setStage1Enabled(bool enabled);
    // With the subject box shown, the selection "with free text" takes subjects along.
    void setSubjectBoxShown(bool shown);
    // While erroneous titles are corrected, the counters show the number of errors.
    void setCorrectionMode(bool on, int errors = 0);

    BulkSelection choice() const;
    SelectionMenuState menuState() const;
    // Keeps the checked states of the selection strings as the list shows them.
    void storeCheckedFlags();

public slots:
    // Chooses the kind in the selection box and runs it, as the menu entries and Ctrl+A, Ctrl+I
    // and Ctrl+N do; nothing happens while the box is disabled.
    void runSelection(BulkSelection kind);
    void selectAll();
    void invertSelection();
    void selectWithFreeText();
    void selectNone();
    // Runs the selection chosen in the selection box.
    void BtnSelectClick();
    void selectByStrings();
    void setStartsWithMode(bool on);
    // Opens the maintenance window of the selection strings.
    void maintainStrings();
    // Refreshes the counters for count selected pictures.
    void ShowSelectedPictures(int count);

signals:
    // After every change of the selection; the free-text buttons follow count > 0.
    void selectedCountChanged(int count);
    // The maintenance window asks for its help topic.
    void stringsHelpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSelectBox();
    void buildStringsBox();
    void choose(BulkSelection kind);
    void captionSelectButton();
    void captionStringsMode();
    void fillStrings();
    // The string controls can be used only while some string is checked.
    void updateStringsButtons();
    bool anyStringChecked() const;
    void showCounters();

    PictureSelection* m_selection = nullptr;
    QMetaObject::Connection m_countConnection;
    SelectionStrings* m_strings = nullptr;
    bool m_stage1Enabled = true;
    bool m_subjectBoxShown = false;
    bool m_correctionMode = false;
    int m_errors = 0;
    int m_selectedCount = 0;

    QGroupBox* RGSelect;
    QButtonGroup* m_choices;
    QPushButton* BtnSelect;
    ClickableLabel* STCBSelect;
    QToolButton* SBStrings;
    QListWidget* CBSelect;
    QPushButton* BtnSelectS;
    QLabel* LblIndividually;
    QLabel* LblTellers;
};

} // namespace tessaro
