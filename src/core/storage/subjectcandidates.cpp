/*
 * Derives subjects from folder names in two ways: from the path of one folder, and from a walk
 * over the storage tree. For the tree, each folder's path is cut to the names below the main
 * folder, reduced to its subject levels and offered to a collector that drops empty, repeated and
 * surplus subjects.
 */
#include "core/storage/subjectcandidates.h"

#include "core/shell/userprompts.h"
#include "core/storage/folderpaths.h"
#include "core/storage/treewalk.h"
#include "core/text/textcase.h"

#include <QDir>
#include <QSet>

namespace tessaro {
namespace {

// The subjects found so far, in order, each once whatever its case.
class FoundSubjects {
public:
    // The first spelling met is kept: after "Rome", a later "ROME" is dropped. A bare "zelthumb"
    // can still arrive here, because SubjectOfStoredFolder removes just one trailing folder, as in
    // "zelthumb/SmallPics".
    void offer(const QString& subject) {
        if (subject.isEmpty() || subject == u"zelthumb" || full())
            return;
        if (!m_lowered.contains(lowerCase(subject))) {
            m_lowered.insert(lowerCase(subject));
            m_subjects.append(subject);
        }
    }
    bool full() const { return m_subjects.size() >= kMaxTreeSubjects; }
    const QStringList& subjects() const { return m_subjects; }

private:
    QStringList m_subjects;
    QSet<QString> m_lowered;
};

} // namespace

QStringList SubjectsFromFolderPath(const QString& folder) {
    const QStringList names = SplitFolderNames(QDir::cleanPath(folder));
    QStringList subjects;
    QStringList levels;
    // Each turn puts one more parent in front, so "/a/b/c" gives "c", "b;c" and "a;b;c". Index 0
    // is left out, being the part before the first slash.
    for (qsizetype i = names.size() - 1; i > 0; --i) {
        if (names.at(i).isEmpty())
            break;
        levels.prepend(names.at(i));
        subjects.append(levels.join(u';'));
    }
    return subjects;
}

bool IsDateLikeName(QStringView name) {
    if (name.size() < 4)
        return false;
    const QStringView start = name.first(4);
    // This compares text, not numbers: "1abc" lies within the range and counts as date-like, while
    // "abcd" sorts after "9999" and does not.
    return start.compare(u"0000") >= 0 && start.compare(u"9999") <= 0;
}

QString SubjectOfStoredFolder(QStringList names) {
    if (!names.isEmpty() && (names.last() == u"zelthumb" || names.last() == u"SmallPics"))
        names.removeLast();
    QStringList levels;
    // For "2024", "Trips", "Rome", "2024-05-01", "x" the year is skipped, two levels are collected
    // and the date ends the loop, giving "Trips;Rome".
    for (const QString& name : names) {
        if (!IsDateLikeName(name))
            levels.append(name);
        else if (!levels.isEmpty())
            break;
    }
    return levels.join(u';');
}

QStringList SubjectsFromTree(const QString& mainFolderPath, UserPrompts& prompts) {
    if (mainFolderPath.isEmpty())
        return {};
    const QString mainFolder = QDir::cleanPath(mainFolderPath);
    // The names of a path from this index on lie below the main folder.
    const int below = CountSubstring(mainFolder, u"/") + (mainFolder == u"/" ? 0 : 1);
    TreeWalk walk(mainFolder, [&prompts] { prompts.yieldToUi(); });
    FoundSubjects found;
    // Testing full() here as well ends the walk at the limit, so no further folders are read from
    // disk.
    for (qsizetype i = 0; i < walk.count() && !found.full(); ++i) {
        found.offer(SubjectOfStoredFolder(SplitFolderNames(walk.at(i)).mid(below)));
        walk.expand(i);
    }
    return found.subjects();
}

} // namespace tessaro
