#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tessaro {

// One record of a comma-separated table with the line it starts on (counted from 1).
struct CsvRecord {
    int line = 0;
    QStringList fields;

    bool operator==(const CsvRecord&) const = default;
};

// Why a table cannot be read, and the line where reading stopped.
struct CsvFault {
    enum class Kind {
        UnclosedQuote, // a quoted field runs to the end of the text
        StrayQuote,    // a quote inside an unquoted field, or text after a closing quote
    };
    Kind kind;
    int line = 0;

    bool operator==(const CsvFault&) const = default;
};

struct CsvTable {
    QList<CsvRecord> records;
    std::optional<CsvFault> fault; // the records hold what came before it

    bool operator==(const CsvTable&) const = default;
};

// Reads comma-separated values as spreadsheets write them: records end with CR LF or LF,
// a field in double quotes may hold commas, line breaks and doubled quotes. A byte-order mark
// at the start is skipped; empty lines hold no record.
CsvTable ReadCsv(QStringView text);

} // namespace tessaro
