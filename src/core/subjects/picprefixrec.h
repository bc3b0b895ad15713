#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One record of "PicPrefix.dat" or "PicSuffix.dat" (120 bytes): a remembered picture prefix or
// suffix with its lower-case form, the key of every comparison, and the time of its last use.
// The byte of the deleted flag (offset 112) is always written 0 and never read.
struct PicPrefixRec {
    static constexpr int kSize = 120;
    static constexpr int kTextCapacity = 50;

    QString PPPrefix;
    QString PPPrefixLow;
    double PPLastUsed = 0; // days since 1899-12-30, local time

    // A record for the text as the file will hold it (cut to the field's capacity in bytes),
    // with its lower-case form, last used at the given day count.
    static PicPrefixRec used(const QString& text, double lastUsed);

    QByteArray encode() const;
    static PicPrefixRec decode(QByteArrayView bytes);

    bool operator==(const PicPrefixRec&) const = default;
};

// The suffix file has the same layout.
using PicSuffixRec = PicPrefixRec;

} // namespace tessaro
