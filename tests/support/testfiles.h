#pragma once

#include <QByteArray>
#include <QString>

namespace tessaro::test {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Removes the owner's write permission, the way the program recognises a read-only file.
void makeReadOnly(const QString& path);
// Makes a per-user data folder as the installed program starts on it: holding only the overall
// settings file, with every message switched on.
void makeDataFolder(const QString& folder);

} // namespace tessaro::test
