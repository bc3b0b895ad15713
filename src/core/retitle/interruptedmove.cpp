#include "core/retitle/interruptedmove.h"

#include "core/shell/language.h"

#include <QFile>
#include <QFileInfo>

namespace tessaro {
namespace {

constexpr qint64 kChunk = 1 << 20;

// Whether the bytes of `copy` are the first bytes of `source`, or all of them when `whole`: what
// a copy of source holds while it is made, and once it is done. False when either cannot be read.
bool isCopyOf(const QString& copy, const QString& source, bool whole) {
    QFile made(copy);
    QFile original(source);
    if (!made.open(QIODevice::ReadOnly) || !original.open(QIODevice::ReadOnly) ||
        made.size() > original.size() || (whole && made.size() != original.size()))
        return false;
    while (!made.atEnd()) {
        const QByteArray bytes = made.read(kChunk);
        if (bytes.isEmpty() || original.read(bytes.size()) != bytes)
            return false;
    }
    return true;
}

bool removeIf(const QString& path, bool condition) {
    return condition && QFile::remove(path);
}

} // namespace

int SettleInterruptedMove(const QList<JournalEntry>& entries) {
    const qsizetype last = LastOperationOf(entries);
    if (last < 0 || entries.at(last).event != JournalEvent::Move || last + 1 == entries.size())
        return 0; // no move, or one within a file system: nothing but the file itself
    const JournalEntry& move = entries.at(last);
    const QString source = QFile::decodeName(move.from);
    int removed = 0;
    // Every entry after the move names a part file it tried.
    for (qsizetype at = last + 1; at < entries.size(); ++at) {
        const QString part = QFile::decodeName(entries.at(at).to);
        removed += removeIf(part, QFileInfo::exists(part) && isCopyOf(part, source, false));
    }
    const QString target = QFile::decodeName(move.to);
    removed += removeIf(target, QFileInfo::exists(source) && QFileInfo::exists(target) &&
                                    isCopyOf(target, source, true));
    return removed;
}

QString CleanedUpRemark(int files) {
    if (files == 0)
        return {};
    return QStringLiteral(", ") + QString::number(files) + text(654, " file(s) cleaned up");
}

} // namespace tessaro
