#pragma once

#include <QDateTime>
#include <QString>

// What a video's container says about its recording, read through the container library.
namespace tessaro {

struct VideoFacts {
    // Its date() and time() are the recording's local wall clock; invalid when the file holds
    // no recording time or cannot be read.
    QDateTime recorded;
    QString make;
    QString model;
};

// The recording facts of the video at path; empty when the file cannot be opened.
VideoFacts ReadVideoFacts(const QString& path);

// The moment a container's date text stands for, at the recording's local time: a time with
// its own offset (a phone's "2024-03-15T09:00:06+0100") keeps that offset and so its wall
// clock; a time in UTC ("...Z", how QuickTime, MP4 and Matroska store their creation time) is
// converted to the machine's time zone; a time without zone is taken as written. Invalid when
// the text is no such date.
QDateTime RecordingTime(const QString& text);

} // namespace tessaro
