#pragma once

#include "core/editing/pictureselection.h"
#include "core/editing/selectionstrings.h"

#include <QObject>

namespace tessaro {

class MainWindow;
class SelectionPanel;
class SessionRows;
class ThumbnailStore;
class TitleGrid;
class UserPrompts;
class UserSettings;

// Stage 1 of an open session: puts the selection controls and the title grid into the main
// window and connects them with its menus, keys and stage switching.
class Stage1Controller : public QObject {
    Q_OBJECT
public:
    Stage1Controller(MainWindow& window, SessionRows& rows, UserSettings& userSettings,
                     UserPrompts& prompts);

    PictureSelection& selection() { return m_selection; }

    // The grid's current picture, -1 for none.
    int currentPictureRow() const;
    void setCurrentPictureRow(int row);
    // Correction of erroneous titles: the grid marks the rows to correct and the panel counts
    // the errors.
    void setCorrectionMode(bool on, int errors);
    // With the subject controls shown, the grid shows the subject column and selecting the
    // pictures with free text takes subjects along.
    void setSubjectsShown(bool shown);
    bool subjectsShown() const;
    // The grid's thumbnails; null for none.
    void setThumbnails(ThumbnailStore* store);
    // Saves the checked states of the selection strings (the main window closes).
    void saveSelectionStrings();

signals:
    void currentRowChanged(int row);
    // While free text is edited: a click on a selected picture moves the editing there; a click
    // in its "Sel" column asks for the picture window.
    void editRowRequested(int row);
    void pictureWindowRequested(int row);
    // "&Help" or F1 in the selection strings window.
    void selectionStringsHelpRequested();

private:
    void connectWindow(MainWindow& window);
    void connectEditOne(MainWindow& window);

    PictureSelection m_selection;
    SelectionStrings m_strings;
    TitleGrid* m_grid;
    SelectionPanel* m_panel;
};

} // namespace tessaro
