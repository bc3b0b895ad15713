#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <compare>

namespace tessaro {

// A camera as its pictures name it in their make and model; both empty for pictures that do
// not say.
struct CameraName {
    QString make;
    QString model;

    bool operator==(const CameraName&) const = default;
    std::weak_ordering operator<=>(const CameraName&) const = default;
};

// The camera as the user reads it: "Canon EOS 5D" (a model that starts with its make is not
// given the make twice); "Unknown camera" for one without make and model.
QString CameraLabel(const CameraName& camera);

// An offset as the user reads it: its sign, the days when there are any, then hours, minutes
// and seconds ("+01:00:00", "-2 d 00:30:00").
QString ClockOffsetText(qint64 seconds);

// How far each camera's clock is to be corrected, in seconds (positive: later), kept with the
// session. Cameras without an entry are right.
class ClockOffsets {
public:
    struct Entry {
        CameraName camera;
        qint64 seconds = 0;

        bool operator==(const Entry&) const = default;
    };

    qint64 offsetOf(const CameraName& camera) const;
    // Sets the camera's offset; zero removes its entry.
    void set(const CameraName& camera, qint64 seconds);
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The corrected cameras, ordered by camera.
    const QList<Entry>& entries() const { return m_entries; }

    // One line per camera: seconds, tab, make, tab, model, in UTF-8. A line that does not read
    // so (a damaged file) is skipped.
    QByteArray encode() const;
    static ClockOffsets decode(QByteArrayView bytes);

    bool operator==(const ClockOffsets&) const = default;

private:
    QList<Entry> m_entries;
};

// The offsets kept in the session's work file; none when the file is missing.
ClockOffsets ReadClockOffsets(const QString& path);
// Writes the offsets durably (an empty set removes the file); false with the reason in error
// when the old file stays as it was.
bool WriteClockOffsets(const QString& path, const ClockOffsets& offsets, QString& error);

} // namespace tessaro
