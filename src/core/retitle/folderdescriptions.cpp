/*
 * Gathers what describing new folders needs and carries the chosen paths back. NewFolderPictures
 * and SessionAffixes prepare the input; ApplyFolderDescriptions then changes the folders and the
 * titles going into them, which are matched by lower-case path.
 */
#include "core/retitle/folderdescriptions.h"

#include "core/startup/picturelist.h"
#include "core/startup/sessionsettingsrec.h"
#include "core/text/textcase.h"
#include "core/text/texttrim.h"

namespace tessaro {

QList<NewFolderPicture> NewFolderPictures(const RtitleList& titles, const PictureList& pictures) {
    QList<NewFolderPicture> list;
    list.reserve(titles.size());
    for (const Rtitle& title : titles) {
        // Each title gives one entry, so its FinalTitle_Row has to name a row of pictures.
        const PictureRow& row = pictures.row(title.FinalTitle_Row);
        list.append({.folderLow = title.Folder_low,
                     .name = row.currentName,
                     .freeText = row.freeText,
                     .prefix = row.prefix,
                     .suffix = row.suffix});
    }
    return list;
}

QStringList SessionAffixes(const SessionSettingsRec& settings) {
    QStringList affixes;
    // Trimmed before the test below, so an affix of nothing but spaces is left out too; the prefix
    // comes before the suffix.
    for (const auto& [used, affix] : {std::pair{settings.usePrefix, TrimSpaces(settings.prefix)},
                                      std::pair{settings.useSuffix, TrimSpaces(settings.suffix)}}) {
        if (used && !affix.isEmpty())
            affixes.append(affix);
    }
    return affixes;
}

void ApplyFolderDescriptions(const QList<DescribedFolder>& described,
                             QList<ExistingFolders>& folders, RtitleList& titles) {
    for (const DescribedFolder& change : described) {
        ExistingFolders& folder = folders[change.folder];
        // Copied before the folder is overwritten, because the titles still carry the old path and
        // are found by it.
        const QString oldLow = folder.ExFolderL;
        folder.ExFolder = change.path;
        folder.ExFolderL = lowerCase(change.path);
        for (Rtitle& title : titles) {
            // Only an exact match follows the change; a title going into a subfolder keeps its
            // path.
            if (title.Folder_low == oldLow) {
                title.Folder = folder.ExFolder;
                title.Folder_low = folder.ExFolderL;
            }
        }
    }
}

} // namespace tessaro
