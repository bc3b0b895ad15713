#include "gui/retitle/syncextensionsdialog.h"

#include "core/shell/language.h"

#include "core/editing/illegalchars.h"
#include "core/shell/userprompts.h"
#include "gui/retitle/checklist.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/shellcontrols.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStringListModel>
#include <QVBoxLayout>

namespace tessaro {

SyncExtensionsDialog::SyncExtensionsDialog(SyncExtensions& store, UserPrompts& prompts,
                                           QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_list(store)
    , m_prompts(prompts)
    , LEExtension(named(new QLineEdit(this), "LEExtension"))
    , BtnAdd(listButton("BtnAdd", text(424, "Add"), {}, this))
    , CLBExtensions(checkList("CLBExtensions", this))
    , BtnRemove(listButton("BtnRemove", text(983, "Remove selected extensions"), {}, this))
    , BtnOK(listButton("BtnOK", QStringLiteral("OK"), text(972, "Make changes permanent"), this))
    , BtnCancel(listButton("BtnCancel", text(8, "Cancel"), {}, this))
    , BtnHelp(listButton("BtnHelp", QStringLiteral("Help"), {}, this)) {
    setWindowTitle(text(470, "Maintain list of Extensions to be synchronized"));
    LEExtension->setMaxLength(kFieldLength);
    auto* label =
        named(new QLabel(text(471, "Type a new extension and press Add"), this), "LblExtension");
    label->setBuddy(LEExtension);

    auto* field = new QHBoxLayout;
    field->addWidget(LEExtension, 1);
    field->addWidget(BtnAdd);
    auto* remove = new QHBoxLayout;
    remove->addWidget(BtnRemove);
    remove->addStretch(1);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch(1);
    closeButtons->addWidget(BtnOK);
    closeButtons->addWidget(BtnCancel);
    closeButtons->addWidget(BtnHelp);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(label);
    rows->addLayout(field);
    rows->addWidget(CLBExtensions, 1);
    rows->addLayout(remove);
    rows->addLayout(closeButtons);
    resize(420, 360);

    connect(LEExtension, &QLineEdit::textEdited, this, &SyncExtensionsDialog::guardField);
    connect(LEExtension, &QLineEdit::textChanged, BtnAdd,
            [this](const QString& typed) { BtnAdd->setEnabled(!typed.isEmpty()); });
    connect(LEExtension, &QLineEdit::returnPressed, BtnAdd, &QPushButton::click);
    connect(BtnAdd, &QPushButton::clicked, this, &SyncExtensionsDialog::BtnAddClick);
    connect(BtnRemove, &QPushButton::clicked, this, &SyncExtensionsDialog::BtnRemoveClick);
    connect(BtnOK, &QPushButton::clicked, this, &SyncExtensionsDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &SyncExtensionsDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &SyncExtensionsDialog::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &SyncExtensionsDialog::helpRequested);
    connect(CLBExtensions, &QListWidget::itemChanged, this, &SyncExtensionsDialog::itemChanged);
    enableWhileSelected(BtnRemove, CLBExtensions);
    BtnAdd->setEnabled(false);
    offerSuggestions();
    showEntries();
    LEExtension->setFocus();
    nameControls(*this);
}

// Common side-file and raw extensions complete what is typed; Down in the field lists them all.
void SyncExtensionsDialog::offerSuggestions() {
    auto* completer = new QCompleter(&m_suggestions, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    LEExtension->setCompleter(completer);
    // The widget context limits the shortcut to the field's own focus; in the check list, Down
    // still moves through the rows.
    auto* showAll = new QShortcut(Qt::Key_Down, LEExtension, nullptr, nullptr, Qt::WidgetShortcut);
    connect(showAll, &QShortcut::activated, completer, [this, completer] {
        // The prefix is refreshed because the completer may still hold an older one. An empty
        // field matches all suggestions; with "x" typed, only those beginning with x or X are
        // listed.
        completer->setCompletionPrefix(LEExtension->text());
        completer->complete();
    });
}

bool SyncExtensionsDialog::load() {
    // The working copy is replaced only after a successful read, which drops any edits not yet
    // written. A failed read leaves the copy and the shown entries alone.
    if (!runReported(m_store, &SyncExtensions::read, m_prompts))
        return false;
    m_list = m_store;
    showEntries();
    return true;
}

bool SyncExtensionsDialog::edit() {
    return load() && exec() == QDialog::Accepted;
}

void SyncExtensionsDialog::showEntries() {
    // Rebuilt in the order of the entries, which the row numbers used for removing and checking
    // depend on.
    CLBExtensions->clear();
    for (const SyncExtRec& entry : m_list.entries())
        addCheckItem(*CLBExtensions, entry.SEExtension, entry.SEActive);
    m_suggestions.setStringList(m_list.suggestions());
}

// Every character a file name cannot hold leaves the field at once; the rest is lower case.
void SyncExtensionsDialog::guardField() {
    const IllegalCharGuardResult guarded =
        GuardExtensionField(LEExtension->text(), LEExtension->cursorPosition());
    // setText moves the cursor to the end, so the caret is put back where the guard says. A mere
    // change of case, "jPg" to "jpg", corrects the field without a message, since nothing was
    // removed.
    if (guarded.text != LEExtension->text()) {
        LEExtension->setText(guarded.text);
        LEExtension->setCursorPosition(guarded.caret);
    }
    if (guarded.removed)
        ShowIllegalChar(m_prompts);
}

void SyncExtensionsDialog::BtnAddClick() {
    const ExtensionRefusal refusal = m_list.Add(LEExtension->text());
    if (refusal == ExtensionRefusal::None) {
        // The new entry is the last one, and the widget appends it too, so the rows keep matching.
        // Its text is taken from the list rather than the field, to show it as stored.
        addCheckItem(*CLBExtensions, m_list.entries().last().SEExtension, true);
        m_suggestions.setStringList(m_list.suggestions());
        LEExtension->clear();
    } else {
        // A refused text stays in the field, where it can be corrected.
        m_prompts.ask(PromptKind::Error, ExtensionRefusalText(refusal), PromptButton::Ok);
    }
    LEExtension->setFocus();
}

void SyncExtensionsDialog::BtnRemoveClick() {
    // The rows taken out of the widget are the ones removed from the working copy, which keeps the
    // two in step.
    m_list.removeAt(takeSelectedRows(*CLBExtensions));
    m_suggestions.setStringList(m_list.suggestions());
}

void SyncExtensionsDialog::itemChanged(QListWidgetItem* item) {
    // Relies on the widget row being the index of the entry.
    m_list.setActive(CLBExtensions->row(item), item->checkState() == Qt::Checked);
}

void SyncExtensionsDialog::accept() {
    // The file is written before the store is touched. If writing fails, the store keeps its old
    // entries and the edits remain in the open dialog for another try.
    if (!runReported(m_list, &SyncExtensions::write, m_prompts))
        return;
    m_store = m_list;
    QDialog::accept();
}

} // namespace tessaro
