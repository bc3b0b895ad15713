#pragma once

#include "gui/viewing/pictureloader.h"

#include <QSize>
#include <QString>

namespace tessaro {

// A video as a picture: its first frame, decoded by the codec library and scaled to the size
// shown, turned by the video's display rotation and marked with a small film strip so that it
// reads as a video. Opening and reading are bounded in time (VideoContainer), a frame larger
// than PictureLoader::kMaxFullDecodePixels is refused before decoding, and at most
// kMaxPackets packets are read to find a frame. A file that gives no frame gives an empty
// picture and the reason.
class VideoFrame {
public:
    static constexpr int kMaxPackets = 500;

    // The file is a video by its extension.
    static bool handles(const QString& path);

    // The frame shown at the video's display size (its sample aspect ratio applied), shrunk
    // into bound when larger (an empty bound keeps the display size).
    static LoadedPicture decode(const QString& path, QSize bound);
};

// Draws the film mark into the bottom left corner of a video's frame.
void MarkAsVideo(QImage& frame);

} // namespace tessaro
