/*
 * Looks up a folder's record by comparing keys one by one, appends a record when none matches, and
 * rewrites descriptions in place.
 */
#include "core/storage/newfolderstore.h"

#include "core/io/fieldtext.h"
#include "core/text/textcase.h"

namespace tessaro {

std::optional<int> NewFolderStore::recordFor(const QString& folder) {
    // Fitting the key before the search as well as before the append lets a path changed by
    // fitting find its own record again.
    const QString key = fieldtext::fitted(lowerCase(folder), PicNewFolderRec::kTextCapacity);
    const QList<PicNewFolderRec>& records = entries();
    for (int i = 0; i < records.size(); ++i) {
        if (records[i].NFKey == key)
            return i;
    }
    if (!append({.NFKey = key, .NFDescription = {}}))
        return std::nullopt;
    return count() - 1;
}

bool NewFolderStore::describe(int record, const QString& description) {
    PicNewFolderRec rec = entries().value(record);
    rec.NFDescription = fieldtext::fitted(description, PicNewFolderRec::kTextCapacity);
    return writeAt(record, rec);
}

} // namespace tessaro
