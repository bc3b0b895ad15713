/*
 * Keeps three kinds of position in step while texts change: line starts in the list, occurrence
 * starts in the list, and occurrence positions within a line. A find fills m_finds in line order,
 * beginReplace starts the walk, and m_next then separates visited occurrences from those still to
 * come. Replacing one occurrence updates everything after it at once, whereas replacing the rest
 * gathers the shifts in a single pass. Editing a line by hand drops the occurrences, since their
 * positions no longer hold.
 */
#include "core/editing/findreplacemodel.h"

#include "core/text/textcase.h"

#include <QStringList>

namespace tessaro {

// Maps one code point to one code point, so a letter whose full lower case is longer cannot
// lengthen the text.
QString lowerCaseInPlace(const QString& text) {
    QString lower;
    lower.reserve(text.size());
    for (const char32_t ch : text.toUcs4()) {
        // Plain ASCII skips the locale, as free texts mostly are.
        const char32_t mapped = ch < 0x80 ? char32_t(QChar::toLower(ch)) : lowerChar(ch);
        // A mapping into another plane would move the characters after it.
        lower.append(QChar::requiresSurrogates(mapped) == QChar::requiresSurrogates(ch)
                         ? QString::fromUcs4(&mapped, 1)
                         : QString::fromUcs4(&ch, 1));
    }
    return lower;
}

FindReplaceModel::FindReplaceModel(QList<RFreeText> lines)
    : m_lines(std::move(lines)) {}

QList<RFreeText> FindReplaceModel::makeLines(const QList<std::pair<int, QString>>& rowTexts) {
    QList<RFreeText> lines;
    lines.reserve(rowTexts.size());
    int start = 0;
    for (const auto& [row, text] : rowTexts) {
        const QString line = u' ' + text;
        lines.append({line, lowerCaseInPlace(line), start, row});
        // The extra 1 stands for the line break: " cat" starts at 0 and has 4 characters, so the
        // next line starts at 5.
        start += int(line.size()) + 1;
    }
    return lines;
}

QString FindReplaceModel::listText() const {
    QStringList texts;
    texts.reserve(m_lines.size());
    for (const RFreeText& line : m_lines)
        texts.append(line.FreeText);
    return texts.join(u'\n');
}

int FindReplaceModel::find(const QString& text, bool ignoreCase) {
    clearFinds();
    m_findText = text;
    if (text.isEmpty())
        return 0;
    // The lowered needle is as long as the find text, so findLength() fits the matches in either
    // mode.
    const QString needle = ignoreCase ? lowerCaseInPlace(text) : text;
    for (int i = 0; i < m_lines.size(); ++i) {
        const RFreeText& line = m_lines.at(i);
        const QString& searched = ignoreCase ? line.LFreeText : line.FreeText;
        // After the leading blank, the next search starting behind the last occurrence.
        for (qsizetype at = searched.indexOf(needle, 1); at >= 0;
             at = searched.indexOf(needle, at + needle.size()))
            m_finds.append({line.LineStartsAt + int(at), i, int(at) + 1, false});
    }
    return int(m_finds.size());
}

void FindReplaceModel::clearFinds() {
    m_finds.clear();
    m_next = 0;
    m_walking = false;
}

void FindReplaceModel::beginReplace(const QString& replacement) {
    m_replacement = replacement;
    m_next = 0;
    m_walking = true;
}

int FindReplaceModel::current() const {
    return m_walking && m_next < m_finds.size() ? m_next : -1;
}

void FindReplaceModel::advance() {
    ++m_next;
    if (m_next >= m_finds.size())
        m_walking = false;
}

void FindReplaceModel::replaceCurrent() {
    if (current() < 0)
        return;
    RFind& found = m_finds[m_next];
    // Negative when the replacement is shorter; later positions then move to the left.
    const int delta = int(m_replacement.size()) - findLength();
    substitute(found.RLine, found.RPosInLine, findLength(), m_replacement);
    found.RIsReplaced = true;
    for (qsizetype later = m_next + 1; later < m_finds.size(); ++later) {
        RFind& next = m_finds[later];
        next.RStart += delta;
        // Occurrences in other lines move within the list, but keep their place in their own line.
        if (next.RLine == found.RLine)
            next.RPosInLine += delta;
    }
    advance();
}

void FindReplaceModel::passCurrent() {
    if (current() >= 0)
        advance();
}

// One pass over the remaining occurrences, each moved by the growth before it, and one pass over
// the lines for their starts: linear in the number of occurrences and lines.
void FindReplaceModel::replaceRemaining() {
    // Past this check at least one occurrence is left, which the call to last() below relies on.
    if (current() < 0)
        return;
    const int delta = int(m_replacement.size()) - findLength();
    int listShift = 0;
    int lineShift = 0;
    for (qsizetype i = m_next; i < m_finds.size(); ++i) {
        RFind& found = m_finds[i];
        // Relies on m_finds being in line order: a line is lowered once, when the pass leaves it,
        // and not after each replacement.
        const bool newLine = i == m_next || found.RLine != m_finds.at(i - 1).RLine;
        if (newLine) {
            lineShift = 0;
            if (i > m_next)
                lowerLine(m_finds.at(i - 1).RLine);
        }
        found.RStart += listShift;
        // Replacing both "X" in " aXbX" with "YYY" grows the line by 2 each time: the first stays
        // at position 3, the second moves from 5 to 7.
        found.RPosInLine += lineShift;
        m_lines[found.RLine].FreeText.replace(found.RPosInLine - 1, findLength(), m_replacement);
        found.RIsReplaced = true;
        listShift += delta;
        lineShift += delta;
    }
    // The loop lowers a line only on reaching the next one, so the last line is still to be done.
    lowerLine(m_finds.last().RLine);
    int start = 0;
    for (RFreeText& line : m_lines) {
        line.LineStartsAt = start;
        start += int(line.FreeText.size()) + 1;
    }
    m_next = int(m_finds.size());
    m_walking = false;
    m_changed = true;
}

void FindReplaceModel::lowerLine(int line) {
    m_lines[line].LFreeText = lowerCaseInPlace(m_lines.at(line).FreeText);
}

OccurrenceState FindReplaceModel::state(int occurrence) const {
    if (m_finds.at(occurrence).RIsReplaced)
        return OccurrenceState::Replaced;
    // The occurrence being visited counts as pending until it is replaced or passed.
    return occurrence < m_next ? OccurrenceState::Passed : OccurrenceState::Pending;
}

QString FindReplaceModel::lineText(int line) const {
    return m_lines.at(line).FreeText.mid(1);
}

bool FindReplaceModel::setLineText(int line, const QString& text) {
    const QString& old = m_lines.at(line).FreeText;
    const QString changed = u' ' + text;
    if (changed == old)
        return false;
    clearFinds();
    // Replaces the whole line, blank included, so the later lines shift by the difference in
    // length.
    substitute(line, 1, int(old.size()), changed);
    return true;
}

void FindReplaceModel::substitute(int line, int position, int count, const QString& text) {
    RFreeText& target = m_lines[line];
    target.FreeText.replace(position - 1, count, text);
    lowerLine(line);
    const int delta = int(text.size()) - count;
    for (qsizetype later = line + 1; later < m_lines.size(); ++later)
        m_lines[later].LineStartsAt += delta;
    m_changed = true;
}

} // namespace tessaro
