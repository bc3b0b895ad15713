#pragma once

#include "core/shell/userprompts.h"

#include <QColor>
#include <QLinearGradient>
#include <QString>

class QPalette;

namespace tessaro {

// The texts of the status bar: messages in red, blue or plain colour (counters after their
// caption too), each dark or light enough to be read on the theme's bottom-up picture.
struct StatusInks {
    QColor red, blue, plain;
};

// A theme's name in English and the position of its translation.
struct ThemeName {
    int position;
    const char* english;
    // The name in the language of this run.
    QString text() const;
};

// The surfaces besides the theme's own colours that a theme paints, and the texts on them. The
// seven colour schemes share one set; the System theme takes them from the desktop's palette.
struct ThemeSurfaces {
    QColor oddRow{0xDE, 0xDE, 0xDE}; // title grid rows of odd picture numbers
    QColor evenRow{0xFA, 0xFA, 0xFA};
    QColor rowText{Qt::black};
    QColor gridLine{0xC0, 0xC0, 0xC0};
    QColor highlightedText{Qt::black}; // on the current row and the highlighted menu item
    QColor menu{0xFA, 0xFA, 0xFA};
    QColor menuGutter{0xE3, 0xE3, 0xE3};
    QColor menuText{Qt::black};
    QColor menuBorder{0xA0, 0xA0, 0xA0};
    QColor menuSeparator{0xC5, 0xC5, 0xC5};
    QColor disabledHighlight{0xEB, 0xEB, 0xEB};
    QColor field{Qt::white}; // the free-text box while it is edited
    QColor fieldText{Qt::black};
    QColor editPanel{0xC0, 0xC0, 0xC0}; // the panel around it: silver
    QColor editPanelText{Qt::black};
};

// One of the colour schemes of the main window: seven of the program's own and "System", which
// takes the desktop's palette, dark or light. The three pictures of a theme are gradients drawn
// in code: main (headers), bottom-up (status bar) and top-down (menu bar). Every text a theme
// colours reaches a contrast of 4.5:1 against the colours behind it.
struct Theme {
    ThemeName caption;
    QColor fixedCells;
    QColor currentRow; // also the highlighted menu item
    QColor frame;      // around the current row and the highlighted menu item
    QColor textOnPictures;
    QColor headerText;
    QColor mainFrom, mainTo;     // main picture
    QColor bottomFrom, bottomTo; // bottom-up picture, from the bottom edge
    QColor topFrom, topTo;       // top-down picture, from the top edge
    StatusInks statusInks;
    ThemeSurfaces surfaces;

    static constexpr int kSystem = 7;
    static constexpr int kCount = 8;
    // Theme index 0 to 7, the System theme from the application's palette; any other index gives
    // theme 0.
    static Theme at(int index);
    // The System theme over a palette.
    static Theme fromPalette(const QPalette& palette);

    // The pictures as gradients over a rectangle of the given height.
    QLinearGradient mainPicture(int height) const;
    QLinearGradient bottomUpPicture(int height) const;
    QLinearGradient topDownPicture(int height) const;

    QColor statusInk(StatusColour colour) const;
};

} // namespace tessaro
