#include "gui/startup/folderchooser.h"

#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/startup/picturetypes.h"
#include "gui/shell/accessiblenames.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tessaro {

namespace {

constexpr int kBelowCentre = 25;

} // namespace

FolderChooser::FolderChooser(UserPrompts& prompts, FolderDialog dialog)
    : m_prompts(prompts)
    , m_dialog(std::move(dialog)) {}

std::optional<QString> FolderChooser::choose(Mode mode) const {
    const QString caption = title(mode);
    for (;;) {
        const QString folder = m_dialog(caption);
        if (folder.isEmpty())
            return std::nullopt;
        if (mode != Mode::Start || FolderHoldsPictures(folder))
            return folder;
        m_prompts.ask(PromptKind::Error, NoPicturesMessage(), PromptButton::Ok);
    }
}

QString FolderChooser::title(Mode mode) {
    if (mode == Mode::Start)
        return text(368, "Select a folder with pictures to retitle");
    return text(763, "Select a folder to qualify new picture titles to be unique");
}

FolderChooser::FolderDialog systemFolderDialog(QWidget* owner) {
    return [owner](const QString& title) {
        return chooseFolder(owner, title, QDir::homePath());
    };
}

QString chooseFolder(QWidget* owner, const QString& title, const QString& start) {
    QFileDialog dialog(owner, title, start);
    prepareFolderDialog(dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void prepareFolderDialog(QFileDialog& dialog, const QWidget* owner) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.resize(dialog.sizeHint());
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    dialog.move(area.center() - dialog.rect().center() + QPoint(0, kBelowCentre));
    // The dialog's own labels of its two drop-downs name them.
    for (const auto& [label, box] :
         {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        auto* caption = dialog.findChild<QLabel*>(QLatin1String(label));
        if (caption)
            caption->setBuddy(dialog.findChild<QWidget*>(QLatin1String(box)));
    }
    nameControls(dialog);
}

} // namespace tessaro
