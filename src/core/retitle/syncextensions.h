#pragma once

#include "core/editing/illegalchars.h"
#include "core/io/recordliststore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

// One record of "SyncExt.dat" (12 bytes): an extension, without its dot and in lower case, whose
// files travel with their picture, and whether it is in use.
struct SyncExtRec {
    static constexpr int kSize = 12;
    static constexpr int kExtensionCapacity = 10;

    QString SEExtension;
    bool SEActive = true;

    QByteArray encode() const;
    static SyncExtRec decode(QByteArrayView bytes);

    bool operator==(const SyncExtRec&) const = default;
};

// Why a typed extension cannot join the list.
enum class ExtensionRefusal { None, NotAllowed, AlreadyDefined };

// The error shown for a refusal; empty for None.
QString ExtensionRefusalText(ExtensionRefusal refusal);

// The extension field after a change: every illegal name character removed (to be reported
// when `removed` is set), the rest in lower case, the caret kept in place.
IllegalCharGuardResult GuardExtensionField(QStringView text, int caret);

// The extensions to be synchronized, as "SyncExt.dat" holds them in list order. The extension
// list dialog edits them in memory and writes them back whole when the user confirms; a failed
// file operation leaves the system's error text in errorString().
class SyncExtensions : public RecordListStore<SyncExtRec> {
public:
    using RecordListStore::RecordListStore;

    void setActive(int index, bool active);
    // Appends the typed extension, checked, at the end of the list, or tells why it is refused:
    // empty, longer than ten bytes, a picture, video, raw or voice file type, or already listed.
    ExtensionRefusal Add(QStringView typed);

    // Common extensions of the side files photo programs write beside a picture, that the list
    // does not hold yet.
    QStringList suggestions() const;

    // Reads the file and appends its active extensions to the extension list of a run (entries
    // that name no usable extension, or a picture type, are left out).
    bool AddToSyncExt(QStringList& extensions);

private:
    bool holds(const QString& extension) const; // compared in lower case
};

// The extensions whose files travel with their picture in a run: "wav" and "mov" when voice files
// are kept in sync, then the listed ones.
QStringList RunSyncExtensions(bool voiceFilesInSync, const QStringList& listed = {});

// The typed text as the extension it stands for: trailing blanks, then leading dots and blanks
// removed, in lower case.
QString NormalizeExtension(QStringView typed);

} // namespace tessaro
