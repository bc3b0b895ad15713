#pragma once

#include "core/dictionary/completionlookup.h"
#include "core/dictionary/contextdictionary.h"
#include "core/dictionary/contextsearch.h"
#include "core/dictionary/dicrecords.h"
#include "core/dictionary/learnedfile.h"
#include "core/dictionary/worddictionary.h"
#include "core/startup/activedicaction.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace tessaro {

class UserPrompts;

// What a word dictionary is being used for: loading its file, adding to it, or building the
// static dictionary anew.
enum class DicMode { Read, Add, Replace };

// The entry counts the status bar shows.
struct DictionaryCounts {
    int active = 0;
    int staticCount = 0;

    bool operator==(const DictionaryCounts&) const = default;
};

// The user's static word and context dictionaries and the session's active ones: their files,
// their entries in memory, learning, lookup, clearing and the merge at the end of a session.
// Every file operation is one open-work-close; a failure is shown once per file (until that file
// can be written again) and what was learned stays in memory.
class Dictionaries : public QObject {
    Q_OBJECT

public:
    // loadedDic and contextDic are the static files in the per-user data folder; version is the
    // program version written into new records.
    Dictionaries(QString loadedDic, QString contextDic, QString version, UserPrompts& prompts);
    ~Dictionaries() override;

    // While the main window is not shown yet (loading at program start), a learned title enters
    // only its tails and words, not the whole title.
    void setMainWindowShown(bool shown) { m_windowShown = shown; }
    void setMode(DicMode mode) { m_mode = mode; }
    DicMode mode() const { return m_mode; }

    // Program start: converts an earlier-format static file, loads the static context dictionary
    // and learns the static word dictionary.
    void LoadStaticDictionaries();
    // Session opening, once the session's two files exist: converts an earlier-format active
    // file and learns the active dictionaries.
    void OpenSession(const QString& activeDic, const QString& activeContextDic);

    // Rewrites a word dictionary file of the earlier 256-byte format as 552-byte records and
    // says so; a file already in the current format, empty or missing is left alone.
    void ConvertDic(DicNumber dictionary);
    // Sets mode Read, empties the dictionary and learns every record of its file, then indexes
    // it. (Building the static dictionary from folders and text is done elsewhere.)
    void MakeDic(DicNumber dictionary);
    // Opens the static dictionary for the current mode: Replace empties its file, Add keeps a
    // dictionary whose file has records, anything else empties the entries.
    bool InitStaticDic();
    // Starts building the static dictionary in mode Add or Replace: Replace empties the static
    // context dictionary as well; the static file then stays open for the build's records, and
    // the counts are announced once, by FinishStaticBuild. False when a file could not be emptied.
    bool StartStaticBuild(DicMode mode);
    // Closes the static file after a build and indexes the static dictionary anew.
    void FinishStaticBuild();
    // Learns one source title ("F", "N", "C" or "A"): writes it when the mode is not Read and adds
    // the title, its tails and its words as entries.
    void ExamineTitle(const QString& title, DicNumber dictionary, const QString& source);

    // A confirmed free text: learned by the active dictionary, whose index is then brought up to
    // date. One append to the active file.
    void LearnConfirmedText(const QString& freeText);
    // The free text of a retitled picture, kept in the active context dictionary.
    LearnOutcome LearnRetitledText(const QString& freeText);

    // "C&lear Active Dictionary": after the user agrees, the active files and entries are emptied.
    // False when the user declined or a file could not be emptied.
    bool ClearActiveClick();
    // The end of a session: adds the active dictionaries to the static ones, replaces the static
    // ones by them, or discards them. freeTexts are the session's free texts, in grid order; they
    // join the static context dictionary. Both static files are written whole before either
    // replaces the old one, so a failure, which is always shown, leaves the old static files and
    // the active ones as they were, and gives false.
    bool SaveActDicContents(ActiveDicAction action, const QStringList& freeTexts);

    CompletionList Vulmemo(QStringView word, int maximum) const;
    ContextHits FillPnlHist(const QString& search, const QStringList& freeTexts, int maximum) const;

    DictionaryCounts counts() const;
    const WordDictionary& words(DicNumber dictionary) const;
    const ContextDictionary& context(DicNumber dictionary) const;

signals:
    // The entry counts changed (ShowEntries).
    void countsChanged();

private:
    WordDictionary& wordsOf(DicNumber dictionary);
    QString wordFile(DicNumber dictionary) const;
    void learnRecords(const QList<DicTitleFileRec>& records, DicNumber dictionary);
    bool loadStaticWords();
    // Reads a learned file; a failure is shown.
    template <typename Store> void load(Store& store);
    void WriteToDisk(const QString& title, const QString& source, DicNumber dictionary);
    // Appends the records to the static file.
    bool writeToStatic(const QList<DicTitleFileRec>& records);
    // Writes the static word file (its records, when appending, then the active ones) and the
    // static context file anew, and puts both in place only when both are complete.
    bool mergeIntoStatic(const QList<ContextDicRec>& context, bool append);
    static bool appendAll(RecordFile& file, const QList<DicTitleFileRec>& records);
    bool emptyActive();
    void report(LearnOutcome outcome, const QString& path, const QString& error);
    // Shows that a file cannot be written (once until it can be again), and what becomes of what
    // was learned: kept in use, or with sessionKept kept in the session that did not end; always
    // false.
    bool reportFailure(const QString& path, const QString& error, bool sessionKept = false);

    QString m_loadedDic;
    QString m_version;
    UserPrompts& m_prompts;
    DicMode m_mode = DicMode::Read;
    bool m_windowShown = false;
    QString m_lastExamined; // the last title kept while building the static dictionary
    std::unique_ptr<RecordFile> m_staticBuild; // the static file, open while building it
    WordDictionary m_active{DicNumber::Active};
    WordDictionary m_static{DicNumber::Static};
    std::unique_ptr<LearnedFile<DicTitleFileRec>> m_activeFile;
    std::unique_ptr<ContextDictionary> m_activeContext;
    ContextDictionary m_staticContext;
    QSet<QString> m_failingFiles; // files whose failure was shown and not yet overcome
};

} // namespace tessaro
