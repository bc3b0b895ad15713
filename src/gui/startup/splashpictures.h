#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

namespace tessaro {

// The pictures of the splash window, drawn in code.

// The splash picture: a mosaic of coloured tiles over the program's name on black. The mosaic and
// the name keep inside frame, clear of the progress row.
QPixmap splashPicture(QSize size, const QRect& frame);
// One 6 x 11 mark of the progress row.
QPixmap progressMarkPicture();
// Shown over the splash picture when the program cannot start: a white cross on a red disc.
QPixmap failurePicture();

} // namespace tessaro
