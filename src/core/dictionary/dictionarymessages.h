#pragma once

#include <QString>

// The texts the dictionaries show, in the language of the run.
namespace tessaro {

// The status bar's dictionary counters.
QString EntriesText(int activeCount, int staticCount);
// How much of EntriesText the status bar draws in the highlight colour: up to and including its
// first ",".
int EntriesHighlightLength(const QString& entriesText);

QString ClearActiveQuestion();
// After converting a dictionary file of the earlier format.
QString ConvertedMessage(const QString& path, bool converted);
// A dictionary file could not be written while learning; error says why.
QString DictionaryWriteFailedMessage(const QString& path, const QString& error);
// A static dictionary file could not be written at the end of a session, which is not ended.
QString DictionaryMergeFailedMessage(const QString& path, const QString& error);
QString DictionaryReadOnlyReason();
// Building the static dictionaries could not write the file; the old ones were kept.
QString DictionaryBuildFailedMessage(const QString& path, const QString& error);
// The word dictionary file ended in part of a record, left out when it was written anew.
QString DictionaryTailDroppedMessage(const QString& path, qint64 bytes);
// A dictionary file that vanished during the session has been written again from memory.
QString DictionaryRestoredMessage(const QString& path);
QString DictionaryReadFailedMessage(const QString& path, const QString& error);
// A dictionary file too large to be anything but damaged was left unread.
QString DictionaryTooLargeMessage(const QString& path);

} // namespace tessaro
