#include "core/dictionary/dictionaries.h"

#include "core/dictionary/dictionarymessages.h"
#include "core/io/stagedfile.h"
#include "core/shell/userprompts.h"

#include <QFileInfo>

namespace tessaro {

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
    ConvertDic(DicNumber::Static);
    load(m_staticContext);
    MakeDic(DicNumber::Static);
}

void Dictionaries::OpenSession(const QString& activeDic, const QString& activeContextDic) {
    m_activeFile = std::make_unique<LearnedFile<DicTitleFileRec>>(activeDic);
    m_activeContext = std::make_unique<ContextDictionary>(activeContextDic);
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
    if (!first || PicTitleRecOld::decode(*first).PicTitle.startsWith(u':'))
        return;
    const auto records = oldFile.readAll();
    if (!records)
        return;
    QList<QByteArray> converted;
    for (const QByteArray& bytes : *records) {
        const PicTitleRecOld old = PicTitleRecOld::decode(bytes);
        if (old.PicTitle.startsWith(u':'))
            return;
        converted.append(old.converted(m_version).encode());
    }
    const bool written =
        !isReadOnly(path) && RecordFile(path, DicTitleFileRec::kSize).rewrite(converted);
    m_prompts.ask(written ? PromptKind::Information : PromptKind::Error,
                  ConvertedMessage(path, written), PromptButton::Ok);
}

void Dictionaries::MakeDic(DicNumber dictionary) {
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
    wordsOf(dictionary).VulHulpDicTabel();
    emit countsChanged();
}

bool Dictionaries::InitStaticDic() {
    if (m_mode == DicMode::Replace) {
        RecordFile file(m_loadedDic, DicTitleFileRec::kSize);
        if (isReadOnly(m_loadedDic) || !file.rewrite({}))
            return reportFailure(m_loadedDic, file.errorString());
    } else if (m_mode == DicMode::Add &&
               RecordFile(m_loadedDic, DicTitleFileRec::kSize).count() > 0) {
        return true;
    }
    m_static.clear();
    m_lastExamined.clear();
    return true;
}

bool Dictionaries::StartStaticBuild(DicMode mode) {
    m_mode = mode;
    if (mode == DicMode::Replace && !m_staticContext.empty())
        return reportFailure(m_staticContext.path(), m_staticContext.errorString());
    if (!InitStaticDic())
        return false;
    m_staticBuild = std::make_unique<RecordFile>(m_loadedDic, DicTitleFileRec::kSize);
    // Without a kept file every record takes the usual way, which reports a failure once.
    if (!m_staticBuild->create() || !m_staticBuild->keepOpen())
        m_staticBuild->release();
    m_staticContext.keepOpen();
    return true;
}

void Dictionaries::FinishStaticBuild() {
    m_staticBuild.reset();
    m_staticContext.release();
    m_static.VulHulpDicTabel();
    emit countsChanged();
}

void Dictionaries::ExamineTitle(const QString& title, DicNumber dictionary, const QString& source) {
    QString kept = title;
    if (dictionary == DicNumber::Static && m_mode != DicMode::Read) {
        kept = BuildingTitle(title, source);
        if (kept.isEmpty() || isOneCharacter(kept) || kept == m_lastExamined)
            return;
        m_lastExamined = kept;
        report(m_staticContext.WriteContextDic(kept), m_staticContext.path(),
               m_staticContext.errorString());
    } else if (isOneCharacter(title)) {
        return;
    }
    if (m_mode != DicMode::Read)
        WriteToDisk(kept, source, dictionary);
    WordDictionary& words = wordsOf(dictionary);
    const int countBefore = words.count();
    ForEachTitleEntry(kept, source, m_windowShown,
                      [&words](QStringView text) { words.AddToDictionary(text); });
    if (m_mode != DicMode::Read && !m_staticBuild && words.count() != countBefore)
        emit countsChanged();
}

void Dictionaries::LearnConfirmedText(const QString& freeText) {
    m_mode = DicMode::Add;
    ExamineTitle(freeText, DicNumber::Active, DicSource::FreeText);
    m_active.VulHulpDicTabel();
}

LearnOutcome Dictionaries::LearnRetitledText(const QString& freeText) {
    const LearnOutcome outcome = m_activeContext->WriteContextDic(freeText);
    report(outcome, m_activeContext->path(), m_activeContext->errorString());
    return outcome;
}

