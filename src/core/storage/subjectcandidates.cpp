#include "core/storage/subjectcandidates.h"

#include "core/platform/folderentries.h"
#include "core/shell/userprompts.h"
#include "core/storage/folderpaths.h"
#include "core/text/textcase.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kEntriesPerYield = 500;

// The subjects found so far, in order, each once whatever its case.
class FoundSubjects {
public:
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

// The breadth-first list of the folders of a tree, its top first.
class TreeWalk {
public:
    TreeWalk(const QString& top, UserPrompts& prompts)
        : m_prompts(prompts) {
        add(top);
    }

    qsizetype count() const { return m_folders.size(); }
    const QString& at(qsizetype index) const { return m_folders.at(index); }

    // Appends the subfolders of folder index, by name.
    void expand(qsizetype index) {
        const QString folder = m_folders.at(index);
        QStringList names;
        QString error;
        ReadFolderEntries(
            folder,
            [this, &names](const FolderEntry& entry) {
                if (++m_entries % kEntriesPerYield == 0)
                    m_prompts.yieldToUi();
                if (entry.isFolder && !entry.name.startsWith(u'.'))
                    names.append(entry.name);
                return true;
            },
            error);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int folded = QString::compare(a, b, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : a < b;
        });
        for (const QString& name : names)
            add(PathInFolder(folder, name));
    }

private:
    // A folder reached a second time through a link is not walked again, so a link to a folder
    // above it cannot make the walk endless.
    void add(const QString& folder) {
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || m_reached.contains(real))
            return;
        m_reached.insert(real);
        m_folders.append(folder);
    }

    UserPrompts& m_prompts;
    QStringList m_folders;
    QSet<QString> m_reached;
    int m_entries = 0;
};

} // namespace

QStringList SubjectsFromFolderPath(const QString& folder) {
    const QStringList names = SplitFolderNames(QDir::cleanPath(folder));
    QStringList subjects;
    QStringList levels;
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
    return start.compare(u"0000") >= 0 && start.compare(u"9999") <= 0;
}

QString SubjectOfStoredFolder(QStringList names) {
    if (!names.isEmpty() && (names.last() == u"zelthumb" || names.last() == u"SmallPics"))
        names.removeLast();
    QStringList levels;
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
    TreeWalk walk(mainFolder, prompts);
    FoundSubjects found;
    for (qsizetype i = 0; i < walk.count() && !found.full(); ++i) {
        found.offer(SubjectOfStoredFolder(SplitFolderNames(walk.at(i)).mid(below)));
        walk.expand(i);
    }
    return found.subjects();
}

} // namespace tessaro
