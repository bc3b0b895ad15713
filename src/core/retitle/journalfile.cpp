#include "core/retitle/journalfile.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"

#include <QtEndian>

namespace tessaro {
namespace {

const QByteArray kHeader = QByteArrayLiteral("TSJRNL01");
constexpr qsizetype kLengthSize = 4;
constexpr qsizetype kChecksumSize = 2;
// No entry comes near this; a larger length is a damaged frame.
constexpr quint32 kMaxPayload = 64 * 1024 * 1024;

quint16 checksumOf(QByteArrayView payload) {
    return qChecksum(payload, Qt::ChecksumIso3309);
}

QByteArray frameOf(const JournalEntry& entry) {
    const QByteArray payload = entry.encode();
    QByteArray frame(kLengthSize, '\0');
    qToLittleEndian(quint32(payload.size()), frame.data());
    frame += payload;
    QByteArray checksum(kChecksumSize, '\0');
    qToLittleEndian(checksumOf(payload), checksum.data());
    return frame + checksum;
}

// The entry of the frame at the start of bytes, and the frame's size; nothing when the frame is
// cut short or damaged.
std::optional<JournalEntry> readFrame(QByteArrayView bytes, qsizetype& frameSize) {
    if (bytes.size() < kLengthSize)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(bytes.data());
    if (length > kMaxPayload || bytes.size() < kLengthSize + qsizetype(length) + kChecksumSize)
        return std::nullopt;
    const QByteArrayView payload = bytes.sliced(kLengthSize, length);
    const quint16 checksum = qFromLittleEndian<quint16>(bytes.data() + kLengthSize + length);
    if (checksum != checksumOf(payload))
        return std::nullopt;
    frameSize = kLengthSize + length + kChecksumSize;
    return JournalEntry::decode(payload);
}

} // namespace

JournalContents ReadJournal(const QString& path) {
    JournalContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kHeader))
        return contents;
    contents.readable = true;
    qsizetype at = kHeader.size();
    for (;;) {
        qsizetype frameSize = 0;
        const std::optional<JournalEntry> entry =
            readFrame(QByteArrayView(bytes).sliced(at), frameSize);
        if (!entry)
            break;
        contents.entries.append(*entry);
        at += frameSize;
    }
    contents.intactBytes = at;
    contents.torn = at < bytes.size();
    return contents;
}

std::optional<JournalEntry> ReadFirstJournalEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(kHeader.size() + kLengthSize);
    if (bytes.size() < kHeader.size() + kLengthSize || !bytes.startsWith(kHeader))
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + kHeader.size());
    if (length > kMaxPayload)
        return std::nullopt;
    bytes += file.read(qint64(length) + kChecksumSize);
    qsizetype frameSize = 0;
    return readFrame(QByteArrayView(bytes).sliced(kHeader.size()), frameSize);
}

bool JournalWriter::create(const QString& path) {
    close();
    m_file.setFileName(path);
    if (refuseReadOnly(path, FolderChange::Name, m_error))
        return false;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail();
    if (!append(kHeader))
        return false;
    if (!syncFileData(m_file))
        return fail();
    syncFolderOf(QFile::encodeName(path));
    return true;
}

bool JournalWriter::reopen(const QString& path) {
    close();
    const JournalContents contents = ReadJournal(path);
    m_file.setFileName(path);
    if (!contents.readable) {
        m_error.clear();
        return false;
    }
    if (refuseReadOnly(path, FolderChange::None, m_error))
        return false;
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
        !m_file.resize(contents.intactBytes) || !m_file.seek(contents.intactBytes))
        return fail();
    return true;
}

bool JournalWriter::write(const JournalEntry& entry) {
    return write(QList<JournalEntry>{entry});
}

bool JournalWriter::write(const QList<JournalEntry>& entries) {
    if (!m_file.isOpen())
        return false;
    QByteArray frames;
    for (const JournalEntry& entry : entries)
        frames += frameOf(entry);
    if (!append(frames))
        return false;
    // Each entry reaches the system before its file is touched, so a killed run leaves it
    // behind; the disk gets them at most 50 ms apart, since a flush per entry would
    // make a run of thousands of pictures wait seconds for the disk.
    if (m_sinceSync.isValid() && m_sinceSync.elapsed() < kSyncIntervalMs)
        return true;
    m_sinceSync.start();
    return syncFileData(m_file) || fail();
}

bool JournalWriter::close() {
    const bool synced = !m_file.isOpen() || syncFileData(m_file);
    if (!synced)
        m_error = m_file.errorString();
    m_file.close();
    m_sinceSync.invalidate();
    return synced;
}

// Straight to the system, every part checked: a frame cut short by a full disk is read as torn.
bool JournalWriter::append(QByteArrayView bytes) {
    if (const int code = writeAll(m_file.handle(), bytes))
        return fail(systemErrorText(code));
    return true;
}

bool JournalWriter::fail() {
    return fail(m_file.errorString());
}

bool JournalWriter::fail(const QString& error) {
    m_error = error;
    m_file.close();
    return false;
}

} // namespace tessaro
