#include "core/editing/freetextfile.h"

#include "core/editing/illegalchars.h"
#include "core/io/csvtable.h"
#include "core/io/fieldtext.h"
#include "core/shell/language.h"
#include "core/startup/picturelist.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sgtitlerec.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <variant>

namespace tessaro {
namespace {

const QStringList kHeader = {QStringLiteral("file"), QStringLiteral("free_text")};

bool holdsIllegalCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) {
        return IsIllegalNameChar(ch) || ch.category() == QChar::Other_Control;
    });
}

FreeTextFile onlyProblem(FreeTextFileFault fault, int line, const QString& detail = {}) {
    return {.entries = {},
            .problems = {FreeTextFileProblem{.line = line, .fault = fault, .detail = detail}}};
}

// The text of the file, or the problem that keeps it from being read.
std::variant<QString, FreeTextFile> fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return onlyProblem(FreeTextFileFault::Unreadable, 0, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return onlyProblem(FreeTextFileFault::Unreadable, 0, file.errorString());
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return onlyProblem(FreeTextFileFault::NotUtf8, 0);
    return text;
}

// The problem of one line, checked against the pictures; nothing for a good line.
std::optional<FreeTextFileFault> lineFault(const CsvRecord& record, const PictureList& pictures,
                                           const QHash<QString, int>& rows,
                                           const QHash<QString, int>& seen) {
    if (record.fields.size() != 2)
        return FreeTextFileFault::FieldCount;
    const auto row = rows.constFind(record.fields.at(0));
    if (row == rows.constEnd())
        return FreeTextFileFault::UnknownPicture;
    if (seen.contains(record.fields.at(0)))
        return FreeTextFileFault::RepeatedPicture;
    if (pictures.row(*row).markedForDeletion)
        return FreeTextFileFault::MarkedForDeletion;
    const QString& freeText = record.fields.at(1);
    if (holdsIllegalCharacter(freeText))
        return FreeTextFileFault::IllegalCharacter;
    if (!fieldtext::fits(freeText, SGTitleRec::kNameCapacity))
        return FreeTextFileFault::TooLong;
    return std::nullopt;
}

} // namespace

FreeTextFile ReadFreeTextFile(const QString& path, const PictureList& pictures) {
    const std::variant<QString, FreeTextFile> text = fileText(path);
    if (const FreeTextFile* problem = std::get_if<FreeTextFile>(&text))
        return *problem;
    const CsvTable table = ReadCsv(std::get<QString>(text));
    if (table.records.isEmpty() || table.records.constFirst().fields != kHeader)
        return onlyProblem(FreeTextFileFault::Header,
                           table.records.isEmpty() ? 1 : table.records.constFirst().line);
    QHash<QString, int> rows;
    for (int row = 0; row < pictures.count(); ++row)
        rows.insert(pictures.row(row).currentName, row);
    FreeTextFile file;
    QHash<QString, int> seen;
    for (const CsvRecord& record : table.records.mid(1)) {
        if (const std::optional<FreeTextFileFault> fault =
                lineFault(record, pictures, rows, seen)) {
            file.problems.append({.line = record.line, .fault = *fault});
            continue;
        }
        seen.insert(record.fields.at(0), record.line);
        file.entries.append(
            {.row = rows.value(record.fields.at(0)), .freeText = record.fields.at(1)});
    }
    if (table.fault)
        file.problems.append({.line = table.fault->line,
                              .fault = table.fault->kind == CsvFault::Kind::UnclosedQuote
                                           ? FreeTextFileFault::UnclosedQuote
                                           : FreeTextFileFault::StrayQuote});
    if (!file.problems.isEmpty())
        file.entries.clear();
    return file;
}

QString FreeTextFileProblemText(const FreeTextFileProblem& problem) {
    // A fault of one line is told with its number.
    const auto onLine = [&problem](const QString& reason) {
        return text(792, "Line ") + QString::number(problem.line) + QStringLiteral(": ") + reason;
    };
    switch (problem.fault) {
    case FreeTextFileFault::Unreadable:
        return text(785, "The file cannot be read: ") + problem.detail;
    case FreeTextFileFault::NotUtf8:
        return text(806, "The file is not UTF-8 text.");
    case FreeTextFileFault::Header:
        return onLine(text(800, "the first line must be the header file,free_text"));
    case FreeTextFileFault::UnclosedQuote:
        return onLine(text(802, "a quoted field is not closed"));
    case FreeTextFileFault::StrayQuote:
        return onLine(text(803, "a quote stands inside a field that is not quoted"));
    case FreeTextFileFault::FieldCount:
        return onLine(text(801, "a line holds two fields: file and free_text"));
    case FreeTextFileFault::UnknownPicture:
        return onLine(text(793, "no picture of this name in the folder"));
    case FreeTextFileFault::RepeatedPicture:
        return onLine(text(799, "the picture is named on an earlier line too"));
    case FreeTextFileFault::MarkedForDeletion:
        return onLine(text(807, "the picture is marked for deletion"));
    case FreeTextFileFault::IllegalCharacter:
        return onLine(text(794, "the description holds a character a file name cannot hold:") +
                      IllegalNameCharList());
    case FreeTextFileFault::TooLong:
        return onLine(text(805, "the description is longer than a free text can be"));
    }
    return onLine({});
}

QString FreeTextFileProblemsHeading(const QString& path) {
    return text(808, "The descriptions in this file are not used, nothing was tested: ") +
           QDir::toNativeSeparators(path);
}

bool ApplyFreeTextFile(SessionRows& rows, const QList<FreeTextFileEntry>& entries) {
    QHash<int, QString> texts;
    QList<int> changed;
    for (const FreeTextFileEntry& entry : entries) {
        texts.insert(entry.row, entry.freeText);
        changed.append(entry.row);
    }
    return rows.updateRows(
        changed, [&texts](int row, PictureRow& picture) { picture.freeText = texts.value(row); });
}

} // namespace tessaro
