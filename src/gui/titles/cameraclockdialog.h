#pragma once

#include "core/startup/clockoffsets.h"
#include "core/titles/camerasurvey.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace tessaro {

// What the clock window starts from and gives back.
struct CameraClockChoice {
    ClockOffsets offsets;             // every camera's, also those not among the pictures
    bool localTimeAtPosition = false; // the date taken as the local time of the GPS position
    int placeDistanceKm = 30;         // how far a known place may lie to name a picture

    bool operator==(const CameraClockChoice&) const = default;
};

// "Correct camera clock": the cameras of the selected pictures with their count and first and
// last date taken; the current camera's offset is set below the list, with an example of what it
// makes of the camera's first date taken.
class CameraClockDialog : public QDialog {
    Q_OBJECT
public:
    CameraClockDialog(QList<CameraPictures> cameras, CameraClockChoice choice,
                      QWidget* parent = nullptr);

    CameraClockChoice choice() const;

private:
    void showCamera(int row);
    void offsetEdited();
    qint64 editedOffset() const;
    void showOffset(int row);

    QList<CameraPictures> m_cameras;
    CameraClockChoice m_choice;
    bool m_showing = false;
    QTableWidget* TblCameras;
    QComboBox* CBSign;
    QSpinBox* SpinDays;
    QSpinBox* SpinHours;
    QSpinBox* SpinMinutes;
    QSpinBox* SpinSeconds;
    QLabel* LblExample;
    QCheckBox* CBLocalTime;
    QSpinBox* SpinDistance;
};

} // namespace tessaro
