/*
 * Parses a text table in which an entry line holds a position, a tab and an escaped text. parse()
 * splits the content into lines and parseLine() judges each by itself, so a malformed line costs a
 * warning and that entry only.
 */
#include "core/shell/texttable.h"

#include <QDebug>

#include <algorithm>
#include <optional>

namespace tessaro::texttable {

namespace {

bool isAsciiDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

std::optional<QChar> unescaped(QChar code) {
    switch (code.unicode()) {
    case u'n':
        return QChar(u'\n');
    case u't':
        return QChar(u'\t');
    case u'\\':
        return QChar(u'\\');
    default:
        return std::nullopt;
    }
}

std::optional<QString> unescape(QStringView escaped) {
    QString text;
    text.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar ch = escaped[i];
        // Control characters must be written as escapes, so a second raw tab in a line makes it
        // malformed.
        if (ch.category() == QChar::Other_Control)
            return std::nullopt;
        if (ch != u'\\') {
            text.append(ch);
            continue;
        }
        if (++i == escaped.size())
            return std::nullopt;
        const std::optional<QChar> plain = unescaped(escaped[i]);
        if (!plain)
            return std::nullopt;
        text.append(*plain);
    }
    return text;
}

} // namespace

Line parseLine(QStringView line) {
    if (line.endsWith(u'\r'))
        line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#'))
        return {};

    Line result;
    // Set first, so each early return below reports the line as malformed.
    result.kind = Line::Kind::Malformed;
    const qsizetype tab = line.indexOf(u'\t');
    // Catches both no tab (-1) and a tab with no number before it (0).
    if (tab <= 0)
        return result;
    const QStringView number = line.first(tab);
    // Needed because toInt() would also accept a sign, as in "+5".
    if (!std::all_of(number.begin(), number.end(), isAsciiDigit))
        return result;
    bool fits = false;
    const int position = number.toInt(&fits);
    if (!fits || position >= kBlockSize)
        return result;
    const std::optional<QString> text = unescape(line.sliced(tab + 1));
    if (!text)
        return result;

    result.kind = Line::Kind::Entry;
    result.position = position;
    result.text = *text;
    return result;
}

QHash<int, QString> parse(QStringView content) {
    QHash<int, QString> table;
    int lineNumber = 0;
    for (const QStringView line : content.tokenize(u'\n')) {
        // Counts blank and comment lines too, so the number in the warning matches the file.
        ++lineNumber;
        const Line parsed = parseLine(line);
        // When a position is repeated, the later text replaces the earlier one.
        if (parsed.kind == Line::Kind::Entry)
            table.insert(parsed.position, parsed.text);
        else if (parsed.kind == Line::Kind::Malformed)
            qWarning() << "text table: line" << lineNumber << "is malformed";
    }
    return table;
}

} // namespace tessaro::texttable
