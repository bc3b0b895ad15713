#include "core/dictionary/dictionarymessages.h"

#include "core/shell/filemessages.h"
#include "core/shell/language.h"

#include <QDir>

namespace tessaro {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString fileText(const QString& path) {
    return text(942, "The dictionary file ") + QDir::toNativeSeparators(path);
}

// The first line of a failed write's message.
QString notWritten(const QString& path, const QString& error) {
    return NotWrittenMessage(fileText(path), error) + kLineBreak;
}

} // namespace

QString EntriesText(int activeCount, int staticCount) {
    return text(106, " Entries in Active dictionary : ") + QString::number(activeCount) +
           text(107, ", entries in Static dictionary : ") + QString::number(staticCount);
}

int EntriesHighlightLength(const QString& entriesText) {
    // With the English wording, counts of 12 and 340 put the first comma at index 34, just after
    // "12", so 35 characters are highlighted. A wording of text 106 that held a comma itself would
    // end the highlight before the count; with no comma at all the whole text is highlighted.
    const qsizetype comma = entriesText.indexOf(u',');
    return int(comma < 0 ? entriesText.size() : comma + 1);
}

QString ClearActiveQuestion() {
    return text(353, "Erase entries of Active Dictionary ?");
}

QString ConvertedMessage(const QString& path, bool converted) {
    return QDir::toNativeSeparators(path) + (converted ? text(940, " succesfully converted")
                                                       : text(941, " NOT succesfully converted"));
}

QString DictionaryWriteFailedMessage(const QString& path, const QString& error) {
    return notWritten(path, error) +
           text(944, "What was learned stays in use and is written as soon as the file can be "
                     "written again.");
}

QString DictionaryMergeFailedMessage(const QString& path, const QString& error) {
    return notWritten(path, error) + text(506, "The session is not ended: its work files and what "
                                               "was learned are kept until you end it again.");
}

QString DictionaryBuildFailedMessage(const QString& path, const QString& error) {
    return notWritten(path, error) +
           text(371, "The static dictionaries were left as they were before the build.");
}

QString DictionaryTailDroppedMessage(const QString& path, qint64 bytes) {
    return fileText(path) + text(370, " ended in %1 bytes of a damaged record; they were left "
                                      "out and every whole record before them was kept.")
                                .arg(bytes);
}

QString DictionaryReadOnlyReason() {
    return text(948, "it is set to read-only");
}

QString DictionaryRestoredMessage(const QString& path) {
    return fileText(path) + text(945, " was removed while the session was open; it has been "
                                      "written again from the dictionary in memory.");
}

QString DictionaryReadFailedMessage(const QString& path, const QString& error) {
    return fileText(path) + text(946, " could not be read: ") + error;
}

QString DictionaryTooLargeMessage(const QString& path) {
    return fileText(path) + text(947, " holds more than 1,000,000 entries and is taken to be "
                                      "damaged; it was not loaded.");
}

} // namespace tessaro
