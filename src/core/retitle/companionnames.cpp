#include "core/retitle/companionnames.h"

#include "core/retitle/namechecks.h"
#include "core/startup/picturetypes.h"
#include "core/text/textcase.h"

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

// A companion's name is one of the two bases, a dot and an extension; its stem is that base as
// long as the extension holds no dot.
bool MayHaveCompanions(const QString& pictureName, const QStringList& syncExtensions,
                       const std::function<QStringList(const QString& stem)>& namesWithStem) {
    if (std::any_of(syncExtensions.cbegin(), syncExtensions.cend(),
                    [](const QString& extension) { return extension.contains(u'.'); }))
        return true;
    const QString pictureLow = lowerCase(pictureName);
    for (const QString& base : {titleStem(pictureName), pictureName}) {
        for (const QString& name : namesWithStem(base)) {
            if (lowerCase(name) != pictureLow)
                return true;
        }
    }
    return false;
}

} // namespace tessaro
