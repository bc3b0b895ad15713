#pragma once

#include <QFontMetrics>
#include <QMargins>
#include <QRect>
#include <QString>

namespace tessaro {

// The place of a picture fitted into a box: as large as the box allows with its proportions
// kept (small pictures are enlarged), centred in the box.
QRect fittedRect(QSize picture, const QRect& box);

// The size a picture is decoded at: shrunk into bound with its proportions kept, never enlarged
// (that is the view's work); an empty bound keeps the full size.
QSize shrunkInto(QSize full, QSize bound);

// The size a metafile drawing of units is shown at: 2560 pixels wide when it is wider than high,
// otherwise 2048 pixels high, the other side in proportion.
QSize metafileSize(QSize units);

// The place of the picture window: its left 5 pixels right of the numbering panel's left (over
// Stage 3, which rests while free text is edited), centred on the main window's height. Where the
// free screen area is smaller, the window, with its frame, is narrowed down to half its width,
// then moved, so that it stays on that area.
QRect pictureWindowPlace(int numberingLeft, const QRect& mainFrame, QSize size,
                         const QRect& available, const QMargins& frame);

// A file name cut to the width of the label under the thumbnail: characters leave its end until
// it fits, then the last three left make way for "...".
QString SizeLblPicture(const QString& name, const QFontMetrics& metrics, int width);

} // namespace tessaro
