#include "core/dictionary/staticreplacement.h"

#include "core/io/recordfile.h"

#include <QFileInfo>

namespace tessaro {
namespace {

// The note of a replacement under way lives beside the word dictionary.
QString noteBeside(const QString& loadedDic) {
    return QFileInfo(loadedDic).absolutePath() + QStringLiteral("/DicReplacing.dat");
}

} // namespace

StaticReplacement::StaticReplacement(QString loadedDic, QString contextDic)
    : m_loadedDic(std::move(loadedDic))
    , m_contextDic(std::move(contextDic))
    , m_replace(noteBeside(m_loadedDic)) {}

bool StaticReplacement::finishInterrupted(const QStringList& further) {
    return m_replace.finish(QStringList{m_loadedDic, m_contextDic} + further) || failFromReplace();
}

bool StaticReplacement::begin(bool keepWords) {
    m_words = m_replace.stage(m_loadedDic);
    m_contexts = m_words ? m_replace.stage(m_contextDic) : nullptr;
    if (!m_contexts)
        return failFromReplace();
    return !keepWords || copyWholeRecords();
}

StagedFile* StaticReplacement::alsoStage(const QString& path) {
    StagedFile* file = m_replace.stage(path);
    if (!file)
        failFromReplace();
    return file;
}

void StaticReplacement::addWord(const DicTitleFileRec& record) {
    write(m_words, m_loadedDic, record.encode());
}

void StaticReplacement::addContext(const ContextDicRec& record) {
    write(m_contexts, m_contextDic, record.encode());
    m_context.append(record);
    m_lows.insert(record.CTTitleLow);
}

bool StaticReplacement::addContextOnce(const ContextDicRec& record) {
    if (m_lows.contains(record.CTTitleLow))
        return false;
    addContext(record);
    return true;
}

bool StaticReplacement::commit() {
    return !failed() && (m_replace.commit() || failFromReplace());
}

// Record by record, so a large file is never held whole.
bool StaticReplacement::copyWholeRecords() {
    RecordFile file(m_loadedDic, DicTitleFileRec::kSize);
    if (!file.exists())
        return true;
    const qint64 size = QFileInfo(m_loadedDic).size();
    if (!file.readEach(
            [this](QByteArrayView record) { write(m_words, m_loadedDic, record.toByteArray()); }))
        return fail(m_loadedDic, file.errorString());
    m_dropped = size % DicTitleFileRec::kSize;
    return !failed();
}

void StaticReplacement::write(StagedFile* file, const QString& path, const QByteArray& bytes) {
    if (!failed() && !file->write(bytes))
        fail(path, file->errorString());
}

bool StaticReplacement::fail(const QString& path, const QString& error) {
    m_failedPath = path;
    m_error = error;
    return false;
}

bool StaticReplacement::failFromReplace() {
    return fail(m_replace.failedPath(), m_replace.errorString());
}

} // namespace tessaro
