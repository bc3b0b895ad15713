#include "gui/retitle/uniquefoldersdialog.h"

#include "core/shell/language.h"

#include "core/io/fieldtext.h"
#include "core/shell/userprompts.h"
#include "gui/retitle/checklist.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/shellcontrols.h"
#include "gui/startup/folderchooser.h"

#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tessaro {
namespace {

// A path that would come back from the file as another folder is never written.
bool isStorable(const QString& folder) {
    return fieldtext::fits(folder, FolderUniqueRec::kFolderCapacity);
}

} // namespace

// The limit counts bytes, not characters: 200 letters "é" take 400 bytes in UTF-8 and exceed it,
// although the path looks short enough.
QString FolderNotStorableText(const QString& folder) {
    return text(981, "The folder ") + QDir::toNativeSeparators(folder) +
           text(982, " can not be kept in the list: its path is longer than 255 bytes.");
}

UniqueFoldersDialog::UniqueFoldersDialog(UniqueFolders& store, const FolderChooser& chooser,
                                         UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_list(store)
    , m_chooser(chooser)
    , m_prompts(prompts)
    , CLBFolders(checkList("CLBFolders", this))
    , BtnAddFolder(listButton("BtnAddFolder", text(977, "Add folder"),
                              text(978, "Browse for folder to add to list"), this))
    , BtnRemove(listButton("BtnRemove", text(979, "Remove selected folders"),
                           text(980, "Remove selected folders from list"), this))
    , BtnOK(listButton("BtnOK", QStringLiteral("OK"), text(972, "Make changes permanent"), this))
    , BtnCancel(listButton("BtnCancel", text(8, "Cancel"), {}, this)) {
    setWindowTitle(text(468, "Folders (and their subfolders) that will be checked to qualify new "
                             "picture titles to be unique"));
    auto* header =
        named(new QLabel(text(469, "Avoid duplicate file names throughout your picture collection"),
                         this),
              "LblHeader");
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(BtnAddFolder);
    listButtons->addWidget(BtnRemove);
    listButtons->addStretch(1);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch(1);
    closeButtons->addWidget(BtnOK);
    closeButtons->addWidget(BtnCancel);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(header);
    rows->addWidget(CLBFolders, 1);
    rows->addLayout(listButtons);
    rows->addLayout(closeButtons);
    resize(640, 360);

    connect(BtnAddFolder, &QPushButton::clicked, this, &UniqueFoldersDialog::BtnAddFolderClick);
    connect(BtnRemove, &QPushButton::clicked, this, &UniqueFoldersDialog::BtnRemoveClick);
    connect(BtnOK, &QPushButton::clicked, this, &UniqueFoldersDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &UniqueFoldersDialog::reject);
    connect(CLBFolders, &QListWidget::itemChanged, this, &UniqueFoldersDialog::itemChanged);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &UniqueFoldersDialog::helpRequested);
    enableWhileSelected(BtnRemove, CLBFolders);
    showEntries();
    nameControls(*this);
}

bool UniqueFoldersDialog::load() {
    if (!runReported(m_store, &UniqueFolders::read, m_prompts))
        return false;
    // Replaces the working copy, so edits not yet written are dropped. When reading fails this is
    // not reached, and the list and its rows stay as they were.
    m_list = m_store;
    showEntries();
    return true;
}

bool UniqueFoldersDialog::edit() {
    return load() && exec() == QDialog::Accepted;
}

void UniqueFoldersDialog::showEntries() {
    CLBFolders->clear();
    for (const FolderUniqueRec& entry : m_list.entries())
        addCheckItem(*CLBFolders, QDir::toNativeSeparators(entry.FUFolder), entry.FUChecked);
    // Comes last so that a freshly filled list counts as unchanged, whatever happened to the
    // button before or during the filling.
    BtnOK->setEnabled(false);
}

void UniqueFoldersDialog::BtnAddFolderClick() {
    const std::optional<QString> chosen = m_chooser.choose(FolderChooser::Mode::Uniqueness);
    if (!chosen)
        return;
    // Cleaning comes first so that the length check, the list and the new row all use one
    // spelling: "C:/Photos/old/../new/" becomes "C:/Photos/new".
    const QString folder = QDir::cleanPath(*chosen);
    if (!isStorable(folder)) {
        m_prompts.ask(PromptKind::Error, FolderNotStorableText(folder), PromptButton::Ok);
        return;
    }
    // The list decides before a row is added, so a refused folder leaves no row without an entry.
    // OK is not enabled by a refusal either.
    if (!m_list.Add(folder)) {
        m_prompts.ask(PromptKind::Error, FolderAlreadyListedText(), PromptButton::Ok);
        return;
    }
    addCheckItem(*CLBFolders, QDir::toNativeSeparators(folder), true);
    changed();
}

void UniqueFoldersDialog::BtnRemoveClick() {
    // With nothing selected the list is unchanged and OK keeps its state. Otherwise the same row
    // numbers are removed from m_list, to keep rows and entries in step.
    const QList<int> rows = takeSelectedRows(*CLBFolders);
    if (rows.isEmpty())
        return;
    m_list.removeAt(rows);
    changed();
}

// The row number serves directly as the index of the entry, which holds only while both lists have
// the same order.
void UniqueFoldersDialog::itemChanged(QListWidgetItem* item) {
    m_list.setChecked(CLBFolders->row(item), item->checkState() == Qt::Checked);
    changed();
}

void UniqueFoldersDialog::changed() {
    BtnOK->setEnabled(true);
}

// Writes the working copy, not the store. If that fails, the store is untouched and the edits
// remain in m_list, so the user can try again or cancel; the store takes them over only after
// success.
void UniqueFoldersDialog::accept() {
    if (!runReported(m_list, &UniqueFolders::write, m_prompts))
        return;
    m_store = m_list;
    QDialog::accept();
}

} // namespace tessaro
