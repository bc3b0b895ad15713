#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// Where a learned title came from, as the word dictionary files store it.
namespace DicSource {
inline const QString FileName = QStringLiteral("F");
inline const QString FreeText = QStringLiteral("N");
inline const QString Clipboard = QStringLiteral("C");
inline const QString Converted = QStringLiteral("A");
} // namespace DicSource

// One source title of a word dictionary file ("LoadedDic.dat", "TessActiveDic.dat"), 552 bytes.
// The reserved fields are written as zero and skipped when read.
struct DicTitleFileRec {
    static constexpr int kSize = 552;
    static constexpr int kTitleOffset = 2;
    static constexpr int kTitleCapacity = 255;
    static constexpr int kVersionOffset = 258;
    static constexpr int kVersionCapacity = 10;
    static constexpr int kSourceOffset = 269;

    QString marker = QStringLiteral(":");
    QString title;
    QString version;
    QString source;

    QByteArray encode() const;
    static DicTitleFileRec decode(QByteArrayView bytes);
    // The title and the source only, all that learning a record takes; the marker and version
    // keep their defaults.
    static DicTitleFileRec decodeLearned(QByteArrayView bytes);

    bool operator==(const DicTitleFileRec&) const = default;
};

// The 256-byte record of word dictionary files written by earlier versions, only read to convert
// them.
struct PicTitleRecOld {
    static constexpr int kSize = 256;

    QString PicTitle;

    // The current record holding the same title, written by the given version.
    DicTitleFileRec converted(const QString& version) const;

    QByteArray encode() const;
    static PicTitleRecOld decode(QByteArrayView bytes);

    bool operator==(const PicTitleRecOld&) const = default;
};

// One whole title of a context dictionary ("ContextDic.dat", "TessAContextDic.dat"), 512 bytes.
struct ContextDicRec {
    static constexpr int kSize = 512;
    static constexpr int kTitleCapacity = 255;

    QString CTTitle;
    QString CTTitleLow; // lower-cased and accent-folded

    // The record of a title: the title and its folded lower-case form, each as its field keeps it.
    static ContextDicRec of(const QString& title);

    QByteArray encode() const;
    static ContextDicRec decode(QByteArrayView bytes);

    bool operator==(const ContextDicRec&) const = default;
};

// What the merge at the end of a session put into the static dictionaries ("TessDicMerged.dat"
// in the session folder), so that a session whose work files outlive its merge (a kill, a work
// file that could not be removed) is never merged twice: the numbers of active word and context
// records merged, and a fingerprint of each part, which tells these records from others in a
// file made anew since. 138 bytes.
struct ActiveMergeRec {
    static constexpr int kSize = 138;
    static constexpr int kFingerprintCapacity = 64;

    qint32 wordRecords = 0;
    qint32 contextRecords = 0;
    QString wordFingerprint; // the SHA-256 of the word records merged, in hexadecimal
    QString contextFingerprint;

    QByteArray encode() const;
    static ActiveMergeRec decode(QByteArrayView bytes);

    bool operator==(const ActiveMergeRec&) const = default;
};

} // namespace tessaro
