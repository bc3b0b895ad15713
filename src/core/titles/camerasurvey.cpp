#include "core/titles/camerasurvey.h"

#include "core/shell/language.h"
#include "core/titles/exifreader.h"
#include "core/titles/takentime.h"

#include <QDir>
#include <QMap>

namespace tessaro {

QList<CameraPictures> SurveyCameras(const QString& folder, const QStringList& fileNames,
                                    const std::function<void()>& afterEachPicture) {
    const QDir dir(folder);
    QMap<CameraName, CameraPictures> cameras;
    for (const QString& name : fileNames) {
        const TakenFacts facts = ReadTakenFacts(dir.filePath(name));
        CameraPictures& camera = cameras[{facts.make, facts.model}];
        camera.camera = {facts.make, facts.model};
        ++camera.pictures;
        // The text compares as the moment does.
        const QString& taken = facts.dateTaken;
        if (!taken.isEmpty() && (camera.first.isEmpty() || taken < camera.first))
            camera.first = taken;
        if (taken > camera.last)
            camera.last = taken;
        if (afterEachPicture)
            afterEachPicture();
    }
    return cameras.values();
}

QString CorrectionExample(const QString& taken, qint64 seconds) {
    return taken + text(716, " becomes ") + ShiftTakenText(taken, seconds);
}

} // namespace tessaro
