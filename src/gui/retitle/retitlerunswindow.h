#pragma once

#include "core/retitle/retitlehistory.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTreeWidget;

namespace tessaro {

// "Undo an earlier retitle run of this folder": the runs of the folder that can still be undone,
// newest first, each with its start and the number of files it moved, renamed or deleted. OK
// (or a double click) chooses the selected run.
class RetitleRunsWindow : public QDialog {
    Q_OBJECT
public:
    RetitleRunsWindow(const QList<RetitleRunInfo>& runs, QWidget* parent = nullptr);

    // The journal of the chosen run; nothing while none is chosen.
    std::optional<QString> chosen() const;

    QTreeWidget* TVRuns;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

private:
    QList<RetitleRunInfo> m_runs;
};

// The runs a user can undo (see Undoable).
QList<RetitleRunInfo> UndoableRuns(const QList<RetitleRunInfo>& runs);

} // namespace tessaro
