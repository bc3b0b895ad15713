// Writes the program's icon as PNG files of the given sizes, each into
// <folder>/<size>x<size>/apps/tessaro.png, the layout of an icon theme.
#include "gui/shell/programicon.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_program_icons <icon theme folder> <size>...\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString path = folder + QStringLiteral("/tessaro.png");
        if (size <= 0 || !QDir().mkpath(folder) || !tessaro::programIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_program_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
