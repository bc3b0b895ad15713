#include "core/dictionary/dictionaries.h"

#include "core/dictionary/dictionarymessages.h"
#include "core/dictionary/staticreplacement.h"
#include "core/shell/userprompts.h"

#include <QCryptographicHash>

namespace tessaro {
namespace {

// Tells the first count records of an active file from any others.
template <typename Rec> QString fingerprintOf(const QList<Rec>& records, qsizetype count) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qsizetype i = 0; i < count; ++i)
        hash.addData(records[i].encode());
    return QString::fromLatin1(hash.result().toHex());
}

// How many of the records were merged before: the number recorded when the file still begins
// with them, none when the file was made anew since.
template <typename Rec>
qsizetype mergedPart(const QList<Rec>& records, qint32 count, const QString& fingerprint) {
    const bool kept =
        count > 0 && count <= records.size() && fingerprintOf(records, count) == fingerprint;
    return kept ? count : 0;
}

} // namespace

// The active files start with an empty path instead of a null pointer, because wordFile, context
// and FillPnlHist dereference them without a check, possibly before OpenSession has run.
Dictionaries::Dictionaries(QString loadedDic, QString contextDic, QString version,
                           UserPrompts& prompts)
    : m_loadedDic(std::move(loadedDic))
    , m_version(std::move(version))
    , m_prompts(prompts)
    , m_activeFile(std::make_unique<LearnedFile<DicTitleFileRec>>(QString()))
    , m_activeContext(std::make_unique<ContextDictionary>(QString()))
    , m_staticContext(std::move(contextDic)) {}

Dictionaries::~Dictionaries() = default;

void Dictionaries::LoadStaticDictionaries() {
    finishInterrupted();
    ConvertDic(DicNumber::Static);
    load(m_staticContext);
    MakeDic(DicNumber::Static);
}

void Dictionaries::OpenSession(const QString& activeDic, const QString& activeContextDic,
                               const QString& mergeRecord) {
    m_activeFile = std::make_unique<LearnedFile<DicTitleFileRec>>(activeDic);
    m_activeContext = std::make_unique<ContextDictionary>(activeContextDic);
    m_mergeRecord = mergeRecord;
    // A merge record half written by a merge cut short before its end is of no use.
    finishInterrupted({m_mergeRecord});
    ConvertDic(DicNumber::Active);
    MakeDic(DicNumber::Active);
}

void Dictionaries::ConvertDic(DicNumber dictionary) {
    const QString path = wordFile(dictionary);
    RecordFile oldFile(path, PicTitleRecOld::kSize);
    // A file too large for a dictionary is damaged; loading it says so.
    if (!oldFile.exists() || oldFile.count() > kMaxDictionaryRecords)
        return;
    // A current file starts with the marker: its first record settles it, unread beyond.
    const auto first = oldFile.readAt(0);
    // Both formats begin with a text field at offset 0, so decoding the first 256 bytes as an old
    // record shows the marker of a current one. A file without a readable first record is left
    // alone too.
    if (!first || PicTitleRecOld::decode(*first).PicTitle.startsWith(u':'))
        return;
    const auto records = oldFile.readAll();
    if (!records)
        return;
    // The new records are gathered in memory and the file is rewritten only after the loop, so a
    // ":" met in a later record still abandons the conversion with the file unchanged.
    QList<QByteArray> converted;
    for (const QByteArray& bytes : *records) {
        const PicTitleRecOld old = PicTitleRecOld::decode(bytes);
        if (old.PicTitle.startsWith(u':'))
            return;
        converted.append(old.converted(m_version).encode());
    }
    // The read-only test comes first, so such a file is not opened for rewriting; the user is told
    // the result either way.
    const bool written =
        !isReadOnly(path) && RecordFile(path, DicTitleFileRec::kSize).rewrite(converted);
    m_prompts.ask(written ? PromptKind::Information : PromptKind::Error,
                  ConvertedMessage(path, written), PromptButton::Ok);
}

