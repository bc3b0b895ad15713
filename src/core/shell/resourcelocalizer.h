#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

// One translation of the program: its name and the identifier of its block of texts.
struct LanguageEntry {
    QString name;
    int offset = 0;

    friend bool operator==(const LanguageEntry&, const LanguageEntry&) = default;
};

// The translated texts of the program, compiled in as text tables. Language blocks sit at
// identifiers 1000, 2000, ...; identifier offset + 0 holds the language's name and offset + p the
// text of position p. The tables are read once, on first use.
class TResourceLocalizer {
public:
    TResourceLocalizer() = delete;

    // Empties the list, then adds every language block with its name and offset, in order.
    static void GetLanguages(QList<LanguageEntry>& list);
    // The text at offset + position; empty when there is none. Texts are at most 255 characters.
    static QString GetString(int offset, int position);
    // Empties the list and appends, in the order given, the texts of the positions that exist.
    static void GetStrings(QStringList& list, int offset, const QList<int>& positions);
};

} // namespace tessaro
