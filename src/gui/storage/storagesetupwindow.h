#pragma once

#include "core/storage/storagesetup.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace tessaro {

class ClickableLabel;
class UserData;
class UserPrompts;

// The storage setup wizard: step 1 chooses the main storage folder, step 2 the storage scheme
// (click a header) with its subject level, step 3 the details of the "Date taken" folders, or
// undoes the setup when no scheme is chosen. "&Finish" stores the settings in the main folder
// file and the user settings record and closes the window with Accepted; closing it otherwise
// stores nothing and, when something would be lost, asks first.
class StorageSetupWindow : public QDialog {
    Q_OBJECT
public:
    // Shows a folder dialog with the title, starting at start; empty when cancelled.
    using FolderPicker = std::function<QString(const QString& title, const QString& start)>;

    StorageSetupWindow(UserData& user, UserPrompts& prompts, FolderPicker picker = {},
                       QWidget* parent = nullptr);

    // Finish stored settings without a scheme: storage management is no longer set up.
    bool undone() const { return m_undone; }
    const StorageSetup& setup() const { return m_setup; }

    QLabel* LblStep;
    QStackedWidget* PageControl;
    QLabel* LblFolderCaption;
    QLabel* LblFolder;
    QPushButton* BtnSelectFolder;
    ClickableLabel* ImFolder;
    std::array<ClickableLabel*, StorageSetup::kSchemes> LblHeader{};
    std::array<QTreeWidget*, StorageSetup::kSchemes> TVScheme{};
    std::array<QGroupBox*, StorageSetup::kSchemes> RGSubj{};
    std::array<QCheckBox*, StorageSetup::kSchemes> CBSubjOptional{};
    std::array<QCheckBox*, StorageSetup::kSchemes> CBSubjWarn{};
    QTreeWidget* TVDetails;
    QWidget* PnlDetails;
    QWidget* PnlUndo;
    QSpinBox* SEShiftMidnight;
    QCheckBox* CBAddNameDay;
    QCheckBox* CBAbbrNameDay;
    QCheckBox* CBPromptFolder;
    QPushButton* BtnHelp;
    QPushButton* BtnCancel;
    QPushButton* BtnPrevious;
    QPushButton* BtnNext;
    QPushButton* BtnFinish;

signals:
    // "&Help" or F1.
    void helpRequested();

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildFolderPage();
    QWidget* buildSchemePage();
    QWidget* buildSchemePanel(int scheme);
    QWidget* buildDetailsPage();
    QWidget* buildDetailsPanel();
    QWidget* buildButtons();
    void connectControls();
    void connectSchemePanel(int scheme);
    void BtnSelectFolderClick();
    void BtnFinishClick();
    void refresh();
    void showFolder();
    void showSchemePanel(int scheme);
    void showDetails();
    void fillTree(QTreeWidget* tree, int scheme, const StorageSetup::Panel& panel) const;
    // Asks before closing without Finish; false keeps the window open.
    bool mayClose();

    UserData& m_user;
    UserPrompts& m_prompts;
    FolderPicker m_picker;
    StorageSetup m_setup;
    std::array<QButtonGroup*, StorageSetup::kSchemes> m_subjectChoices{};
    bool m_finished = false;
    bool m_undone = false;
    bool m_filling = false;
};

using TForm16 = StorageSetupWindow;

} // namespace tessaro