void Dictionaries::MakeDic(DicNumber dictionary) {
    // Mode Read keeps ExamineTitle from writing the records just read back to the file. It also
    // makes InitStaticDic clear the entries without touching the file, and it stays set
    // afterwards.
    m_mode = DicMode::Read;
    if (dictionary == DicNumber::Static) {
        InitStaticDic();
        loadStaticWords();
    } else {
        m_active.clear();
        load(*m_activeContext);
        load(*m_activeFile);
        learnRecords(m_activeFile->entries(), DicNumber::Active);
    }
    // The index is built once, after all records are learned, not after each one.
    wordsOf(dictionary).VulHulpDicTabel();
    emit countsChanged();
}

void Dictionaries::InitStaticDic() {
    if (m_mode == DicMode::Add && RecordFile(m_loadedDic, DicTitleFileRec::kSize).count() > 0)
        return;
    m_static.clear();
    m_lastExamined.clear();
}

bool Dictionaries::StartStaticBuild(DicMode mode) {
    const bool add = mode == DicMode::Add;
    auto build = replacement();
    if (!finishInterrupted() ||
        !(build->begin(add) || replaceFailed(*build, DictionaryBuildFailedMessage))) {
        emit countsChanged(); // the status bar shows the counts again
        return false;
    }
    if (add) {
        for (const ContextDicRec& record : m_staticContext.entries())
            build->addContext(record);
    }
    m_build = std::move(build);
    m_mode = mode;
    InitStaticDic();
    return true;
}

bool Dictionaries::staticBuildFailed() const {
    return m_build && m_build->failed();
}

bool Dictionaries::FinishStaticBuild() {
    const std::unique_ptr<StaticReplacement> build = std::move(m_build);
    const bool committed = build->commit();
    if (committed) {
        m_staticContext.adopt(build->context());
        replaced(*build);
        m_static.VulHulpDicTabel();
        emit countsChanged();
    } else {
        replaceFailed(*build, DictionaryBuildFailedMessage);
        // What was learned is given up with the files it was written to.
        load(m_staticContext);
        MakeDic(DicNumber::Static);
    }
    m_mode = DicMode::Read;
    return committed;
}

void Dictionaries::ExamineTitle(const QString& title, DicNumber dictionary, const QString& source) {
    QString kept = title;
    if (dictionary == DicNumber::Static && m_mode != DicMode::Read) {
        kept = BuildingTitle(title, source);
        if (kept.isEmpty() || isOneCharacter(kept) || kept == m_lastExamined)
            return;
        m_lastExamined = kept;
        if (m_build)
            m_build->addContextOnce(ContextDicRec::of(kept));
    } else if (isOneCharacter(title)) {
        return;
    }
    if (m_mode != DicMode::Read)
        WriteToDisk(kept, source, dictionary);
    WordDictionary& words = wordsOf(dictionary);
    const int countBefore = words.count();
    ForEachTitleEntry(kept, source, m_windowShown,
                      [&words](QStringView text) { words.AddToDictionary(text); });
    if (m_mode != DicMode::Read && !m_build && words.count() != countBefore)
        emit countsChanged();
}

void Dictionaries::LearnConfirmedText(const QString& freeText) {
    m_mode = DicMode::Add;
    ExamineTitle(freeText, DicNumber::Active, DicSource::FreeText);
    // ExamineTitle adds entries but does not index them, so the index is renewed here.
    m_active.VulHulpDicTabel();
}

LearnOutcome Dictionaries::LearnRetitledText(const QString& freeText) {
    const LearnOutcome outcome = m_activeContext->WriteContextDic(freeText);
    report(outcome, m_activeContext->path(), m_activeContext->errorString());
    return outcome;
}

