/*
 * Looks for the external programs that play movie voice notes and show the image search page.
 * ViewerPrograms::find asks for each name through the lookup it is given; pathLookup supplies one
 * that searches PATH.
 */
#include "core/viewing/players.h"

#include <QStandardPaths>

namespace tessaro {
namespace {

// In order of preference.
const char* const kMoviePlayers[] = {"vlc",    "mpv",    "totem",  "celluloid", "smplayer",
                                     "parole", "dragon", "haruna", "mplayer",   "ffplay"};
const char* const kBrowsers[] = {
    "chromium",       "chromium-browser", "google-chrome", "google-chrome-stable",
    "microsoft-edge", "brave-browser",    "vivaldi",       "opera"};
const char* const kDefaultHandler = "xdg-open";

// N is deduced from the array, so a name added to a list is tried without changing a count.
template <size_t N>
QString firstFound(const ExecutableLookup& lookup, const char* const (&names)[N]) {
    for (const char* name : names) {
        const QString path = lookup(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

ExecutableLookup pathLookup() {
    return [](const QString& name) {
        return QStandardPaths::findExecutable(name);
    };
}

ViewerPrograms ViewerPrograms::find(const ExecutableLookup& lookup, bool soundDevice) {
    ViewerPrograms found;
    found.soundDevice = soundDevice;
    found.moviePlayer = firstFound(lookup, kMoviePlayers);
    if (found.moviePlayer.isEmpty()) {
        found.moviePlayer = lookup(QLatin1String(kDefaultHandler));
        // The flag is set only when the handler exists; with no player at all, the path is empty
        // and the flag false.
        found.moviePlayerIsHandler = !found.moviePlayer.isEmpty();
    }
    // There is no fallback here: the path stays empty when no listed browser is found.
    found.browser = firstFound(lookup, kBrowsers);
    return found;
}

} // namespace tessaro
