#include "core/startup/sessiontitlefile.h"

#include "core/io/recordfile.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"
#include "core/startup/picturescan.h"
#include "core/startup/titlefilemessages.h"
#include "core/subjects/subjectstore.h"
#include "core/text/textcase.h"
#include "core/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace tessaro {
namespace {

// A title file holds a record per picture the session knew. Pictures removed from the folder
// since leave theirs behind, so the file may hold more records than the folder has entries, but
// not by more than this: a larger file is damaged, and reading it would take minutes and memory
// for nothing.
constexpr qint64 kSpareStoredRows = 10000;

QString versionText() {
    return QString::fromLatin1(kVersionText).left(SGTitleRec::kVersionCapacity);
}

// The error code a stored text stands for; anything but a digit counts as no error.
int errorCodeOf(const QString& stored) {
    return !stored.isEmpty() && stored.front().isDigit() ? stored.front().digitValue() : 0;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                       QFile::encodeName(b).toStdString(), error);
}

} // namespace

SGTitleRec TitleRecordOf(const PictureRow& row, RowWrite how) {
    SGTitleRec rec;
    rec.STSelect = selectionMarkText(row.selection);
    rec.STOld = row.currentName;
    rec.STNew = row.freeText;
    rec.STError = QString::number(row.errorCode).left(1);
    rec.STSubjIndex = row.subjectNumber;
    rec.STStage2 = how != RowWrite::Plain;
    rec.STEditAll = how == RowWrite::EditingAll;
    rec.STVersion = versionText();
    rec.STPrefix = row.prefix;
    rec.STSuffix = row.suffix;
    rec.STMarkDelete = row.markedForDeletion;
    return rec;
}

SessionTitleFile::SessionTitleFile(const QString& folder, PictureList& list, SubjectStore& subjects,
                                   UserPrompts& prompts)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(kFileName))
    , m_olderPath(QDir(folder).filePath(kOlderFileName))
    , m_list(list)
    , m_subjects(subjects)
    , m_prompts(prompts)
    , m_records(m_path, SGTitleRec::kSize) {}

