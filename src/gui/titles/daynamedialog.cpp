#include "gui/titles/daynamedialog.h"

#include "core/shell/language.h"

#include "core/titles/elementchoices.h"
#include "gui/shell/okcancelbuttons.h"
#include "gui/shell/shellcontrols.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaro {

DayNameDialog::DayNameDialog(const SessionSettingsRec& settings, const DayNameChoice& choice,
                             QWidget* parent, const QDate& today, const QLocale& locale)
    : QDialog(parent)
    , m_settings(settings)
    , m_today(today)
    , m_locale(locale)
    , CBAddDayName(named(new QCheckBox(text(2, "Add name of day"), this), "CBAddDayName"))
    , CBAbbreviate(named(new QCheckBox(text(3, "Abbreviate name of day"), this), "CBAbbreviate"))
    , RGPlacement(named(new QGroupBox(text(4, "Placement"), this), "RGPlacement"))
    , RBRightOfDate(new QRadioButton(DayNamePlacementCaptions().at(0), RGPlacement))
    , RBLeftOfDate(new QRadioButton(DayNamePlacementCaptions().at(1), RGPlacement))
    , LblExample(named(new QLabel(this), "LblExample")) {
    setWindowTitle(text(1, "Add name of day to date"));
    // The example shows a date whatever the date check box says.
    m_settings.useDate = true;

    auto* placement = new QVBoxLayout(RGPlacement);
    placement->addWidget(RBRightOfDate);
    placement->addWidget(RBLeftOfDate);
    QDialogButtonBox* buttons = okCancelButtons(this);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(CBAddDayName);
    rows->addWidget(CBAbbreviate);
    rows->addWidget(RGPlacement);
    auto* example = new QHBoxLayout;
    example->addWidget(new QLabel(text(7, "Example:"), this));
    example->addWidget(LblExample, 1);
    rows->addLayout(example);
    rows->addWidget(buttons);

    CBAddDayName->setChecked(choice.add);
    CBAbbreviate->setChecked(choice.abbreviate);
    (choice.placement == DayNamePlacement::LeftOfDate ? RBLeftOfDate : RBRightOfDate)
        ->setChecked(true);
    connect(CBAddDayName, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            CBAbbreviate->setChecked(false);
        refresh();
    });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(CBAbbreviate),
                                    static_cast<QAbstractButton*>(RBRightOfDate)})
        connect(button, &QAbstractButton::toggled, this, &DayNameDialog::refresh);
    refresh();
}

DayNameChoice DayNameDialog::choice() const {
    return {.add = CBAddDayName->isChecked(),
            .abbreviate = CBAbbreviate->isChecked(),
            .placement = RBLeftOfDate->isChecked() ? DayNamePlacement::LeftOfDate
                                                   : DayNamePlacement::RightOfDate};
}

QString DayNameDialog::example() const {
    return LblExample->text();
}

void DayNameDialog::refresh() {
    const bool add = CBAddDayName->isChecked();
    CBAbbreviate->setEnabled(add);
    RGPlacement->setEnabled(add);
    // The example is formatted from choice(), so it follows the same values the caller will read.
    LblExample->setText(
        FormatDateTimeElement(m_settings, choice(), false, QTime(), m_today, m_locale));
}

} // namespace tessaro
