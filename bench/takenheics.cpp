#include "takenheics.h"

#include "support/heiffiles.h"

#include <QDir>
#include <QFile>

namespace tessaro::bench {

void makeTakenHeicFolder(const QString& folder, int count, const QDateTime& first, int step) {
    // One file is encoded; the copies differ in the date text of their Exif item only.
    constexpr char kPlaceholder[] = "2000:01:01 00:00:00";
    const QByteArray heic =
        test::heifFile({{128, 96},
                        6,
                        test::exifBlock({{"Exif.Image.Orientation", "6"},
                                         {"Exif.Photo.DateTimeOriginal", kPlaceholder}}),
                        0,
                        false});
    const qsizetype dateAt = heic.indexOf(kPlaceholder);
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = heic;
        const QByteArray date = first.addSecs(qint64(step) * i)
                                    .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                                    .toLatin1();
        bytes.replace(dateAt, date.size(), date);
        QFile file(dir.filePath(QStringLiteral("IMG_%1.HEIC").arg(i, 5, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

} // namespace tessaro::bench
