#include "core/titles/exifelement.h"

#include "core/shell/language.h"

#include <algorithm>

namespace tessaro {

ExifElementMaker::ExifElementMaker(const ExifTagList& tags, bool useExifTags, bool markMissing,
                                   PlaceNaming naming)
    : m_markMissing(markMissing) {
    if (!useExifTags)
        return;
    std::copy_if(tags.cbegin(), tags.cend(), std::back_inserter(m_selected),
                 [](const ExifElRec& tag) { return tag.isSelected(); });
    if (std::any_of(m_selected.cbegin(), m_selected.cend(), IsPlaceEntry))
        m_naming = std::move(naming);
}

QString ExifElementMaker::MakeExifElement(const QString& picturePath) const {
    if (!isUsed())
        return {};
    const ExifTagList found = GetExifTags(picturePath, m_naming);
    QStringList parts;
    for (const ExifElRec& wanted : m_selected) {
        const auto it = std::find_if(found.cbegin(), found.cend(), [&wanted](const ExifElRec& tag) {
            return tag.sameTag(wanted);
        });
        if (it != found.cend())
            parts.append(wanted.ElUserTag + u'-' + MakeNameSafe(it->ElValue));
        else if (m_markMissing)
            parts.append(wanted.ElUserTag + u'-' + text(850, "na"));
    }
    return parts.join(u',');
}

} // namespace tessaro
