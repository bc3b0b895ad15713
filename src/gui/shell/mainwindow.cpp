#include "shell/mainwindow.h"

#include "shell/statusbar.h"
#include "shell/titlegridmodel.h"

#include <QHeaderView>
#include <QTableView>

namespace tessaro {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , SGTitle(new QTableView(this))
    , statusPanels(new StatusBar(this)) {
    setObjectName(QStringLiteral("TForm1"));
    resize(kDesignWidth, kDesignHeight);
    SGTitle->setObjectName(QStringLiteral("SGTitle"));
    SGTitle->setSelectionMode(QAbstractItemView::SingleSelection);
    SGTitle->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGTitle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGTitle->verticalHeader()->hide();
    SGTitle->verticalHeader()->setDefaultSectionSize(18);
    SGTitle->horizontalHeader()->setHighlightSections(false);
    SGTitle->horizontalHeader()->setStretchLastSection(false);
    SGTitle->setAlternatingRowColors(true);
    setCentralWidget(SGTitle);
    setStatusBar(statusPanels);

    StartTimer.setObjectName(QStringLiteral("StartTimer"));
    StartTimer.setSingleShot(true);
    StartTimer.setInterval(100);
}

void MainWindow::setGridModel(TitleGridModel* model, bool subjectsShown) {
    SGTitle->setModel(model);
    for (int column = 0; column < TitleGridModel::ColumnCount; ++column) {
        const int width = TitleGridModel::designWidth(column, subjectsShown);
        SGTitle->setColumnHidden(column, width == 0);
        if (width > 0)
            SGTitle->setColumnWidth(column, width);
    }
}

void MainWindow::UpdateStatusBar(const QString& text, int panel, int seconds, StatusColour colour) {
    statusPanels->UpdateStatusBar(text, panel, seconds, colour);
}

void MainWindow::PlayErrorSound() {
    m_errorSound.PlayErrorSound();
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace tessaro
