/*
 * Lets the user pick a folder and the build options, and leaves the build to the caller, which
 * reads folder(), mode() and includeSubfolders() after acceptance. Every change of folder passes
 * through setFolder(), which keeps the stored path, the build button and the label in step.
 * accept() checks the folder once more before the dialog closes. The chooser is a function handed
 * in, so the dialog does not depend on a particular one.
 */
#include "gui/dictionary/dictionaryfolderwindow.h"

#include "core/platform/systemfacts.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "gui/dictionary/buildchoicebox.h"
#include "gui/shell/shellcontrols.h"
#include "gui/startup/folderchooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace tessaro {
DictionaryFolderWindow::DictionaryFolderWindow(const QString& folder, DicMode mode,
                                               UserPrompts& prompts, FolderDialog dialog,
                                               QWidget* parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_dialog(std::move(dialog))
    , RGAddReplace(new BuildChoiceBox(mode, this))
    , CBSubfolders(new QCheckBox(text(954, "Include &subfolders"), this))
    , LblFolder(new QLabel(this))
    , BtnBrowse(dialogButton<QPushButton>(text(957, "&Browse"), "BtnBrowse", this))
    , BtnMakeDictionary(
          dialogButton<QPushButton>(text(959, "&Make dictionary"), "BtnMakeDictionary", this))
    , BtnCancel(dialogButton<QPushButton>(text(8, "&Cancel"), "BtnCancel", this))
    , BtnHelp(dialogButton<QPushButton>(QStringLiteral("&Help"), "BtnHelp", this)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QApplication::applicationName() + text(950, " - Make Static Dictionary"));
    setModal(true);
    CBSubfolders->setObjectName(QStringLiteral("CBSubfolders"));
    CBSubfolders->setChecked(true);
    LblFolder->setObjectName(QStringLiteral("LblFolder"));
    LblFolder->setMinimumWidth(320);
    BtnMakeDictionary->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(RGAddReplace, 0, 0, 1, 2);
    layout->addWidget(CBSubfolders, 1, 0, 1, 2);
    layout->addWidget(new QLabel(text(955, "Select a folder:"), this), 2, 0, 1, 2);
    layout->addWidget(new QLabel(text(956, "Selected folder:"), this), 3, 0);
    layout->addWidget(BtnBrowse, 3, 1);
    layout->addWidget(LblFolder, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnMakeDictionary);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    layout->addLayout(buttons, 5, 0, 1, 2);

    connect(BtnBrowse, &QPushButton::clicked, this, &DictionaryFolderWindow::BtnBrowseClick);
    connect(BtnMakeDictionary, &QPushButton::clicked, this, &DictionaryFolderWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &DictionaryFolderWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &DictionaryFolderWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &DictionaryFolderWindow::helpRequested);
    // Comes last because it uses the button and the label; it also gives the button its first
    // state.
    setFolder(folder);
}

DicMode DictionaryFolderWindow::mode() const {
    return RGAddReplace->mode();
}

bool DictionaryFolderWindow::includeSubfolders() const {
    return CBSubfolders->isChecked();
}

void DictionaryFolderWindow::accept() {
    // Checked before the folder is looked up again, so a network path gets its own message. The
    // window stays open for another choice.
    if (isNetworkPath(m_folder)) {
        m_prompts.ask(PromptKind::Error,
                      text(337, "In case of a network drive, map this drive first and select the "
                                "mapped drive"),
                      PromptButton::Ok);
        return;
    }
    setFolder(m_folder); // it may have gone meanwhile
    // setFolder() has just renewed the button's state, so it doubles as the result of the check.
    // If the folder has vanished, the window stays open with the button disabled.
    if (BtnMakeDictionary->isEnabled())
        QDialog::accept();
}

void DictionaryFolderWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The shortened text was cut for the old label width, so it is made again from the full path.
    showFolder();
}

void DictionaryFolderWindow::BtnBrowseClick() {
    const QString chosen = m_dialog(text(958, "Select a folder"), m_folder);
    // An empty result means the user cancelled, and the earlier folder stays selected.
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void DictionaryFolderWindow::setFolder(const QString& folder) {
    m_folder = folder;
    // A folder that does not exist is still stored and shown; only building from it is blocked.
    BtnMakeDictionary->setEnabled(!folder.isEmpty() && QFileInfo(folder).isDir());
    showFolder();
}

// The path shortened to the label's width; the whole path is its hint.
void DictionaryFolderWindow::showFolder() {
    const QString shown = QDir::toNativeSeparators(m_folder);
    LblFolder->setToolTip(shown);
    // Cutting in the middle keeps both the drive or root and the last folder name readable, as in
    // "C:\Pict…\Summer". Only the label is shortened: m_folder keeps the whole path.
    LblFolder->setText(
        LblFolder->fontMetrics().elidedText(shown, Qt::ElideMiddle, LblFolder->width()));
}

DictionaryFolderWindow::FolderDialog systemStartingFolderDialog(QWidget* owner) {
    return [owner](const QString& title, const QString& start) {
        // With no folder selected yet, the chooser starts in the user's home folder. The owner is
        // held as a bare pointer and must outlive the returned function.
        return chooseFolder(owner, title, start.isEmpty() ? QDir::homePath() : start);
    };
}

} // namespace tessaro
