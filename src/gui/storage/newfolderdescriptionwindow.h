#pragma once

#include "core/storage/newfolderdescriptions.h"
#include "gui/viewing/pictureloader.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace tessaro {

class PictureView;
class UserPrompts;

// "Add description to folders that are to be created": the new folders of a test run in a grid,
// each with the pictures going into it, their free texts and a suggestion from their most used
// words. A description is confirmed with Enter; "Done" goes on with the described folders,
// "Cancel" stops the test.
class NewFolderDescriptionWindow : public QDialog {
    Q_OBJECT
public:
    // The model is loaded.
    NewFolderDescriptionWindow(NewFolderDescriptions& model, UserPrompts& prompts,
                               QWidget* parent = nullptr);

    // Asks first while folders lack a description; No keeps the window open.
    void accept() override;

    QLabel* LblList;
    QTableWidget* SGNewFolder;
    QLabel* PnlFolder;
    QLabel* LblDesc;
    QLineEdit* LEDesc;
    QPushButton* BtnEnter;
    QLabel* LblTop5;
    QSpinBox* SPMinChar;
    QLabel* LblMinChar;
    QCheckBox* CBFilterDigit;
    QLineEdit* LETop5;
    QPushButton* BtnImport;
    QPushButton* BtnAuto;
    QCheckBox* CBOverwrite;
    QLabel* LblInfo;
    QListWidget* RETitles;
    QLabel* LblNoFreeText;
    PictureView* ImThumb;
    QToolButton* BtnPrevious;
    QToolButton* BtnNext;
    QPushButton* BtnDone;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

signals:
    // "Help" or F1.
    void helpRequested();
    // The user changed how words are picked; the setting is to be kept.
    void filterChanged(const SuggestionFilter& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFolderSide();
    QWidget* buildPictureSide();
    QWidget* buildButtons();
    void connectControls();
    void fillGrid();
    void selectRow(int row);
    void showPictures();
    void showSuggestion();
    void changeFilter();
    void BtnEnterClick();
    void BtnAutoClick();
    void stepPicture(int step);
    void pictureOfLine(int line);
    void choosePicture(int index);
    void showPicture();

    NewFolderDescriptions& m_model;
    UserPrompts& m_prompts;
    PictureLoader m_loader;
    QTimer m_pictureDelay;
    int m_row = -1;
    FolderPictures m_pictures;
    int m_picture = 0;
};

using TForm19 = NewFolderDescriptionWindow;

// Shows the window for the new folders of a test run: the described folders, or nothing when the
// user cancelled or the description file failed (shown as an error). Changes of the word filter
// go to keepFilter, F1 and "Help" to help.
std::optional<QList<DescribedFolder>>
DescribeNewFolders(const NewFolderDescriptionInputs& inputs, UserPrompts& prompts, QWidget* parent,
                   std::function<void(const SuggestionFilter&)> keepFilter,
                   std::function<void()> help);

} // namespace tessaro
