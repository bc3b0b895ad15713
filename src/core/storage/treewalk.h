#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

// The breadth-first list of the folders of a tree, its top first: the caller goes through the
// list and expands the folders it wants to enter. Subfolders come by name, hidden ones are left
// out, and a folder reached a second time through a link is not listed again, so a link to a
// folder above it cannot make the walk endless.
class TreeWalk {
public:
    // everyFewEntries is called every 500 folder entries read (to let the window system through).
    TreeWalk(const QString& top, std::function<void()> everyFewEntries = {});

    qsizetype count() const { return m_folders.size(); }
    const QString& at(qsizetype index) const { return m_folders.at(index); }

    // Appends the subfolders of folder index.
    void expand(qsizetype index);

    // The folders that could not be read, each with the reason.
    const QStringList& unreadable() const { return m_unreadable; }

private:
    void add(const QString& folder);

    std::function<void()> m_everyFewEntries;
    QStringList m_folders;
    QSet<QString> m_reached;
    QStringList m_unreadable;
    int m_entries = 0;
};

} // namespace tessaro
