#include "dictionaryfiles.h"

#include "core/io/recordfile.h"
#include "support/testfiles.h"

namespace tessaro::test {

void writeWordFile(const QString& path, const QStringList& titles, const QString& source) {
    QByteArray bytes;
    for (const QString& title : titles) {
        DicTitleFileRec rec;
        rec.title = title;
        rec.version = QStringLiteral("3.9");
        rec.source = source;
        bytes += rec.encode();
    }
    writeBytes(path, bytes);
}

void writeContextFile(const QString& path, const QStringList& titles) {
    QByteArray bytes;
    for (const QString& title : titles)
        bytes += ContextDicRec::of(title).encode();
    writeBytes(path, bytes);
}

namespace {

// Every record of the file, each described by describe.
template <typename Rec, typename Describe>
QStringList describeRecords(const QString& path, Describe describe) {
    const QList<QByteArray> records = RecordFile(path, Rec::kSize).readAll().value();
    QStringList described;
    for (const QByteArray& bytes : records)
        described.append(describe(Rec::decode(bytes)));
    return described;
}

} // namespace

QStringList storedTitles(const QString& path) {
    return describeRecords<DicTitleFileRec>(
        path, [](const DicTitleFileRec& rec) { return rec.source + u':' + rec.title; });
}

QStringList storedContext(const QString& path) {
    return describeRecords<ContextDicRec>(
        path, [](const ContextDicRec& rec) { return rec.CTTitle + u'|' + rec.CTTitleLow; });
}

void writeSample(const DictionaryFolders& f) {
    writeWordFile(f.loadedDic(), {"Old harbour wall"});
    writeContextFile(f.contextDic(), {"Old harbour wall"});
    writeWordFile(f.activeDic(), {"Blue boat"});
    writeContextFile(f.activeContextDic(), {"Blue boat"});
}

// The four files exist, empty, before Dictionaries gets their paths, so a test writes only those
// it needs. dictionaries is the last member and so destroyed first, while prompts and the folders
// are still there.
DictionaryFolders::DictionaryFolders() {
    for (const QString& path : {loadedDic(), contextDic(), activeDic(), activeContextDic()})
        writeBytes(path, {});
    dictionaries = std::make_unique<Dictionaries>(loadedDic(), contextDic(),
                                                  QStringLiteral("4.0.0.0"), prompts);
}

void DictionaryFolders::startAndOpenSession() {
    dictionaries->LoadStaticDictionaries();
    dictionaries->OpenSession(activeDic(), activeContextDic(), mergeRecord());
    dictionaries->setMainWindowShown(true);
}

QStringList DictionaryFolders::completions(const QString& word, int maximum) const {
    QStringList lines;
    for (const Completion& line : dictionaries->Vulmemo(word, maximum).lines)
        lines.append(line.text);
    return lines;
}

} // namespace tessaro::test
