#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sys/types.h>

class QFile;

namespace tessaro {

// A file of fixed-size records without header. The record count is the file size divided by the
// record size; a trailing partial record is ignored. Each call opens and closes the file, unless
// the file is kept open for a series of writes; failures leave the system's error text in
// errorString(). Only a regular file is opened: anything else at the path fails at once.
class RecordFile {
public:
    RecordFile(QString path, int recordSize);
    ~RecordFile();

    const QString& path() const { return m_path; }
    int recordSize() const { return m_recordSize; }
    bool exists() const;
    int count() const;

    // Creates an empty file when none exists.
    bool create();
    std::optional<QList<QByteArray>> readAll();
    // Hands every whole record to visit in file order, reading a chunk of records at a time, so
    // a large file is never held whole. A file of more than maxRecords records is refused unread.
    bool readEach(const std::function<void(QByteArrayView)>& visit,
                  qint64 maxRecords = std::numeric_limits<qint64>::max());
    std::optional<QByteArray> readAt(int index);
    // Writes over record index, or appends when index equals the count.
    bool writeAt(int index, const QByteArray& record);
    // Writes neighbouring records (their bytes one after another) from record index on, in one
    // write; index may be the count, to append.
    bool writeRun(int index, const QByteArray& records);
    bool append(const QByteArray& record);
    // Replaces the whole file atomically: a crash leaves either the old or the new content.
    bool rewrite(const QList<QByteArray>& records);
    // The same for `count` records made one at a time by `record`, written a block at a time; a
    // file that holds exactly them already is left as it is, once a rewrite would be allowed.
    bool rewriteUnlessHeld(int count, const std::function<QByteArray(int index)>& record);

    // Keeps the existing file open for the writeAt calls that follow (thousands of records in a
    // row) until release(); false, with the error, when it cannot be opened.
    bool keepOpen();
    void release();

    const QString& errorString() const { return m_error; }

private:
    bool fail(const QString& error);
    bool openRegular(QFile& file, QIODevice::OpenMode mode);
    bool writeInto(QFile& file, qint64 records, int index, const QByteArray& run);
    // The kept file is still the one the path names.
    bool keptFileInPlace() const;
    bool holds(int count, const std::function<QByteArray(int index)>& record) const;

    QString m_path;
    int m_recordSize;
    QString m_error;
    std::unique_ptr<QFile> m_kept;
    qint64 m_keptRecords = 0;
    // Where the kept file lives: an open file keeps its device and number.
    dev_t m_keptDevice = 0;
    ino_t m_keptInode = 0;
};

// A file holding exactly one record (settings). A file shorter than the record is a read failure.
class OneRecordFile {
public:
    OneRecordFile(QString path, int recordSize);

    const QString& path() const { return m_path; }
    bool exists() const;
    std::optional<QByteArray> read();
    // Truncates and writes the record, atomically.
    bool write(const QByteArray& record);

    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    int m_recordSize;
    QString m_error;
};

// Encodes and decodes records of a type that offers `static constexpr int kSize`,
// `QByteArray encode() const` and `static T decode(QByteArrayView)`.
template <typename Rec> QList<Rec> decodeAll(const QList<QByteArray>& raw) {
    QList<Rec> records;
    records.reserve(raw.size());
    for (const QByteArray& bytes : raw)
        records.append(Rec::decode(bytes));
    return records;
}

template <typename Rec> QList<QByteArray> encodeAll(const QList<Rec>& records) {
    QList<QByteArray> raw;
    raw.reserve(records.size());
    for (const Rec& record : records)
        raw.append(record.encode());
    return raw;
}

} // namespace tessaro
