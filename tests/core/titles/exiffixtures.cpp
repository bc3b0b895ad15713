#include "core/titles/exiffixtures.h"

#include "support/testfiles.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

namespace tessaro::test {

// Tests find the end of the metadata by the first ff db, the quantization table marker, so that
// table has to follow the metadata segments.
QByteArray plainJpeg() {
    return QByteArray::fromHex(
        "ffd8ffe000104a46494600010101006400640000ffdb004300030202030202030303030403030405"
        "0805050404050a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f"
        "171816141812141514ffc0000b080001000101011100ffc4001f0000010501010101010100000000"
        "000000000102030405060708090a0bffc400b5100002010303020403050504040000017d01020300"
        "041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a"
        "25262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475"
        "767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9ba"
        "c2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffda"
        "0008010100003f002bffd9");
}

void writeJpegWithExif(const QString& path, const ExifFields& fields) {
    writeBytes(path, plainJpeg());
    writeExif(path, fields);
}

QByteArray jpegWithExifBlock(const QByteArray& tiff) {
    const QByteArray contents = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray length(2, '\0');
    qToBigEndian(quint16(contents.size() + 2), length.data());
    QByteArray jpeg = plainJpeg();
    return jpeg.insert(2, QByteArray("\xff\xe1", 2) + length + contents);
}

void writeExif(const QString& path, const ExifFields& fields) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    Exiv2::ExifData data;
    for (const auto& [key, value] : fields)
        data[key] = std::string(value);
    image->setExifData(data);
    image->writeMetadata();
}

void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    // ReadWrite keeps the contents. A failed ASSERT leaves just this function, and the calling
    // test runs on.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace tessaro::test
