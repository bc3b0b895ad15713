/*
 * Turns a proposed folder name into a text that says why it is refused; the checks run in order,
 * and the first one that fails decides.
 */
#include "core/storage/foldernamecheck.h"

#include "core/platform/systemfacts.h"
#include "core/shell/language.h"

#include <QFile>

namespace tessaro {

QString FolderNameFault(const QString& parent, const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\'))
        return text(996, "a folder name can not hold '/' or '\\'.");
    if (name.isEmpty() || name == u"." || name == u"..")
        return text(993, "a folder can not be named '.' or '..' or have no name.");
    const long limit = nameLengthLimit(parent);
    // The limit counts bytes, so the encoded name is measured: in UTF-8 "é" takes 2.
    if (QFile::encodeName(name).size() > limit)
        return text(997, "the folder name would be longer than the %1 bytes its file "
                         "system allows.")
            .arg(limit);
    return {};
}

} // namespace tessaro
