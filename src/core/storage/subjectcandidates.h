#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Subjects read from folder names: from the path of the picture folder, and from the folders of
// the storage tree that earlier sessions filed pictures into.
namespace tessaro {

class UserPrompts;

// At most this many subjects are taken from the storage tree.
inline constexpr int kMaxTreeSubjects = 1002;

// The subjects the picture folder's path offers, the shortest first: /f1/f2/.../fk gives fk,
// fk-1;fk, ... and f1;...;fk. The file-system root offers none.
QStringList SubjectsFromFolderPath(const QString& folder);

// A folder name that stands for a year, a month or a date: its first four characters exist and
// lie between "0000" and "9999" in text order.
bool IsDateLikeName(QStringView name);

// The subject a folder of the storage tree stands for, from its names below the main folder: a
// trailing "zelthumb" or "SmallPics" folder is left out, date-like names before the subject are
// skipped and the first one after it ends the subject. Empty when no name is left.
QString SubjectOfStoredFolder(QStringList names);

// Walks the tree below the main folder breadth first (subfolders by name, hidden ones and
// folders already reached through a link left out) and collects the subjects its folders stand
// for, in the order found, each once whatever its case, at most kMaxTreeSubjects. Lets the
// window system catch up every 500 folder entries.
QStringList SubjectsFromTree(const QString& mainFolder, UserPrompts& prompts);

} // namespace tessaro
