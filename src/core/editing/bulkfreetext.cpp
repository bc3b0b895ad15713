/*
 * Goes through the session's rows and changes the free texts of selected pictures, row by row
 * under one batch or, for find and replace, in a single call. Cutting and find and replace share
 * hasOwnText, so both leave out pictures marked for deletion; copying and erasing apply their own
 * conditions. Find and replace has two halves: StartFindReplace hands out lines that remember
 * their row, and ApplyReplaceString uses that row to write the texts back.
 */
#include "core/editing/bulkfreetext.h"

#include "core/editing/pictureselection.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/text/filenames.h"
#include "core/text/texttrim.h"

#include <QHash>

namespace tessaro {
namespace {

void setFreeText(SessionRows& rows, int row, const QString& text) {
    rows.update(row, [&text](PictureRow& picture) { picture.freeText = text; });
}

} // namespace

BulkFreeText::BulkFreeText(PictureSelection& selection)
    : m_selection(selection)
    , m_prompts(selection.prompts()) {}

SessionRows& BulkFreeText::rows() const {
    return m_selection.rows();
}

bool BulkFreeText::hasOwnText(int row) const {
    const PictureRow& picture = rows().row(row);
    return picture.isSelected() && !picture.markedForDeletion && !picture.freeText.isEmpty();
}

CopyTitlesCount BulkFreeText::CopyCurrentTitles() {
    CopyTitlesCount count;
    {
        // The inner block ends the batch before the status line and the message box appear.
        const SessionRows::Batch batch(rows());
        for (int row = 0; row < rows().count(); ++row) {
            const PictureRow& picture = rows().row(row);
            if (!picture.isSelected())
                continue;
            // An existing text is never overwritten, so running the command twice does not change
            // the texts copied the first time; they count as not copied then.
            if (!picture.freeText.isEmpty()) {
                ++count.notCopied;
                continue;
            }
            setFreeText(rows(), row, StripExtension(picture.currentName, true, false));
            ++count.copied;
        }
    }
    if (count.notCopied == 0) {
        m_prompts.status(
            text(302, "Current title of all selected pictures copied to free text element "), 0, 5,
            StatusColour::Black);
        return count;
    }
    m_prompts.status(text(300, "Current title of ") + QString::number(count.copied) +
                         text(301, " selected pictures copied to free text element "),
                     0, 5, StatusColour::Black);
    // Reached only when at least one text was kept; the box comes on top of the status line and
    // gives the number left out.
    m_prompts.ask(PromptKind::Information,
                  text(303, "Note: the current title is only copied when the free text element "
                            "of the new title is empty.") +
                      QStringLiteral("\n\n") + text(300, "Current title of ") +
                      QString::number(count.notCopied) +
                      text(304, " selected pictures not copied."),
                  PromptButton::Ok);
    return count;
}

bool BulkFreeText::EraseFreeTexts() {
    if (!m_selection.SelectedWithFreeTextFound()) {
        m_prompts.ask(PromptKind::Error,
                      text(76, "No selected pictures found that have free text, nothing to erase"),
                      PromptButton::Ok);
        return false;
    }
    const QString question = text(75, "Erase free text of all selected pictures ?") + u'\n' +
                             text(804, "(Also delete marks will be erased!)");
    // Every answer but Yes, Cancel included, leaves the rows untouched.
    if (m_prompts.ask(PromptKind::Confirmation, question,
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return false;
    const SessionRows::Batch batch(rows());
    for (int row = 0; row < rows().count(); ++row) {
        const PictureRow& picture = rows().row(row);
        // Unlike hasOwnText, this lets marked pictures through: one with a mark but no text still
        // loses its mark. Rows with neither are skipped, so they get no needless update.
        if (!picture.isSelected() || (picture.freeText.isEmpty() && !picture.markedForDeletion))
            continue;
        rows().update(row, [](PictureRow& erased) {
            erased.freeText.clear();
            erased.markedForDeletion = false;
        });
    }
    return true;
}

std::optional<int> BulkFreeText::FirstRowToCut() {
    // A picture marked for deletion shows the mark in place of its text: it is passed over.
    int row = -1;
    // The search starts before the first row and goes on from the row it last returned, so each
    // round moves further down. A negative row means nothing is left and ends the loop before
    // hasOwnText could be asked about it.
    do {
        row = m_selection.FindNextCheckedRow(row, Direction::Next, false, true).row;
    } while (row >= 0 && !hasOwnText(row));
    if (row >= 0)
        return row;
    m_prompts.ask(PromptKind::Error,
                  text(348, "No selected pictures found that have free text, can not start Cut "
                            "characters from free text"),
                  PromptButton::Ok);
    return std::nullopt;
}

int BulkFreeText::CutFreeTexts(int leading, int trailing) {
    int changed = 0;
    const SessionRows::Batch batch(rows());
    for (int row = 0; row < rows().count(); ++row) {
        if (!hasOwnText(row))
            continue;
        const QString& before = rows().row(row).freeText;
        const QString cut = CutCharacters(before, leading, trailing);
        // A cut that would leave nothing is not made, so a short text keeps all its characters
        // while longer ones are shortened. The return value counts only rows really changed.
        if (cut.isEmpty() || cut == before)
            continue;
        setFreeText(rows(), row, cut);
        ++changed;
    }
    return changed;
}

// Yes widens the selection, No goes on with the selection as it is, and Cancel returns nothing
// without an error box. The error box appears only when no usable line remains after that choice.
std::optional<QList<RFreeText>> BulkFreeText::StartFindReplace(bool subjectsShown) {
    if (!m_selection.AllSelectedWithFreeText(false, false, 0)) {
        const PromptButton answer = m_prompts.ask(
            PromptKind::Confirmation,
            text(189, "Not all pictures that have free text are selected. Do you want to "
                      "automatically add those pictures to the selection?"),
            PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
        if (answer == PromptButton::Cancel)
            return std::nullopt;
        if (answer == PromptButton::Yes)
            m_selection.BulkSelect(BulkSelection::WithFreeText, subjectsShown);
    }
    // Collected after the question, so that pictures just added to the selection are among the
    // lines.
    QList<RFreeText> lines = FillTFreeText();
    if (!lines.isEmpty())
        return lines;
    m_prompts.ask(PromptKind::Error,
                  text(77, "No selected pictures found that have free text, can not start "
                           "Find/Replace"),
                  PromptButton::Ok);
    return std::nullopt;
}

QList<RFreeText> BulkFreeText::FillTFreeText() const {
    QList<std::pair<int, QString>> texts;
    for (int row = 0; row < rows().count(); ++row) {
        if (hasOwnText(row))
            texts.append({row, rows().row(row).freeText});
    }
    return FindReplaceModel::makeLines(texts);
}

// Collects the differing texts by row first and then writes them in one call. Unlike cutting, this
// may empty a free text, when the replacement removed all of it.
int BulkFreeText::ApplyReplaceString(const QList<RFreeText>& lines) {
    QHash<int, QString> texts;
    for (const RFreeText& line : lines) {
        // Drops the blank that makeLines put in front: " sunset" becomes "sunset" again.
        const QString text = line.FreeText.mid(1);
        // The row is checked before it is read, so a line whose row is not in the session is
        // passed over.
        if (rows().contains(line.FreeText_Row) && rows().row(line.FreeText_Row).freeText != text)
            texts.insert(line.FreeText_Row, text);
    }
    rows().updateRows(texts.keys(),
                      [&texts](int row, PictureRow& picture) { picture.freeText = texts[row]; });
    return int(texts.size());
}

} // namespace tessaro
