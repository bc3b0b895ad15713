#pragma once

#include "core/storage/foldersuggestion.h"
#include "core/storage/newfolderstore.h"
#include "core/storage/storagetree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessaro {

// A picture of a test run that goes into a storage folder.
struct NewFolderPicture {
    QString folderLow; // its destination folder in lower case
    QString name;      // its current file name
    QString freeText;
    QString prefix; // its own picture prefix and suffix
    QString suffix;
};

// What describing the new folders of a test run starts from.
struct NewFolderDescriptionInputs {
    QList<ExistingFolders> folders;   // the folders the retitle will create
    QList<NewFolderPicture> pictures; // in the order of the new titles
    QString pictureFolder;            // the folder the pictures are in now
    QStringList sessionAffixes;       // the session's prefix and suffix as the titles use them
    SuggestionFilter filter;
    QString storePath; // "PicNewFolder.dat"
};

// A row of the folder grid.
struct NewFolderRow {
    int folder = 0; // index in the new-folder list
    int record = 0; // record in "PicNewFolder.dat"
    QString lastName;
    QString parentPath;
    QString subject;
    QString description;

    // The folder's name as the grid shows it, with its subject.
    QString shownName() const;
};

// The pictures going into one new folder: their names, the lines of their free texts (and each
// picture's line, or -1 without free text), and their picture prefixes and suffixes.
struct FolderPictures {
    QStringList names;
    QList<int> lines;
    QStringList freeTexts;
    QStringList affixes;
};

// A new folder with its description: the path it is created at.
struct DescribedFolder {
    int folder = 0; // index in the new-folder list
    QString path;

    bool operator==(const DescribedFolder&) const = default;
};

// What describing every folder at once did: the report to show (empty when every row got its
// suggestion), the row selected last (-1 for none), and false when it stopped on an error.
struct AllFoldersResult {
    QString report;
    int lastRow = -1;
    bool ok = true;
};

// The descriptions of the new folders of a test run: the grid sorted by folder name, the
// pictures and suggestion of each folder, confirming a description (kept in "PicNewFolder.dat"
// for the rest of the session) and the paths the described folders are created at.
class NewFolderDescriptions {
public:
    explicit NewFolderDescriptions(NewFolderDescriptionInputs inputs);

    // Sorts the folders and finds (or adds) their records; false on a file error.
    bool load();
    const QList<NewFolderRow>& rows() const { return m_rows; }
    // "List of 3 new folders to be created".
    QString heading() const;
    // "# 1 - New folder: …" for the caption above the folder's description.
    QString panelText(int row) const;
    FolderPictures picturesOf(int row) const;
    QString infoHeading(int row) const;
    QString suggestion(int row) const;

    const QString& pictureFolder() const { return m_in.pictureFolder; }
    const SuggestionFilter& filter() const { return m_in.filter; }
    void setFilter(const SuggestionFilter& filter) { m_in.filter = filter; }

    // Gives the row its description without trailing blanks and keeps it; false when the
    // description cannot become part of a folder name or the file fails (message() says why).
    bool confirm(int row, const QString& description);
    // Gives every row without a description (every row with overwrite) its suggestion.
    AllFoldersResult describeAll(bool overwrite);

    // The question asked before going on while rows lack a description; empty when none does.
    QString unfinishedQuestion() const;
    // The new paths of the described folders.
    QList<DescribedFolder> described() const;

    const QString& message() const { return m_message; }

private:
    bool keep(int row, const QString& description);

    NewFolderDescriptionInputs m_in;
    NewFolderStore m_store;
    QList<NewFolderRow> m_rows;
    QString m_message;
};

// Why the description cannot be added to the folder's name (a path separator, or a name longer
// than its file system allows); empty when it can.
QString DescriptionRefusal(const QString& folder, const QString& description);

// Shows the new folders for describing; the described folders, or nothing when the user
// cancelled the test.
using NewFolderDescriber =
    std::function<std::optional<QList<DescribedFolder>>(const NewFolderDescriptionInputs&)>;

} // namespace tessaro
