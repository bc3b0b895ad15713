#include "gui/editing/selectionstringswindow.h"

#include "core/editing/selectionstrings.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/fieldbytes.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace tessaro {
namespace {

// Enter in the field adds the string; no button of the window is pressed by Enter.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and the dialog would then
    // press one on Enter in addition to the field's own handling.
    result->setAutoDefault(false);
    return result;
}

// The field is at least wide enough to show its whole placeholder: its size hint holds 17
// average characters inside the frame and margins.
void showWholePlaceholder(QLineEdit& field) {
    const QFontMetrics metrics = field.fontMetrics();
    const int frameAndMargins = field.sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    field.setMinimumWidth(metrics.horizontalAdvance(field.placeholderText()) + frameAndMargins);
}

QLabel* label(const QString& caption, const char* name, QWidget* parent) {
    auto* result = new QLabel(caption, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

} // namespace

SelectionStringsWindow::SelectionStringsWindow(SelectionStrings& strings, UserPrompts& prompts,
                                               QWidget* parent)
    : QDialog(parent)
    , m_strings(strings)
    , m_prompts(prompts)
    , CLBStrings(new QListWidget(this))
    , EdNewString(new QLineEdit(this))
    , BtnAdd(button(text(424, "&Add"), "BtnAdd", this))
    , BtnRemove(button(text(970, "&Remove selected strings"), "BtnRemove", this))
    , BtnOK(button(QStringLiteral("&OK"), "BtnOK", this))
    , BtnCancel(button(text(8, "&Cancel"), "BtnCancel", this))
    , BtnHelp(button(QStringLiteral("&Help"), "BtnHelp", this)) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QApplication::applicationName() + text(423, " - Maintain selection strings"));
    setModal(true);

    CLBStrings->setObjectName(QStringLiteral("CLBStrings"));
    CLBStrings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const SelectionString& entry : strings.entries())
        addItem(entry.text, entry.checked);
    EdNewString->setObjectName(QStringLiteral("EdNewString"));
    limitToFieldBytes(*EdNewString, SelectionStrings::kCapacity);
    EdNewString->setToolTip(text(971, "Type a new string and press Add"));
    EdNewString->setPlaceholderText(EdNewString->toolTip());
    showWholePlaceholder(*EdNewString);
    BtnOK->setToolTip(text(972, "Make changes permanent"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(text(973, "Existing strings"), "LblExisting", this), 0, 0);
    layout->addWidget(CLBStrings, 1, 0, 6, 1);
    layout->addWidget(label(text(974, "Add new strings"), "LblAdd", this), 0, 1, 1, 2);
    layout->addWidget(EdNewString, 1, 1);
    layout->addWidget(BtnAdd, 1, 2);
    layout->addWidget(label(text(975, "Remove strings"), "LblRemove", this), 3, 1, 1, 2);
    layout->addWidget(
        label(text(976, "Mark the strings you want to remove and press.."), "LblRemoveHint", this),
        4, 1, 1, 2);
    layout->addWidget(BtnRemove, 5, 1, 1, 2, Qt::AlignLeft);
    layout->setRowStretch(6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    layout->addLayout(buttons, 7, 0, 1, 3);

    connect(BtnAdd, &QPushButton::clicked, this, &SelectionStringsWindow::BtnAddClick);
    connect(EdNewString, &QLineEdit::returnPressed, this, [this] {
        if (BtnAdd->isEnabled())
            BtnAddClick();
    });
    connect(EdNewString, &QLineEdit::textChanged, this, &SelectionStringsWindow::updateControls);
    connect(BtnRemove, &QPushButton::clicked, this, &SelectionStringsWindow::BtnRemoveClick);
    connect(BtnOK, &QPushButton::clicked, this, &SelectionStringsWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &SelectionStringsWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &SelectionStringsWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &SelectionStringsWindow::helpRequested);
    updateControls();
    EdNewString->setFocus();
    nameControls(*this);
}

void SelectionStringsWindow::addItem(const QString& text, bool checked) {
    auto* item = new QListWidgetItem(text, CLBStrings);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SelectionStringsWindow::BtnAddClick() {
    // Works on a temporary list of the texts now in the widget, so strings added since the dialog
    // opened count as duplicates too. The false flags are placeholders; the real check marks stay
    // in the widget.
    QList<SelectionString> present;
    for (int i = 0; i < CLBStrings->count(); ++i)
        present.append({CLBStrings->item(i)->text(), false});
    switch (addSelectionString(present, EdNewString->text())) {
    case AddStringResult::Added:
        // The text comes from the new last entry rather than from the field, so the row shows what
        // addSelectionString() stored. A new string starts out checked.
        addItem(present.last().text, true);
        EdNewString->clear();
        break;
    case AddStringResult::Duplicate:
        // The field keeps its text after a duplicate, so the user can correct it.
        m_prompts.ask(PromptKind::Error, text(425, "Selection string already exists!"),
                      PromptButton::Ok);
        break;
    case AddStringResult::Empty:
    case AddStringResult::Full:
        break;
    }
    updateControls();
    EdNewString->setFocus();
}

void SelectionStringsWindow::BtnRemoveClick() {
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a separate
    // list of pointers, so the loop is not disturbed as rows disappear. It removes the highlighted
    // rows, whatever their check marks.
    qDeleteAll(CLBStrings->selectedItems());
    updateControls();
}

void SelectionStringsWindow::updateControls() {
    // The field is set first because the button's state depends on it. Removing a string from a
    // full list brings the count below the maximum and enables the field again.
    EdNewString->setEnabled(CLBStrings->count() < SelectionStrings::kMaximum);
    BtnAdd->setEnabled(EdNewString->isEnabled() && !EdNewString->text().isEmpty());
}

void SelectionStringsWindow::accept() {
    QList<SelectionString> entries;
    for (int i = 0; i < CLBStrings->count(); ++i) {
        const QListWidgetItem* item = CLBStrings->item(i);
        entries.append({item->text(), item->checkState() == Qt::Checked});
    }
    // The strings are replaced before the dialog closes, so the caller finds them in place as soon
    // as exec() returns Accepted.
    m_strings.replaceAll(entries);
    QDialog::accept();
}

} // namespace tessaro
