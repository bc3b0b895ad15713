#pragma once

#include "core/io/recordfile.h"
#include "core/startup/sgtitlerec.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace tessaro {

class PictureList;
struct PictureRow;
class SubjectStore;
class UserPrompts;

// How a row's record is written: plainly, or while the row is edited in Stage 2 on its own or
// with all selected pictures.
enum class RowWrite { Plain, EditingOne, EditingAll };

// The record of a row as the title file stores it, written one way.
SGTitleRec TitleRecordOf(const PictureRow& row, RowWrite how = RowWrite::Plain);

// The session title file "TessSGTitle2.dat" in the picture folder: one SGTitleRec per row of
// the picture list, record i mirroring row i (rows count from 0, see PictureList). It fills the
// list from the folder, resuming the stored rows, and writes every change of a row through.
// The list stays the truth when a write fails; errorString() then holds the system's text.
class SessionTitleFile {
public:
    static inline const QString kFileName = QStringLiteral("TessSGTitle2.dat");
    static inline const QString kOlderFileName = QStringLiteral("TessSGTitle.dat");

    SessionTitleFile(const QString& folder, PictureList& list, SubjectStore& subjects,
                     UserPrompts& prompts);

    const QString& folder() const { return m_folder; }
    const QString& path() const { return m_path; }
    const QString& olderPath() const { return m_olderPath; }
    const QString& errorString() const { return m_error; }

    // Creates the empty title file of a new session.
    bool CreateFSGTitle();
    // The title file holds no record while a title file of an older version is there.
    bool olderFileWaiting() const;
    // Appends the rows of the older title file to the title file, marks the session resumed
    // and removes the older file. A failure is shown and leaves both files as they were.
    bool ConvertOldSGTitle();

    // Rebuilds the list from the pictures in the folder, taking over the stored row of each
    // picture that a resumed session knew, and rewrites the title file from the list. With
    // checkMissing the list's missing count becomes the number of stored rows without a
    // picture, else 0. Fails when the title file cannot be read, holds far more records than the
    // folder has entries (a damaged file), or cannot be rewritten.
    bool FillSGTitle(bool checkMissing);
    // Writes one row into its record after a change. A failure is shown to the user; a title
    // file that was removed meanwhile is written again whole from the list, and the user told.
    bool UpdateFSGTitleRec(int row, RowWrite how);
    // The same for many rows (in increasing order), each run of neighbouring rows in one write.
    bool UpdateFSGTitleRecs(const QList<int>& rows, RowWrite how);
    // Rewrites the whole file from the list; only the edit row keeps its Stage 2 mark.
    bool WriteFSGTitle();

    // Until release(), row updates go through one open file instead of opening it for every
    // row: for runs that write thousands of rows. Nothing may rewrite the whole file meanwhile.
    // When the file cannot be kept open, each row opens it and reports what goes wrong.
    void keepOpen();
    void release();

private:
    // A stored row while the list is filled.
    struct TmpPicTitleRec {
        QString TPicTitle; // the stored name in lower case
        bool TPicStillPresent = false;
        SGTitleRec record;
    };

    // Reads the stored rows; a file of more than maxRecords records is damaged and refused.
    bool readStoredTitles(qint64 maxRecords);
    void dropStoredTitles();
    // Appends the row of one picture, from its stored row when there is one.
    void FillSGTitleRow(const QString& name);
    TmpPicTitleRec* storedTitleOf(const QString& name);
    QString storedSpelling(const QString& stored, const QString& name) const;
    void takeStoredRow(const TmpPicTitleRec& stored, const QString& name, int row);
    // The stored rows whose picture was not found.
    int CheckInPrevNotInCurrent() const;
    SGTitleRec WriteFSGTitleRec(int row, RowWrite how) const;
    bool restoreFromList();
    // After a failed row write: the file written again when it vanished, else the error shown.
    bool reportFailedWrite();

    QString m_folder;
    QString m_path;
    QString m_olderPath;
    PictureList& m_list;
    SubjectStore& m_subjects;
    UserPrompts& m_prompts;
    QString m_error;
    RecordFile m_records;
    bool m_keeping = false; // row writes keep the file open

    QList<TmpPicTitleRec> m_stored;
    QHash<QString, int> m_storedByName;         // exact stored name -> first record
    QHash<QString, QList<int>> m_storedByTitle; // lower-case stored name -> records in order
    QSet<QString> m_scannedNames;
};

} // namespace tessaro
