/*
 * Sorts the files beside a picture that is being deleted into those that go and those that stay.
 * StayingStems collects the stems still in use, and FateOfCompanion checks a file's stem against
 * them; nothing is deleted here.
 */
#include "core/retitle/deletioncompanions.h"

#include "core/retitle/namechecks.h"
#include "core/startup/picturelist.h"

namespace tessaro {

QSet<QString> StayingStems(const PictureList& pictures) {
    QSet<QString> stems;
    for (const PictureRow& row : pictures.rows()) {
        if (row.selection == SelectionMark::None || !row.markedForDeletion)
            stems.insert(titleStem(row.currentName));
    }
    return stems;
}

CompanionFate FateOfCompanion(const QString& fileName, const QString& pictureName,
                              const QSet<QString>& stayingStems) {
    const QString stem = titleStem(pictureName);
    // Has to come before the stem test: "a.jpg.xmp" has the stem "a.jpg", not "a", and would
    // otherwise end as NotACompanion.
    if (titleStem(fileName) == pictureName)
        return CompanionFate::Deleted; // a side file of the whole name belongs to it alone
    if (titleStem(fileName) != stem)
        return CompanionFate::NotACompanion;
    return stayingStems.contains(stem) ? CompanionFate::Kept : CompanionFate::Deleted;
}

} // namespace tessaro
