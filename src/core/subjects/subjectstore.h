#pragma once

#include "core/io/recordliststore.h"
#include "core/subjects/subjectsrec.h"

#include <QList>
#include <QString>

namespace tessaro {

// A subject number as a picture row ends up holding it once resolved against the store.
struct StoredSubject {
    qint32 number = -1; // -1 = no subject
    QString text;       // empty for no subject
    bool lost = false;  // the stored number lay beyond the end of the subject file
};

// The subjects of "Subjects.dat", shared by all sessions, held in memory in file order (deleted
// records included, so the index is the subject number) together with their order by lower-case
// text. Every file operation opens the file, does its work and closes it again; a failure
// leaves the table as it was and the system's error text in errorString().
class SubjectStore {
public:
    static constexpr qint32 kNoSubject = -1;

    explicit SubjectStore(QString path);

    // Creates the file when missing, else reads it; then builds the order. A file holding a
    // damaged subject (see SubjectIsSound) is refused: false, and the table stays as it was.
    bool InitFSubjects();
    // Replaces the table by all records of the file; a damaged subject refuses the file.
    bool ReadSubjIntoTable();
    // Rebuilds the order: all subject numbers by their lower-case text compared byte by byte
    // as the file stores it (UTF-8, so by code point), equal texts in file order.
    void SortPointerSubj();
    // The first position in the order holding an active subject with the text's lower-case
    // form, or -1. The subject number is order()[position].
    int IndexOfSubj(const QString& text) const;
    // Writes an active record for the text: appended when recordNumber is negative, else in
    // place of that record (then the store is reloaded). Returns the subject number, or -1 when
    // the file could not be written or the text, as stored, would be a damaged subject.
    qint32 AddOrActivateSubject(const QString& text, qint32 recordNumber);
    // Gives subject number the text in place; the record keeps its deleted flag. A text that
    // would be a damaged subject is refused.
    bool EditSubject(qint32 number, const QString& text);
    // Marks subject number deleted in place; the number is never reused.
    bool DelSubject(qint32 number);
    // What a picture row makes of a subject number stored in a session: a number past the end
    // of the file is lost; a deleted subject is replaced by an active one of the same text, or
    // else reactivated in place.
    StoredSubject ResolveStoredSubject(qint32 stored);

    int count() const { return m_records.count(); }
    const SubjectsRec& subject(qint32 number) const { return table().at(number); }
    const QList<SubjectsRec>& table() const { return m_records.entries(); }
    const QList<qint32>& order() const { return m_order; }
    const QString& path() const { return m_records.path(); }
    const QString& errorString() const { return m_records.errorString(); }

private:
    // Reads the file (creating it when missing) and keeps it only when no subject is damaged.
    bool readSound(bool create);
    // The number of the active subject with the same lower-case text, or -1.
    qint32 activeNumberOf(const QString& text) const;
    // Writes the record over subject number and rebuilds the order.
    bool rewrite(qint32 number, const SubjectsRec& rec);

    RecordListStore<SubjectsRec> m_records;
    QList<qint32> m_order;
};

} // namespace tessaro
