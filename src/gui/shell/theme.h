#pragma once

#include "core/shell/userprompts.h"

#include <QColor>
#include <QLinearGradient>
#include <QString>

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

// One of the seven colour schemes of the main window. The three pictures of a theme are
// gradients drawn in code: main (headers), bottom-up (status bar) and top-down (menu bar).
// Every text a theme colours reaches a contrast of 4.5:1 against the colours behind it.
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

    static constexpr int kCount = 7;
    // Theme index 0 to 6; any other index gives theme 0.
    static const Theme& at(int index);

    // The pictures as gradients over a rectangle of the given height.
    QLinearGradient mainPicture(int height) const;
    QLinearGradient bottomUpPicture(int height) const;
    QLinearGradient topDownPicture(int height) const;

    QColor statusInk(StatusColour colour) const;
};

// Colours shared by all themes.
namespace ThemeColours {
inline const QColor oddRow{0xDE, 0xDE, 0xDE};
inline const QColor evenRow{0xFA, 0xFA, 0xFA}; // also the menu item background
inline const QColor menuGutter{0xE3, 0xE3, 0xE3};
inline const QColor disabledHighlight{0xEB, 0xEB, 0xEB};
} // namespace ThemeColours

} // namespace tessaro
