#include "support/videofiles.h"

#include "support/toolrun.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tessaro::test {

void runFfmpeg(const QStringList& arguments) {
    runTool(QStringLiteral("ffmpeg"),
            QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
                arguments);
}

void makeVideo(const QString& path, const QStringList& options, QSize size) {
    const QString frames = QStringLiteral("color=c=white:s=%1x%2:d=1:r=10,"
                                          "drawbox=x=0:y=0:w=%3:h=%4:color=red:t=fill")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(size.width() / 2)
                               .arg(size.height() / 2);
    runFfmpeg(QStringList{"-f", "lavfi", "-i", frames, "-c:v", "libx264", "-pix_fmt", "yuv420p"} +
              options + QStringList{path});
}

void rotatedCopy(const QString& from, const QString& to, int degrees) {
    runFfmpeg({"-i", from, "-c", "copy", "-metadata:s:v:0",
               QStringLiteral("rotate=%1").arg(degrees), to});
}

void hugeCopy(const QString& from, const QString& to) {
    QFile source(from);
    QFile huge(to);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && huge.open(QIODevice::WriteOnly));
    ASSERT_EQ(huge.write(source.read(1024)), 1024);
    ASSERT_TRUE(huge.resize(qint64(8) << 30)) << huge.errorString().toStdString();
}

QList<QByteArray> damagedCopies(const QByteArray& video, int overwritten, quint32 seed) {
    QRandomGenerator random(seed);
    QList<QByteArray> copies;
    const qsizetype step = std::max<qsizetype>(1, video.size() / 60);
    for (qsizetype length = 0; length < video.size(); length += step)
        copies.append(video.left(length));
    for (int i = 0; i < overwritten && !video.isEmpty(); ++i) {
        QByteArray changed = video;
        for (int bytes = 1 + int(random.bounded(8)); bytes > 0; --bytes)
            changed[random.bounded(int(changed.size()))] = char(random.bounded(256));
        copies.append(changed);
    }
    return copies;
}

} // namespace tessaro::test
