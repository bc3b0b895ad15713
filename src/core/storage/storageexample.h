#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace tessaro {

// One entry of the example tree the setup shows for a scheme.
struct ExampleEntry {
    int depth = 0; // 0 is the root
    QString name;

    bool operator==(const ExampleEntry&) const = default;
};

// What the example tree is drawn from.
struct ExampleTreeRequest {
    QString root;   // the last name of the main folder
    QString scheme; // the level letters, see PSMScheme
    QDate today;
    bool addDayName = false;
    bool abbreviateDayName = false;
    bool description = false;     // "Date taken" folders get a description
    bool subjectOptional = false; // the level above the subject also holds pictures
};

// The example tree of a scheme, depth first: below the root each level has two entries (years,
// months, dates ten days apart, "<Subject n>") and the first of them holds the next level; the
// lowest level holds "Picture 1" and "Picture 2".
QList<ExampleEntry> ExampleTree(const ExampleTreeRequest& request,
                                const QLocale& locale = QLocale::system());

} // namespace tessaro
