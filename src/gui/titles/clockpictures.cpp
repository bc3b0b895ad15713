#include "gui/titles/clockpictures.h"

#include "core/startup/session.h"

namespace tessaro {

ClockPictures ClockPictures::of(Session& session) {
    return {.folder = session.folder(),
            .fileNames =
                [&session] {
                    QStringList selected, all;
                    for (const PictureRow& row : session.rows().list().rows()) {
                        all.append(row.currentName);
                        if (row.selection != SelectionMark::None)
                            selected.append(row.currentName);
                    }
                    return selected.isEmpty() ? all : selected;
                },
            .offsets = [&session] { return session.clockOffsets(); },
            .keep =
                [&session](const ClockOffsets& offsets) {
                    return session.setClockOffsets(offsets);
                }};
}

} // namespace tessaro
