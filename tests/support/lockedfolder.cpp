#include "support/lockedfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace tessaro::test {
namespace {

constexpr QFile::Permissions kWrite =
    QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

LockedFolder::LockedFolder(const QString& path, By by)
    : m_path(path) {
    if (by == By::ModeBits || ::geteuid() != 0) {
        m_locked = QFile::setPermissions(path, QFile::permissions(path) & ~kWrite);
        if (!m_locked)
            m_error = QStringLiteral("the folder's permissions cannot be changed");
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    m_mounted = ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0;
    m_locked = m_mounted && ::mount(nullptr, name.constData(), nullptr,
                                    MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!m_locked)
        m_error = QStringLiteral("a read-only bind mount cannot be made: ") + systemError();
}

LockedFolder::~LockedFolder() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    else if (m_locked)
        QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner);
}

} // namespace tessaro::test
