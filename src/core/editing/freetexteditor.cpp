#include "core/editing/freetexteditor.h"

#include "core/editing/illegalchars.h"
#include "core/io/fieldtext.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sgtitlerec.h"

#include <algorithm>

namespace tessaro {
namespace {

// Limits the prefix and suffix taken over from a previous picture; storeRow itself stores them at
// full length.
constexpr int kAffixLimit = 50;
constexpr int kStatusSeconds = 5;

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Counts the space character only, so a tab ends the count, whereas withoutTrailingBlanks drops
// any kind of whitespace.
int leadingBlanks(const QString& text) {
    int count = 0;
    while (count < text.size() && text.at(count) == u' ')
        ++count;
    return count;
}

} // namespace

QString MarkedForDeletionCaption(bool marked) {
    return marked ? text(778, "&Keep") : text(777, "&Delete");
}

QString MarkedForDeletionHint(bool marked) {
    return marked ? text(780, "Keep this picture") : text(779, "Mark this picture for deletion");
}

// The resume row and mode are read once here, and begin clears them, so only the first start can
// use them.
FreeTextEditor::FreeTextEditor(PictureSelection& selection, UserPrompts& prompts, Hooks hooks)
    : m_selection(selection)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
    , m_resumeRow(selection.list().editRow())
    , m_resumeMode(selection.list().editMode()) {}

const PictureList& FreeTextEditor::list() const {
    return m_selection.list();
}

int FreeTextEditor::progressMaximum() const {
    return m_selection.selectedCount();
}

// The empty function changes no cell; the update is made just to write the row with the given
// flags.
void FreeTextEditor::write(int row, RowWrite how) {
    m_selection.rows().update(
        row, [](PictureRow&) {}, how);
}

void FreeTextEditor::begin(EditMode mode, int row) {
    m_mode = mode;
    m_editRow = row;
    // Counted afresh because begin can land on any row, while ConfirmAndAdvance and GoBack move
    // one selected picture at a time and adjust the number by one.
    m_progress = m_selection.CountSelectedToPicture(row);
    m_resumeRow = -1;
    m_resumeMode = EditMode::None;
    write(row, mode == EditMode::All ? RowWrite::EditingAll : RowWrite::EditingOne);
}

std::optional<EditArea> FreeTextEditor::startAll() {
    int row = m_resumeRow;
    // The selection may no longer include the resume row, in which case the search starts from the
    // top. The range check has to come first, as row must not be read with an index outside the
    // list.
    if (!m_selection.rows().contains(row) || !list().row(row).isSelected())
        row = m_selection.FindNextCheckedRow(-1, Direction::Next, false, false).row;
    if (row < 0)
        return std::nullopt;
    begin(EditMode::All, row);
    return FillEditArea(false);
}

std::optional<EditArea> FreeTextEditor::startOne(int currentRow) {
    // Unlike in startAll, the row need not be selected here, only present.
    const int row = m_selection.rows().contains(m_resumeRow) ? m_resumeRow : currentRow;
    if (!m_selection.rows().contains(row))
        return std::nullopt;
    begin(EditMode::Single, row);
    return FillEditArea(false);
}

std::optional<EditArea> FreeTextEditor::moveTo(int row) {
    if (!editing() || row == m_editRow || !m_selection.rows().contains(row) ||
        !list().row(row).isSelected())
        return std::nullopt;
    // The old row loses its editing flags before begin overwrites m_editRow, otherwise it would
    // stay written as being edited.
    write(m_editRow, RowWrite::Plain);
    begin(m_mode, row);
    return FillEditArea(false);
}

// When no previous text is found the defaults come back, so the affixes become empty and, with
// withSubject, the subject is cleared to number -1.
void FreeTextEditor::applyPrevious(EditArea& area, bool withSubject) {
    const PreviousFreeText previous = GetPreviousFreeText(false);
    area.prefix = previous.prefix;
    area.suffix = previous.suffix;
    if (withSubject) {
        area.subject = previous.subject;
        area.subjectNumber = previous.subjectNumber;
    }
}

EditArea FreeTextEditor::FillEditArea(bool keepMark) {
    const PictureRow& row = list().row(m_editRow);
    // toggleMark passes true because it has just changed m_markShown; reloading the stored mark
    // here would undo the toggle.
    if (!keepMark)
        m_markShown = row.markedForDeletion;
    // Each filling starts a new undo history, so undo cannot bring one picture's text into
    // another.
    m_undo.reset();
    EditArea area;
    area.row = m_editRow;
    area.marked = m_markShown;
    area.deleteCaption = MarkedForDeletionCaption(m_markShown);
    area.deleteHint = MarkedForDeletionHint(m_markShown);
    // A marked picture shows the mark text alone: affixes and subject stay empty and the caret
    // stays at 0.
    if (m_markShown) {
        area.text = markedForDeletionText();
        return area;
    }
    area.subject = row.subject;
    area.subjectNumber = row.subjectNumber;
    // A picture with its own text keeps its affixes, even empty ones. One without text, or one
    // whose stored mark was just toggled off, takes the previous picture's affixes, and its
    // subject too if it has none itself.
    if (!row.freeText.isEmpty() && !row.markedForDeletion) {
        area.prefix = row.prefix;
        area.suffix = row.suffix;
    } else {
        applyPrevious(area, row.subject.isEmpty());
    }
    // The stored mark can only be set here after a toggle, and the field then starts empty instead
    // of showing the row's text.
    area.text = row.markedForDeletion ? QString() : row.freeText;
    area.caret = int(area.text.size());
    return area;
}

FieldChange FreeTextEditor::TitleEdChange(const QString& text, int caret, TextSelection selection) {
    FieldChange change;
    change.text = text;
    change.caret = caret;
    if (const int blanks = leadingBlanks(text); blanks > 0) {
        change.text.remove(0, blanks);
        change.caret = 0;
        change.textChanged = true;
        selection = {};
    }
    // The field holds no more than the title file keeps of a free text.
    if (!fieldtext::fits(change.text, SGTitleRec::kNameCapacity)) {
        change.text = fieldtext::fitted(change.text, SGTitleRec::kNameCapacity);
        change.caret = std::min(change.caret, int(change.text.size()));
        change.textChanged = true;
        selection = {};
        m_prompts.errorSound();
    }
    if (change.text.isEmpty() || m_markShown) {
        change.clearCompletions = true;
    } else {
        const IllegalCharGuardResult guarded = IllegalCharGuard(change.text, change.caret);
        if (guarded.removed) {
            change.text = guarded.text;
            change.caret = guarded.caret;
            change.textChanged = change.illegalRemoved = true;
            selection = {};
            ShowIllegalChar(m_prompts);
        }
        m_anchor = selection;
        m_undo.AddToUndo(change.text);
        change.lookup = selection.length > 0 ? change.text.mid(selection.start, selection.length)
                                             : LastWord(change.text);
    }
    change.underline = !m_markShown && !change.text.trimmed().isEmpty();
    if (m_markShown) {
        if (change.text != markedForDeletionText()) {
            change.text = markedForDeletionText();
            change.textChanged = true;
        }
        m_complete = true;
        change.caret = 0;
    }
    return change;
}

AdvanceButton FreeTextEditor::advanceButton(const QString& fieldText) const {
    // The order of the tests matters: an empty field offers copying whatever m_complete says, and
    // an unfinished completion comes before moving on.
    if (fieldText.isEmpty())
        return {text(81, "Same"),
                text(82, "Copy free text of previous selected title (alternatively press Enter)")};
    if (!m_complete)
        return {text(85, "Add"),
                text(86, "Add entry from dictionary to free text (alternatively press Enter)")};
    if (m_mode == EditMode::All)
        return {text(83, "Next"),
                text(84, "Go to next selected title (alternatively press Enter)")};
    return {text(87, "Done"), text(88, "Alternatively press Enter")};
}

// Only the nearest selected, unmarked row above counts. If row 5 qualifies but has no text, the
// search does not go on to row 4, and the result has found false.
PreviousFreeText FreeTextEditor::GetPreviousFreeText(bool showError) {
    int row = m_editRow - 1;
    while (row >= 0 && !(list().row(row).isSelected() && !list().row(row).markedForDeletion))
        --row;
    QString error;
    if (row < 0)
        error = text(126, "No previous selected title found");
    else if (list().row(row).freeText.isEmpty())
        error = text(125, "Previous selected title does not have free text");
    if (!error.isEmpty()) {
        if (showError)
            m_prompts.ask(PromptKind::Error, error, PromptButton::Ok);
        return {};
    }
    const PictureRow& previous = list().row(row);
    return {.freeText = previous.freeText,
            .subjectNumber = previous.subjectNumber,
            .subject = previous.subject,
            .prefix = previous.prefix.left(kAffixLimit),
            .suffix = previous.suffix.left(kAffixLimit),
            .found = true};
}

void FreeTextEditor::storeRow(const ConfirmInput& input, const QString& text) {
    const bool marked = m_markShown;
    const QString prefix = input.prefix.trimmed();
    const QString suffix = input.suffix.trimmed();
    // Runs before the update because the row's old affixes are needed to find the following rows
    // that share them.
    if (m_hooks.affixesChanging)
        m_hooks.affixesChanging(m_editRow, prefix, suffix);
    m_selection.rows().update(m_editRow, [&](PictureRow& row) {
        row.freeText = text;
        row.prefix = prefix;
        row.suffix = suffix;
        row.markedForDeletion = marked;
        // With the subject box hidden the stored subject is left alone; a marked picture loses its
        // subject.
        if (input.subjectShown) {
            row.subjectNumber = marked ? -1 : input.subjectNumber;
            row.subject = marked ? QString() : input.subject;
        }
    });
    if (!marked && m_hooks.affixesConfirmed)
        m_hooks.affixesConfirmed(prefix, suffix);
}

ConfirmResult FreeTextEditor::ConfirmAndAdvance(const ConfirmInput& given) {
    ConfirmInput input = given;
    // An emptied box may still carry the number of an earlier choice, which must not be stored
    // beside an empty subject.
    if (input.subjectShown && input.subject.isEmpty() && !input.subjectRequired)
        input.subjectNumber = -1;
    // The number decides, not the box's text, so typed text without a chosen subject is refused
    // too. Nothing has been stored at this point.
    if (input.subjectShown && input.subjectRequired && input.subjectNumber < 0 && !m_markShown) {
        m_prompts.ask(PromptKind::Error, text(339, "Please supply a subject for this picture"),
                      PromptButton::Ok);
        return ConfirmResult::SubjectMissing;
    }
    const QString confirmed = withoutTrailingBlanks(input.text);
    // Read before storeRow overwrites it; afterwards the comparison below would find no difference
    // and nothing would be learned.
    const QString old = list().row(m_editRow).freeText;
    storeRow(input, confirmed);
    if (!confirmed.isEmpty() && confirmed != markedForDeletionText() && confirmed != old &&
        m_hooks.learn)
        m_hooks.learn(confirmed);
    if (m_mode == EditMode::All) {
        const int next =
            m_selection.FindNextCheckedRow(m_editRow, Direction::Next, false, false).row;
        if (next >= 0) {
            m_editRow = next;
            ++m_progress;
            write(next, RowWrite::EditingAll);
            return ConfirmResult::Advanced;
        }
    }
    // Reached in edit-one mode, and in edit-all mode after the last selected picture.
    m_mode = EditMode::None;
    m_editRow = -1;
    return ConfirmResult::Ended;
}

bool FreeTextEditor::GoBack() {
    const int previous =
        m_selection.FindNextCheckedRow(m_editRow, Direction::Previous, false, false).row;
    if (previous < 0) {
        m_prompts.status(m_correcting
                             ? text(298, "No previous erroneous selected picture available")
                             : text(299, "No previous selected picture available"),
                         0, kStatusSeconds, StatusColour::Red);
        m_prompts.errorSound();
        return false;
    }
    // Comes after the refusal above, so a failed step back leaves the row's flags, m_editRow and
    // the progress as they were.
    write(m_editRow, RowWrite::Plain);
    m_editRow = previous;
    --m_progress;
    write(previous, RowWrite::EditingAll);
    return true;
}

bool FreeTextEditor::JumpToFirstEmpty(const QString& fieldText) {
    QString refusal;
    // Compared with the stored text, so that leaving the row cannot lose typed changes.
    if (fieldText != list().row(m_editRow).freeText)
        refusal =
            text(103, "Current title has changed, confirm this change first by pressing Enter");
    else if (fieldText.isEmpty())
        refusal = text(100, "Current title is empty, can not jump");
    else if (m_selection.FindNextCheckedRow(m_editRow, Direction::Next, true, false).row < 0)
        refusal = text(102, "No next selected and empty picture title found");
    if (!refusal.isEmpty()) {
        m_prompts.ask(PromptKind::Information, refusal, PromptButton::Ok);
        return false;
    }
    // This search starts from the top, whereas the check above looks below the edit row. While
    // editing row 5 with empty pictures at 2 and 8, the check finds 8 and the jump goes to 2.
    const int first = m_selection.FindNextCheckedRow(-1, Direction::Next, true, false).row;
    write(m_editRow, RowWrite::Plain);
    begin(m_mode, first);
    return true;
}

// The refill takes the text from the row, so unconfirmed typing is gone even after toggling twice.
EditArea FreeTextEditor::toggleMark() {
    m_markShown = !m_markShown;
    return FillEditArea(true);
}

void FreeTextEditor::stop() {
    // m_editRow is -1 when nothing is being edited, so there may be no row to write.
    if (m_selection.rows().contains(m_editRow))
        write(m_editRow, RowWrite::Plain);
    m_mode = EditMode::None;
    m_editRow = -1;
}

} // namespace tessaro
