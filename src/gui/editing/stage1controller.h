#pragma once

#include "core/editing/pictureselection.h"
#include "core/editing/selectionstrings.h"

#include <QObject>

namespace tessaro {

class DialogPrompts;
class MainWindow;
class SelectionPanel;
class Startup;
class TitleGrid;

// Stage 1 of an open session: puts the selection controls and the title grid into the main
// window and connects them with its menus, keys, stage switching and theme.
class Stage1Controller : public QObject {
    Q_OBJECT
public:
    Stage1Controller(MainWindow& window, Startup& startup, DialogPrompts& prompts);

    PictureSelection& selection() { return m_selection; }
    TitleGrid& grid() { return *m_grid; }
    SelectionPanel& panel() { return *m_panel; }

private:
    void connectWindow(MainWindow& window, DialogPrompts& prompts);
    void connectEditOne(MainWindow& window);

    PictureSelection m_selection;
    SelectionStrings m_strings;
    TitleGrid* m_grid;
    SelectionPanel* m_panel;
};

} // namespace tessaro
