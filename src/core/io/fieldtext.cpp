#include "core/io/fieldtext.h"

#include "core/io/windows1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace tessaro::fieldtext {
namespace {

bool isContinuationByte(char b) {
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

} // namespace

QString decode(QByteArrayView bytes) {
    // Plain ASCII reads the same in both encodings and needs no checking.
    if (std::ranges::all_of(bytes, [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return QString::fromLatin1(bytes);
    // Every byte counts: a leading byte-order mark is text like any other.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    return utf8.hasError() ? windows1252::decode(bytes) : text;
}

QByteArray encode(QStringView text, int capacity) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > capacity) {
        qsizetype cut = std::max(capacity, 0);
        while (cut > 0 && isContinuationByte(bytes[cut]))
            --cut;
        bytes.truncate(cut);
    }
    return bytes;
}

QString fitted(QStringView text, int capacity) {
    return decode(encode(text, capacity));
}

bool fits(QStringView text, int capacity) {
    return text.toUtf8().size() <= capacity;
}

} // namespace tessaro::fieldtext
