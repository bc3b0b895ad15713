#pragma once

#include <QString>

namespace tessaro::test {

// Makes a folder unwritable while it lives: nothing can be added to it, removed from it or
// renamed in it. For a normal user its write permission is taken away; the superuser, whom
// permissions do not stop, gets a read-only bind mount of the folder onto itself instead.
class LockedFolder {
public:
    explicit LockedFolder(const QString& path);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    // False when the folder could not be locked; error() says why.
    bool locked() const { return m_locked; }
    const QString& error() const { return m_error; }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_locked = false;
    QString m_error;
};

} // namespace tessaro::test
