#include "core/subjects/subjectstore.h"

#include "core/io/fieldtext.h"
#include "core/subjects/subjecttext.h"

#include <algorithm>
#include <numeric>

namespace tessaro {

SubjectStore::SubjectStore(QString path)
    : m_records(std::move(path)) {}

bool SubjectStore::InitFSubjects() {
    if (!readSound(true))
        return false;
    SortPointerSubj();
    return true;
}

bool SubjectStore::ReadSubjIntoTable() {
    return readSound(false);
}

// A subject level becomes a folder: a damaged one must never reach a path.
bool SubjectStore::readSound(bool create) {
    RecordListStore<SubjectsRec> before = m_records;
    if (!(create ? m_records.readOrCreate() : m_records.read()))
        return false;
    const QList<SubjectsRec>& read = table();
    if (std::all_of(read.cbegin(), read.cend(),
                    [](const SubjectsRec& rec) { return SubjectIsSound(rec.SJSubject); }))
        return true;
    m_records = std::move(before);
    return false;
}

void SubjectStore::SortPointerSubj() {
    QList<QByteArray> keys;
    keys.reserve(count());
    for (const SubjectsRec& rec : table())
        keys.append(fieldtext::encode(rec.SJSubjectLow, SubjectsRec::kTextCapacity));
    m_order.resize(count());
    std::iota(m_order.begin(), m_order.end(), 0);
    // Equal keys keep the order of their record numbers, so among several active records of one
    // text the lowest number is found first.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&keys](qint32 a, qint32 b) { return keys[a] < keys[b]; });
}

int SubjectStore::IndexOfSubj(const QString& text) const {
    // The text sought is cut and lower-cased like a stored one, so an overlong text can still
    // match. The result is a position in m_order, not a subject number; activeNumberOf translates
    // it.
    const QString low = SubjectsRec::active(text).SJSubjectLow;
    for (int position = 0; position < m_order.size(); ++position) {
        const SubjectsRec& rec = subject(m_order[position]);
        if (!rec.SJDel && rec.SJSubjectLow == low)
            return position;
    }
    return -1;
}

qint32 SubjectStore::activeNumberOf(const QString& text) const {
    const int position = IndexOfSubj(text);
    return position < 0 ? kNoSubject : m_order[position];
}

qint32 SubjectStore::AddOrActivateSubject(const QString& text, qint32 recordNumber) {
    const SubjectsRec rec = SubjectsRec::active(text);
    if (!SubjectIsSound(rec.SJSubject))
        return kNoSubject;
    if (recordNumber < 0) {
        // The record goes after the last one of the file, which may have grown elsewhere.
        if (!m_records.append(rec))
            return kNoSubject;
        SortPointerSubj();
        return count() - 1;
    }
    // Writing in place reloads the whole store, with whatever else changed in the file.
    if (!m_records.writeAt(recordNumber, rec))
        return kNoSubject;
    return InitFSubjects() ? recordNumber : kNoSubject;
}

bool SubjectStore::EditSubject(qint32 number, const QString& text) {
    if (number < 0 || number >= count())
        return false;
    SubjectsRec rec = SubjectsRec::active(text);
    if (!SubjectIsSound(rec.SJSubject))
        return false;
    rec.SJDel = subject(number).SJDel;
    return rewrite(number, rec);
}

bool SubjectStore::DelSubject(qint32 number) {
    if (number < 0 || number >= count())
        return false;
    SubjectsRec rec = subject(number);
    rec.SJDel = true;
    return rewrite(number, rec);
}

bool SubjectStore::rewrite(qint32 number, const SubjectsRec& rec) {
    if (!m_records.writeAt(number, rec))
        return false;
    SortPointerSubj();
    return true;
}

StoredSubject SubjectStore::ResolveStoredSubject(qint32 stored) {
    if (stored < 0)
        return {stored, {}, false};
    if (stored >= count())
        return {kNoSubject, {}, true};
    // This must be a copy: reactivating the subject below reloads the table, and its text is still
    // needed afterwards.
    const SubjectsRec rec = subject(stored);
    if (!rec.SJDel)
        return {stored, rec.SJSubject, false};
    // Another active record of the same text takes precedence over reviving this one. If 5 is a
    // deleted "Rome" and 9 an active "rome", a stored 5 becomes 9 with the spelling "rome".
    const qint32 active = activeNumberOf(rec.SJSubject);
    if (active >= 0)
        return {active, subject(active).SJSubject, false};
    // Reactivation failing keeps the row on its own record; the next resume tries again.
    AddOrActivateSubject(rec.SJSubject, stored);
    return {stored, rec.SJSubject, false};
}

} // namespace tessaro
