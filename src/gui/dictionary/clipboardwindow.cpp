#include "gui/dictionary/clipboardwindow.h"

#include "core/dictionary/dictionarymessages.h"
#include "core/dictionary/privatedictionaries.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "gui/dictionary/buildchoicebox.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/shellcontrols.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tessaro {
namespace {

QString textFilesFilter() {
    return text(965, "Text files") + QStringLiteral(" (*.txt)");
}

} // namespace

ClipboardWindow::ClipboardWindow(DicMode mode, QString privateFolder, UserPrompts& prompts,
                                 OpenDialog open, SaveDialog save, QWidget* parent)
    : QDialog(parent)
    , m_privateFolder(std::move(privateFolder))
    , m_prompts(prompts)
    , m_open(std::move(open))
    , m_save(std::move(save))
    , MemoClipboard(new QPlainTextEdit(this))
    , RGAddReplace(new BuildChoiceBox(mode, this))
    , BtnLoad(dialogButton<QPushButton>(text(962, "&Load onto Clipboard"), "BtnLoad", this))
    , BtnSave(dialogButton<QPushButton>(text(963, "&Save Clipboard into"), "BtnSave", this))
    , BtnMakeDictionary(
          dialogButton<QPushButton>(text(959, "&Make dictionary"), "BtnMakeDictionary", this))
    , BtnCancel(dialogButton<QPushButton>(text(8, "&Cancel"), "BtnCancel", this))
    , BtnHelp(dialogButton<QPushButton>(QStringLiteral("&Help"), "BtnHelp", this)) {
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(text(754, "Clipboard to Static Dictionary"));
    setModal(true);
    MemoClipboard->setObjectName(QStringLiteral("MemoClipboard"));
    MemoClipboard->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoClipboard->setMinimumSize(480, 260);

    auto* privateBox = new QGroupBox(text(961, "Private dictionary"), this);
    privateBox->setObjectName(QStringLiteral("GBPrivate"));
    auto* privateButtons = new QVBoxLayout(privateBox);
    privateButtons->addWidget(BtnLoad);
    privateButtons->addWidget(BtnSave);

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        new QLabel(text(960, "Paste or write any text in the clipboard area underneath"), this), 0,
        0, 1, 2);
    layout->addWidget(MemoClipboard, 1, 0, 1, 2);
    layout->addWidget(RGAddReplace, 2, 0);
    layout->addWidget(privateBox, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnMakeDictionary);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    layout->addLayout(buttons, 3, 0, 1, 2);

    connect(MemoClipboard, &QPlainTextEdit::textChanged, this, [this] {
        m_saved = false;
        updateControls();
    });
    connect(BtnLoad, &QPushButton::clicked, this, &ClipboardWindow::BtnLoadClick);
    connect(BtnSave, &QPushButton::clicked, this, &ClipboardWindow::BtnSaveClick);
    connect(BtnMakeDictionary, &QPushButton::clicked, this, &ClipboardWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &ClipboardWindow::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &ClipboardWindow::helpRequested);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &ClipboardWindow::helpRequested);
    updateControls();
    MemoClipboard->setFocus();
    nameControls(*this);
}

QStringList ClipboardWindow::lines() const {
    const QString all = MemoClipboard->toPlainText();
    // Splitting an empty string would give one empty line, hence the separate case. Blank lines
    // within the text are kept: "a\n\nb" gives "a", "" and "b".
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

DicMode ClipboardWindow::mode() const {
    return RGAddReplace->mode();
}

void ClipboardWindow::BtnLoadClick() {
    // Files are appended in the order the chooser returns them, after the text already there. An
    // unreadable file is reported and skipped, and the rest still load; an empty list changes
    // nothing.
    for (const QString& path : m_open(m_privateFolder)) {
        QString error;
        const std::optional<QStringList> lines = PrivateDictionaries::read(path, error);
        if (!lines) {
            m_prompts.ask(PromptKind::Error, DictionaryReadFailedMessage(path, error),
                          PromptButton::Ok);
            continue;
        }
        // Appending an empty string would still add a blank line to the text.
        if (!lines->isEmpty())
            MemoClipboard->appendPlainText(lines->join(u'\n'));
        // The last file read wins, even one without lines. With a.txt read and b.txt failing after
        // it, the name stays a.txt.
        m_loadedName = QFileInfo(path).fileName();
    }
}

void ClipboardWindow::BtnSaveClick() {
    const QString chosen = m_save(m_privateFolder);
    if (chosen.isEmpty())
        return;
    const QString path = PrivateDictionaries::textFileName(chosen);
    const QString name = QFileInfo(path).fileName();
    // The question compares the name that will really be written, after textFileName(), and
    // without its folder. With a.txt loaded and b.txt chosen it asks "Replace a.txt by b.txt?";
    // with nothing loaded, or the same name, it saves at once. Any answer but Yes leaves the file
    // unwritten.
    if (!m_loadedName.isEmpty() && m_loadedName != name &&
        m_prompts.ask(PromptKind::Confirmation,
                      text(761, "Replace ") + m_loadedName + text(762, " by ") + name +
                          QStringLiteral("?"),
                      PromptButton::Yes | PromptButton::Cancel) != PromptButton::Yes)
        return;
    QString error;
    if (!PrivateDictionaries::write(path, lines(), error)) {
        m_prompts.ask(PromptKind::Error,
                      text(964, "Error writing to ") + QDir::toNativeSeparators(chosen),
                      PromptButton::Ok);
        return;
    }
    // Set only after a successful write, so a failed save leaves BtnSave enabled for another try.
    // The next change of the text clears it.
    m_saved = true;
    updateControls();
}

void ClipboardWindow::updateControls() {
    // A lone line break already makes the document non-empty, so blank lines count as text here.
    const bool hasLines = !MemoClipboard->document()->isEmpty();
    BtnMakeDictionary->setEnabled(hasLines);
    BtnSave->setEnabled(hasLines && !m_saved);
}

ClipboardWindow::OpenDialog systemOpenTextFiles(QWidget* owner) {
    // The function keeps the bare owner pointer, so owner must outlive it.
    return [owner](const QString& folder) {
        return QFileDialog::getOpenFileNames(owner, {}, folder, textFilesFilter());
    };
}

ClipboardWindow::SaveDialog systemSaveTextFile(QWidget* owner) {
    return [owner](const QString& folder) {
        return QFileDialog::getSaveFileName(owner, {}, folder, textFilesFilter());
    };
}

} // namespace tessaro
