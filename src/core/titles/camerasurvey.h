#pragma once

#include "core/startup/clockoffsets.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

// One camera among the pictures: how many it took and the first and last date taken its clock
// gave them (as written, "yyyy-mm-dd hh:mm:ss"; empty when none of them holds one).
struct CameraPictures {
    CameraName camera;
    int pictures = 0;
    QString first;
    QString last;

    bool operator==(const CameraPictures&) const = default;
};

// The cameras of the pictures (file names in the folder), ordered by camera. afterEachPicture
// runs after every picture so a window can keep painting.
QList<CameraPictures> SurveyCameras(const QString& folder, const QStringList& fileNames,
                                    const std::function<void()>& afterEachPicture = {});

// What the offset makes of a date taken: "2024-03-15 08:00:00 becomes 2024-03-15 09:00:00".
QString CorrectionExample(const QString& taken, qint64 seconds);

} // namespace tessaro
