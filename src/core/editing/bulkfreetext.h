#pragma once

#include "core/editing/findreplacemodel.h"

#include <QList>

#include <optional>

namespace tessaro {

class PictureSelection;
class SessionRows;
class UserPrompts;

struct CopyTitlesCount {
    int copied = 0;
    int notCopied = 0; // the free text was not empty
};

// The commands that change the free texts of all selected pictures at once: copying the current
// titles, erasing, cutting characters and writing back what the find-and-replace window made.
// Each change is written through the session's rows in one batch.
class BulkFreeText {
public:
    explicit BulkFreeText(PictureSelection& selection);

    // Every selected picture without free text gets its current title without the extension;
    // the others keep theirs. Reported in the status bar and, when some were kept, in a box.
    CopyTitlesCount CopyCurrentTitles();
    // After the user agrees, the selected pictures lose their free texts and deletion marks.
    // False when nothing was erased.
    bool EraseFreeTexts();

    // The first selected picture with a free text, which the cut window shows; none, with an
    // error box, when there is no such picture.
    std::optional<int> FirstRowToCut();
    // Cuts the characters from every selected picture's free text where something is left.
    // Returns the number of changed pictures.
    int CutFreeTexts(int leading, int trailing);

    // The lines of the find-and-replace window. First, when pictures outside the selection have
    // a free text, the user may add them to the selection (or stop). None when the window is not
    // to open.
    std::optional<QList<RFreeText>> StartFindReplace(bool subjectsShown);
    // The selected pictures with a free text that are not marked for deletion, in list order.
    QList<RFreeText> FillTFreeText() const;
    // Writes every line whose text differs into its picture's free text. Returns the number of
    // changed pictures.
    int ApplyReplaceString(const QList<RFreeText>& lines);

private:
    // The picture takes part in cutting and in find and replace.
    bool hasOwnText(int row) const;
    SessionRows& rows() const;

    PictureSelection& m_selection;
    UserPrompts& m_prompts;
};

} // namespace tessaro
