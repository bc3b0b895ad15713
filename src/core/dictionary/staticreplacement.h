#pragma once

#include "core/dictionary/dicrecords.h"
#include "core/io/jointreplace.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

// New static word and context dictionaries, written beside the old files while a build or the
// merge at the end of a session runs, and put in place together by commit(), only when both are
// complete: until then the old files stay as they were, and a kill at any moment leaves either
// the old pair or the new one (with whatever further file was staged with them).
class StaticReplacement {
public:
    StaticReplacement(QString loadedDic, QString contextDic);

    // Completes or clears away a replacement a kill cut short, also of the further files named;
    // the static files are to be read only after it.
    bool finishInterrupted(const QStringList& further = {});

    // Begins both new files; with keepWords the whole records of the current word file come
    // first, and a damaged end of that file (part of a record) is left out: droppedBytes().
    bool begin(bool keepWords);
    // Stages a further file to be put in place with the two; nullptr when it cannot be written.
    StagedFile* alsoStage(const QString& path);

    void addWord(const DicTitleFileRec& record);
    void addContext(const ContextDicRec& record);
    // Adds the record unless one with the same folded lower-case form is there already: false.
    bool addContextOnce(const ContextDicRec& record);

    bool commit();
    // A write failed: nothing more is written and commit() fails.
    bool failed() const { return !m_failedPath.isEmpty(); }

    // The records of the new context file, in file order.
    const QList<ContextDicRec>& context() const { return m_context; }
    qint64 droppedBytes() const { return m_dropped; }
    const QString& failedPath() const { return m_failedPath; }
    const QString& errorString() const { return m_error; }

    // See JointReplace::onStep.
    void onStep(std::function<void()> step) { m_replace.onStep(std::move(step)); }

private:
    bool copyWholeRecords();
    void write(StagedFile* file, const QString& path, const QByteArray& bytes);
    bool fail(const QString& path, const QString& error);
    bool failFromReplace();

    QString m_loadedDic;
    QString m_contextDic;
    JointReplace m_replace;
    StagedFile* m_words = nullptr;
    StagedFile* m_contexts = nullptr;
    QList<ContextDicRec> m_context;
    QSet<QString> m_lows;
    qint64 m_dropped = 0;
    QString m_failedPath;
    QString m_error;
};

} // namespace tessaro
