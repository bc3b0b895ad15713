#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

// Small Windows metafiles written byte by byte: a drawing of units, each rectangle filled with
// its colour and no outline, on a transparent ground.
namespace tessaro::test {

struct FilledRect {
    QRect box;
    quint32 rgb; // 0xRRGGBB
};

// A placeable WMF at 1440 units per inch.
QByteArray wmfDrawing(QSize units, const QList<FilledRect>& rects);
// An EMF whose bounds are the drawing's units, one unit a pixel.
QByteArray emfDrawing(QSize units, const QList<FilledRect>& rects);

} // namespace tessaro::test
