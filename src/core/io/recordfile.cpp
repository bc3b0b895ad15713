#include "core/io/recordfile.h"

#include "core/io/durablefile.h"
#include "core/io/readonly.h"
#include "core/io/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace tessaro {
namespace {

// Bounds the memory of a read: records of 100 bytes come in blocks of at most 25600 bytes.
constexpr qint64 kRecordsPerChunk = 256;

} // namespace

RecordFile::RecordFile(QString path, int recordSize)
    : m_path(std::move(path))
    , m_recordSize(recordSize) {
    // The size is a divisor throughout the class, so zero must not get in.
    Q_ASSERT(recordSize > 0);
}

RecordFile::~RecordFile() = default;

bool RecordFile::exists() const {
    return QFileInfo(m_path).isFile();
}

int RecordFile::count() const {
    // Bytes after the last whole record do not count: 250 bytes with records of 100 give 2. A
    // missing file has size 0 and so counts none.
    return int(QFileInfo(m_path).size() / m_recordSize);
}

bool RecordFile::fail(const QString& error) {
    // Returns false so that a caller can record the error and leave in a single statement.
    m_error = error;
    return false;
}

bool RecordFile::create() {
    if (exists())
        return true;
    if (refuseSpecialFile(m_path, m_error) || refuseReadOnly(m_path, FolderChange::Name, m_error))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    return true;
}

std::optional<QList<QByteArray>> RecordFile::readAll() {
    QList<QByteArray> records;
    // Each record is copied, because the view handed to the visitor points into a chunk that is
    // gone after the loop pass.
    if (!readEach([&records](QByteArrayView record) { records.append(record.toByteArray()); }))
        return std::nullopt;
    return records;
}

bool RecordFile::openRegular(QFile& file, QIODevice::OpenMode mode) {
    return openRegularFile(file, m_path, mode, m_error);
}

bool RecordFile::readEach(const std::function<void(QByteArrayView)>& visit, qint64 maxRecords) {
    QFile file;
    if (!openRegular(file, QIODevice::ReadOnly))
        return false;
    const qint64 whole = file.size() / m_recordSize;
    // Tested before the first visit, so a file with too many records delivers none of them.
    if (whole > maxRecords)
        return fail(QStringLiteral("The file holds %1 records, more than the %2 it can hold here")
                        .arg(whole)
                        .arg(maxRecords));
    for (qint64 done = 0; done < whole;) {
        const qint64 records = std::min(kRecordsPerChunk, whole - done);
        const QByteArray chunk = file.read(records * m_recordSize);
        // Earlier chunks have already been visited by now, so a caller that gets false may have
        // seen part of the records.
        if (chunk.size() != records * m_recordSize)
            return fail(file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : QStringLiteral("The file became shorter while it was read"));
        for (qint64 i = 0; i < records; ++i)
            visit(QByteArrayView(chunk).sliced(i * m_recordSize, m_recordSize));
        done += records;
    }
    return true;
}

std::optional<QByteArray> RecordFile::readAt(int index) {
    QFile file;
    if (!openRegular(file, QIODevice::ReadOnly))
        return std::nullopt;
    // The whole record must lie within the file: with records of 100 bytes, index 2 needs at least
    // 300.
    if (index < 0 || qint64(index + 1) * m_recordSize > file.size()) {
        fail(QStringLiteral("Record %1 is beyond the end of the file").arg(index));
        return std::nullopt;
    }
    file.seek(qint64(index) * m_recordSize);
    const QByteArray record = file.read(m_recordSize);
    if (record.size() != m_recordSize) {
        fail(file.errorString());
        return std::nullopt;
    }
    return record;
}

bool RecordFile::writeAt(int index, const QByteArray& record) {
    Q_ASSERT(record.size() == m_recordSize);
    return writeRun(index, record);
}

bool RecordFile::writeRun(int index, const QByteArray& records) {
    Q_ASSERT(records.size() % m_recordSize == 0);
    if (m_kept) {
        // A file removed or replaced meanwhile is not written behind the user's back.
        if (!keptFileInPlace()) {
            release();
            return fail(QStringLiteral("The file was removed or replaced"));
        }
        if (!writeInto(*m_kept, m_keptRecords, index, records))
            return false;
        m_keptRecords = std::max(m_keptRecords, qint64(index) + records.size() / m_recordSize);
        return true;
    }
    QFile file;
    // A file removed meanwhile is not made again.
    if (!openRegular(file, QIODevice::ReadWrite))
        return false;
    return writeInto(file, file.size() / m_recordSize, index, records);
}

