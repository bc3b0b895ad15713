#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

// The file types the program lists as rows, as lower-case extensions with their dot: pictures,
// raw camera files and videos. Every place that asks whether a file is a picture asks here.
const QStringList& pictureExtensions();
// The video types among them, without their dot.
const QStringList& videoExtensions();
// Whether a file name is a video's (compared in lower case).
bool isVideoName(const QString& fileName);
// The raw camera types among them, without their dot.
const QStringList& rawExtensions();

// Whether a file name has one of the picture extensions (compared in lower case).
bool isPictureName(const QString& fileName);
// Whether the name is a raw camera file's.
bool isRawName(const QString& fileName);
// Whether a raw file of the picture's stem is its companion: JPEG and HEIC pictures, which
// cameras and phones write beside their raw files.
bool takesRawCompanion(const QString& fileName);

// The names that are rows: every name but the companions of another one. A ".mov" of the stem
// (or the whole name) of a row that is no ".mov" is that picture's voice or movie file (a
// phone's Live Photo too); a raw file of the stem of a JPEG or HEIC is that picture's raw
// original. Names are compared in any letter case; the order of the names is kept.
QStringList WithoutCompanions(const QStringList& names);

// Why a folder gives no rows: no file of a supported type, and which types those are.
QString NoPicturesMessage();

// Whether the folder directly holds a file (not a folder) of a picture type.
bool FolderHoldsPictures(const QString& folder);

} // namespace tessaro
