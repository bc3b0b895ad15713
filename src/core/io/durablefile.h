#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QFile;

namespace tessaro {

// The program's own files reach the disk whole or not at all: a full disk, a failing device or a
// kill at any moment leaves the old file as it was. The low-level steps report failures as errno
// values (0 is success).

// An open file descriptor, closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd = -1)
        : m_fd(fd) {}
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd);
    // Closes now; a failing close means the data may not have arrived.
    int close();

private:
    int m_fd;
};

// Writes every byte, going on after a short write or an interrupted one: at offset, or at the
// file's position when offset is negative.
int writeAll(int fd, QByteArrayView bytes, qint64 offset = -1);

// Creates a new file of its own named stem + a number, exclusively, for writing with mode (before
// the umask); its path goes into created. Gives the descriptor, or -1 with errno set. A name that
// beforeCreate refuses (setting errno) is not made and ends the attempt.
int createExclusive(const QByteArray& stem, unsigned mode, QByteArray& created,
                    const std::function<bool(const QByteArray&)>& beforeCreate = {});

// Whether a file name is the hidden temporary file that a DurableFile writing the file named
// target left behind when its process was killed: of that stem, its process no longer running.
bool IsLeftTemporaryOf(const QString& name, const QString& target);

// The system's text for an errno value ("No space left on device").
QString systemErrorText(int code);

// Makes what was written to the open file reach the disk before anything depends on it; false
// when the system reports that it could not.
bool syncFileData(QFile& file);

// Makes a new or vanished name in the folder of path (file-system bytes) durable, where the file
// system can.
void syncFolderOf(const QByteArray& path);

// The new content of a whole file, written beside it under a name of its own and put in its
// place by commit() with one rename: until then, after any failure and after a kill, the file at
// the path stays as it was. Every write is checked, the content is flushed to the disk and its
// size checked before the rename; a file replaced keeps its permissions. A link at the path is
// followed: the file it names is replaced. Something other than a regular file at the path (a
// FIFO, device or folder) is refused, and so is a file the user may not write. A failure leaves
// the system's reason in errorString() and no temporary file behind (a kill leaves at most the
// hidden temporary file).
class DurableFile {
public:
    explicit DurableFile(QString path);
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    bool open();
    bool write(QByteArrayView bytes);
    bool commit();
    // Drops the new content; the file stays as it was.
    void cancel();
    // After open(): the file to be replaced holds exactly these bytes already.
    bool targetHolds(QByteArrayView content) const;

    const QString& path() const { return m_path; }
    const QString& errorString() const { return m_error; }

private:
    bool fail(int code);
    bool fail(const QString& error);

    QString m_path;
    QByteArray m_target;    // the file replaced, links followed
    QByteArray m_temporary; // the new content's own name while it is written
    FileHandle m_handle;
    qint64 m_written = 0;
    QString m_error;
};

// What writeFileDurably does with a file that holds the content already: writes it anew, or,
// once the checks of DurableFile::open() have passed, leaves it as it is.
enum class SameContent { Rewrite, Keep };

// Replaces the file at path by content through a DurableFile; false, with the reason in error,
// when the old file stays.
bool writeFileDurably(const QString& path, QByteArrayView content, QString& error,
                      SameContent same = SameContent::Rewrite);

} // namespace tessaro
