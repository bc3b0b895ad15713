#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// One picture row in the session title file "TessSGTitle2.dat" (900 bytes). The reserved
// fields of the layout have no meaning: they are skipped when read and written as zero.
struct SGTitleRec {
    static constexpr int kSize = 900;
    static constexpr int kNameCapacity = 255;
    static constexpr int kMarkCapacity = 3;
    static constexpr int kVersionCapacity = 10;
    static constexpr int kAffixCapacity = 50;

    QString STSelect;        // selection mark
    QString STOld;           // current file name with extension
    QString STNew;           // free text, the deletion marker included
    QString STError;         // error code of the last title test, one character
    qint32 STSubjIndex = -1; // subject number, -1 for none
    bool STStage2 = false;   // the row was being edited in Stage 2
    bool STEditAll = false;  // ... as part of editing all selected pictures
    QString STVersion;       // program version that wrote the record
    QString STPrefix;        // picture prefix
    QString STSuffix;        // picture suffix
    bool STMarkDelete = false;

    QByteArray encode() const;
    static SGTitleRec decode(QByteArrayView bytes);

    bool operator==(const SGTitleRec&) const = default;
};

// The 520-byte record of the older title file "TessSGTitle.dat", only read to convert it.
struct OldSGTitleRec {
    static constexpr int kSize = 520;

    QString STSelect;
    QString STOld;
    QString STNew;
    QString STError; // string[1]
    bool STStage2 = false;
    bool STEditAll = false;

    // The current record holding the same row, written by the given version.
    SGTitleRec converted(const QString& version) const;

    QByteArray encode() const;
    static OldSGTitleRec decode(QByteArrayView bytes);

    bool operator==(const OldSGTitleRec&) const = default;
};

} // namespace tessaro