bool Dictionaries::ClearActiveClick() {
    // Anything but Yes, including a closed or cancelled prompt, leaves files and entries alone.
    if (m_prompts.ask(PromptKind::Confirmation, ClearActiveQuestion(),
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return false;
    const bool emptied = emptyActive();
    emit countsChanged();
    return emptied;
}

bool Dictionaries::SaveActDicContents(ActiveDicAction action, const QStringList& freeTexts) {
    if (action != ActiveDicAction::Erase) {
        const bool add = action == ActiveDicAction::AddToStatic;
        if (!mergeIntoStatic(add, freeTexts))
            return false;
        m_static.setCount(add ? m_static.count() + m_active.count() : m_active.count());
    }
    m_active.setCount(0);
    emit countsChanged();
    return true;
}

CompletionList Dictionaries::Vulmemo(QStringView word, int maximum) const {
    // The namespace must be spelled out, since the member of the same name hides the free
    // function.
    return tessaro::Vulmemo(word, m_active, m_static, maximum);
}

ContextHits Dictionaries::FillPnlHist(const QString& search, const QStringList& freeTexts,
                                      int maximum) const {
    return tessaro::FillPnlHist(search, m_activeContext->entries(), freeTexts,
                                m_staticContext.entries(), maximum);
}

DictionaryCounts Dictionaries::counts() const {
    return {m_active.count(), m_static.count()};
}

const WordDictionary& Dictionaries::words(DicNumber dictionary) const {
    return dictionary == DicNumber::Active ? m_active : m_static;
}

const ContextDictionary& Dictionaries::context(DicNumber dictionary) const {
    return dictionary == DicNumber::Active ? *m_activeContext : m_staticContext;
}

WordDictionary& Dictionaries::wordsOf(DicNumber dictionary) {
    return dictionary == DicNumber::Active ? m_active : m_static;
}

QString Dictionaries::wordFile(DicNumber dictionary) const {
    return dictionary == DicNumber::Active ? m_activeFile->path() : m_loadedDic;
}

void Dictionaries::learnRecords(const QList<DicTitleFileRec>& records, DicNumber dictionary) {
    for (const DicTitleFileRec& record : records)
        ExamineTitle(record.title, dictionary, record.source);
}

// Record by record, so the static file is never held whole.
bool Dictionaries::loadStaticWords() {
    RecordFile file(m_loadedDic, DicTitleFileRec::kSize);
    // A missing file counts as an empty dictionary, not as a failure.
    if (!file.exists())
        return true;
    // Tested before the reserve below, so that a damaged, huge file does not size the table.
    if (file.count() > kMaxDictionaryRecords) {
        m_prompts.ask(PromptKind::Error, DictionaryTooLargeMessage(m_loadedDic), PromptButton::Ok);
        return false;
    }
    // Most titles give two to three entries (the title, its tails and words, less the repeats).
    m_static.reserve(file.count() * 5 / 2);
    const bool read = file.readEach([this](QByteArrayView bytes) {
        const DicTitleFileRec record = DicTitleFileRec::decodeLearned(bytes);
        ExamineTitle(record.title, DicNumber::Static, record.source);
    });
    if (!read)
        m_prompts.ask(PromptKind::Error,
                      DictionaryReadFailedMessage(m_loadedDic, file.errorString()),
                      PromptButton::Ok);
    return read;
}

template <typename Store> void Dictionaries::load(Store& store) {
    if (store.load())
        return;
    // A failed load with no error text is taken to mean that the file holds too many records.
    const bool tooLarge = store.errorString().isEmpty();
    m_prompts.ask(PromptKind::Error,
                  tooLarge ? DictionaryTooLargeMessage(store.path())
                           : DictionaryReadFailedMessage(store.path(), store.errorString()),
                  PromptButton::Ok);
}

// Static records are written only by a build, into its new file.
void Dictionaries::WriteToDisk(const QString& title, const QString& source, DicNumber dictionary) {
    DicTitleFileRec record;
    record.title = title;
    record.version = m_version;
    record.source = source;
    if (dictionary == DicNumber::Active)
        report(m_activeFile->learn(record), m_activeFile->path(), m_activeFile->errorString());
    else if (m_build)
        m_build->addWord(record);
}

std::unique_ptr<StaticReplacement> Dictionaries::replacement() const {
    auto next = std::make_unique<StaticReplacement>(m_loadedDic, m_staticContext.path());
    next->onStep(m_replaceStep);
    return next;
}

bool Dictionaries::finishInterrupted(const QStringList& further, FailureMessage message) {
    const auto interrupted = replacement();
    return interrupted->finishInterrupted(further) || replaceFailed(*interrupted, message);
}

bool Dictionaries::mergeIntoStatic(bool add, const QStringList& freeTexts) {
    if (!finishInterrupted({m_mergeRecord}, DictionaryMergeFailedMessage))
        return false;
    // Merged before, a session adds only what it learned since; Replace is made whole again.
    const MergedBefore before = add ? mergedBefore() : MergedBefore{};
    const QList<DicTitleFileRec>& words = m_activeFile->entries();
    const QList<ContextDicRec>& activeContext = m_activeContext->entries();
    const auto next = replacement();
    StagedFile* record = next->begin(add) ? next->alsoStage(m_mergeRecord) : nullptr;
    if (!record)
        return replaceFailed(*next, DictionaryMergeFailedMessage);
    for (qsizetype i = before.words; i < words.size(); ++i)
        next->addWord(words[i]);
    for (qsizetype i = before.context; i < activeContext.size(); ++i)
        next->addContext(activeContext[i]);
    for (const QString& freeText : freeTexts) {
        if (freeText.isEmpty())
            continue;
        const ContextDicRec text = ContextDicRec::of(freeText);
        // The free texts joined the static context with the merge before.
        if (!before.merged || !m_staticContext.knows(text))
            next->addContext(text);
    }
    if (add) {
        for (const ContextDicRec& kept : m_staticContext.entries())
            next->addContext(kept);
    }
    const ActiveMergeRec merged{qint32(words.size()), qint32(activeContext.size()),
                                fingerprintOf(words, words.size()),
                                fingerprintOf(activeContext, activeContext.size())};
    if (!record->write(merged.encode()) || !next->commit())
        return replaceFailed(*next, DictionaryMergeFailedMessage);
    m_staticContext.adopt(next->context());
    replaced(*next);
    return true;
}

Dictionaries::MergedBefore Dictionaries::mergedBefore() const {
    const std::optional<QByteArray> bytes =
        OneRecordFile(m_mergeRecord, ActiveMergeRec::kSize).read();
    if (!bytes)
        return {};
    const ActiveMergeRec merged = ActiveMergeRec::decode(*bytes);
    return {
        mergedPart(m_activeFile->entries(), merged.wordRecords, merged.wordFingerprint),
        mergedPart(m_activeContext->entries(), merged.contextRecords, merged.contextFingerprint),
        true};
}

void Dictionaries::replaced(const StaticReplacement& done) {
    if (done.droppedBytes() > 0)
        m_prompts.ask(PromptKind::Warning,
                      DictionaryTailDroppedMessage(m_loadedDic, done.droppedBytes()),
                      PromptButton::Ok);
}

bool Dictionaries::replaceFailed(const StaticReplacement& failed, FailureMessage message) {
    const QString& path = failed.failedPath();
    const QString reason = isReadOnly(path) ? DictionaryReadOnlyReason() : failed.errorString();
    m_prompts.ask(PromptKind::Error, message(path, reason), PromptButton::Ok);
    return false;
}

bool Dictionaries::emptyActive() {
    m_active.clear();
    m_active.VulHulpDicTabel();
    const bool words = m_activeFile->replaceAll({});
    if (!words)
        reportFailure(m_activeFile->path(), m_activeFile->errorString());
    // Tried even when the word file could not be emptied, so one failing file does not keep the
    // other from being cleared.
    const bool context = m_activeContext->empty();
    if (!context)
        reportFailure(m_activeContext->path(), m_activeContext->errorString());
    return words && context;
}

void Dictionaries::report(LearnOutcome outcome, const QString& path, const QString& error) {
    // A known title wrote nothing, so it says nothing about whether the file can be written and
    // leaves m_failingFiles unchanged.
    if (outcome == LearnOutcome::Known)
        return;
    if (outcome == LearnOutcome::Failed) {
        reportFailure(path, error);
        return;
    }
    // A successful write forgets the earlier failure, so the next one is shown again.
    m_failingFiles.remove(path);
    if (outcome == LearnOutcome::Restored)
        m_prompts.ask(PromptKind::Warning, DictionaryRestoredMessage(path), PromptButton::Ok);
}

bool Dictionaries::reportFailure(const QString& path, const QString& error) {
    if (!m_failingFiles.contains(path)) {
        m_failingFiles.insert(path);
        // The read-only reason replaces the given error, which is why writeToStatic may pass an
        // empty one.
        const QString reason = isReadOnly(path) ? DictionaryReadOnlyReason() : error;
        m_prompts.ask(PromptKind::Error, DictionaryWriteFailedMessage(path, reason),
                      PromptButton::Ok);
    }
    return false;
}

} // namespace tessaro
