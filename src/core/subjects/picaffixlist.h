#pragma once

#include "core/io/recordliststore.h"
#include "core/platform/clock.h"
#include "core/subjects/picprefixrec.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tessaro {

// The two remembered kinds of a picture's own text around its free text.
enum class AffixKind { Prefix, Suffix };

// The orders of a list: alphabetical by lower-case text ("A"), or most recently used first ("D").
enum class AffixOrder { Alphabetical, RecentFirst };

// The most-recently-used list of picture prefixes ("PicPrefix.dat") or of picture suffixes
// ("PicSuffix.dat") that fills the drop-down of its box. The table holds the records in file
// order (an entry's index is its record number); the order lists record numbers for the
// drop-down. Every change is written to the file at once; a failure leaves the system's error
// text in errorString(), and addError()/removeError() give the text the user is shown.
class PicAffixList : public QObject {
    Q_OBJECT
public:
    PicAffixList(AffixKind kind, QString path, Clock clock = systemNow, QObject* parent = nullptr);

    AffixKind kind() const { return m_kind; }

    // With clear, or when the file is missing: the file is made empty and so is the list.
    // Otherwise the file is read; beyond maximum entries only the most recently used ones are
    // kept, and the file is rewritten with them, most recent first.
    bool InitF(bool clear, int maximum);
    // Replaces the table by all records of the file.
    bool ReadIntoTable();
    // Rebuilds the order, ties in file order.
    void SortPointer(AffixOrder order);
    // Rewrites the file with the first maximum entries of the current order and cuts the table
    // to them.
    bool TruncF(int maximum);
    // Remembers a confirmed text: an entry of the same lower-case text takes the new
    // capitalisation, a new text is added. Nothing happens for an empty text.
    bool Add(const QString& text);
    // Writes record number: the text, its lower-case form and now as last use; the file's
    // record count appends.
    bool UpdateF(int record, const QString& text);
    // Removes every entry of that lower-case text.
    bool DelEl(const QString& lowText);

    // The texts of the drop-down, in list order.
    QStringList dropDownItems() const;
    const QList<PicPrefixRec>& table() const { return m_records.entries(); }
    const QList<int>& order() const { return m_order; }
    const QString& path() const { return m_records.path(); }
    const QString& errorString() const { return m_error; }

    // The error box of a failed Add or UpdateF, and of a failed DelEl or clear.
    QString addError() const;
    QString removeError() const;

signals:
    // The drop-down must be filled again; with clearText its box text is emptied too.
    void dropDownChanged(bool clearText);

private:
    // The table's records; truncation and removal give it fewer and rewrite the file.
    class Records : public RecordListStore<PicPrefixRec> {
    public:
        using RecordListStore::editableEntries;
        using RecordListStore::RecordListStore;
    };

    // Writes the record over record number in the file only: the table keeps its entry.
    bool touch(int record, const PicPrefixRec& rec);
    // The table becomes records and the file is rewritten with them; a failure keeps both.
    bool rewrite(const QList<PicPrefixRec>& records);
    bool fail(const QString& error);
    double now() const;

    AffixKind m_kind;
    Clock m_clock;
    Records m_records;
    QList<int> m_order;
    QString m_error;
};

} // namespace tessaro
