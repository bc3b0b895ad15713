#pragma once

#include "core/retitle/testpreview.h"
#include "core/startup/storageuse.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessaro {

class ReportView;
class TestProgressPanel;
class UserPrompts;

// The Test and Preview window "Tessaro: Test and Preview": when first shown it runs the test
// behind a progress panel, then shows the report. It closes to retitle now (after creating the
// new storage folders), to correct the erroneous titles, or to cancel.
class TestPreviewWindow : public QDialog {
    Q_OBJECT
public:
    enum Outcome { Cancel = QDialog::Rejected, RetitleNow = QDialog::Accepted, EditErrors };

    // The storage use tells what the report says about storage management besides the run.
    TestPreviewWindow(const TestPreviewInputs& inputs, StorageUse storage, UserPrompts& prompts,
                      QWidget* parent = nullptr);
    ~TestPreviewWindow() override;

    // The run of this window; its title list serves the retitle or the correction.
    const TestPreviewResult& testResult() const { return m_result; }
    // The storage folders "Retitle Now" made, top down, for the run's journal.
    const QStringList& madeFolders() const { return m_madeFolders; }
    bool running() const { return m_running; }

    QPushButton* BtnRetitle;
    QPushButton* BtnEditErrors;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
    TestProgressPanel* PnlProgress;
    QLabel* LblCreatingReport;
    ReportView* REPreview;

signals:
    // "Help" or F1: the window's help topic.
    void helpRequested();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildButtons();
    void run();
    void showReport();
    void RetitleNowClick();

    TestPreviewInputs m_inputs;
    StorageUse m_storage;
    UserPrompts& m_prompts;
    TestPreviewResult m_result;
    QStringList m_madeFolders;
    QWidget* m_progressArea;
    bool m_started = false;
    bool m_running = false;
};

using TForm5 = TestPreviewWindow;

} // namespace tessaro
