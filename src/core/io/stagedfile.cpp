#include "core/io/stagedfile.h"

#include "core/io/regularfile.h"

#include <QFile>

namespace tessaro {
namespace {

constexpr qint64 kCopyChunk = 4 * 1024 * 1024;

} // namespace

StagedFile::StagedFile(const QString& path)
    : m_file(path) {}

bool StagedFile::open() {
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
        // An empty chunk without an error is no failure; atEnd() then decides whether to go on.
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
