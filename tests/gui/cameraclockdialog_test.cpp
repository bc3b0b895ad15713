#include "gui/titles/cameraclockdialog.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

using namespace tessaro;

namespace {

const CameraName kCanon{"Canon", "Canon EOS 5D"};
const CameraName kNikon{"NIKON", "D90"};
const CameraName kElsewhere{"Other", "Not selected"};

struct ClockWindow {
    ClockWindow() {
        ClockOffsets offsets;
        offsets.set(kNikon, -(86400 + 1800));
        offsets.set(kElsewhere, 60);
        dialog = std::make_unique<CameraClockDialog>(
            QList<CameraPictures>{{kCanon, 3, "2024-03-15 08:00:00", "2024-03-15 18:00:00"},
                                  {kNikon, 2, "2024-03-16 23:30:00", "2024-03-17 00:10:00"}},
            CameraClockChoice{
                .offsets = offsets, .localTimeAtPosition = false, .placeDistanceKm = 30});
    }
    template <class T> T* find(const char* name) {
        T* control = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    QString example() { return find<QLabel>("LblExample")->text(); }
    QString offsetShown(int row) { return find<QTableWidget>("TblCameras")->item(row, 4)->text(); }

    std::unique_ptr<CameraClockDialog> dialog;
};

} // namespace

TEST(CameraClockDialog, TheCurrentCamerasOffsetIsEditedWithAnExample) {
    ClockWindow w;
    auto* table = w.find<QTableWidget>("TblCameras");
    EXPECT_EQ(table->item(0, 0)->text(), "Canon EOS 5D");
    EXPECT_EQ(table->item(1, 1)->text(), "2");
    EXPECT_EQ(w.offsetShown(1), "-1 d 00:30:00");
    EXPECT_EQ(w.example(), "2024-03-15 08:00:00 becomes 2024-03-15 08:00:00");

    w.find<QSpinBox>("SpinHours")->setValue(1);
    EXPECT_EQ(w.example(), "2024-03-15 08:00:00 becomes 2024-03-15 09:00:00");
    EXPECT_EQ(w.offsetShown(0), "+01:00:00");

    table->setCurrentCell(1, 0);
    EXPECT_EQ(w.find<QComboBox>("CBSign")->currentIndex(), 1) << "the Nikon's own offset";
    EXPECT_EQ(w.find<QSpinBox>("SpinDays")->value(), 1);
    EXPECT_EQ(w.find<QSpinBox>("SpinMinutes")->value(), 30);
    EXPECT_EQ(w.example(), "2024-03-16 23:30:00 becomes 2024-03-15 23:00:00");
    w.find<QComboBox>("CBSign")->setCurrentIndex(0);
    EXPECT_EQ(w.example(), "2024-03-16 23:30:00 becomes 2024-03-18 00:00:00");
    w.find<QCheckBox>("CBLocalTime")->setChecked(true);
    w.find<QSpinBox>("SpinDistance")->setValue(12);

    const CameraClockChoice chosen = w.dialog->choice();
    EXPECT_EQ(chosen.offsets.offsetOf(kCanon), 3600);
    EXPECT_EQ(chosen.offsets.offsetOf(kNikon), 86400 + 1800);
    EXPECT_EQ(chosen.offsets.offsetOf(kElsewhere), 60) << "a camera not listed keeps its offset";
    EXPECT_TRUE(chosen.localTimeAtPosition);
    EXPECT_EQ(chosen.placeDistanceKm, 12);
}

TEST(CameraClockDialog, AnOffsetSetBackToZeroRemovesTheCorrection) {
    ClockWindow w;
    w.find<QTableWidget>("TblCameras")->setCurrentCell(1, 0);
    w.find<QSpinBox>("SpinDays")->setValue(0);
    w.find<QSpinBox>("SpinMinutes")->setValue(0);
    EXPECT_EQ(w.offsetShown(1), QString());
    EXPECT_EQ(w.dialog->choice().offsets.entries(), (QList<ClockOffsets::Entry>{{kElsewhere, 60}}));
}
