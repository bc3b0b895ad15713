#pragma once

#include "core/io/readonly.h"
#include "core/io/recordfile.h"
#include "core/io/recordliststore.h"

#include <QFileInfo>

namespace tessaro {

// The most records a dictionary file may hold; a larger file is damaged and is not read.
inline constexpr int kMaxDictionaryRecords = 1000000;

// How learning one record went: appended to the file, written with the whole list into a file
// that had vanished, kept in memory only because the file cannot be written, or already known
// (nothing written).
enum class LearnOutcome { Appended, Restored, Failed, Known };

// A record-list store that grows one record at a time while the user works. Each record costs one
// append; when the file vanished it is written again whole from the list; while the file is
// read-only or failing the records stay in the list, and the next record that can be written
// brings the file up to date with all of them, so nothing learned is lost.
template <typename Rec> class LearnedFile : public RecordListStore<Rec> {
public:
    using RecordListStore<Rec>::RecordListStore;

    // Reads every record; a file of more than kMaxDictionaryRecords records is refused unread and
    // the list is emptied.
    bool load() {
        m_behind = false;
        if (RecordFile(this->path(), Rec::kSize).count() <= kMaxDictionaryRecords)
            return this->read();
        this->editableEntries().clear();
        return false;
    }

    LearnOutcome learn(const Rec& record) {
        const bool vanished = !QFileInfo(this->path()).isFile();
        const bool writable = !isReadOnly(this->path());
        if (!m_behind && !vanished && writable && this->append(record))
            return LearnOutcome::Appended;
        this->editableEntries().append(record);
        m_behind = !writable || !this->write();
        if (m_behind)
            return LearnOutcome::Failed;
        return vanished ? LearnOutcome::Restored : LearnOutcome::Appended;
    }

    // Replaces the list and the whole file (atomically) by the given records.
    bool replaceAll(const QList<Rec>& records) {
        this->editableEntries() = records;
        m_behind = isReadOnly(this->path()) || !this->write();
        return !m_behind;
    }

protected:
    // Takes the records the file was given whole elsewhere: the file is up to date.
    void adopt(const QList<Rec>& records) {
        this->editableEntries() = records;
        m_behind = false;
    }

private:
    bool m_behind = false; // the file lacks records of the list
};

} // namespace tessaro
