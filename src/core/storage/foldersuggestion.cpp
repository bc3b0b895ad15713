/*
 * Ranks the words of free texts and the picture affixes by use and joins them into one suggested
 * description. CountWords gathers the words in one pass and sorts them, and TopWords turns the
 * head of that list into text. TopAffixes ranks whole texts without splitting them, and
 * FolderSuggestion joins the two results its caller passes in. The sorts are stable, so equal
 * counts keep the order in which they were met.
 */
#include "core/storage/foldersuggestion.h"

#include "core/text/textcase.h"
#include "core/text/textfold.h"
#include "core/text/texttrim.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace tessaro {
namespace {

// Two UTF-16 units are enough to hold a surrogate pair; empty text gives 0.
char32_t lastCodePoint(const QString& text) {
    const QList<uint> points = QStringView(text).last(std::min<qsizetype>(2, text.size())).toUcs4();
    return points.isEmpty() ? 0 : points.back();
}

// Drops trailing characters until the word ends in a letter.
QString withoutTrailingNonLetters(QString word) {
    // A surrogate pair is chopped as a whole, so that no half character stays behind.
    while (!word.isEmpty() && !foldsToLetter(lastCodePoint(FoldEdgeChar(word, TextEdge::Last))))
        word.chop(QChar::isLowSurrogate(word.back().unicode()) && word.size() > 1 ? 2 : 1);
    return word;
}

QString shownSpelling(const WoordStripRec& word) {
    const QString first = word.Woord.left(1);
    // A tie gives the capital; the rest of the word keeps the spelling first met.
    const QString start = word.LowerOccurs > word.UpperOccurs ? first.toLower() : first.toUpper();
    return start + word.Woord.mid(1);
}

} // namespace

QList<WoordStripRec> CountWords(const QStringList& lines, const SuggestionFilter& filter) {
    QList<WoordStripRec> words;
    QHash<QString, int> indexOf;
    for (const QString& line : lines) {
        for (const QString& part : line.split(u' ', Qt::SkipEmptyParts)) {
            QString word = TrimPunctuation(part);
            if (filter.filterDigits)
                word = withoutTrailingNonLetters(word);
            // The length is tested after the trimming: with a minimum of 4, "Rom2007" has become
            // "Rom" and is dropped. The empty test also protects word.front() below when the
            // minimum is 0.
            if (word.isEmpty() || word.size() < filter.minimumLength)
                continue;
            const QString low = lowerCase(word);
            auto found = indexOf.constFind(low);
            if (found == indexOf.constEnd()) {
                // The stored positions hold only while words grows at its end, so the sorting has
                // to wait until the counting is done.
                found = indexOf.insert(low, int(words.size()));
                words.append({.Woord = word, .Woord_Low = low});
            }
            WoordStripRec& counted = words[*found];
            ++counted.WoordOccurs;
            ++(word.front().isLower() ? counted.LowerOccurs : counted.UpperOccurs);
        }
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const WoordStripRec& a, const WoordStripRec& b) {
                         return a.WoordOccurs > b.WoordOccurs;
                     });
    return words;
}

QString TopWords(const QStringList& lines, const SuggestionFilter& filter) {
    const QList<WoordStripRec> words = CountWords(lines, filter);
    QStringList top;
    for (int i = 0; i < std::min<qsizetype>(5, words.size()); ++i)
        top.append(shownSpelling(words[i]));
    return top.join(QStringLiteral(", "));
}

QStringList TopAffixes(const QStringList& affixes) {
    QStringList texts;
    QList<int> counts;
    for (const QString& affix : affixes) {
        if (affix.isEmpty())
            continue;
        const qsizetype at = texts.indexOf(affix);
        if (at < 0) {
            texts.append(affix);
            counts.append(1);
        } else {
            ++counts[at];
        }
    }
    // Positions are sorted instead of the texts, which keeps texts and counts paired: counts 1 and
    // 3 give the order 1, 0.
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    QStringList sorted;
    for (int i : order)
        sorted.append(texts[i]);
    return sorted;
}

QString FolderSuggestion(const QStringList& frontParts, const QString& topWords) {
    const QString front = frontParts.join(u',');
    if (front.isEmpty() || topWords.isEmpty())
        return front + topWords;
    return front + u',' + topWords;
}

} // namespace tessaro
