#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace tessaro {

// A folder of the storage tree that pictures can be filed into, or one a retitle will create.
struct ExistingFolders {
    QString ExFolder;  // the full path
    QString ExFolderL; // the same in lower case
    QDate ExDateFrom;  // the first day it covers
    QDate ExDateTo;    // the last day it covers
    QString ExSubject; // the subject levels of its path, joined with "/" (group and new folders)
};

// How a folder's name places it: "yyyy-MM-dd…" a date folder, "yyyy-MM-dd yyyy-MM-dd…" (longer
// than 20 characters) a group folder for the days between; anything else, or a date that does not
// exist, neither.
struct FolderDates {
    enum class Kind { None, Date, Group };
    Kind kind = Kind::None;
    QDate from;
    QDate to;
};
FolderDates ClassifyFolderName(QStringView name);

// The date and group folders below the main folder.
struct StorageTree {
    QList<ExistingFolders> dateFolders;
    QList<ExistingFolders> groupFolders;
    QStringList unreadable; // folders that could not be read, with the reason
};

// Walks the main folder level by level (see TreeWalk); date folders are not descended into.
// Group folders get the subject part of their path by the scheme. folderDone is called once per
// folder read.
StorageTree BuildDateTakenFolderList(const QString& mainFolder, const QString& scheme,
                                     const std::function<void()>& folderDone = {});

} // namespace tessaro
