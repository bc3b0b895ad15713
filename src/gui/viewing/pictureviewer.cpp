#include "gui/viewing/pictureviewer.h"

#include "core/places/knownplaces.h"
#include "core/viewing/placename.h"

#include "core/platform/launcher.h"
#include "core/shell/filemessages.h"
#include "core/shell/language.h"
#include "core/viewing/coordinates.h"
#include "core/viewing/imagesearchpage.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/viewericons.h"
#include "gui/viewing/viewerservices.h"

#include <QFileInfo>
#include <QScreen>
#include <QToolButton>

namespace tessaro {

// The view becomes the parent, so the viewer is deleted along with it.
PictureViewer::PictureViewer(PictureView& view, ViewerServices& services, const QString& target)
    : QObject(&view)
    , m_view(view)
    , m_services(services)
    , m_target(target) {
    connect(view.SBPlayVoice, &QToolButton::clicked, this, &PictureViewer::SBPlayVoiceClick);
    connect(view.ImGPS, &QToolButton::clicked, this, &PictureViewer::LaunchGoogleMaps);
    connect(view.ImLens, &QToolButton::clicked, this, &PictureViewer::LaunchGoogleLens);
    // The signal also arrives for playbacks of other owners; without the check their end would
    // reset this view's icon.
    connect(&services.voice, &VoicePlayer::stopped, this, [this](QObject* owner) {
        if (owner == this)
            restoreVoicePlayIcon();
    });
}

bool PictureViewer::show(const QString& path, bool quiet, const LoadedPicture* decoded) {
    m_view.hideLabels();
    m_view.PanelVoice->hide();
    m_view.ImGPS->hide();
    m_view.ImLens->hide();
    if (!QFileInfo(path).isFile()) {
        m_view.hidePicture();
        if (!quiet)
            m_view.showMissing();
        m_path.clear();
        return false;
    }
    if (path != m_path || !m_decoded) {
        PictureLoader& loader = m_services.loader;
        const LoadedPicture loaded =
            decoded ? *decoded : loader.LoadPicture(path, m_target, m_view.deviceSize());
        if (decoded)
            loader.reportFailure(path, m_target, loaded);
        m_path = path;
        m_decoded = loaded.ok();
        m_loadedSize = loaded.fullSize;
        if (m_decoded)
            m_view.setPicture(loaded.image);
    }
    if (!m_decoded) {
        m_view.hidePicture();
        m_view.showUndecodable();
        return false;
    }
    m_view.setPicture(m_view.picture());
    m_voice = voiceFileOf(path);
    SetMicro(m_voice.kind);
    SetGPS(path);
    return true;
}

void PictureViewer::SetMicro(VoiceFile::Kind kind) {
    const ViewerPrograms& programs = m_services.programs;
    QToolButton& button = *m_view.SBPlayVoice;
    m_view.PanelVoice->setVisible(kind != VoiceFile::Kind::None);
    if (kind == VoiceFile::Kind::Wave) {
        button.setIcon(ViewerIcons::microphone(!programs.soundDevice));
        button.setEnabled(programs.soundDevice);
        button.setToolTip(programs.soundDevice
                              ? text(90, "Play voice file (wave)")
                              : text(89, "Voice file (wave) available but no sound card found"));
    } else if (kind == VoiceFile::Kind::Movie) {
        const bool player = !programs.moviePlayer.isEmpty();
        button.setIcon(ViewerIcons::moviePlayer(!player));
        button.setEnabled(player);
        button.setToolTip(player
                              ? text(896, "Play voice file (mov) with %1")
                                    .arg(QFileInfo(programs.moviePlayer).fileName())
                              : text(897, "Voice file (mov) available but no movie player found"));
    } else {
        button.setEnabled(false);
        button.setToolTip(PictureView::noVoiceHint());
    }
    if (m_services.voice.playingFor(this))
        m_services.voice.stop();
}

void PictureViewer::SetGPS(const QString& path) {
    m_position = FormatLatLong(GetLatLong(path));
    m_view.setPlaceName(m_position.isEmpty()
                            ? QString()
                            : NearPlaceText(path, {.places = KnownPlaces(),
                                                   .maxKm = m_services.placeDistanceKm()}));
    m_view.ImGPS->setVisible(m_view.pictureShown() && !m_position.isEmpty());
    m_view.ImLens->setVisible(m_view.pictureShown() && !m_services.programs.browser.isEmpty());
}

void PictureViewer::SBPlayVoiceClick() {
    VoicePlayer& voice = m_services.voice;
    if (m_voice.kind == VoiceFile::Kind::Movie) {
        // Movies run in an external program and this call waits for its end, so the stop toggle
        // below exists for wave files alone.
        m_services.launcher->runAndWait(m_services.programs.moviePlayer, {m_voice.path});
    } else if (m_voice.kind == VoiceFile::Kind::Wave) {
        // A second click during playback means stop; the play icon is left to the handler of the
        // player's stopped signal.
        if (voice.playingFor(this)) {
            voice.stop();
            return;
        }
        // Set before play, so that a stopped signal arriving during that call has the last word on
        // the icon.
        m_view.SBPlayVoice->setIcon(ViewerIcons::stop());
        m_view.SBPlayVoice->setToolTip(text(894, "Stop playing"));
        voice.play(m_voice.path, this);
    }
}

void PictureViewer::restoreVoicePlayIcon() {
    m_view.SBPlayVoice->setIcon(ViewerIcons::microphone(false));
    m_view.SBPlayVoice->setToolTip(text(895, "Play Voice recording"));
}

void PictureViewer::LaunchGoogleMaps() {
    if (!m_position.isEmpty())
        m_services.launcher->openUrl(mapAddress(m_services.viewing.mapService(), m_position));
}

// The browser shows the picture in a page of its own at the screen's size, from which the user
// starts an image search.
void PictureViewer::LaunchGoogleLens() {
    const QString& browser = m_services.programs.browser;
    if (browser.isEmpty() || m_path.isEmpty())
        return;
    const QSize shown = displaySize(m_loadedSize, m_view.screen()->size());
    const GLensRec request{shown.width(), shown.height(), m_path};
    QString error;
    if (!writeImageSearchPage(m_services.searchPage, request,
                              text(883, "Click right to start Google Lens"), error)) {
        if (m_services.report)
            m_services.report(FileNotWrittenMessage(m_services.searchPage, error));
        return;
    }
    m_services.launcher->startDetached(browser, imageSearchArguments(m_services.searchPage));
}

} // namespace tessaro
