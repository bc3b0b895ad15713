#include "core/startup/clockoffsets.h"

#include "core/io/durablefile.h"
#include "core/shell/language.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tessaro {
namespace {

// Make and model may hold no tab or line break of their own: cameras pad with blanks, never
// with those, so they become blanks.
QByteArray field(const QString& text) {
    QString clean = text;
    clean.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return clean.toUtf8();
}

} // namespace

QString CameraLabel(const CameraName& camera) {
    if (camera.make.isEmpty() && camera.model.isEmpty())
        return text(706, "Unknown camera");
    if (camera.make.isEmpty() || camera.model.startsWith(camera.make, Qt::CaseInsensitive))
        return camera.model;
    if (camera.model.isEmpty())
        return camera.make;
    return camera.make + u' ' + camera.model;
}

QString ClockOffsetText(qint64 seconds) {
    const QChar sign = seconds < 0 ? u'-' : u'+';
    const qint64 size = seconds < 0 ? -seconds : seconds;
    const qint64 days = size / 86400;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(size % 86400 / 3600, 2, 10, QChar(u'0'))
                              .arg(size % 3600 / 60, 2, 10, QChar(u'0'))
                              .arg(size % 60, 2, 10, QChar(u'0'));
    return days == 0 ? sign + clock : QStringLiteral("%1%2 d %3").arg(sign).arg(days).arg(clock);
}

qint64 ClockOffsets::offsetOf(const CameraName& camera) const {
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [&](const Entry& entry) { return entry.camera == camera; });
    return it == m_entries.cend() ? 0 : it->seconds;
}

void ClockOffsets::set(const CameraName& camera, qint64 seconds) {
    const auto at =
        std::lower_bound(m_entries.begin(), m_entries.end(), camera,
                         [](const Entry& entry, const CameraName& c) { return entry.camera < c; });
    const bool present = at != m_entries.end() && at->camera == camera;
    if (seconds == 0) {
        if (present)
            m_entries.erase(at);
    } else if (present) {
        at->seconds = seconds;
    } else {
        m_entries.insert(at, {camera, seconds});
    }
}

QByteArray ClockOffsets::encode() const {
    QByteArray bytes;
    for (const Entry& entry : m_entries) {
        bytes += QByteArray::number(entry.seconds) + '\t' + field(entry.camera.make) + '\t' +
                 field(entry.camera.model) + '\n';
    }
    return bytes;
}

ClockOffsets ClockOffsets::decode(QByteArrayView bytes) {
    ClockOffsets offsets;
    for (const QByteArray& line : bytes.toByteArray().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() != 3)
            continue;
        bool ok = false;
        const qint64 seconds = parts[0].toLongLong(&ok);
        if (ok)
            offsets.set({QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2])}, seconds);
    }
    return offsets;
}

ClockOffsets ReadClockOffsets(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ClockOffsets::decode(file.readAll());
}

bool WriteClockOffsets(const QString& path, const ClockOffsets& offsets, QString& error) {
    if (!offsets.isEmpty())
        return writeFileDurably(path, offsets.encode(), error);
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    error = QFile(path).errorString();
    return false;
}

} // namespace tessaro
