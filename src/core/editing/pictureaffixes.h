#pragma once

#include "core/subjects/picaffixlist.h"

#include <QString>

#include <optional>

namespace tessaro {

class SessionRows;
class UserPrompts;

// The picture prefix and suffix of Stage 2: the question that carries a changed prefix or suffix
// on to the following pictures, the lists that remember confirmed ones, and the commands of the
// boxes' context menu. File errors are shown in error boxes and the work goes on.
class PictureAffixes {
public:
    PictureAffixes(SessionRows& rows, PicAffixList& prefixes, PicAffixList& suffixes,
                   UserPrompts& prompts);

    PicAffixList& list(AffixKind kind) {
        return kind == AffixKind::Prefix ? m_prefixes : m_suffixes;
    }

    // UpdateChangedPrefixSuffix: while the row still holds its old text, offers to give the same
    // new text to the selected rows below it that have a free text and the same old text.
    // Returns the number of rows changed.
    int UpdateChangedPrefixSuffix(AffixKind kind, int row, const QString& newText);
    // The prefix and suffix about to be stored in the row: the question for each.
    void changing(int row, const QString& prefix, const QString& suffix);
    // A picture confirmed unmarked with its prefix and suffix: the lists remember them.
    void remember(const QString& prefix, const QString& suffix);

    // "Delete item": the entry of the chosen drop-down item goes from its list.
    void deleteItem(AffixKind kind, const QString& item);
    // "Clear all items": after the user's Yes the list and its file are emptied.
    void clearAll(AffixKind kind);

private:
    SessionRows& m_rows;
    PicAffixList& m_prefixes;
    PicAffixList& m_suffixes;
    UserPrompts& m_prompts;
};

// The question whether the count following rows holding oldText get newText instead.
QString ChangeFollowingQuestion(AffixKind kind, int count, const QString& oldText,
                                const QString& newText);

// What a click on the "Prefix:" or "Suffix:" label takes from the free-text field: the field
// without blanks and control characters at both ends; none when that leaves nothing.
std::optional<QString> ImportFromField(const QString& fieldText);

} // namespace tessaro
