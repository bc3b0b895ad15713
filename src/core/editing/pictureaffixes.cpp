/*
 * Carries changed prefixes and suffixes on to later pictures and keeps the two lists of remembered
 * ones up to date. For a confirmed picture, changing has to run while its row still holds the old
 * affixes, and remember takes the new ones into the lists. Changes to other rows go through
 * SessionRows after the user's Yes. Prefix and suffix share the same code, with AffixKind choosing
 * the cell or the list.
 */
#include "core/editing/pictureaffixes.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionrows.h"
#include "core/text/textcase.h"
#include "core/text/texttrim.h"

#include <initializer_list>

namespace tessaro {
namespace {

QString& cellOf(PictureRow& row, AffixKind kind) {
    return kind == AffixKind::Prefix ? row.prefix : row.suffix;
}

const QString& cellOf(const PictureRow& row, AffixKind kind) {
    return kind == AffixKind::Prefix ? row.prefix : row.suffix;
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The template with "q1", "q2", ... replaced by the values in one pass, so a value that holds
// such a marker stays as it is.
QString filledIn(const QString& pattern, std::initializer_list<QString> values) {
    QString result;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        // Gives -1 at the end of the pattern and for anything but a digit. Just one digit is read,
        // so "q12" would be value 1 followed by a "2".
        const qsizetype number = at + 1 < pattern.size() ? pattern.at(at + 1).digitValue() : -1;
        if (pattern.at(at) == u'q' && number >= 1 && number <= qsizetype(values.size())) {
            result += *(values.begin() + number - 1);
            ++at;
        } else {
            result += pattern.at(at);
        }
    }
    return result;
}

// A prefix or suffix as the user types it: no control character or blank at either end.
bool isBlankOrControl(QChar ch) {
    // Covers U+0000 to U+0020 only; a no-break space, for example, is kept.
    return ch.unicode() <= u' ';
}

} // namespace

QString ChangeFollowingQuestion(AffixKind kind, int count, const QString& oldText,
                                const QString& newText) {
    const bool prefix = kind == AffixKind::Prefix;
    // An empty text is described in words, since a pair of quotes with nothing between them would
    // be hard to read in the question.
    const QString from = !oldText.isEmpty() ? quoted(oldText)
                         : prefix           ? text(877, "empty prefix(es)")
                                            : text(878, "empty suffix(es)");
    const QString into = !newText.isEmpty() ? quoted(newText)
                         : prefix           ? text(879, "an empty prefix")
                                            : text(880, "an empty suffix");
    return filledIn(text(868, "Change other following q1 occurrence(s) of q2 into q3?"),
                    {QString::number(count), from, into});
}

std::optional<QString> ImportFromField(const QString& fieldText) {
    const QStringView trimmed = chopWhile(dropWhile(fieldText, isBlankOrControl), isBlankOrControl);
    if (trimmed.isEmpty())
        return std::nullopt;
    // The view points into fieldText, so the result is copied to outlive it.
    return trimmed.toString();
}

PictureAffixes::PictureAffixes(SessionRows& rows, PicAffixList& prefixes, PicAffixList& suffixes,
                               UserPrompts& prompts)
    : m_rows(rows)
    , m_prefixes(prefixes)
    , m_suffixes(suffixes)
    , m_prompts(prompts) {}

// The given row is compared but not changed here; storing its new text is left to the caller.
int PictureAffixes::UpdateChangedPrefixSuffix(AffixKind kind, int row, const QString& newText) {
    const QString old = cellOf(m_rows.row(row), kind);
    if (old == newText)
        return 0;
    // The rows are collected before anything is changed, because the question needs their number
    // and a No must leave them as they are.
    QList<int> following;
    for (int below = row + 1; below < m_rows.count(); ++below) {
        const PictureRow& picture = m_rows.row(below);
        // The comparison is exact, including case. If rows 4 and 7 match, row 5 has no free text
        // and row 6 has another prefix, the question names 2 occurrences and a Yes changes 4 and
        // 7.
        if (picture.isSelected() && !picture.freeText.isEmpty() && cellOf(picture, kind) == old)
            following.append(below);
    }
    if (following.isEmpty())
        return 0;
    const QString question = ChangeFollowingQuestion(kind, int(following.size()), old, newText);
    if (m_prompts.ask(PromptKind::Confirmation, question, PromptButton::Yes | PromptButton::No) !=
        PromptButton::Yes)
        return 0;
    // The batch has a name so that it lives until the function returns and spans all the updates.
    const SessionRows::Batch batch(m_rows);
    for (int changed : std::as_const(following))
        m_rows.update(changed, [&](PictureRow& picture) { cellOf(picture, kind) = newText; });
    return int(following.size());
}

void PictureAffixes::changing(int row, const QString& prefix, const QString& suffix) {
    // The two questions are independent: a No for the prefix still leads to the one for the
    // suffix.
    UpdateChangedPrefixSuffix(AffixKind::Prefix, row, prefix);
    UpdateChangedPrefixSuffix(AffixKind::Suffix, row, suffix);
}

void PictureAffixes::remember(const QString& prefix, const QString& suffix) {
    // The pairs hold references, so Add works on the member lists themselves. An error with the
    // prefix is shown and the suffix is still added.
    for (const auto& [list, affix] :
         {std::pair<PicAffixList&, const QString&>{m_prefixes, prefix}, {m_suffixes, suffix}}) {
        if (!list.Add(affix))
            m_prompts.ask(PromptKind::Error, list.addError(), PromptButton::Ok);
    }
}

void PictureAffixes::deleteItem(AffixKind kind, const QString& item) {
    PicAffixList& affixes = list(kind);
    // The entry is looked up by the item in lower case, whatever case the chosen item has.
    if (!affixes.DelEl(lowerCase(item)))
        m_prompts.ask(PromptKind::Error, affixes.removeError(), PromptButton::Ok);
}

void PictureAffixes::clearAll(AffixKind kind) {
    // Any answer other than Yes leaves the list untouched.
    if (m_prompts.ask(PromptKind::Confirmation,
                      text(869, "Clear all items from the drop down list?"),
                      PromptButton::Yes | PromptButton::No) != PromptButton::Yes)
        return;
    PicAffixList& affixes = list(kind);
    if (!affixes.InitF(true, 0))
        m_prompts.ask(PromptKind::Error, affixes.removeError(), PromptButton::Ok);
}

} // namespace tessaro
