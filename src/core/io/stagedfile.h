#pragma once

#include "core/io/durablefile.h"

#include <QByteArray>
#include <QString>

namespace tessaro {

// The new content of a file, written beside it and put in its place only by commit(): until
// then, after any failure (a full disk included) and after a kill, the old file stays as it
// was. Several staged files can be written completely first and committed one after the other.
class StagedFile {
public:
    explicit StagedFile(const QString& path);

    // Starts the new content; false when it cannot be written beside the file (a read-only
    // folder or file, something other than a regular file at the path).
    bool open();
    bool write(const QByteArray& bytes);
    // Appends the current content of the file at source, a chunk at a time.
    bool copyFrom(const QString& source);
    // Replaces the file by the new content.
    bool commit();

    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& error);

    DurableFile m_file;
    QString m_error;
};

} // namespace tessaro
