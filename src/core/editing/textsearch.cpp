/*
 * Lists where a search text occurs, stepping past each match before looking on: "aa" in "aaaa"
 * gives 1 and 3.
 */
#include "core/editing/textsearch.h"

namespace tessaro {

RResFind FindOccurrences(QStringView text, QStringView search) {
    RResFind found;
    if (search.isEmpty())
        return found;
    for (qsizetype at = text.indexOf(search); at >= 0 && found.OccursAt.size() < kMaxOccurrences;
         at = text.indexOf(search, at + search.size()))
        found.OccursAt.append(int(at) + 1);
    return found;
}

} // namespace tessaro
