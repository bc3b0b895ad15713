#pragma once

#include <QString>
#include <QStringView>

// The text rules of learning a title: the folded lower-case form that lookups compare, the
// entries a title is expanded into and how one entry is trimmed before it is kept.
namespace tessaro {

// The word dictionaries by their numbers.
enum class DicNumber { Active = 0, Static = 1 };

// The text lower-cased and accent-folded, as dictionaries compare it.
QString DicLow(QStringView text);
// The same into low, reusing its room.
void DicLow(QStringView text, QString& low);

// True for a text of exactly one character.
bool isOneCharacter(QStringView text);

// Hands visit the texts a source title adds to a word dictionary, in order: the whole title
// when wholeTitle, then, word by word from the front, each tail that follows a word and the word
// itself. A file name (source "F") counts "-" and "_" as blanks for the tails and words.
// "a b c" gives "a b c", "b c", "a", "c", "b". A title of one word is that word, so without
// wholeTitle it still gives itself. The texts are views into the title or a copy of it that
// lives while visit runs.
template <typename Visit>
void ForEachTitleEntry(const QString& title, QStringView source, bool wholeTitle, Visit visit) {
    if (wholeTitle)
        visit(QStringView(title));
    QString spaced = title;
    if (source == u"F")
        spaced.replace(u'-', u' ').replace(u'_', u' ');
    QStringView rest = spaced;
    bool split = false;
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(QChar(u' '));
        const QStringView word = blank < 0 ? rest : rest.left(blank);
        qsizetype next = blank < 0 ? rest.size() : blank;
        while (next < rest.size() && rest[next] == u' ')
            ++next;
        rest = rest.sliced(next);
        if (rest.isEmpty())
            break;
        split = true;
        visit(rest);
        if (!word.isEmpty())
            visit(word);
    }
    if (!wholeTitle && !split && !QStringView(spaced).trimmed().isEmpty())
        visit(QStringView(spaced).trimmed());
}

// The title a picture file name or text line leaves for the static dictionary while building
// it: without the text from its last "." on, and for a file name (source "F") without its
// trailing characters that are no letters.
QString BuildingTitle(QStringView title, QStringView source);

// The text an entry keeps: nothing for a one-character text; in the static dictionary the text
// without its trailing characters that are no letter, digit or "."; in the active dictionary the
// text without its leading and trailing punctuation. A view into the text.
QStringView EntryText(QStringView text, DicNumber dictionary);

} // namespace tessaro
