#pragma once

#include "core/retitle/rtitle.h"
#include "core/storage/newfolderdescriptions.h"

namespace tessaro {

class PictureList;
struct SessionSettingsRec;

// How a test run asks for descriptions of the folders it will create; without ask it does not.
struct FolderDescribing {
    NewFolderDescriber ask;
    QString storePath;          // "PicNewFolder.dat"
    QStringList sessionAffixes; // see SessionAffixes
    SuggestionFilter filter;
};

// The pictures of the titles, in title order, as describing their folders reads them.
QList<NewFolderPicture> NewFolderPictures(const RtitleList& titles, const PictureList& pictures);

// The session's prefix and suffix as the titles use them, trimmed; empty ones are left out.
QStringList SessionAffixes(const SessionSettingsRec& settings);

// Every described folder takes its new path, and so does every title going into it.
void ApplyFolderDescriptions(const QList<DescribedFolder>& described,
                             QList<ExistingFolders>& folders, RtitleList& titles);

} // namespace tessaro
