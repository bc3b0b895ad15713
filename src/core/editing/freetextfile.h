#pragma once

#include <QList>
#include <QString>

namespace tessaro {

class PictureList;
class SessionRows;

// What a line of a descriptions file is wrong with.
enum class FreeTextFileFault {
    Unreadable,     // the file cannot be read (the line is 0)
    NotUtf8,        // the file is not UTF-8 text (the line is 0)
    Header,         // the first line is not the header "file,free_text"
    UnclosedQuote,  // a quoted field is not closed
    StrayQuote,     // a quote stands inside a field that is not quoted
    FieldCount,     // a line does not hold exactly two fields
    UnknownPicture, // no picture of the session has this name
    RepeatedPicture,
    MarkedForDeletion,
    IllegalCharacter, // the description holds a character a file name cannot hold
    TooLong,          // longer than a free text can be
};

struct FreeTextFileProblem {
    int line = 0;
    FreeTextFileFault fault;
    QString detail{}; // the system's words for an unreadable file

    bool operator==(const FreeTextFileProblem&) const = default;
};

// A picture's row and the free text the file gives it.
struct FreeTextFileEntry {
    int row = 0;
    QString freeText;

    bool operator==(const FreeTextFileEntry&) const = default;
};

struct FreeTextFile {
    QList<FreeTextFileEntry> entries; // in file order, when there is no problem
    QList<FreeTextFileProblem> problems;
};

// A descriptions file: UTF-8 comma-separated values with the header "file,free_text", then one
// line per picture: its current file name and its new free text. Every line is checked against
// the session's pictures; a file with any problem gives no entries.
FreeTextFile ReadFreeTextFile(const QString& path, const PictureList& pictures);

// "Line 3: no picture of this name in the folder", or the fault of the whole file.
QString FreeTextFileProblemText(const FreeTextFileProblem& problem);
// The heading above the problems of the file at path.
QString FreeTextFileProblemsHeading(const QString& path);

// Writes the free texts into their pictures in one batch. Returns false when a write failed
// (shown by the rows).
bool ApplyFreeTextFile(SessionRows& rows, const QList<FreeTextFileEntry>& entries);

} // namespace tessaro
