#pragma once

#include <QImage>
#include <QSize>

namespace tessaro::bench {

// A camera-like picture: soft gradients with fine noise, so its JPEG is of a camera's size.
QImage cameraLike(QSize size);

} // namespace tessaro::bench
