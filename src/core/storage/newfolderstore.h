#pragma once

#include "core/io/recordliststore.h"
#include "core/storage/picnewfolderrec.h"

#include <optional>

namespace tessaro {

// The descriptions of the session's new storage folders ("PicNewFolder.dat"), remembered until
// the session's work files are removed. Records are never removed; a folder keeps its record
// number, and its description is rewritten in place.
class NewFolderStore : public RecordListStore<PicNewFolderRec> {
public:
    using RecordListStore::RecordListStore;

    // The record of the folder (its full path): the first record whose key is the path in lower
    // case as the file holds it, or a new record with an empty description appended for it.
    // Nothing on a file error.
    std::optional<int> recordFor(const QString& folder);
    // Rewrites the description of a record.
    bool describe(int record, const QString& description);
};

} // namespace tessaro
