#include "core/viewing/pictureorientation.h"
#include "core/viewing/players.h"
#include "core/viewing/voicefile.h"

#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(QuarterTurns, TurnsOnlyTheRotatedOrientations) {
    // Of the Exif values 1 to 8, the mirrored ones 2, 4, 5 and 7 are left unturned, as are 0 and 9
    // outside the range.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 0},
                                         {5, 0}, {6, 1}, {7, 0}, {8, 3}, {9, 0}};
    for (const auto& [orientation, turns] : cases)
        EXPECT_EQ(quarterTurnsOf(orientation), turns) << orientation;
}

TEST(VoiceFile, PrefersTheWaveFileBesideThePicture) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char* name :
         {"both.jpg", "both.wav", "both.mov", "movie.JPG", "movie.mov", "none.jpg", "none.jpg.wav",
          "a.b.jpg", "a.b.wav", "clip.mov", "voiced.mov", "voiced.wav", "IMG_7.HEIC", "IMG_7.MOV",
          "DSC_8.JPG", "DSC_8.WAV", "DSC_8.mov"})
        test::writeBytes(folder.filePath(QLatin1String(name)), "x");
    ASSERT_TRUE(folder.mkpath(QStringLiteral("dir.wav")));
    test::writeBytes(folder.filePath(QStringLiteral("dir.jpg")), "x");

    struct Case {
        const char* picture;
        VoiceFile::Kind kind;
        const char* voice;
    };
    const Case cases[] = {
        {"both.jpg", VoiceFile::Kind::Wave, "both.wav"},
        {"movie.JPG", VoiceFile::Kind::Movie, "movie.mov"},
        {"none.jpg", VoiceFile::Kind::None, nullptr},
        {"a.b.jpg", VoiceFile::Kind::Wave, "a.b.wav"},
        {"dir.jpg", VoiceFile::Kind::None, nullptr},  // a folder is no voice file
        {"clip.mov", VoiceFile::Kind::None, nullptr}, // a video is no voice note of itself
        {"voiced.mov", VoiceFile::Kind::Wave, "voiced.wav"},
        {"IMG_7.HEIC", VoiceFile::Kind::Movie, "IMG_7.MOV"}, // a phone's Live Photo
        {"DSC_8.JPG", VoiceFile::Kind::Wave, "DSC_8.WAV"},
    };
    for (const Case& c : cases) {
        const VoiceFile found = voiceFileOf(folder.filePath(QLatin1String(c.picture)));
        EXPECT_EQ(found.kind, c.kind) << c.picture;
        EXPECT_EQ(found.path, c.voice ? folder.filePath(QLatin1String(c.voice)) : QString())
            << c.picture;
    }
}

TEST(ViewerPrograms, TakesTheFirstKnownPlayerElseTheDefaultHandler) {
    struct Case {
        QStringList onPath;
        QString player;
        bool handler;
        QString browser;
    };
    // The known players have their own order: vlc wins though mpv is listed first. xdg-open serves
    // only when no known player is found, and firefox does not count as a browser here.
    const Case cases[] = {
        {{"mpv", "vlc", "xdg-open", "chromium"}, "/bin/vlc", false, "/bin/chromium"},
        {{"totem", "google-chrome"}, "/bin/totem", false, "/bin/google-chrome"},
        {{"xdg-open", "firefox"}, "/bin/xdg-open", true, ""},
        {{}, "", false, ""},
    };
    for (const Case& c : cases) {
        const ViewerPrograms found = ViewerPrograms::find(
            [&c](const QString& name) {
                return c.onPath.contains(name) ? QStringLiteral("/bin/") + name : QString();
            },
            true);
        EXPECT_EQ(found.moviePlayer, c.player) << c.onPath.join(u' ').toStdString();
        EXPECT_EQ(found.moviePlayerIsHandler, c.handler) << c.onPath.join(u' ').toStdString();
        EXPECT_EQ(found.browser, c.browser) << c.onPath.join(u' ').toStdString();
    }
}

} // namespace
} // namespace tessaro