bool Dictionaries::ClearActiveClick() {
    if (m_prompts.ask(PromptKind::Confirmation, ClearActiveQuestion(),
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return false;
    const bool emptied = emptyActive();
    emit countsChanged();
    return emptied;
}

bool Dictionaries::SaveActDicContents(ActiveDicAction action, const QStringList& freeTexts) {
    if (action != ActiveDicAction::Erase) {
        QList<ContextDicRec> merged = m_activeContext->entries();
        for (const QString& freeText : freeTexts) {
            if (!freeText.isEmpty())
                merged.append(ContextDicRec::of(freeText));
        }
        if (action == ActiveDicAction::AddToStatic)
            merged.append(m_staticContext.entries());
        if (!mergeIntoStatic(merged, action == ActiveDicAction::AddToStatic))
            return false;
        m_static.setCount(action == ActiveDicAction::AddToStatic
                              ? m_static.count() + m_active.count()
                              : m_active.count());
    }
    m_active.setCount(0);
    emit countsChanged();
    return true;
}

CompletionList Dictionaries::Vulmemo(QStringView word, int maximum) const {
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
    if (!file.exists())
        return true;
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
    const bool tooLarge = store.errorString().isEmpty();
    m_prompts.ask(PromptKind::Error,
                  tooLarge ? DictionaryTooLargeMessage(store.path())
                           : DictionaryReadFailedMessage(store.path(), store.errorString()),
                  PromptButton::Ok);
}

void Dictionaries::WriteToDisk(const QString& title, const QString& source, DicNumber dictionary) {
    DicTitleFileRec record;
    record.title = title;
    record.version = m_version;
    record.source = source;
    if (dictionary == DicNumber::Active)
        report(m_activeFile->learn(record), m_activeFile->path(), m_activeFile->errorString());
    else if (!m_staticBuild || !m_staticBuild->append(record.encode()))
        writeToStatic({record});
}

bool Dictionaries::writeToStatic(const QList<DicTitleFileRec>& records) {
    RecordFile file(m_loadedDic, DicTitleFileRec::kSize);
    if (isReadOnly(m_loadedDic))
        return reportFailure(m_loadedDic, QString());
    if (!appendAll(file, records))
        return reportFailure(m_loadedDic, file.errorString());
    m_failingFiles.remove(m_loadedDic);
    return true;
}

bool Dictionaries::mergeIntoStatic(const QList<ContextDicRec>& context, bool append) {
    StagedFile words(m_loadedDic);
    StagedFile contexts(m_staticContext.path());
    QString failed = m_loadedDic;
    bool written =
        words.open() && (!append || !QFileInfo::exists(m_loadedDic) || words.copyFrom(m_loadedDic));
    for (qsizetype i = 0; written && i < m_activeFile->entries().size(); ++i)
        written = words.write(m_activeFile->entries()[i].encode());
    if (written) {
        failed = m_staticContext.path();
        written = contexts.open();
        for (qsizetype i = 0; written && i < context.size(); ++i)
            written = contexts.write(context[i].encode());
    }
    written = written && contexts.commit() && words.commit();
    if (!written) {
        // Shown every time: the session is not ended.
        m_failingFiles.remove(failed);
        return reportFailure(failed, (failed == m_loadedDic ? words : contexts).errorString(),
                             true);
    }
    m_staticContext.adopt(context);
    m_failingFiles.remove(m_loadedDic);
    m_failingFiles.remove(m_staticContext.path());
    return true;
}

bool Dictionaries::appendAll(RecordFile& file, const QList<DicTitleFileRec>& records) {
    if (!file.create() || !file.keepOpen())
        return false;
    const int first = file.count();
    for (int i = 0; i < records.size(); ++i) {
        if (!file.writeAt(first + i, records[i].encode()))
            return false;
    }
    file.release();
    return true;
}

bool Dictionaries::emptyActive() {
    m_active.clear();
    m_active.VulHulpDicTabel();
    const bool words = m_activeFile->replaceAll({});
    if (!words)
        reportFailure(m_activeFile->path(), m_activeFile->errorString());
    const bool context = m_activeContext->empty();
    if (!context)
        reportFailure(m_activeContext->path(), m_activeContext->errorString());
    return words && context;
}

void Dictionaries::report(LearnOutcome outcome, const QString& path, const QString& error) {
    if (outcome == LearnOutcome::Known)
        return;
    if (outcome == LearnOutcome::Failed) {
        reportFailure(path, error);
        return;
    }
    m_failingFiles.remove(path);
    if (outcome == LearnOutcome::Restored)
        m_prompts.ask(PromptKind::Warning, DictionaryRestoredMessage(path), PromptButton::Ok);
}

bool Dictionaries::reportFailure(const QString& path, const QString& error, bool sessionKept) {
    if (!m_failingFiles.contains(path)) {
        m_failingFiles.insert(path);
        const QString reason = isReadOnly(path) ? DictionaryReadOnlyReason() : error;
        m_prompts.ask(PromptKind::Error,
                      sessionKept ? DictionaryMergeFailedMessage(path, reason)
                                  : DictionaryWriteFailedMessage(path, reason),
                      PromptButton::Ok);
    }
    return false;
}

} // namespace tessaro
