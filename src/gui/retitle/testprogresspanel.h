#pragma once

#include "core/retitle/testpreview.h"

#include <QFrame>
#include <QHash>

class QLabel;
class QProgressBar;

namespace tessaro {

// The progress panel of a test run: under its heading one bar per step with its label and,
// for the steps that count pictures, the percentage. The second sort shares the row of the
// first and takes over its label.
class TestProgressPanel : public QFrame {
    Q_OBJECT
public:
    // Which rows can be used in this run: the storage rows with storage management on, the
    // uniqueness row with "Force uniqueness", the check-folder row with check folders.
    struct Rows {
        bool checkFolders = false;
        bool storage = false;
        bool makeUnique = false;
    };

    explicit TestProgressPanel(const Rows& rows, QWidget* parent = nullptr);

    void showProgress(const TestPreviewProgress& progress);

    QString labelText(TestPreviewPhase phase) const;
    int barValue(TestPreviewPhase phase) const;
    QString percentText(TestPreviewPhase phase) const;
    bool rowEnabled(TestPreviewPhase phase) const;

private:
    struct Row {
        QLabel* label;
        QProgressBar* bar;
        QLabel* percent;
    };

    static TestPreviewPhase rowOf(TestPreviewPhase phase);
    void addRow(TestPreviewPhase phase, bool enabled);
    const Row& row(TestPreviewPhase phase) const;

    QHash<TestPreviewPhase, Row> m_rows;
};

} // namespace tessaro
