#pragma once

#include "core/storage/psmscheme.h"
#include "core/storage/storagesettings.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class UserPrompts;

// The storage settings a group folder is planned with, and the language of its day names.
struct GroupFolderSettings : StorageSettings {
    QLocale locale = QLocale::system();

    // The scheme the storage tree is filed by: its date levels with the subject at its place.
    PSMScheme scheme() const;
    // The scheme's description, followed by " (Subject is optional)" when it is.
    QString schemeText() const;
    // A subject is chosen for the group folder only when the scheme has a subject level.
    bool subjectShown() const { return subjectPosition > 0; }
};

// What the user chose for the group folder.
struct GroupFolderChoice {
    QDate first;
    QDate last;
    QString subject; // empty when none is chosen
    QString description;
};

// The number of days from the earlier to the later date, both counted.
qint64 DaysInPeriod(QDate from, QDate to);

// A folder of the planned structure.
struct GroupFolderNode {
    QString name;
    QString path;
    bool exists = false;
};

// The folder structure a group folder needs, from the main folder down to the group folder.
struct GroupFolderPlan {
    enum class Outcome {
        Stopped,           // a message told the user what is missing or wrong
        DescriptionWanted, // the user wants to type a description first
        AllExist,          // nothing is left to create
        Overlap,           // a group folder beside it already holds some of its days
        Ready,             // the folders to create can be created
    };
    Outcome outcome = Outcome::Stopped;
    QDate first; // the period, its dates in order
    QDate last;
    QString description;          // without trailing blanks
    QList<GroupFolderNode> nodes; // the main folder first, then one per level; empty when stopped
    QStringList toCreate;         // the folders that do not exist yet, the top one first
};

// Plans the group folder for the chosen period: puts the dates in order, checks the subject and
// the description with the user, finds which folders of each scheme level exist, and checks the
// group folders beside the new one for days they share with it. Every stop is reported to the
// user. found is called with the plan once its folders are known, before nothing left to create
// or an overlap is reported.
GroupFolderPlan PlanGroupFolder(const GroupFolderSettings& settings,
                                const GroupFolderChoice& choice, UserPrompts& prompts,
                                const std::function<void(const GroupFolderPlan&)>& found = {});

// What creating a structure did: the folders made, in order, and whether all of them were.
struct FolderCreation {
    QStringList made;
    bool complete = false;
};

// Makes the folders in order (one that has come to exist meanwhile is used as it is); done is
// called for each folder once it is there. A failure is reported and stops; success is reported
// too.
FolderCreation CreateGroupFolders(const QStringList& folders, UserPrompts& prompts,
                                  const std::function<void(const QString&)>& done = {});

// Removes the made folders again, the last one first, each only while it is empty; removed is
// called after each one. A failure is reported and stops; success is reported too. The folders
// that are left.
QStringList RemoveGroupFolders(QStringList made, UserPrompts& prompts,
                               const std::function<void(const QString&)>& removed = {});

} // namespace tessaro
