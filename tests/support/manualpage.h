#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace tessaro::test {

// A tagged paragraph (".TP") of a manual page: the first word of its tag ("error.code"), the
// rest of the tag ("(string)") and its text, the lines joined by spaces, with troff's escapes
// and font changes resolved.
struct ManualEntry {
    QString tag;
    QString detail;
    QString text;
};

// The tagged paragraphs of every subsection (".SS") of one section (".SH") of the manual page at
// path, by the subsection's title. A page that cannot be read gives nothing.
QMap<QString, QList<ManualEntry>> manualSubsections(const QString& path, const QString& section);

} // namespace tessaro::test
