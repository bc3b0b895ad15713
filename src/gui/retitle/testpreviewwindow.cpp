#include "gui/retitle/testpreviewwindow.h"

#include "core/shell/language.h"

#include "core/retitle/previewreport.h"
#include "core/retitle/retitlerun.h"
#include "core/shell/userprompts.h"
#include "core/startup/sessionsettingsrec.h"
#include "gui/retitle/reportview.h"
#include "gui/retitle/testprogresspanel.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/alertlook.h"
#include "gui/shell/screenfit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tessaro {
namespace {

constexpr QSize kSize(860, 620);

// No choice makes sense before there is a result, so the buttons start disabled. Auto-default is
// off because a focused auto-default button would take the Enter key from the button that run()
// makes the default.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setEnabled(false);
    made->setAutoDefault(false);
    return made;
}

void showAlert(QLabel* label, bool alert) {
    QFont font = label->font();
    font.setBold(alert);
    label->setFont(font);
    setAlertLook(*label, alert);
}

} // namespace

TestPreviewWindow::TestPreviewWindow(const TestPreviewInputs& inputs, StorageUse storage,
                                     UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , BtnRetitle(button(text(391, "Retitle Now"), "BtnRetitle", this))
    , BtnEditErrors(button(text(392, "Edit free text of erroneous titles"), "BtnEditErrors", this))
    , BtnCancel(button(text(8, "Cancel"), "BtnCancel", this))
    , BtnHelp(button(QStringLiteral("Help"), "BtnHelp", this))
    , PnlProgress(new TestProgressPanel({.checkFolders = !inputs.setup.checkFolders.isEmpty(),
                                         .storage = inputs.settings.usePSM,
                                         .makeUnique = inputs.settings.forceUnique}))
    , LblCreatingReport(new QLabel(CreatingReportText()))
    , REPreview(new ReportView(this))
    , m_inputs(inputs)
    , m_storage(storage)
    , m_prompts(prompts)
    , m_progressArea(new QWidget(this)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(text(393, "Tessaro: Test and Preview"));
    setModal(true);
    resizeWithinScreen(*this, kSize);
    LblCreatingReport->setObjectName(QStringLiteral("LblCreatingReport"));
    REPreview->setObjectName(QStringLiteral("REPreview"));
    REPreview->hide();

    auto* progress = new QVBoxLayout(m_progressArea);
    progress->addStretch();
    progress->addWidget(PnlProgress);
    progress->addWidget(LblCreatingReport, 0, Qt::AlignHCenter);
    progress->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progressArea, 1);
    layout->addWidget(REPreview, 1);
    layout->addWidget(buildButtons());
    nameControls(*this);
}

TestPreviewWindow::~TestPreviewWindow() = default;

QWidget* TestPreviewWindow::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BtnRetitle);
    layout->addWidget(BtnEditErrors);
    layout->addStretch();
    layout->addWidget(BtnCancel);
    layout->addWidget(BtnHelp);
    connect(BtnRetitle, &QPushButton::clicked, this, &TestPreviewWindow::RetitleNowClick);
    // EditErrors follows Accepted in the enum and so has the value 2. A caller that only tests for
    // QDialog::Accepted would take it for a cancel.
    connect(BtnEditErrors, &QPushButton::clicked, this, [this] { done(EditErrors); });
    connect(BtnCancel, &QPushButton::clicked, this, &TestPreviewWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &TestPreviewWindow::helpRequested);
    // A shortcut works whatever the state of the button, so F1 checks it to stay silent until the
    // report is up.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        if (BtnHelp->isEnabled())
            emit helpRequested();
    });
    return row;
}

void TestPreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The run starts once the window is on screen, so its progress can be watched.
    if (!m_started) {
        // Set before the timer is started, so a later show event cannot queue a second run.
        m_started = true;
        QTimer::singleShot(0, this, &TestPreviewWindow::run);
    }
}

// Escape and the Cancel button both arrive here, and so does run() after a cancelled test.
void TestPreviewWindow::reject() {
    if (!m_running)
        QDialog::reject();
}

void TestPreviewWindow::closeEvent(QCloseEvent* event) {
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TestPreviewWindow::run() {
    m_running = true;
    // The result is assigned only when the whole run returns; until then m_result still holds its
    // initial value, and testResult() would give that.
    m_result = RunTestPreview(m_inputs, m_prompts, [this](const TestPreviewProgress& progress) {
        PnlProgress->showProgress(progress);
    });
    // This has to come before the cancel check, because reject() ignores the call while the flag
    // is set.
    m_running = false;
    if (m_result.cancelled) {
        reject();
        return;
    }
    showReport();
    // One of the two ways forward is enabled, not both, and the same one becomes the default
    // button for Enter.
    BtnRetitle->setEnabled(m_result.canRetitle());
    BtnEditErrors->setEnabled(!m_result.canRetitle());
    BtnCancel->setEnabled(true);
    BtnHelp->setEnabled(true);
    (m_result.canRetitle() ? BtnRetitle : BtnEditErrors)->setDefault(true);
}

void TestPreviewWindow::showReport() {
    REPreview->hide();
    showAlert(LblCreatingReport, true);
    m_prompts.yieldToUi();
    const QList<ReportLine> lines =
        BuildPreviewReport({.result = m_result,
                            .setup = m_inputs.setup,
                            .pictures = m_inputs.pictures,
                            .storageOn = m_storage.on,
                            .storageSwitchedOff = m_storage.switchedOff});
    REPreview->showReport(lines);
    m_progressArea->hide();
    REPreview->show();
    REPreview->setFocus();
}

void TestPreviewWindow::RetitleNowClick() {
    // Without the new storage folders the run cannot start; the window stays open.
    if (CreateStorageFolders(m_inputs.storageTop, m_result.newFolders, m_prompts, &m_madeFolders))
        done(RetitleNow);
}

} // namespace tessaro
