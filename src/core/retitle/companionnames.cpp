#include "core/retitle/companionnames.h"

#include "core/retitle/namechecks.h"
#include "core/startup/picturetypes.h"

namespace tessaro {

QString CompanionName(const QString& pictureName, const QString& extension, CompanionForm form) {
    const QString base = form == CompanionForm::Stem ? titleStem(pictureName) : pictureName;
    return base + u'.' + extension;
}

QList<Companion> CompanionsOf(const QString& pictureName, const QStringList& syncExtensions) {
    QList<Companion> companions;
    const auto add = [&](const QString& extension, CompanionForm form) {
        // A video "clip.mov" is no movie file of itself.
        if (CompanionName(pictureName, extension, form).compare(pictureName, Qt::CaseInsensitive))
            companions.append({extension, form});
    };
    for (const QString& extension : syncExtensions) {
        for (const CompanionForm form : kCompanionForms)
            add(extension, form);
    }
    if (takesRawCompanion(pictureName)) {
        for (const QString& raw : rawExtensions()) {
            if (!syncExtensions.contains(raw, Qt::CaseInsensitive))
                add(raw, CompanionForm::Stem);
        }
    }
    return companions;
}

} // namespace tessaro
