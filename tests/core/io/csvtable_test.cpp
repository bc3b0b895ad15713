#include "core/io/csvtable.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Kind = CsvFault::Kind;

TEST(CsvTable, ReadsWhatSpreadsheetsWrite) {
    const struct {
        QString text;
        QList<CsvRecord> records;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {QString(QChar(0xfeff)) + "file,free_text\n", {{1, {"file", "free_text"}}}},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{1, {"x, y", "say \"hi\""}}}},
        // A quoted line break belongs to the field; the next record starts two lines on.
        {"a,\"one\r\ntwo\"\r\nb,c\r\n", {{1, {"a", "one\r\ntwo"}}, {3, {"b", "c"}}}},
        {"a,\n,\n\"\",x", {{1, {"a", ""}}, {2, {"", ""}}, {3, {"", "x"}}}},
        {"\n\r\na\n\n", {{3, {"a"}}}},
        {"a\rb,c", {{1, {"a\rb", "c"}}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const CsvTable table = ReadCsv(c.text);
        EXPECT_EQ(table.records, c.records);
        EXPECT_FALSE(table.fault.has_value());
    }
}

TEST(CsvTable, StopsAtAQuoteOutOfPlaceWithTheRecordsBefore) {
    const struct {
        QString text;
        CsvFault fault;
        int recordsBefore;
    } cases[] = {
        {"a,b\nc,\"open\nstill open", {Kind::UnclosedQuote, 2}, 1},
        {"a,b\"c\"\n", {Kind::StrayQuote, 1}, 0},
        {"a,b\n\"x\"y,z\n", {Kind::StrayQuote, 2}, 1},
        {"a\n\"two\nlines\" tail\n", {Kind::StrayQuote, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const CsvTable table = ReadCsv(c.text);
        EXPECT_EQ(table.fault, c.fault);
        EXPECT_EQ(table.records.size(), c.recordsBefore);
    }
}

} // namespace
} // namespace tessaro
