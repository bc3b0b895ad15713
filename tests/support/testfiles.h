#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tessaro::test {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Removes the owner's write permission, the way the program recognises a read-only file.
void makeReadOnly(const QString& path);
// Puts a FIFO (a named pipe without a writer) at path, where opening it to read would wait.
void makeFifo(const QString& path);
// Makes an empty file in folder whose name is the given bytes, valid UTF-8 or not.
void writeRawName(const QString& folder, const QByteArray& name);
// The names of the folder's entries as the bytes they are.
QList<QByteArray> rawNames(const QString& folder);
// Every file directly in the folder but the session's work files (".dat"), by name with a hash
// of its content: equal maps mean every content stands under the same name.
QMap<QString, QString> contentsByName(const QString& folder);
// Makes a per-user data folder as the installed program starts on it: holding only the overall
// settings file, with every message switched on.
void makeDataFolder(const QString& folder);
// Makes a picture folder holding a small file of each name.
void makePictureFolder(const QString& folder, const QStringList& names);

} // namespace tessaro::test
