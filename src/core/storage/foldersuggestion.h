#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

// How the words of the free texts are picked for a suggestion.
struct SuggestionFilter {
    bool filterDigits = true; // a word loses its trailing characters that are not letters
    int minimumLength = 4;    // shorter words are not counted
};

// One word of the free texts and how often it occurs, counted case-insensitively: in the first
// spelling met, and how many occurrences start with a capital (or another character than a
// lower-case letter) and how many with a lower-case letter.
struct WoordStripRec {
    QString Woord;
    QString Woord_Low;
    int WoordOccurs = 0;
    int UpperOccurs = 0;
    int LowerOccurs = 0;
};

// The words of the lines, most used first (ties in the order first met).
QList<WoordStripRec> CountWords(const QStringList& lines, const SuggestionFilter& filter);

// The five most used words joined with ", ", each starting in lower case when it was written
// so more often than not, otherwise with a capital.
QString TopWords(const QStringList& lines, const SuggestionFilter& filter);

// The texts most given as picture prefix or suffix, most used first (ties in the order first
// met); empty texts are not counted.
QStringList TopAffixes(const QStringList& affixes);

// The suggested description: the front parts (the session's prefix and suffix as used, then the
// picture prefixes and suffixes by use) joined with ",", then "," and the top words; either part
// alone when the other is empty.
QString FolderSuggestion(const QStringList& frontParts, const QString& topWords);

} // namespace tessaro
