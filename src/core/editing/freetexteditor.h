#pragma once

#include "core/editing/pictureselection.h"
#include "core/editing/textwords.h"
#include "core/editing/undolist.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"

#include <QString>

#include <functional>
#include <optional>

namespace tessaro {

class SessionRows;
class UserPrompts;

// What the edit area shows for the picture being edited.
struct EditArea {
    int row = -1;
    bool marked = false; // marked for deletion in the edit area: the field shows the mark text
    QString text{};
    int caret = 0;
    QString prefix{};
    QString suffix{};
    QString subject{}; // empty for none
    qint32 subjectNumber = -1;
    QString deleteCaption{}; // "&Delete" or "&Keep"
    QString deleteHint{};
};

// The caption and hint of the button that advances (Enter does the same).
struct AdvanceButton {
    QString caption{};
    QString hint{};
};

// A change of the field, after the field's rules: no leading blanks, no illegal name character,
// the mark text kept while the picture is marked.
struct FieldChange {
    QString text{};
    int caret = 0;
    bool textChanged = false; // the field must show text instead of what it holds
    bool clearCompletions = false;
    std::optional<QString> lookup{}; // the word or selection to offer completions for
    bool illegalRemoved = false;     // characters a name cannot hold were taken out (reported)
    bool underline = false;          // the prefix and suffix labels are underlined
};

// What the picture of the previous selected, unmarked row offers.
struct PreviousFreeText {
    QString freeText{};
    qint32 subjectNumber = -1;
    QString subject{};
    QString prefix{};
    QString suffix{};
    bool found = false;
};

// What the edit area holds when the picture is confirmed.
struct ConfirmInput {
    QString text{};
    QString prefix{};
    QString suffix{};
    bool subjectShown = false; // the subject box is offered
    bool subjectRequired = false;
    QString subject{};         // the box's text
    qint32 subjectNumber = -1; // the subject chosen in it, -1 for none
};

enum class ConfirmResult {
    SubjectMissing, // a required subject is missing: the subject box gets the focus
    Advanced,       // the next selected picture is being edited
    Ended,          // editing is over: back to selecting pictures
};

// The typing of free texts for the selected pictures: over all of them in grid order (edit-all)
// or for one picture (edit-one). Every confirmed text is written through the session's rows at
// once and handed on to be learned; the row being edited is written with the Stage 2 flags so a
// session closed mid-edit resumes there.
class FreeTextEditor {
public:
    struct Hooks {
        // A confirmed free text that is new for its picture: the active dictionary learns it.
        std::function<void(const QString& freeText)> learn;
        // The prefix and suffix about to be stored in the row, which still holds its old ones.
        std::function<void(int row, const QString& prefix, const QString& suffix)> affixesChanging;
        // The prefix and suffix stored with a picture confirmed without the deletion mark.
        std::function<void(const QString& prefix, const QString& suffix)> affixesConfirmed;
    };

    FreeTextEditor(PictureSelection& selection, UserPrompts& prompts, Hooks hooks);

    EditMode mode() const { return m_mode; }
    bool editing() const { return m_mode != EditMode::None; }
    int editRow() const { return m_editRow; }
    int progress() const { return m_progress; }
    int progressMaximum() const;
    bool markShown() const { return m_markShown; }
    bool complete() const { return m_complete; }
    void setComplete(bool complete) { m_complete = complete; }
    // The part of the field a completion replaces; length 0 for none (the last word then).
    const TextSelection& anchor() const { return m_anchor; }
    void setAnchor(TextSelection anchor) { m_anchor = anchor; }

    // The row a resumed session was editing, and how; none once editing has started.
    int resumeRow() const { return m_resumeRow; }
    EditMode resumeMode() const { return m_resumeMode; }
    // In correction mode only the erroneous pictures are selected; a message says so.
    void setCorrectionMode(bool on) { m_correcting = on; }
    bool correctionMode() const { return m_correcting; }

    // BtnEditAllClick: starts at the resume row or the first selected picture. None when no
    // picture is selected.
    std::optional<EditArea> startAll();
    // BtnEditOneClick: edits the resume row or the given (current) row.
    std::optional<EditArea> startOne(int currentRow);
    // A click on another selected picture while editing: editing moves there unconfirmed.
    std::optional<EditArea> moveTo(int row);

    // FillEditArea for the edit row; keepMark keeps the mark shown in the edit area.
    EditArea FillEditArea(bool keepMark);
    // TitleEdChange: the rules every change of the field goes through.
    FieldChange TitleEdChange(const QString& text, int caret, TextSelection selection);
    AdvanceButton advanceButton(const QString& fieldText) const;

    std::optional<QString> undo() { return m_undo.undo(); }
    std::optional<QString> redo() { return m_undo.redo(); }

    // The free text, subject and affixes of the nearest selected, unmarked picture above the edit
    // row; with showError the reason none is offered is shown.
    PreviousFreeText GetPreviousFreeText(bool showError);
    // ConfirmAndAdvance: stores the edit area into the row, teaches a new text, and moves on.
    ConfirmResult ConfirmAndAdvance(const ConfirmInput& input);
    // GoBack: the previous selected picture, unconfirmed; none with a red message and the sound.
    bool GoBack();
    // BtnJumpEmptyClick: the first selected picture with an empty free text, when the field is
    // confirmed and not empty; information boxes otherwise.
    bool JumpToFirstEmpty(const QString& fieldText);
    // BtnDeleteClick: toggles the mark in the edit area; it is stored only on confirmation.
    EditArea toggleMark();
    // ImStopEditClick: leaves editing without confirming the field.
    void stop();

private:
    const PictureList& list() const;
    void write(int row, RowWrite how);
    void begin(EditMode mode, int row);
    void storeRow(const ConfirmInput& input, const QString& text);
    void applyPrevious(EditArea& area, bool withSubject);

    PictureSelection& m_selection;
    UserPrompts& m_prompts;
    Hooks m_hooks;
    EditMode m_mode = EditMode::None;
    int m_editRow = -1;
    int m_progress = 0;
    bool m_markShown = false;
    bool m_complete = true;
    bool m_correcting = false;
    TextSelection m_anchor{};
    UndoList m_undo;
    int m_resumeRow = -1;
    EditMode m_resumeMode = EditMode::None;
};

// The texts of the deletion mark.
QString MarkedForDeletionCaption(bool marked);
QString MarkedForDeletionHint(bool marked);

} // namespace tessaro
