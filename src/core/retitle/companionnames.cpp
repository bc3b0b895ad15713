/*
 * Joins the picture's stem or whole name, a dot and the extension, which has to come without a
 * dot.
 */
#include "core/retitle/companionnames.h"

#include "core/retitle/namechecks.h"

namespace tessaro {

QString CompanionName(const QString& pictureName, const QString& extension, CompanionForm form) {
    const QString base = form == CompanionForm::Stem ? titleStem(pictureName) : pictureName;
    return base + u'.' + extension;
}

} // namespace tessaro
