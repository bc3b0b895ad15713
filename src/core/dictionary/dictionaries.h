#pragma once

#include "core/dictionary/completionlookup.h"
#include "core/dictionary/contextdictionary.h"
#include "core/dictionary/contextsearch.h"
#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictionarymessages.h"
#include "core/dictionary/learnedfile.h"
#include "core/dictionary/worddictionary.h"
#include "core/startup/activedicaction.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tessaro {

class StaticReplacement;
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
// can be written again) and what was learned stays in memory. The two static files are only ever
// replaced together, by a build or a merge that wrote both anew beside the old ones.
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
    DicMode mode() const { return m_mode; }

    // Program start: completes a replacement of the static files that a kill cut short, converts
    // an earlier-format static file, loads the static context dictionary and learns the static
    // word dictionary.
    void LoadStaticDictionaries();
    // Session opening, once the session's two files exist: converts an earlier-format active
    // file and learns the active dictionaries. mergeRecord is where the session's merge into the
    // static dictionaries is recorded (ActiveMergeRec).
    void OpenSession(const QString& activeDic, const QString& activeContextDic,
                     const QString& mergeRecord);

    // Rewrites a word dictionary file of the earlier 256-byte format as 552-byte records and
    // says so; a file already in the current format, empty or missing is left alone.
    void ConvertDic(DicNumber dictionary);
    // Sets mode Read, empties the dictionary and learns every record of its file, then indexes
    // it. (Building the static dictionary from folders and text is done elsewhere.)
    void MakeDic(DicNumber dictionary);
    // Prepares the static entries for the current mode: Add keeps them when the static file has
    // records, anything else empties them. (The files are changed by the build.)
    void InitStaticDic();
    // Starts building the static dictionaries in mode Add or Replace, into new files beside the
    // old ones (Add copies the old records first); the counts are announced once, by
    // FinishStaticBuild. False, shown, when the new files cannot be written: nothing changed.
    bool StartStaticBuild(DicMode mode);
    // A write of the running build failed: it cannot succeed, and had better stop.
    bool staticBuildFailed() const;
    // Puts the built files in place of the old ones and indexes the static dictionary anew. A
    // failure is shown, leaves the old files as they were and loads them again: false.
    bool FinishStaticBuild();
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
    // join the static context dictionary. Both static files and the session's merge record are
    // written whole and put in place as one step, so a failure, which is always shown, leaves the
    // old static files and the active ones as they were, and gives false; and a session merged
    // before (its work files outlived the merge) adds only what it learned since.
    bool SaveActDicContents(ActiveDicAction action, const QStringList& freeTexts);

    // See JointReplace::onStep: called after each step of replacing the static files.
    void onReplaceStep(std::function<void()> step) { m_replaceStep = std::move(step); }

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
    std::unique_ptr<StaticReplacement> replacement() const;
    // The message of a failed write, by what the failure leaves: what was learned kept in use, a
    // build given up, or a session that is not ended.
    using FailureMessage = QString (*)(const QString& path, const QString& reason);
    // Completes what a kill left of a replacement, also of the further files; a failure is shown.
    bool finishInterrupted(const QStringList& further = {},
                           FailureMessage message = DictionaryWriteFailedMessage);
    // Writes the static word file (with add its records, then the active ones), the static
    // context file and the merge record anew, and puts them in place only when all are complete.
    bool mergeIntoStatic(bool add, const QStringList& freeTexts);
    // How many records of each active file this session's merge put into the static files
    // before (none of a file made anew since), and whether there was such a merge at all.
    struct MergedBefore {
        qsizetype words = 0;
        qsizetype context = 0;
        bool merged = false;
    };
    MergedBefore mergedBefore() const;
    // After a replacement was put in place: tells of a damaged end left out of the word file.
    void replaced(const StaticReplacement& done);
    // A replacement failed: says so every time, with the message of what it leaves; always false.
    bool replaceFailed(const StaticReplacement& failed, FailureMessage message);
    bool emptyActive();
    void report(LearnOutcome outcome, const QString& path, const QString& error);
    // Shows that a file cannot be written (once until it can be again); always false.
    bool reportFailure(const QString& path, const QString& error);

    QString m_loadedDic;
    QString m_mergeRecord;
    QString m_version;
    UserPrompts& m_prompts;
    DicMode m_mode = DicMode::Read;
    bool m_windowShown = false;
    QString m_lastExamined; // the last title kept while building the static dictionary
    std::unique_ptr<StaticReplacement> m_build; // the new static files, while building them
    std::function<void()> m_replaceStep;
    WordDictionary m_active{DicNumber::Active};
    WordDictionary m_static{DicNumber::Static};
    std::unique_ptr<LearnedFile<DicTitleFileRec>> m_activeFile;
    std::unique_ptr<ContextDictionary> m_activeContext;
    ContextDictionary m_staticContext;
    QSet<QString> m_failingFiles; // files whose failure was shown and not yet overcome
};

} // namespace tessaro
