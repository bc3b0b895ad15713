#include "benchfolder.h"

#include "core/startup/datafiles.h"
#include "core/startup/overallsettingsrec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sys/resource.h>

namespace tessaro::bench {

bool writeOverallSettings(const QString& dataFolder) {
    QSaveFile file(DataFiles::in(dataFolder).overallSettings);
    const QByteArray bytes = OverallSettingsRec().encode();
    // The folder has to exist before open, because QSaveFile writes a temporary file beside its
    // target. Only commit renames it into place, so a step that fails leaves no half-written
    // settings file.
    return QDir().mkpath(dataFolder) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

void makePictureFolder(const QString& folder, int count) {
    static const char* const kExtensions[] = {".jpg", ".JPG", ".png", ".tif"};
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int i = 0; i < count; ++i) {
        // Number 0 gives IMG_00000.jpg, 1 gives img_00001.JPG and 3 gives IMG_00003.tif.
        const QString name = QStringLiteral("%1_%2%3")
                                 .arg(i % 3 == 0 ? "IMG" : "img")
                                 .arg(i, 5, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(kExtensions[i % 4]));
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    }
}

PictureList selectedPictures(const QString& folder) {
    PictureList pictures;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        PictureRow row;
        row.selection = SelectionMark::Selected;
        row.currentName = name;
        pictures.append(row);
    }
    return pictures;
}

double peakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace tessaro::bench
