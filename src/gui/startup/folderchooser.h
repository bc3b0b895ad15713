#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace tessaro {

class UserPrompts;

// Asks the user for a folder with the folder dialog. At start the folder must hold pictures: a
// folder without them is refused with an error and the dialog opens again. Cancelling gives no
// folder.
class FolderChooser {
public:
    enum class Mode {
        Start,      // the folder of the session
        Uniqueness, // a folder whose names new titles must not repeat
    };

    // Shows a folder dialog with the given title and returns the chosen folder, or an empty
    // string when the user cancels.
    using FolderDialog = std::function<QString(const QString& title)>;

    FolderChooser(UserPrompts& prompts, FolderDialog dialog);

    std::optional<QString> choose(Mode mode) const;

    static QString title(Mode mode);

private:
    UserPrompts& m_prompts;
    FolderDialog m_dialog;
};

using TForm24 = FolderChooser;

// The folder dialog of the desktop, owned by owner.
FolderChooser::FolderDialog systemFolderDialog(QWidget* owner);

// Shows the desktop's folder dialog, owned by owner, starting at start; empty when cancelled.
QString chooseFolder(QWidget* owner, const QString& title, const QString& start);

// Sets up a folder dialog for folders only, drawn by Qt so that it can be placed: centred in the
// work area of owner's screen (or the primary screen), 25 pixels lower.
void prepareFolderDialog(QFileDialog& dialog, const QWidget* owner);

} // namespace tessaro
