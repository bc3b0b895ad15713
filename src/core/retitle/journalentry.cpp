#include "core/retitle/journalentry.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <variant>

namespace tessaro {
namespace {

using Member = std::variant<QByteArray JournalEntry::*, QString JournalEntry::*,
                            QStringList JournalEntry::*, qint64 JournalEntry::*,
                            qint32 JournalEntry::*, bool JournalEntry::*, FileRole JournalEntry::*>;

// A field of an entry as it is stored: [tag: 1 byte][length: 4 bytes][value].
struct Field {
    quint8 tag;
    Member member;
};

// Every field of an entry, once, for writing and reading. Tags are never reused: a reader skips
// a tag it does not know.
const std::array<Field, 25> kFields = {{
    {1, &JournalEntry::role},
    {2, &JournalEntry::from},
    {3, &JournalEntry::to},
    {4, &JournalEntry::size},
    {5, &JournalEntry::modified},
    {6, &JournalEntry::at},
    {7, &JournalEntry::folder},
    {8, &JournalEntry::nextCounter},
    {9, &JournalEntry::counterBefore},
    {10, &JournalEntry::useCounter},
    {11, &JournalEntry::extensions},
    {12, &JournalEntry::rowMark},
    {13, &JournalEntry::rowFreeText},
    {14, &JournalEntry::rowError},
    {15, &JournalEntry::rowSubject},
    {16, &JournalEntry::rowPrefix},
    {17, &JournalEntry::rowSuffix},
    {18, &JournalEntry::rowMarkDelete},
    {19, &JournalEntry::counterAfter},
    {20, &JournalEntry::device},
    {21, &JournalEntry::inode},
    {22, &JournalEntry::toDevice},
    {23, &JournalEntry::storageTree},
    {24, &JournalEntry::folderDevice},
    {25, &JournalEntry::folderInode},
}};

constexpr int kHeadSize = 5; // tag and length

template <typename Int> QByteArray intBytes(Int value) {
    QByteArray bytes(sizeof(Int), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

template <typename Int> std::optional<Int> intFrom(QByteArrayView bytes) {
    if (bytes.size() != qsizetype(sizeof(Int)))
        return std::nullopt;
    return qFromLittleEndian<Int>(bytes.data());
}

QByteArray valueBytes(const QByteArray& value) {
    return value;
}
QByteArray valueBytes(const QString& value) {
    return value.toUtf8();
}
QByteArray valueBytes(const QStringList& value) {
    QByteArray bytes;
    for (const QString& item : value) {
        const QByteArray utf8 = item.toUtf8();
        bytes += intBytes<quint32>(quint32(utf8.size())) + utf8;
    }
    return bytes;
}
QByteArray valueBytes(qint64 value) {
    return intBytes(value);
}
QByteArray valueBytes(qint32 value) {
    return intBytes(value);
}
QByteArray valueBytes(bool value) {
    return QByteArray(1, value ? '\1' : '\0');
}
QByteArray valueBytes(FileRole value) {
    return QByteArray(1, char(value));
}

bool readValue(QByteArrayView bytes, QByteArray& value) {
    value = bytes.toByteArray();
    return true;
}
bool readValue(QByteArrayView bytes, QString& value) {
    value = QString::fromUtf8(bytes);
    return true;
}
bool readValue(QByteArrayView bytes, QStringList& value) {
    value.clear();
    while (!bytes.isEmpty()) {
        if (bytes.size() < 4)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(bytes.data());
        if (bytes.size() - 4 < qsizetype(length))
            return false;
        value.append(QString::fromUtf8(bytes.sliced(4, length)));
        bytes = bytes.sliced(4 + length);
    }
    return true;
}
template <typename Int> bool readInt(QByteArrayView bytes, Int& value) {
    const std::optional<Int> read = intFrom<Int>(bytes);
    if (read)
        value = *read;
    return read.has_value();
}
bool readValue(QByteArrayView bytes, qint64& value) {
    return readInt(bytes, value);
}
bool readValue(QByteArrayView bytes, qint32& value) {
    return readInt(bytes, value);
}
bool readValue(QByteArrayView bytes, bool& value) {
    if (bytes.size() != 1)
        return false;
    value = bytes.front() != '\0';
    return true;
}
bool readValue(QByteArrayView bytes, FileRole& value) {
    if (bytes.size() != 1 || quint8(bytes.front()) > quint8(FileRole::Thumbnail))
        return false;
    value = FileRole(bytes.front());
    return true;
}

const Field* fieldOf(quint8 tag) {
    for (const Field& field : kFields) {
        if (field.tag == tag)
            return &field;
    }
    return nullptr;
}

bool knownEvent(quint8 event) {
    return event >= quint8(JournalEvent::Start) && event <= quint8(JournalEvent::FolderMade);
}

} // namespace

QByteArray JournalEntry::encode() const {
    static const JournalEntry defaults;
    QByteArray bytes(1, char(event));
    for (const Field& field : kFields) {
        std::visit(
            [&](auto member) {
                if (this->*member == defaults.*member)
                    return;
                const QByteArray value = valueBytes(this->*member);
                bytes += char(field.tag) + intBytes<quint32>(quint32(value.size())) + value;
            },
            field.member);
    }
    return bytes;
}

std::optional<JournalEntry> JournalEntry::decode(QByteArrayView bytes) {
    if (bytes.isEmpty() || !knownEvent(quint8(bytes.front())))
        return std::nullopt;
    JournalEntry entry;
    entry.event = JournalEvent(bytes.front());
    bytes = bytes.sliced(1);
    while (!bytes.isEmpty()) {
        if (bytes.size() < kHeadSize)
            return std::nullopt;
        const quint8 tag = quint8(bytes.front());
        const quint32 length = qFromLittleEndian<quint32>(bytes.data() + 1);
        if (bytes.size() - kHeadSize < qsizetype(length))
            return std::nullopt;
        const QByteArrayView value = bytes.sliced(kHeadSize, length);
        bytes = bytes.sliced(kHeadSize + length);
        const Field* field = fieldOf(tag);
        if (field && !std::visit([&](auto member) { return readValue(value, entry.*member); },
                                 field->member))
            return std::nullopt;
    }
    return entry;
}

bool JournalEntry::touchesFile() const {
    return event == JournalEvent::Move || event == JournalEvent::Trash ||
           event == JournalEvent::Restore;
}

FileFacts JournalEntry::factsBefore() const {
    return {size, modified, device, inode};
}

FileFacts JournalEntry::factsAfter() const {
    if (toDevice == 0 || toDevice == device)
        return factsBefore();
    return {size, modified, toDevice, 0};
}

bool JournalEntry::tookPlaceOnDisk() const {
    const auto exists = [](const QByteArray& path) {
        return QFileInfo::exists(QFile::decodeName(path));
    };
    if (exists(from))
        return false;
    return event == JournalEvent::Trash || exists(to);
}

qsizetype OutcomeEntryOf(const QList<JournalEntry>& entries, qsizetype index) {
    for (qsizetype next = index + 1; next < entries.size(); ++next) {
        if (!entries.at(next).addsToOperation())
            return next;
    }
    return -1;
}

qsizetype LastOperationOf(const QList<JournalEntry>& entries) {
    qsizetype last = entries.size() - 1;
    while (last >= 0 && entries.at(last).addsToOperation())
        --last;
    return last;
}

SGTitleRec JournalEntry::rowRecord(const QString& name) const {
    SGTitleRec record;
    record.STSelect = rowMark;
    record.STOld = name;
    record.STNew = rowFreeText;
    record.STError = rowError;
    record.STSubjIndex = rowSubject;
    record.STPrefix = rowPrefix;
    record.STSuffix = rowSuffix;
    record.STMarkDelete = rowMarkDelete;
    return record;
}

void JournalEntry::setRow(const SGTitleRec& record) {
    rowMark = record.STSelect;
    rowFreeText = record.STNew;
    rowError = record.STError;
    rowSubject = record.STSubjIndex;
    rowPrefix = record.STPrefix;
    rowSuffix = record.STSuffix;
    rowMarkDelete = record.STMarkDelete;
}

} // namespace tessaro
