#pragma once

#include <QString>

namespace tessaro::test {

// Makes a folder unwritable while it lives: nothing can be added to it, removed from it or
// renamed in it. Locked by the system, a normal user's folder loses its write permission; the
// superuser, whom permissions do not stop, gets a read-only bind mount of the folder onto itself
// instead. Locked by its mode bits, the folder only loses its write permission, which the program
// is to keep to also when the superuser runs it.
class LockedFolder {
public:
    enum class By { System, ModeBits };

    explicit LockedFolder(const QString& path, By by = By::System);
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
