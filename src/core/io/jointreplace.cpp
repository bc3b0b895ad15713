#include "core/io/jointreplace.h"

#include "core/io/durablefile.h"
#include "core/io/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace tessaro {
namespace {

bool renameOver(const QString& from, const QString& to, QString& error) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = systemErrorText(errno);
    return false;
}

// Makes the names made, renamed or removed in the folder of path reach the disk.
void syncFolder(const QString& path) {
    syncFolderOf(QFile::encodeName(path));
}

// Something is at the path, a dangling link included.
bool present(const QString& path) {
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// The note holds the paths' bytes, each ended by a zero byte, which no path contains.
QByteArray encodeNote(const QStringList& paths) {
    QByteArray note;
    for (const QString& path : paths)
        note += QFile::encodeName(path) + '\0';
    return note;
}

QStringList decodeNote(const QByteArray& note) {
    QStringList paths;
    for (const QByteArray& name : note.split('\0')) {
        if (!name.isEmpty())
            paths.append(QFile::decodeName(name));
    }
    return paths;
}

} // namespace

JointReplace::JointReplace(QString notePath)
    : m_note(std::move(notePath)) {}

JointReplace::~JointReplace() = default;

QString JointReplace::stagedPath(const QString& path) {
    return path + QStringLiteral(".new");
}

bool JointReplace::finish(const QStringList& files) {
    if (present(m_note)) {
        QFile note;
        QString error;
        if (!openRegularFile(note, m_note, QIODevice::ReadOnly, error))
            return fail(m_note, error);
        const QByteArray listed = note.readAll();
        if (note.error() != QFileDevice::NoError)
            return fail(m_note, note.errorString());
        note.close();
        if (!putInPlace(decodeNote(listed)) || !removeNote())
            return false;
    }
    for (const QString& path : files) {
        QFile left(stagedPath(path));
        if (present(left.fileName()) && !left.remove())
            return fail(left.fileName(), left.errorString());
    }
    return true;
}

StagedFile* JointReplace::stage(const QString& path) {
    QString error;
    if (refuseSpecialFile(path, error)) {
        fail(path, error);
        return nullptr;
    }
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner)) {
        fail(path, QStringLiteral("The file is set to read-only"));
        return nullptr;
    }
    auto file = std::make_unique<StagedFile>(stagedPath(path));
    if (!file->open()) {
        fail(path, file->errorString());
        return nullptr;
    }
    m_staged.push_back({path, std::move(file)});
    return m_staged.back().file.get();
}

bool JointReplace::commit() {
    QStringList paths;
    for (const Staged& staged : m_staged) {
        const bool written = staged.file->commit() || fail(staged.path, staged.file->errorString());
        if (!written || !keepPermissions(staged.path)) {
            removeWritten(paths.size() + 1);
            return false;
        }
        paths.append(staged.path);
        stepDone();
    }
    if (!writeNote(paths)) {
        removeWritten(paths.size());
        return false;
    }
    return putInPlace(paths) && removeNote();
}

bool JointReplace::fail(const QString& path, const QString& error) {
    m_failedPath = path;
    m_error = error;
    return false;
}

// The new file gets the permissions the user gave the old one.
bool JointReplace::keepPermissions(const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    QFile staged(stagedPath(path));
    return staged.setPermissions(QFile::permissions(path)) || fail(path, staged.errorString());
}

bool JointReplace::writeNote(const QStringList& paths) {
    StagedFile note(m_note);
    if (!note.open() || !note.write(encodeNote(paths)) || !note.commit())
        return fail(m_note, note.errorString());
    syncFolder(m_note);
    stepDone();
    return true;
}

// Every rename reaches the disk before the note goes.
bool JointReplace::putInPlace(const QStringList& paths) {
    QString error;
    for (const QString& path : paths) {
        const QString staged = stagedPath(path);
        if (!present(staged))
            continue; // put in place before the last run was cut short
        if (!renameOver(staged, path, error))
            return fail(path, error);
        syncFolder(path);
        stepDone();
    }
    return true;
}

bool JointReplace::removeNote() {
    QFile note(m_note);
    if (!note.remove())
        return fail(m_note, note.errorString());
    syncFolder(m_note);
    stepDone();
    return true;
}

// A new file that cannot be removed is harmless: finish() removes it next time.
void JointReplace::removeWritten(qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        QFile::remove(stagedPath(m_staged[i].path));
}

void JointReplace::stepDone() {
    if (m_step)
        m_step();
}

} // namespace tessaro
