#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One 112-byte record of a guide topic file: record n - 1 describes topic n.
struct GuideTopicRec {
    static constexpr int kSize = 112;
    static constexpr int kTitleCapacity = 51;
    static constexpr int kPlacementCapacity = 1;
    static constexpr int kCaptionCapacity = 53;

    QString title;        // shown above the page
    qint32 jumpTopic = 0; // the topic "Skip" shows; 0 or less hides "Skip"
    QString placement;    // where the guide window goes, by the main window's controls
    QString caption;      // the topic's item in the topic menu

    QByteArray encode() const;
    static GuideTopicRec decode(QByteArrayView bytes);
    // Every length byte of the record fits its field.
    static bool wellFormed(QByteArrayView bytes);

    bool operator==(const GuideTopicRec&) const = default;
};

} // namespace tessaro
