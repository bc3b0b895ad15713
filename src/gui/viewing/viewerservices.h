#pragma once

#include "core/startup/viewingsettings.h"
#include "core/viewing/players.h"
#include "gui/viewing/pictureloader.h"
#include "gui/viewing/voiceplayer.h"

#include <functional>

namespace tessaro {

class Launcher;

// What every picture view shares: the decoder, the programs found at start, the wave player,
// the door to other programs and the user's choice of web map service.
struct ViewerServices {
    ViewerServices(PictureLoader::Reporter reporter, ViewerPrograms found, Launcher* opener,
                   const ViewingSettings& choices)
        : loader(reporter)
        , report(std::move(reporter))
        , programs(std::move(found))
        , launcher(opener)
        , viewing(choices) {}

    PictureLoader loader;
    // Shows an error to the user.
    PictureLoader::Reporter report;
    ViewerPrograms programs;
    Launcher* launcher = nullptr;
    // Read at every use: a change in the options holds from then on.
    const ViewingSettings& viewing;
    VoicePlayer voice;
    // The page the image search shows, rewritten for every search.
    QString searchPage;
    // How far a known place may lie from a picture to name it, as the session holds it.
    std::function<double()> placeDistanceKm = [] {
        return 30.0;
    };
};

} // namespace tessaro
