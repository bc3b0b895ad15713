#pragma once

#include "core/editing/freetexteditor.h"
#include "core/editing/pictureaffixes.h"
#include "core/editing/wordkeys.h"

#include <QObject>

class QKeyEvent;

namespace tessaro {

class Dictionaries;
class GuideController;
class MainWindow;
class Session;
class Stage1Controller;
class Stage2Column;
class Stage3Controller;
class SubjectController;
class UserPrompts;
class UserSettings;
class ViewerController;

// Stage 2 of an open session: typing the free text of the selected pictures in the edit area,
// with completions from the dictionaries under the field, the context titles of F4, the
// deletion mark, and the picture of the row being edited. Every confirmed text goes through the
// session's rows and into the active dictionary.
//
// The picture prefix and suffix boxes offer the remembered prefixes and suffixes; a confirmed
// picture's ones are remembered. The subject box shows a picture's subject and takes the one
// confirmed with it (see SubjectController).
class Stage2Controller : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& window;
        Session& session;
        Stage1Controller& stage1;
        Stage3Controller& stage3;
        ViewerController& viewers;
        Dictionaries& dictionaries;
        UserSettings& settings;
        UserPrompts& prompts;
        PicAffixList& picPrefixes;
        PicAffixList& picSuffixes;
    };

    explicit Stage2Controller(const Parts& parts);

    FreeTextEditor& editor() { return m_editor; }

    void BtnEditAllClick();
    void BtnEditOneClick();
    // The erroneous titles of a test are edited; leaving the editing ends the correction.
    void startCorrection();
    // The end of the start: a session closed while free text was edited goes on editing there.
    // False when it was not.
    bool resumeEditing();
    // The guide shows the editing topics while it is open, and explains editing the first time
    // the field is entered.
    void attachGuide(GuideController& guide);
    // The subject box shows and takes the subject of the picture being edited.
    void attachSubjects(SubjectController& subjects) { m_subjects = &subjects; }

signals:
    // Editing the erroneous titles of a test is over.
    void correctionEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectWindow();
    void connectField();
    void connectLists();
    void enterStage2(bool editAll);
    void leaveStage2();
    void show(const EditArea& area);
    void showAffixes(const EditArea& area);
    void showProgress();

    void TitleEdChange();
    void setField(const QString& text, int caret);
    void lookUp(const QString& word);
    void recaption();
    void TitleEdEnter();
    void focusField();

    bool TitleEdKeyDown(const QKeyEvent& key);
    bool TitleEdKeyPress(const QKeyEvent& key);
    void selectWords();
    void showUndo(const std::optional<QString>& text);
    void applyWordKey(WordKey key);

    void enter(Qt::KeyboardModifiers modifiers);
    void ConfirmAndAdvance();
    void GoBack();
    void ImStopEditClick();
    void BtnEnterClick();
    void BtnJumpEmptyClick();
    void BtnDeleteClick();
    void FillPnlHist(bool fromList);
    void hidePictureWindow();
    void showGuideTopic(int topic);
    void offerEditingHelp();

    MainWindow& m_window;
    Stage2Column& m_column;
    Session& m_session;
    Stage1Controller& m_stage1;
    Stage3Controller& m_stage3;
    ViewerController& m_viewers;
    Dictionaries& m_dictionaries;
    UserSettings& m_settings;
    UserPrompts& m_prompts;
    PictureAffixes m_affixes;
    FreeTextEditor m_editor;
    GuideController* m_guide = nullptr;
    SubjectController* m_subjects = nullptr;
    TextSelection m_savedSelection{-1, 0}; // kept by Down for the return from a list
    bool m_changing = false;               // the field's change is being handled
    bool m_keyBusy = false;                // a key of the field is being handled
    bool m_helpAsked = false;              // the editing help question was asked in this run
};

} // namespace tessaro