// Written straight to the system, every part checked; records that could not be added whole are
// cut off again, so the file keeps its old length.
bool RecordFile::writeInto(QFile& file, qint64 records, int index, const QByteArray& run) {
    if (index < 0 || index > records)
        return fail(QStringLiteral("Record %1 is beyond the end of the file").arg(index));
    // Only records added at the end can leave the file longer; a write within it needs no length
    // to go back to.
    const bool grows = qint64(index) * m_recordSize + run.size() > records * m_recordSize;
    struct stat before {};
    if (grows && ::fstat(file.handle(), &before) != 0)
        return fail(systemErrorText(errno));
    const int code = writeAll(file.handle(), run, qint64(index) * m_recordSize);
    if (code == 0)
        return true;
    if (grows && ::ftruncate(file.handle(), before.st_size) != 0)
        return fail(systemErrorText(code) + QStringLiteral("; ") + systemErrorText(errno));
    return fail(systemErrorText(code));
}

bool RecordFile::keepOpen() {
    auto file = std::make_unique<QFile>();
    // Unbuffered: every record reaches the file as it is written.
    if (!openRegular(*file, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    struct stat kept {};
    if (::fstat(file->handle(), &kept) != 0)
        return fail(systemErrorText(errno));
    m_keptRecords = file->size() / m_recordSize;
    m_keptDevice = kept.st_dev;
    m_keptInode = kept.st_ino;
    m_kept = std::move(file);
    return true;
}

void RecordFile::release() {
    // Later writes open the file anew, and m_keptRecords is not consulted until keepOpen sets it
    // again.
    m_kept.reset();
}

bool RecordFile::keptFileInPlace() const {
    struct stat atPath {};
    return ::stat(QFile::encodeName(m_path).constData(), &atPath) == 0 &&
           atPath.st_dev == m_keptDevice && atPath.st_ino == m_keptInode;
}

bool RecordFile::append(const QByteArray& record) {
    // The index just past the last record makes writeRun extend the file.
    return writeAt(m_kept ? int(m_keptRecords) : count(), record);
}

bool RecordFile::rewrite(const QList<QByteArray>& records) {
    QByteArray content;
    content.reserve(qsizetype(records.size()) * m_recordSize);
    for (const QByteArray& record : records) {
        Q_ASSERT(record.size() == m_recordSize);
        content.append(record);
    }
    return writeFileDurably(m_path, content, m_error);
}

bool RecordFile::rewriteUnlessHeld(int count, const std::function<QByteArray(int index)>& record) {
    DurableFile file(m_path);
    if (!file.open())
        return fail(file.errorString());
    if (holds(count, record)) {
        file.cancel();
        return true;
    }
    constexpr qsizetype kBlockBytes = 1024 * 1024;
    QByteArray block;
    for (int index = 0; index < count; ++index) {
        block += record(index);
        Q_ASSERT(block.size() % m_recordSize == 0);
        if (block.size() < kBlockBytes && index + 1 < count)
            continue;
        if (!file.write(block))
            return fail(file.errorString());
        block.clear();
    }
    return file.commit() || fail(file.errorString());
}

// The file is exactly the records, read a record at a time.
bool RecordFile::holds(int count, const std::function<QByteArray(int index)>& record) const {
    QFile existing(m_path);
    if (!existing.open(QIODevice::ReadOnly) || existing.size() != qint64(count) * m_recordSize)
        return false;
    for (int index = 0; index < count; ++index) {
        if (existing.read(m_recordSize) != record(index))
            return false;
    }
    return true;
}

OneRecordFile::OneRecordFile(QString path, int recordSize)
    : m_path(std::move(path))
    , m_recordSize(recordSize) {}

bool OneRecordFile::exists() const {
    return QFileInfo(m_path).isFile();
}

std::optional<QByteArray> OneRecordFile::read() {
    QFile file;
    if (!openRegularFile(file, m_path, QIODevice::ReadOnly, m_error))
        return std::nullopt;
    // Only the first record is read, so a longer file is accepted and its remaining bytes are
    // ignored.
    const QByteArray record = file.read(m_recordSize);
    if (record.size() != m_recordSize) {
        // A short file is no device error, so errorString would not explain it and a message of
        // its own is used.
        m_error = file.error() != QFileDevice::NoError
                      ? file.errorString()
                      : QStringLiteral("The file is shorter than one record");
        return std::nullopt;
    }
    return record;
}

bool OneRecordFile::write(const QByteArray& record) {
    Q_ASSERT(record.size() == m_recordSize);
    return writeFileDurably(m_path, record, m_error);
}

} // namespace tessaro
