#pragma once

#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"

#include <QObject>

#include <functional>

namespace tessaro {

class SubjectStore;
class UserPrompts;

// The one owner of a session's picture rows. Every change of a row goes through update(): it is
// written through to the session title file at once and announced by rowsChanged, so windows
// only listen. Rows count from 0 (picture number - 1), as in PictureList.
class SessionRows : public QObject {
    Q_OBJECT
public:
    using Change = std::function<void(PictureRow&)>;

    SessionRows(const QString& folder, SubjectStore& subjects, UserPrompts& prompts,
                QObject* parent = nullptr);

    const PictureList& list() const { return m_list; }
    int count() const { return m_list.count(); }
    bool contains(int row) const { return row >= 0 && row < m_list.count(); }
    const PictureRow& row(int index) const { return m_list.row(index); }
    // Rows marked ">>i" or ">"; kept up to date as rows change.
    int selectedCount() const { return m_selectedCount; }
    const QString& folder() const { return m_file.folder(); }
    // The title file, for creating, converting and reading it when the session opens.
    SessionTitleFile& titleFile() { return m_file; }
    const SessionTitleFile& titleFile() const { return m_file; }

    // The title file existed when the session was opened (or was just converted).
    bool resumed() const { return m_list.resumed(); }
    void setResumed(bool resumed) { m_list.setResumed(resumed); }

    // Changes one row and writes it through (a batch of one unless a batch is open). A failed
    // write is shown to the user once per batch; the row keeps the change either way.
    bool update(int row, const Change& change, RowWrite how = RowWrite::Plain);
    // Changes many rows (rows outside the list are left out) and writes them through, each run
    // of neighbouring rows in one write: for operations on thousands of rows.
    using RowsChange = std::function<void(int row, PictureRow&)>;
    bool updateRows(QList<int> rows, const RowsChange& change, RowWrite how = RowWrite::Plain);

    // Rebuilds the rows from the folder (see SessionTitleFile::FillSGTitle) and announces it.
    bool fill(bool checkMissing);

    // While a batch lives, row writes go through one open title file, at most one failed write
    // is shown, and the rows it touched are announced once when it ends. Batches nest: the
    // outermost one announces.
    class Batch {
    public:
        explicit Batch(SessionRows& rows);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SessionRows& m_rows;
    };

signals:
    // Rows first to last may have changed.
    void rowsChanged(int first, int last);
    // The rows were rebuilt from the folder.
    void refilled();
    void selectedCountChanged(int count);

private:
    void beginBatch();
    void endBatch();

    PictureList m_list;
    SessionTitleFile m_file;
    int m_selectedCount = 0;
    int m_batchDepth = 0;
    bool m_writing = true; // no write of the open batch has failed
    int m_firstTouched = -1;
    int m_lastTouched = -1;
    int m_countBefore = 0;
};

} // namespace tessaro
