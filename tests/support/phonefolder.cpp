#include "support/phonefolder.h"

#include "support/rawfiles.h"
#include "support/testfiles.h"
#include "support/toolrun.h"
#include "support/videofiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>

#include <utility>

namespace tessaro::test {

void makePhoneFolder(const QString& folder, const QString& scratch) {
    const QDir pictures(folder);
    const auto at = [&pictures](const char* name) {
        return pictures.filePath(name);
    };
    const QString source = QDir(scratch).filePath("source.jpg");
    runFfmpeg({"-f", "lavfi", "-i",
               "color=c=blue:s=320x240,drawbox=x=0:y=0:w=160:h=120:color=red:t=fill", "-frames:v",
               "1", source});
    for (const char* name : {"IMG_0001.HEIC", "IMG_0002.HEIF", "IMG_0008.HEIC"})
        runTool("heif-enc", {"-q", "60", source, "-o", at(name)});
    runFfmpeg({"-i", source, at("IMG_0003.WEBP")});
    QFile::copy(source, at("DSC_0005.JPG"));
    for (const auto& [name, time] :
         {std::pair("IMG_0001.HEIC", "08:00:01"), std::pair("IMG_0003.WEBP", "08:00:03"),
          std::pair("DSC_0005.JPG", "08:00:05"), std::pair("IMG_0008.HEIC", "08:00:08")})
        runTool("exiftool", {"-q", "-overwrite_original",
                             QStringLiteral("-DateTimeOriginal=2024:03:15 ") + time, at(name)});
    runTool("exiftool", {"-q", "-overwrite_original", "-Orientation#=6", at("IMG_0001.HEIC")});
    QFile undated(at("IMG_0002.HEIF"));
    undated.open(QIODevice::ReadWrite);
    undated.setFileTime(QDateTime(QDate(2024, 3, 15), QTime(8, 0, 2)),
                        QFileDevice::FileModificationTime);
    const QByteArray preview = readBytes(source);
    writeBytes(at("DSC_0004.NEF"), rawFile({preview, {}, 0, "2024:03:15 08:00:04"}));
    writeBytes(at("DSC_0005.NEF"), rawFile({preview, {}, 0, "2024:03:15 08:00:05"}));
    const QString utc = QDateTime(QDate(2024, 3, 15), QTime(8, 0, 6)).toUTC().toString(Qt::ISODate);
    makeVideo(at("clip.mp4"), {"-metadata", "creation_time=" + utc});
    for (const auto& [name, moment] : {std::pair("MVI_0007.MOV", "2024-03-15T08:00:07+0100"),
                                       std::pair("IMG_0008.MOV", "2024-03-15T08:00:08-0500")})
        makeVideo(at(name), {"-movflags", "use_metadata_tags", "-metadata",
                             QStringLiteral("com.apple.quicktime.creationdate=") + moment});
}

} // namespace tessaro::test
