#pragma once

#include "core/viewing/players.h"
#include "gui/viewing/pictureloader.h"
#include "gui/viewing/voiceplayer.h"

namespace tessaro {

class Launcher;

// What every picture view shares: the decoder, the programs found at start, the wave player,
// the door to other programs and the web map service.
struct ViewerServices {
    static constexpr const char* kDefaultMapService = "https://www.google.com";

    ViewerServices(PictureLoader::Reporter reporter, ViewerPrograms found, Launcher* opener)
        : loader(std::move(reporter))
        , programs(std::move(found))
        , launcher(opener) {}

    PictureLoader loader;
    ViewerPrograms programs;
    Launcher* launcher = nullptr;
    VoicePlayer voice;
    QString mapService = QLatin1String(kDefaultMapService);
    // The page the image search shows, rewritten for every search.
    QString searchPage;
};

} // namespace tessaro
