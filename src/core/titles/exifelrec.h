#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One Exif tag of the tag database "ExifEl.dat" (612 bytes) and of the tag lists in memory. A
// tag is known by its number and its name together: a number recurs in several sections.
struct ExifElRec {
    static constexpr int kSize = 612;
    static constexpr int kTextCapacity = 200;
    static inline const QString kSelected = QStringLiteral("1");
    static inline const QString kUnselected = QStringLiteral("0");

    qint32 ElTagnbr = 0;
    QString ElSelected = kUnselected; // "1" when the tag is part of the title
    QString ElTag;                    // the tag's name
    QString ElUserTag;                // its description as the title shows it
    QString ElValue;                  // an example value; never stored in the file

    bool isSelected() const { return ElSelected == kSelected; }
    bool sameTag(const ExifElRec& other) const {
        return ElTagnbr == other.ElTagnbr && ElTag == other.ElTag;
    }

    QByteArray encode() const;
    static ExifElRec decode(QByteArrayView bytes);

    bool operator==(const ExifElRec&) const = default;
};

} // namespace tessaro
