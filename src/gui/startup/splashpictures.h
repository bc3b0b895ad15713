#pragma once

#include <QPixmap>
#include <QRect>

namespace tessaro {

// The pictures of the splash window, drawn in code. Each is drawn for a screen of the given pixel
// ratio (2 on a screen scaled to twice the size), so it stays sharp there.

// The splash picture: a mosaic of coloured tiles over the program's name on black. The mosaic and
// the name keep inside frame, clear of the progress row.
QPixmap splashPicture(QSize size, const QRect& frame, qreal ratio);
// One 6 x 11 mark of the progress row.
QPixmap progressMarkPicture(qreal ratio);
// Shown over the splash picture when the program cannot start: a white cross on a red disc.
QPixmap failurePicture(qreal ratio);

} // namespace tessaro
