/*
 * Sorts the folders below a main folder into date and group folders by the dates that start their
 * names. The list of the walk grows while the loop runs through it, since each expanded folder
 * appends its subfolders behind those still waiting. A date folder is recorded and not entered, a
 * group folder is recorded and entered, and other folders are just passed through.
 */
#include "core/storage/storagetree.h"

#include "core/storage/foldername.h"
#include "core/storage/treewalk.h"
#include "core/text/textcase.h"

#include <QFileInfo>
#include <QStringList>

namespace tessaro {
namespace {

// A position past the end fails like a non-digit, so short names need no length check. The upper
// bound refuses digits of other scripts, which isDigit() accepts.
bool digitsAt(QStringView name, std::initializer_list<int> positions) {
    for (int at : positions) {
        if (at >= name.size() || !name[at].isDigit() || name[at].unicode() > u'9')
            return false;
    }
    return true;
}

// The date written "yyyy-MM-dd" from position at; invalid when it is no day of the calendar.
QDate dateAt(QStringView name, int at) {
    return QDate(name.mid(at, 4).toInt(), name.mid(at + 5, 2).toInt(), name.mid(at + 8, 2).toInt());
}

ExistingFolders folderOf(const QString& path, const FolderDates& dates) {
    return {path, lowerCase(path), dates.from, dates.to, {}};
}

} // namespace

FolderDates ClassifyFolderName(QStringView name) {
    if (!digitsAt(name, {0, 1, 2, 3, 5, 6, 8, 9}))
        return {};
    // The separators are not tested, so "2024_05_01 2024_05_03" is a group as well. Once both
    // digit patterns fit, one impossible date makes the name neither kind; it does not fall back
    // to a date folder.
    if (name.size() > 20 && digitsAt(name, {11, 12, 13, 14, 16, 17, 19, 20})) {
        const QDate from = dateAt(name, 0);
        const QDate to = dateAt(name, 11);
        return from.isValid() && to.isValid() ? FolderDates{FolderDates::Kind::Group, from, to}
                                              : FolderDates{};
    }
    const QDate day = dateAt(name, 0);
    return day.isValid() ? FolderDates{FolderDates::Kind::Date, day, day} : FolderDates{};
}

StorageTree BuildDateTakenFolderList(const QString& mainFolder, const QString& scheme,
                                     const std::function<void()>& folderDone) {
    StorageTree tree;
    TreeWalk walk(mainFolder);
    for (qsizetype next = 0; next < walk.count(); ++next) {
        const QString& path = walk.at(next);
        // Index 0 is the main folder itself, which is entered even when its own name looks like a
        // date.
        const FolderDates dates =
            next == 0 ? FolderDates{} : ClassifyFolderName(QFileInfo(path).fileName());
        if (dates.kind == FolderDates::Kind::Date) {
            tree.dateFolders.append(folderOf(path, dates));
            continue;
        }
        if (dates.kind == FolderDates::Kind::Group) {
            ExistingFolders group = folderOf(path, dates);
            group.ExSubject = lowerCase(SubjectPartOf(mainFolder, path, scheme));
            tree.groupFolders.append(group);
        }
        // path refers into the list of the walk, which expand() may reallocate, so its uses must
        // stay before this call.
        walk.expand(next);
        if (folderDone)
            folderDone();
    }
    tree.unreadable = walk.unreadable();
    return tree;
}

} // namespace tessaro
