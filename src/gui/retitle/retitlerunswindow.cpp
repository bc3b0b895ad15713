#include "gui/retitle/retitlerunswindow.h"

#include "core/shell/language.h"
#include "core/shell/messageboxtexts.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/menucaption.h"
#include "gui/shell/shellcontrols.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaro {
namespace {

// The window's caption: the menu item that opens it, without its access key and dots.
QString caption() {
    // A caption ending in "..." loses its dots in three rounds. An empty caption ends the loop
    // too.
    QString title = withoutAccessKeys(MainMenu::undoEarlierCaption());
    while (title.endsWith(u'.'))
        title.chop(1);
    return title;
}

QString startOf(const RetitleRunInfo& run) {
    // The clock has 24 hours: seven minutes past two in the afternoon shows as 14:07:00.
    return run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QList<RetitleRunInfo> UndoableRuns(const QList<RetitleRunInfo>& runs) {
    // The filter works on a copy, so the caller's list stays whole and the order is kept.
    QList<RetitleRunInfo> undoable = runs;
    undoable.removeIf([](const RetitleRunInfo& run) { return !Undoable(run); });
    return undoable;
}

RetitleRunsWindow::RetitleRunsWindow(const QList<RetitleRunInfo>& runs, QWidget* parent)
    : QDialog(parent)
    , TVRuns(named(new QTreeWidget(this), "TVRuns"))
    , BtnOK(dialogButton<QPushButton>(messageBoxTexts().ok, "BtnOK", this))
    , BtnCancel(dialogButton<QPushButton>(text(8, "&Cancel"), "BtnCancel", this))
    , m_runs(runs) {
    setWindowTitle(caption());
    TVRuns->setRootIsDecorated(false);
    TVRuns->setHeaderLabels({text(118, "Date"), text(909, "Files")});
    TVRuns->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TVRuns->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const RetitleRunInfo& run : runs) {
        auto* item = new QTreeWidgetItem(TVRuns, {startOf(run), QString::number(run.files)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!runs.isEmpty())
        TVRuns->setCurrentItem(TVRuns->topLevelItem(0));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(TVRuns, 1);
    rows->addLayout(buttons);
    resize(380, 300);

    BtnOK->setDefault(true);
    BtnOK->setEnabled(!runs.isEmpty());
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(TVRuns, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(TVRuns, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { BtnOK->setEnabled(current != nullptr); });
    nameControls(*this);
}

std::optional<QString> RetitleRunsWindow::chosen() const {
    // Without a current item the index is -1. The answer does not tell whether the dialog was
    // accepted; the caller checks that.
    const int row = TVRuns->indexOfTopLevelItem(TVRuns->currentItem());
    if (row < 0)
        return std::nullopt;
    return m_runs.at(row).journalPath;
}

} // namespace tessaro
