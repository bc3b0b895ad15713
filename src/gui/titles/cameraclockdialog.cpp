#include "gui/titles/cameraclockdialog.h"

#include "core/shell/language.h"
#include "gui/shell/okcancelbuttons.h"
#include "gui/shell/shellcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro {
namespace {

enum Column { Camera, Pictures, First, Last, Offset, ColumnCount };

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// The example when the camera's pictures hold no date taken.
const QString kExampleTaken = QStringLiteral("2024-03-15 08:00:00");

QSpinBox* part(const char* name, int maximum, QWidget* parent) {
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(0, maximum);
    return spin;
}

} // namespace

CameraClockDialog::CameraClockDialog(QList<CameraPictures> cameras, CameraClockChoice choice,
                                     QWidget* parent)
    : QDialog(parent)
    , m_cameras(std::move(cameras))
    , m_choice(std::move(choice))
    , TblCameras(named(new QTableWidget(int(m_cameras.size()), ColumnCount, this), "TblCameras"))
    , CBSign(named(new QComboBox(this), "CBSign"))
    , SpinDays(part("SpinDays", 3650, this))
    , SpinHours(part("SpinHours", 23, this))
    , SpinMinutes(part("SpinMinutes", 59, this))
    , SpinSeconds(part("SpinSeconds", 59, this))
    , LblExample(named(new QLabel(this), "LblExample"))
    , CBLocalTime(named(new QCheckBox(text(729, "Date taken as the local time at the GPS "
                                                "position, where the picture has one"),
                                      this),
                        "CBLocalTime"))
    , SpinDistance(part("SpinDistance", 1000, this)) {
    setWindowTitle(text(718, "Correct camera clock"));
    TblCameras->setHorizontalHeaderLabels({text(719, "Camera"), text(720, "Pictures"),
                                           text(721, "First taken"), text(722, "Last taken"),
                                           text(723, "Offset")});
    TblCameras->setAccessibleName(text(719, "Camera"));
    TblCameras->verticalHeader()->hide();
    TblCameras->setSelectionBehavior(QAbstractItemView::SelectRows);
    TblCameras->setSelectionMode(QAbstractItemView::SingleSelection);
    TblCameras->horizontalHeader()->setSectionResizeMode(Camera, QHeaderView::Stretch);
    for (int row = 0; row < m_cameras.size(); ++row) {
        const CameraPictures& camera = m_cameras[row];
        TblCameras->setItem(row, Camera, shownCell(CameraLabel(camera.camera)));
        TblCameras->setItem(row, Pictures, shownCell(QString::number(camera.pictures)));
        TblCameras->setItem(row, First, shownCell(camera.first));
        TblCameras->setItem(row, Last, shownCell(camera.last));
        TblCameras->setItem(row, Offset, shownCell({}));
        showOffset(row);
    }
    TblCameras->resizeColumnsToContents();
    // Room for the longest offset the editor makes, however short the ones shown now.
    TblCameras->setColumnWidth(
        Offset, std::max(TblCameras->columnWidth(Offset),
                         fontMetrics().horizontalAdvance(ClockOffsetText(-3650 * kDay + 1)) + 16));
    TblCameras->horizontalHeader()->setSectionResizeMode(Camera, QHeaderView::Stretch);
    CBSign->addItems({QStringLiteral("+"), QStringLiteral("-")});
    CBSign->setAccessibleName(text(723, "Offset"));
    SpinDistance->setMinimum(1);
    SpinDistance->setValue(m_choice.placeDistanceKm);
    CBLocalTime->setChecked(m_choice.localTimeAtPosition);

    auto* offset = new QGridLayout;
    offset->addWidget(new QLabel(text(723, "Offset"), this), 1, 0);
    offset->addWidget(CBSign, 1, 1);
    const std::pair<QSpinBox*, QString> parts[] = {{SpinDays, text(724, "Days")},
                                                   {SpinHours, text(725, "Hours")},
                                                   {SpinMinutes, text(726, "Minutes")},
                                                   {SpinSeconds, text(727, "Seconds")}};
    for (int i = 0; i < 4; ++i) {
        offset->addWidget(captionOf(parts[i].first, parts[i].second, this), 0, i + 2);
        offset->addWidget(parts[i].first, 1, i + 2);
        connect(parts[i].first, &QSpinBox::valueChanged, this, &CameraClockDialog::offsetEdited);
    }
    offset->setColumnStretch(6, 1);
    connect(CBSign, &QComboBox::currentIndexChanged, this, &CameraClockDialog::offsetEdited);
    auto* example = new QHBoxLayout;
    example->addWidget(new QLabel(text(7, "Example:"), this));
    example->addWidget(LblExample, 1);
    auto* distance = new QHBoxLayout;
    distance->addWidget(
        captionOf(SpinDistance, text(730, "Name the nearest place within (km):"), this));
    distance->addWidget(SpinDistance);
    distance->addStretch(1);

    QDialogButtonBox* buttons = okCancelButtons(this);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(TblCameras, 1);
    rows->addLayout(offset);
    rows->addLayout(example);
    rows->addWidget(CBLocalTime);
    rows->addLayout(distance);
    rows->addWidget(buttons);
    resize(720, 420);

    connect(TblCameras, &QTableWidget::currentCellChanged, this,
            [this](int row) { showCamera(row); });
    TblCameras->setCurrentCell(0, Camera);
    showCamera(TblCameras->currentRow());
}

