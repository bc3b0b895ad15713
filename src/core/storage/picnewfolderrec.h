#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One record of "PicNewFolder.dat" (512 bytes): a new storage folder of the session, keyed by its
// full path in lower case, with the description the user gave it (empty when none).
struct PicNewFolderRec {
    static constexpr int kSize = 512;
    static constexpr int kTextCapacity = 255;

    QString NFKey;
    QString NFDescription;

    QByteArray encode() const;
    static PicNewFolderRec decode(QByteArrayView bytes);

    bool operator==(const PicNewFolderRec&) const = default;
};

} // namespace tessaro
