#pragma once

#include "gui/viewing/pictureloader.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace tessaro {

// Windows metafiles (WMF and EMF) as pictures: the file is converted to SVG in memory by the
// metafile libraries and drawn on white. Nothing in a damaged file gets past the conversion: it
// gives an empty picture and the reason.
class VectorPicture {
public:
    // The file is a metafile by its extension.
    static bool handles(const QString& path);

    // Reads and converts path.
    explicit VectorPicture(const QString& path);

    // The drawing shown at its display size (see metafileSize), shrunk into bound when larger
    // (an empty bound keeps the display size).
    LoadedPicture render(QSize bound) const;

private:
    QByteArray m_svg;
    QString m_error;
};

} // namespace tessaro
