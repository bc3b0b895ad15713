#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit text of the record files: UTF-8, the system's encoding and what file names are made
// of. Capacities count bytes, and a text is cut only between two characters (never inside a
// UTF-8 sequence, so never between the halves of a surrogate pair). A stored string that is not
// valid UTF-8 was written by an earlier build in Windows-1252 and is read as such.
namespace tessaro::fieldtext {

QString decode(QByteArrayView bytes);
// The UTF-8 form of the text, cut to at most capacity bytes.
QByteArray encode(QStringView text, int capacity);

// The text as a field of that capacity gives it back.
QString fitted(QStringView text, int capacity);
// True when a field of that capacity holds the whole text.
bool fits(QStringView text, int capacity);

} // namespace tessaro::fieldtext