bool SessionTitleFile::CreateFSGTitle() {
    RecordFile file(m_path, SGTitleRec::kSize);
    if (!file.create()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

bool SessionTitleFile::olderFileWaiting() const {
    return RecordFile(m_path, SGTitleRec::kSize).count() == 0 && QFile::exists(m_olderPath);
}

bool SessionTitleFile::ConvertOldSGTitle() {
    RecordFile older(m_olderPath, OldSGTitleRec::kSize);
    RecordFile current(m_path, SGTitleRec::kSize);
    auto records = current.readAll();
    const auto oldRecords = older.readAll();
    if (records && oldRecords) {
        for (const QByteArray& bytes : *oldRecords)
            records->append(OldSGTitleRec::decode(bytes).converted(versionText()).encode());
    }
    if (!records || !oldRecords || !current.rewrite(*records)) {
        m_error = !oldRecords ? older.errorString() : current.errorString();
        m_prompts.ask(PromptKind::Information, ConversionFailedMessage(), PromptButton::Ok);
        return false;
    }
    m_list.setResumed(true);
    QFile::remove(m_olderPath);
    return true;
}

bool SessionTitleFile::FillSGTitle(bool checkMissing) {
    PictureScan scan = ListPictureFiles(m_folder, m_prompts);
    // The stored rows are read before the list is emptied: a file that cannot be read leaves
    // the list as it was.
    if (m_list.resumed() && !readStoredTitles(scan.entries + kSpareStoredRows))
        return false;
    m_list.clearRows();
    m_list.setErrorRows(false);
    m_list.setLostSubjects(false);
    m_list.setEdit(-1, EditMode::None);
    m_list.setUndecodableCount(scan.undecodable);

    QStringList& names = scan.names;
    SortPictureNames(names);
    if (!m_stored.isEmpty())
        m_scannedNames = QSet<QString>(names.cbegin(), names.cend());
    m_list.reserve(int(names.size()));
    for (const QString& name : std::as_const(names))
        FillSGTitleRow(name);
    m_list.setMissingCount(checkMissing ? CheckInPrevNotInCurrent() : 0);

    const bool written = WriteFSGTitle();
    dropStoredTitles();
    if (!written)
        return false;
    if (m_list.lostSubjects())
        m_prompts.ask(PromptKind::Error, LostSubjectsMessage(), PromptButton::Ok);
    return true;
}

// Read a record at a time: a damaged file of gigabytes is refused before it is read, and the
// table holds only the decoded rows.
bool SessionTitleFile::readStoredTitles(qint64 maxRecords) {
    RecordFile file(m_path, SGTitleRec::kSize);
    const bool read = file.readEach(
        [this](QByteArrayView bytes) {
            TmpPicTitleRec stored{{}, false, SGTitleRec::decode(bytes)};
            stored.TPicTitle = lowerCase(stored.record.STOld);
            const int index = int(m_stored.size());
            if (!m_storedByName.contains(stored.record.STOld))
                m_storedByName.insert(stored.record.STOld, index);
            m_storedByTitle[stored.TPicTitle].append(index);
            m_stored.append(std::move(stored));
        },
        maxRecords);
    if (!read) {
        m_error = file.errorString();
        dropStoredTitles();
    }
    return read;
}

void SessionTitleFile::dropStoredTitles() {
    m_stored.clear();
    m_storedByName.clear();
    m_storedByTitle.clear();
    m_scannedNames.clear();
}

void SessionTitleFile::FillSGTitleRow(const QString& name) {
    const int row = m_list.count();
    PictureRow fresh;
    fresh.currentName = name;
    m_list.append(std::move(fresh));
    if (TmpPicTitleRec* stored = storedTitleOf(name)) {
        stored->TPicStillPresent = true;
        takeStoredRow(*stored, name, row);
    }
    m_prompts.yieldToUi();
}

// The stored row of a picture: the first record of exactly its name, or else the first record
// whose name differs only in letter case, is not yet taken and is not the name of another
// picture in the folder (on a case-sensitive file system both spellings can exist at once).
SessionTitleFile::TmpPicTitleRec* SessionTitleFile::storedTitleOf(const QString& name) {
    if (m_stored.isEmpty())
        return nullptr;
    const int exact = m_storedByName.value(name, -1);
    if (exact >= 0)
        return &m_stored[exact];
    for (int index : m_storedByTitle.value(lowerCase(name))) {
        TmpPicTitleRec& stored = m_stored[index];
        if (!stored.TPicStillPresent && !m_scannedNames.contains(stored.record.STOld))
            return &stored;
    }
    return nullptr;
}

// The stored spelling of a name renamed in letter case only is kept while it still opens the
// same file (a case-insensitive file system); otherwise the list must show the name on disk.
QString SessionTitleFile::storedSpelling(const QString& stored, const QString& name) const {
    if (stored == name)
        return name;
    const QDir folder(m_folder);
    return sameFile(folder.filePath(stored), folder.filePath(name)) ? stored : name;
}

void SessionTitleFile::takeStoredRow(const TmpPicTitleRec& stored, const QString& name, int row) {
    const SGTitleRec& rec = stored.record;
    PictureRow& target = m_list.row(row);
    target.selection = selectionMarkFromText(rec.STSelect);
    if (target.selection == SelectionMark::Failed)
        m_list.setErrorRows(true);
    target.currentName = storedSpelling(rec.STOld, name);
    target.freeText = rec.STMarkDelete ? markedForDeletionText() : rec.STNew;
    target.prefix = rec.STPrefix;
    target.suffix = rec.STSuffix;
    target.errorCode = errorCodeOf(rec.STError);
    target.markedForDeletion = rec.STMarkDelete;
    const StoredSubject subject = m_subjects.ResolveStoredSubject(rec.STSubjIndex);
    target.subjectNumber = subject.number;
    target.subject = subject.text;
    if (subject.lost)
        m_list.setLostSubjects(true);
    if (rec.STStage2)
        m_list.setEdit(row, rec.STEditAll ? EditMode::All : EditMode::Single);
}

int SessionTitleFile::CheckInPrevNotInCurrent() const {
    return int(std::count_if(m_stored.cbegin(), m_stored.cend(),
                             [](const TmpPicTitleRec& s) { return !s.TPicStillPresent; }));
}

SGTitleRec SessionTitleFile::WriteFSGTitleRec(int row, RowWrite how) const {
    return TitleRecordOf(m_list.row(row), how);
}

bool SessionTitleFile::WriteFSGTitle() {
    // A list that did not change since it was stored costs a read, not a write of the file.
    RecordFile file(m_path, SGTitleRec::kSize);
    const bool written = file.rewriteUnlessHeld(m_list.count(), [this](int row) {
        return WriteFSGTitleRec(row,
                                row == m_list.editRow() ? RowWrite::EditingOne : RowWrite::Plain)
            .encode();
    });
    if (!written) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

bool SessionTitleFile::UpdateFSGTitleRec(int row, RowWrite how) {
    return UpdateFSGTitleRecs({row}, how);
}

bool SessionTitleFile::UpdateFSGTitleRecs(const QList<int>& rows, RowWrite how) {
    for (qsizetype first = 0; first < rows.size();) {
        Q_ASSERT(rows[first] >= 0 && rows[first] < m_list.count());
        QByteArray run = WriteFSGTitleRec(rows[first], how).encode();
        qsizetype last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            run += WriteFSGTitleRec(rows[++last], how).encode();
        if (!m_records.writeRun(rows[first], run))
            return reportFailedWrite();
        first = last + 1;
    }
    return true;
}

bool SessionTitleFile::reportFailedWrite() {
    m_error = m_records.errorString();
    if (!QFileInfo::exists(m_path) && restoreFromList()) {
        m_prompts.ask(PromptKind::Warning, TitleFileRestoredMessage(m_path), PromptButton::Ok);
        return true;
    }
    m_prompts.ask(PromptKind::Error, UpdateErrorMessage(m_path), PromptButton::Ok);
    return false;
}

// A title file removed while the session is open is written again from the list, which holds
// every row; row writes that kept the old file open go on in the new one.
bool SessionTitleFile::restoreFromList() {
    if (!WriteFSGTitle())
        return false;
    if (m_keeping)
        m_records.keepOpen();
    return true;
}

void SessionTitleFile::keepOpen() {
    m_keeping = true;
    m_records.keepOpen();
}

void SessionTitleFile::release() {
    m_keeping = false;
    m_records.release();
}

} // namespace tessaro
