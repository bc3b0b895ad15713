#include "core/io/csvtable.h"

namespace tessaro {
namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kComma = u',';
constexpr QChar kReturn = u'\r';
constexpr QChar kNewline = u'\n';

// Reads one table, a character at a time, keeping the line it is on.
class CsvReader {
public:
    explicit CsvReader(QStringView text)
        : m_text(text) {
        if (m_text.startsWith(QChar(0xfeff)))
            m_text = m_text.mid(1);
    }

    CsvTable read() {
        CsvTable table;
        while (m_at < m_text.size()) {
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            CsvRecord record{.line = m_line, .fields = {}};
            if (const std::optional<CsvFault> fault = readRecord(record.fields)) {
                table.fault = fault;
                break;
            }
            table.records.append(record);
        }
        return table;
    }

private:
    bool atLineEnd() const {
        const QChar ch = m_text.at(m_at);
        return ch == kNewline ||
               (ch == kReturn && m_at + 1 < m_text.size() && m_text.at(m_at + 1) == kNewline);
    }

    void skipLineEnd() {
        m_at += m_text.at(m_at) == kReturn ? 2 : 1;
        ++m_line;
    }

    // The fields up to the end of the line (or of the text), which is passed.
    std::optional<CsvFault> readRecord(QStringList& fields) {
        for (;;) {
            QString field;
            const std::optional<CsvFault> fault = m_at < m_text.size() && m_text.at(m_at) == kQuote
                                                      ? readQuoted(field)
                                                      : readPlain(field);
            if (fault)
                return fault;
            fields.append(field);
            if (m_at >= m_text.size())
                return std::nullopt;
            if (atLineEnd()) {
                skipLineEnd();
                return std::nullopt;
            }
            ++m_at; // the comma
        }
    }

    std::optional<CsvFault> readPlain(QString& field) {
        while (m_at < m_text.size() && m_text.at(m_at) != kComma && !atLineEnd()) {
            if (m_text.at(m_at) == kQuote)
                return CsvFault{.kind = CsvFault::Kind::StrayQuote, .line = m_line};
            field.append(m_text.at(m_at++));
        }
        return std::nullopt;
    }

    std::optional<CsvFault> readQuoted(QString& field) {
        const int opened = m_line;
        ++m_at;
        for (;;) {
            if (m_at >= m_text.size())
                return CsvFault{.kind = CsvFault::Kind::UnclosedQuote, .line = opened};
            const QChar ch = m_text.at(m_at++);
            if (ch == kNewline)
                ++m_line;
            if (ch != kQuote) {
                field.append(ch);
                continue;
            }
            if (m_at < m_text.size() && m_text.at(m_at) == kQuote) {
                field.append(kQuote);
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text.at(m_at) != kComma && !atLineEnd())
                return CsvFault{.kind = CsvFault::Kind::StrayQuote, .line = m_line};
            return std::nullopt;
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
};

} // namespace

CsvTable ReadCsv(QStringView text) {
    return CsvReader(text).read();
}

} // namespace tessaro
