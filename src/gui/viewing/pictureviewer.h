#pragma once

#include "core/viewing/voicefile.h"
#include "gui/viewing/pictureloader.h"

#include <QObject>
#include <QSize>

namespace tessaro {

class PictureView;
struct ViewerServices;

// Shows pictures in one view: decodes a new picture (the same path is not decoded again), the
// missing-file and undecodable labels, the voice controls (SetMicro) and the location and
// image-search icons (SetGPS), and acts on their clicks.
class PictureViewer : public QObject {
    Q_OBJECT
public:
    PictureViewer(PictureView& view, ViewerServices& services, const QString& target);

    // Shows the picture; false when it is missing or cannot be shown. While quiet, a missing
    // file shows no label. A picture already decoded for this view (on a worker) is given as
    // decoded; else it is decoded here.
    bool show(const QString& path, bool quiet = false, const LoadedPicture* decoded = nullptr);
    const QString& shownPath() const { return m_path; }
    PictureView& view() { return m_view; }

    void SetMicro(VoiceFile::Kind kind);
    void SetGPS(const QString& path);
    void SBPlayVoiceClick();
    void LaunchGoogleMaps();
    void LaunchGoogleLens();

private:
    void restoreVoicePlayIcon();

    PictureView& m_view;
    ViewerServices& m_services;
    QString m_target;
    QString m_path;
    bool m_decoded = false;
    VoiceFile m_voice;
    QString m_position;
    QSize m_loadedSize; // the picture's own size, upright
};

} // namespace tessaro
