#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaro {

// The 520-byte session settings record: the Stage 3 elements and final-stage choices. Held as
// the per-user defaults and as each session's own copy.
struct SessionSettingsRec {
    static constexpr int kSize = 520;
    static constexpr int kTextCapacity = 30;
    static inline const QString kDefaultElementOrder = QStringLiteral("PDNFES");

    bool usePrefix = false;
    QString prefix;
    bool useSuffix = false;
    QString suffix;
    bool extractNumber = false;
    qint32 inspectDirection = 0;
    bool useCounter = false;
    qint32 counterStart = 1;   // read from the per-user defaults only
    bool resetCounter = false; // read from the per-user defaults only
    qint32 digitsIndex = 2;    // three digits
    bool useDate = false;
    qint32 dateSource = 0;
    qint32 dateFormat = 0;
    double pickedDate = 0;
    bool useTime = false;
    qint32 timeSource = 0;
    qint32 timeFormat = 0;
    double pickedTime = 0;
    qint32 dateTimeSeparator = 0;
    QString oldElementOrder; // five codes without the Exif element, from older versions
    bool forceUnique = false;
    bool voiceFilesInSync = true;
    qint32 elementsSeparator = 0;
    bool usePSM = false;
    bool addDayName = false;
    bool abbreviateDayName = false;
    bool onlySubject = false;
    bool useExifTags = false;
    bool listMissingExifTags = false;
    bool leaveDuplicates = false;    // pictures identical to another file stay out of a run
    qint32 guideTopic = -1;          // -1 = guide off
    qint32 dayNamePlacement = 0;     // 0 right of the date, 1 left of it
    qint32 staticDicBuildChoice = 1; // 0 add to, 1 replace
    QString elementOrder = kDefaultElementOrder;
    // The date taken as the local time of the GPS position, where the picture has one.
    bool localTimeAtPosition = false;
    // How far a known place may lie from a picture to name it; 0 (an older file) for the default.
    qint32 placeDistanceKm = 0;
    static constexpr int kDefaultPlaceDistanceKm = 30;
    int placeDistance() const;

    // A new per-user defaults record.
    static SessionSettingsRec defaults(bool storageReady, bool guideForNewSessions);

    QByteArray encode() const;
    static SessionSettingsRec decode(QByteArrayView bytes);

    bool operator==(const SessionSettingsRec&) const = default;
};

} // namespace tessaro
