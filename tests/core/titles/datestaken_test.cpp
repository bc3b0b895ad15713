#include "core/titles/datestaken.h"
#include "core/titles/exiffixtures.h"
#include "core/titles/exifreader.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// Enough pictures of every kind for several threads: each gives the date one picture at a time
// would give, in its place, though some are read by the library afterwards.
TEST(DatesTakenTest, ManyPicturesGiveTheirOwnDatesInTheirOrder) {
    QTemporaryDir dir;
    QStringList paths;
    QStringList expected;
    int blocks = 0;
    for (int i = 0; i < 400; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        const QByteArray stored = QStringLiteral("2024:03:%1 10:%2:00")
                                      .arg(1 + i % 28, 2, 10, QChar(u'0'))
                                      .arg(i % 60, 2, 10, QChar(u'0'))
                                      .toLatin1();
        switch (i % 4) {
        case 0: // read by the walk
            test::writeJpegWithExif(path, {{"Exif.Photo.DateTimeOriginal", stored.constData()}});
            break;
        case 1: // no Exif data at all
            test::writeBytes(path, test::plainJpeg());
            break;
        case 2: // Exif data without its Exif directory: the library reads it
            test::writeJpegWithExif(path, {{"Exif.Image.Make", "Maker"}});
            break;
        case 3: // no JPEG: the library reads it
            test::writeBytes(path, "not a picture");
            break;
        }
        paths.append(path);
        expected.append(i % 4 == 0
                            ? QString::fromLatin1(stored).replace(4, 1, u'-').replace(7, 1, u'-')
                            : QString());
    }
    const QList<DateTaken> dates = ReadDatesTaken(paths, [&blocks] { ++blocks; });
    ASSERT_EQ(dates.size(), expected.size());
    EXPECT_GE(blocks, 1);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(dates.at(i).dateTaken, expected.at(i)) << i;
        EXPECT_EQ(dates.at(i), ReadDateTaken(paths.at(i))) << i;
    }
}

} // namespace
