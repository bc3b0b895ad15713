#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace tessaro {

// The place of a picture fitted into a box: as large as the box allows with its proportions
// kept (small pictures are enlarged), centred in the box.
QRect fittedRect(QSize picture, const QRect& box);

// A file name cut to the width of the label under the thumbnail: characters leave its end until
// it fits, then the last three left make way for "...".
QString SizeLblPicture(const QString& name, const QFontMetrics& metrics, int width);

} // namespace tessaro
