#pragma once

#include <QObject>

#include <memory>

namespace tessaro {

class MainWindow;
class Stage1Controller;
class ThumbnailStore;
class UserSettings;

// "Show thumbnails in the picture list" of the View menu: on, the title grid shows a thumbnail
// before every title; the choice is the user's and kept for the next run. Pictures a retitle
// renames or moves take their entries of the shared thumbnail cache along, on or off.
class ListThumbnails : public QObject {
    Q_OBJECT
public:
    ListThumbnails(MainWindow& window, Stage1Controller& stage1, UserSettings& settings);
    ~ListThumbnails() override;

    // A picture was renamed or moved from one path to another.
    void moved(const QString& from, const QString& to);
    ThumbnailStore* store() const { return m_store.get(); }

private:
    void show(bool on);

    MainWindow& m_window;
    Stage1Controller& m_stage1;
    std::unique_ptr<ThumbnailStore> m_store;
};

} // namespace tessaro
