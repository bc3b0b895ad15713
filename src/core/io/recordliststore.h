#pragma once

#include "core/io/recordfile.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

namespace tessaro {

// A list of records kept in a file of fixed-size records without header, held in memory in file
// order, so an entry's index is its record number in the file. Rec offers
// `static constexpr int kSize`, `QByteArray encode() const` and `static Rec
// decode(QByteArrayView)`. Every file operation opens the file, does its work and closes it again;
// a failure leaves the list as it was and the system's error text in errorString().
template <typename Rec> class RecordListStore {
public:
    explicit RecordListStore(QString path)
        : m_path(std::move(path)) {}

    // Replaces the list by every whole record of the file; a trailing partial record is ignored.
    bool read() {
        RecordFile file(m_path, Rec::kSize);
        const auto records = file.readAll();
        if (!records)
            return fail(file);
        m_entries = decodeAll<Rec>(*records);
        return true;
    }

    // Reads the file, or creates it empty (and empties the list) when it is missing.
    bool readOrCreate() {
        RecordFile file(m_path, Rec::kSize);
        if (file.exists())
            return read();
        if (!file.create())
            return fail(file);
        m_entries.clear();
        return true;
    }

    // Rewrites the whole file with the list in order, atomically: a crash or a failure leaves the
    // old file.
    bool write() {
        RecordFile file(m_path, Rec::kSize);
        return file.rewrite(encodeAll(m_entries)) || fail(file);
    }

    // Writes the record over record index of the file, or after its last record when index is the
    // file's record count; a missing file is not made again. The list follows the file: it takes
    // the record in memory while it held as many records as the file, else it is read again, so
    // indexes keep naming records of a file changed elsewhere.
    bool writeAt(int index, const Rec& record) {
        RecordFile file(m_path, Rec::kSize);
        const int recordsBefore = file.count();
        if (!file.writeAt(index, record.encode()))
            return fail(file);
        if (recordsBefore != m_entries.size())
            return read();
        if (index == m_entries.size())
            m_entries.append(record);
        else
            m_entries[index] = record;
        return true;
    }

    // Writes the record after the last record of the file; it is then the list's last entry.
    bool append(const Rec& record) {
        return writeAt(RecordFile(m_path, Rec::kSize).count(), record);
    }

    const QList<Rec>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    // Removes the entries at the given indexes (in any order, repeats allowed) from the list; the
    // file keeps them until write().
    void removeAt(QList<int> indexes) {
        std::sort(indexes.begin(), indexes.end(), std::greater<>());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (int index : std::as_const(indexes))
            m_entries.removeAt(index);
    }

    const QString& path() const { return m_path; }
    const QString& errorString() const { return m_error; }

protected:
    // The list for the edits a kind of list allows; write() puts them into the file.
    QList<Rec>& editableEntries() { return m_entries; }

private:
    bool fail(const RecordFile& file) {
        m_error = file.errorString();
        return false;
    }

    QString m_path;
    QList<Rec> m_entries;
    QString m_error;
};

} // namespace tessaro
