#include "core/io/stagedfile.h"

#include "core/io/regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

constexpr qint64 kCopyChunk = 4 * 1024 * 1024;

} // namespace

StagedFile::StagedFile(const QString& path)
    : m_file(path) {}

bool StagedFile::open() {
    if (refuseSpecialFile(m_file.path(), m_error))
        return false;
    const QFileInfo existing(m_file.path());
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        return fail(QStringLiteral("The file is set to read-only"));
    return m_file.open() || fail(m_file.errorString());
}

bool StagedFile::write(const QByteArray& bytes) {
    return m_file.write(bytes) || fail(m_file.errorString());
}

bool StagedFile::copyFrom(const QString& source) {
    QFile file;
    QString error;
    if (!openRegularFile(file, source, QIODevice::ReadOnly, error))
        return fail(error);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kCopyChunk);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        if (!write(chunk))
            return false;
    }
    return true;
}

bool StagedFile::commit() {
    return m_file.commit() || fail(m_file.errorString());
}

bool StagedFile::fail(const QString& error) {
    m_error = error;
    m_file.cancel();
    return false;
}

} // namespace tessaro