CameraClockChoice CameraClockDialog::choice() const {
    CameraClockChoice chosen = m_choice;
    chosen.localTimeAtPosition = CBLocalTime->isChecked();
    chosen.placeDistanceKm = SpinDistance->value();
    return chosen;
}

// The offset editor shows the camera of the row; without cameras there is nothing to edit.
void CameraClockDialog::showCamera(int row) {
    const bool known = row >= 0 && row < m_cameras.size();
    for (QWidget* editor : {static_cast<QWidget*>(CBSign), static_cast<QWidget*>(SpinDays),
                            static_cast<QWidget*>(SpinHours), static_cast<QWidget*>(SpinMinutes),
                            static_cast<QWidget*>(SpinSeconds)})
        editor->setEnabled(known);
    const qint64 seconds = known ? m_choice.offsets.offsetOf(m_cameras[row].camera) : 0;
    const qint64 size = seconds < 0 ? -seconds : seconds;
    m_showing = true;
    CBSign->setCurrentIndex(seconds < 0 ? 1 : 0);
    SpinDays->setValue(int(size / kDay));
    SpinHours->setValue(int(size % kDay / kHour));
    SpinMinutes->setValue(int(size % kHour / kMinute));
    SpinSeconds->setValue(int(size % kMinute));
    m_showing = false;
    offsetEdited();
}

qint64 CameraClockDialog::editedOffset() const {
    const qint64 size = SpinDays->value() * kDay + SpinHours->value() * kHour +
                        SpinMinutes->value() * kMinute + SpinSeconds->value();
    return CBSign->currentIndex() == 1 ? -size : size;
}

// Every change of the editor is the current camera's offset at once, shown in its row and in
// the example.
void CameraClockDialog::offsetEdited() {
    if (m_showing)
        return;
    const int row = TblCameras->currentRow();
    if (row < 0 || row >= m_cameras.size()) {
        LblExample->clear();
        return;
    }
    const qint64 seconds = editedOffset();
    m_choice.offsets.set(m_cameras[row].camera, seconds);
    showOffset(row);
    const QString& first = m_cameras[row].first;
    LblExample->setText(CorrectionExample(first.isEmpty() ? kExampleTaken : first, seconds));
}

void CameraClockDialog::showOffset(int row) {
    const qint64 seconds = m_choice.offsets.offsetOf(m_cameras[row].camera);
    TblCameras->item(row, Offset)->setText(seconds == 0 ? QString() : ClockOffsetText(seconds));
}

} // namespace tessaro
