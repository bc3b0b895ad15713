#pragma once

#include <QFontMetrics>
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

// A file name cut to the width of the label under the thumbnail: characters leave its end until
// it fits, then the last three left make way for "...".
QString SizeLblPicture(const QString& name, const QFontMetrics& metrics, int width);

} // namespace tessaro
