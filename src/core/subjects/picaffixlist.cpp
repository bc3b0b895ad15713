/*
 * Keeps a list of remembered texts in a record file and an order of record numbers over it for the
 * drop-down. InitF must run before the other operations, as it loads the table and builds the
 * order. Add relies on that order being alphabetical, while TruncF cuts by whichever order is
 * current. Operations that change the table rebuild the order before they signal, because the
 * drop-down texts are read through it.
 */
#include "core/subjects/picaffixlist.h"

#include "core/io/daycount.h"
#include "core/io/fieldtext.h"
#include "core/shell/language.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace tessaro {
namespace {

// The lower-case text as the file stores it: the order compares these bytes.
QByteArray storedKey(const PicPrefixRec& rec) {
    return fieldtext::encode(rec.PPPrefixLow, PicPrefixRec::kTextCapacity);
}

} // namespace

PicAffixList::PicAffixList(AffixKind kind, QString path, Clock clock, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_clock(std::move(clock))
    , m_records(std::move(path)) {}

double PicAffixList::now() const {
    return daycount::fromDateTime(m_clock());
}

bool PicAffixList::fail(const QString& error) {
    m_error = error;
    return false;
}

QString PicAffixList::addError() const {
    return m_kind == AffixKind::Prefix ? text(859, "Picture prefix could not be updated or added!")
                                       : text(860, "Picture Suffix could not be updated or added!");
}

QString PicAffixList::removeError() const {
    return m_kind == AffixKind::Prefix ? text(859, "Picture prefix could not be removed!")
                                       : text(860, "Picture Suffix could not be removed!");
}

bool PicAffixList::InitF(bool clear, int maximum) {
    // Anything at the path that is not a regular file is refused by the read, never replaced.
    RecordFile file(path(), PicPrefixRec::kSize);
    // The list in memory is emptied only after the file was rewritten, so a failed clear leaves
    // the old entries and their order in place.
    if (clear || !QFileInfo::exists(path())) {
        if (!file.rewrite({}))
            return fail(file.errorString());
        m_records.editableEntries().clear();
        m_order.clear();
        emit dropDownChanged(true);
        return true;
    }
    if (!ReadIntoTable())
        return false;
    if (table().size() > maximum) {
        // TruncF keeps the front of the current order, so the latest entries must come first here.
        // With 5 entries and a maximum of 3, the two least recently used are lost.
        SortPointer(AffixOrder::RecentFirst);
        if (!TruncF(maximum))
            return false;
    }
    // The alphabetical order is needed even after a cut, since Add stops its search at the first
    // greater key.
    SortPointer(AffixOrder::Alphabetical);
    emit dropDownChanged(false);
    return true;
}

bool PicAffixList::ReadIntoTable() {
    return m_records.read() || fail(m_records.errorString());
}

void PicAffixList::SortPointer(AffixOrder order) {
    m_order.resize(table().size());
    std::iota(m_order.begin(), m_order.end(), 0);
    if (order == AffixOrder::Alphabetical) {
        // The keys are encoded once per record and indexed by record number, so the many
        // comparisons of the sort need no encoding of their own.
        QList<QByteArray> keys;
        keys.reserve(table().size());
        for (const PicPrefixRec& rec : table())
            keys.append(storedKey(rec));
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&keys](int a, int b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
            return table()[a].PPLastUsed > table()[b].PPLastUsed;
        });
    }
}

bool PicAffixList::TruncF(int maximum) {
    QList<PicPrefixRec> kept;
    // The clamp makes a negative maximum keep nothing and one beyond the count keep everything;
    // first() requires a length within the list.
    for (int record : std::as_const(m_order).first(std::clamp(maximum, 0, int(m_order.size()))))
        kept.append(table()[record]);
    if (!rewrite(kept))
        return false;
    // The kept records now stand in the table in the order they were picked, so the old numbers no
    // longer apply. With an order of 4, 0, 2 and a maximum of 2, records 4 and 0 have become 0 and
    // 1.
    m_order.resize(kept.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    return true;
}

bool PicAffixList::rewrite(const QList<PicPrefixRec>& records) {
    // write() takes its records from the store's own list, so the new ones must be put in before
    // it runs. The copy brings the old table back when writing fails.
    const QList<PicPrefixRec> before = table();
    m_records.editableEntries() = records;
    if (m_records.write())
        return true;
    m_records.editableEntries() = before;
    return fail(m_records.errorString());
}

bool PicAffixList::touch(int record, const PicPrefixRec& rec) {
    RecordFile file(path(), PicPrefixRec::kSize);
    return file.writeAt(record, rec.encode()) || fail(file.errorString());
}

bool PicAffixList::UpdateF(int record, const QString& text) {
    return m_records.writeAt(record, PicPrefixRec::used(text, now())) ||
           fail(m_records.errorString());
}

// The walk goes through the alphabetical order up to the first greater entry. An entry of the
// same text only has its last use renewed in the file; one of another capitalisation takes the
// new text and ends the walk.
bool PicAffixList::Add(const QString& text) {
    if (text.isEmpty())
        return true;
    // The text is cut to the field's capacity before any comparison, so an overlong text still
    // matches the entry stored for it earlier.
    const PicPrefixRec wanted = PicPrefixRec::used(text, now());
    const QByteArray key = storedKey(wanted);
    bool found = false;
    for (int record : std::as_const(m_order)) {
        const PicPrefixRec& entry = table()[record];
        const QByteArray entryKey = storedKey(entry);
        // Stopping here is right only in alphabetical order. With keys "ann", "bob", "cid" and
        // "bob" wanted, the walk passes "ann", handles "bob" and stops at "cid".
        if (entryKey > key)
            break;
        if (entryKey != key)
            continue;
        found = true;
        if (entry.PPPrefix != wanted.PPPrefix) {
            // UpdateF can replace the table that entry refers into, so entry must not be used
            // after this call.
            if (!UpdateF(record, text))
                return false;
            emit dropDownChanged(false);
            return true;
        }
        if (!touch(record, wanted))
            return false;
    }
    if (found)
        return true;
    // The table size is the number just past the last record, which makes this write an append.
    if (!UpdateF(int(table().size()), text))
        return false;
    // The new record is not in m_order until this sort, and dropDownItems() would leave it out if
    // the signal came first.
    SortPointer(AffixOrder::Alphabetical);
    emit dropDownChanged(false);
    return true;
}

bool PicAffixList::DelEl(const QString& lowText) {
    // The text is encoded as given, without lower-casing: a caller passing "Rome" would match no
    // entry stored as "rome".
    const QByteArray key = fieldtext::encode(lowText, PicPrefixRec::kTextCapacity);
    QList<PicPrefixRec> kept;
    for (const PicPrefixRec& rec : table()) {
        if (storedKey(rec) != key)
            kept.append(rec);
    }
    if (!rewrite(kept))
        return false;
    SortPointer(AffixOrder::Alphabetical);
    emit dropDownChanged(true);
    return true;
}

QStringList PicAffixList::dropDownItems() const {
    QStringList items;
    items.reserve(m_order.size());
    for (int record : m_order)
        items.append(table()[record].PPPrefix);
    return items;
}

} // namespace tessaro
