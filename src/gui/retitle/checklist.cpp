/*
 * Small helpers for list dialogs: they build check lists and buttons, add and remove items, and
 * tie a button to a list's selection. Lists and buttons belong to the parent they are given, items
 * to their list.
 */
#include "gui/retitle/checklist.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tessaro {

QListWidget* checkList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

void addCheckItem(QListWidget& list, const QString& text, bool checked) {
    // Filled before it joins the list, so that no change of the check state is reported.
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    list.addItem(item);
}

QList<int> takeSelectedRows(QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    QList<int> rows;
    rows.reserve(selected.size());
    // Rows are read before any item is deleted, since deleting one takes it out of the list and
    // moves the later ones up: selected rows 1 and 3 are given as 1 and 3, not 1 and 2. They keep
    // the order of selectedItems; no sorting is done here.
    std::transform(selected.cbegin(), selected.cend(), std::back_inserter(rows),
                   [&list](const QListWidgetItem* item) { return list.row(item); });
    qDeleteAll(selected);
    return rows;
}

void enableWhileSelected(QPushButton* button, QListWidget* list) {
    const auto update = [button, list] {
        button->setEnabled(!list->selectedItems().isEmpty());
    };
    // With the button as context, the connection ends when either the button or the list is
    // destroyed.
    QObject::connect(list, &QListWidget::itemSelectionChanged, button, update);
    // The signal reports only changes, so the first state is set here.
    update();
}

QPushButton* listButton(const char* name, const QString& caption, const QString& hint,
                        QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

} // namespace tessaro
