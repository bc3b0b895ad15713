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
    ExifElementMaker(const ExifTagList& tags, bool useExifTags, bool markMissing);

    // "Exif tags in title" is on and at least one tag is selected.
    bool isUsed() const { return !m_selected.isEmpty(); }

    // The element of one picture: description "-" value for every selected tag the picture has,
    // joined by ","; a missing tag shows as description "-na" when marking is on.
    QString MakeExifElement(const QString& picturePath) const;

private:
    ExifTagList m_selected;
    bool m_markMissing = false;
};

} // namespace tessaro
