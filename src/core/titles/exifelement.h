#pragma once

#include "core/titles/exiftags.h"

#include <QString>

namespace tessaro {

// The Exif tags element of titles for one test run: the selected tags, loaded once, and the
// session's two Exif choices.
class ExifElementMaker {
public:
    // An element that stays empty.
    ExifElementMaker() = default;
    // Place entries among the selected tags are named by naming.
    ExifElementMaker(const ExifTagList& tags, bool useExifTags, bool markMissing,
                     PlaceNaming naming = {});

    // "Exif tags in title" is on and at least one tag is selected.
    bool isUsed() const { return !m_selected.isEmpty(); }

    // The element of one picture: description "-" value for every selected tag the picture has,
    // joined by ","; a missing tag shows as description "-na" when marking is on.
    QString MakeExifElement(const QString& picturePath) const;

private:
    ExifTagList m_selected;
    bool m_markMissing = false;
    PlaceNaming m_naming; // without places while no place entry is selected
};

} // namespace tessaro
