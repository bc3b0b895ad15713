#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Videos made by the ffmpeg program for the tests.
namespace tessaro::test {

// Runs ffmpeg (quiet, overwriting) with the arguments; fails the test with its complaint when it
// does not succeed.
void runFfmpeg(const QStringList& arguments);

// Makes a one-second H.264 video at path in the container its extension names: white frames
// with a red top-left quarter, so where the quarter ends shows how the frame was turned.
// Metadata options ("-metadata", "creation_time=...") go before the output file. Fails the
// test with ffmpeg's complaint when it cannot be made.
void makeVideo(const QString& path, const QStringList& options = {}, QSize size = {160, 80});

// A copy of the video at from, written to to, whose display matrix turns it counterclockwise
// by degrees (as the "rotate" tag of ffmpeg's command line means it).
void rotatedCopy(const QString& from, const QString& to, int degrees);

// Writes the first kilobyte of the video at from to to, followed by holes up to 8 GB: a huge
// file that takes no room and holds nothing but zeros after its header.
void hugeCopy(const QString& from, const QString& to);

// Damaged copies of a video, the same for the same seed: cut short at many lengths, and with a
// few bytes overwritten anywhere.
QList<QByteArray> damagedCopies(const QByteArray& video, int overwritten, quint32 seed);

} // namespace tessaro::test
