#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

// The text tables of the program's translations: UTF-8 text, one line per position,
// "position<TAB>text". Inside a text "\n" stands for a line break, "\t" for a tab and "\\" for a
// backslash; no other control character may appear. Lines starting with "#" and empty lines are
// comments.
namespace tessaro::texttable {

// Positions of one language block run from 0 to kBlockSize - 1.
inline constexpr int kBlockSize = 1000;

struct Line {
    enum class Kind { Entry, Comment, Malformed };
    Kind kind = Kind::Comment;
    int position = -1;
    QString text;
};

Line parseLine(QStringView line);

// Position -> text of every well-formed entry; malformed lines are reported and skipped, and of a
// repeated position the last line wins.
QHash<int, QString> parse(QStringView content);

} // namespace tessaro::texttable
