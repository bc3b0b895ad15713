#pragma once

#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictionaries.h"
#include "support/fakeprompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tessaro::test {

// A word dictionary file of the given titles, all from one source.
void writeWordFile(const QString& path, const QStringList& titles, const QString& source = "N");
void writeContextFile(const QString& path, const QStringList& titles);
// The titles and sources stored in a word dictionary file, as "source:title".
QStringList storedTitles(const QString& path);
QStringList storedContext(const QString& path);

// A per-user data folder and a session folder with the dictionaries' four files, and the
// dictionaries over them; nothing is loaded yet.
struct DictionaryFolders {
    DictionaryFolders();

    QString loadedDic() const { return data.filePath("LoadedDic.dat"); }
    QString contextDic() const { return data.filePath("ContextDic.dat"); }
    QString activeDic() const { return session.filePath("TessActiveDic.dat"); }
    QString activeContextDic() const { return session.filePath("TessAContextDic.dat"); }
    QString mergeRecord() const { return session.filePath("TessDicMerged.dat"); }
    // Loads the static dictionaries and opens the session, as the program start does, then shows
    // the main window.
    void startAndOpenSession();
    QStringList completions(const QString& word, int maximum = 500) const;

    QTemporaryDir data;
    QTemporaryDir session;
    FakePrompts prompts;
    std::unique_ptr<Dictionaries> dictionaries;
};

// Static files of the title "Old harbour wall" and active files of "Blue boat".
void writeSample(const DictionaryFolders& f);

} // namespace tessaro::test
