#include "core/subjects/subjectstore.h"

#include "core/io/fieldtext.h"
#include "core/io/recordfile.h"

#include <algorithm>
#include <numeric>

namespace tessaro {

SubjectStore::SubjectStore(QString path)
    : m_path(std::move(path)) {}

bool SubjectStore::InitFSubjects() {
    RecordFile file(m_path, SubjectsRec::kSize);
    if (!file.exists()) {
        if (!file.create()) {
            m_error = file.errorString();
            return false;
        }
        m_table.clear();
    } else if (!ReadSubjIntoTable()) {
        return false;
    }
    SortPointerSubj();
    return true;
}

bool SubjectStore::ReadSubjIntoTable() {
    RecordFile file(m_path, SubjectsRec::kSize);
    const auto records = file.readAll();
    if (!records) {
        m_error = file.errorString();
        return false;
    }
    m_table = decodeAll<SubjectsRec>(*records);
    return true;
}

void SubjectStore::SortPointerSubj() {
    QList<QByteArray> keys;
    keys.reserve(m_table.size());
    for (const SubjectsRec& rec : std::as_const(m_table))
        keys.append(fieldtext::encode(rec.SJSubjectLow, SubjectsRec::kTextCapacity));
    m_order.resize(m_table.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&keys](qint32 a, qint32 b) { return keys[a] < keys[b]; });
}

int SubjectStore::IndexOfSubj(const QString& text) const {
    const QString low = SubjectsRec::active(text).SJSubjectLow;
    for (int position = 0; position < m_order.size(); ++position) {
        const SubjectsRec& rec = m_table[m_order[position]];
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
    RecordFile file(m_path, SubjectsRec::kSize);
    const qint32 number = recordNumber < 0 ? qint32(file.count()) : recordNumber;
    if (!file.writeAt(number, rec.encode())) {
        m_error = file.errorString();
        return kNoSubject;
    }
    // A file changed behind the store's back is read again, so numbers keep naming records.
    if (recordNumber >= 0 || number != count())
        return InitFSubjects() ? number : kNoSubject;
    m_table.append(rec);
    SortPointerSubj();
    return number;
}

StoredSubject SubjectStore::ResolveStoredSubject(qint32 stored) {
    if (stored < 0)
        return {stored, {}, false};
    if (stored >= count())
        return {kNoSubject, {}, true};
    const SubjectsRec rec = m_table[stored];
    if (!rec.SJDel)
        return {stored, rec.SJSubject, false};
    const qint32 active = activeNumberOf(rec.SJSubject);
    if (active >= 0)
        return {active, m_table[active].SJSubject, false};
    // Reactivation failing keeps the row on its own record; the next resume tries again.
    AddOrActivateSubject(rec.SJSubject, stored);
    return {stored, rec.SJSubject, false};
}

} // namespace tessaro
