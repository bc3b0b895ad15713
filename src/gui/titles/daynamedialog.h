#pragma once

#include "core/startup/sessionsettingsrec.h"
#include "core/titles/datetimeelement.h"

#include <QDate>
#include <QDialog>
#include <QLocale>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tessaro {

// "Add name of day to date": whether the date/time element carries the day's name, abbreviated
// or not, right or left of the date; an example follows every change.
class DayNameDialog : public QDialog {
    Q_OBJECT
public:
    // The example shows `today` under the date format and separator of the settings.
    DayNameDialog(const SessionSettingsRec& settings, const DayNameChoice& choice,
                  QWidget* parent = nullptr, const QDate& today = QDate::currentDate(),
                  const QLocale& locale = QLocale::system());

    DayNameChoice choice() const;
    QString example() const;

private:
    void refresh();

    SessionSettingsRec m_settings;
    QDate m_today;
    QLocale m_locale;
    QCheckBox* CBAddDayName;
    QCheckBox* CBAbbreviate;
    QGroupBox* RGPlacement;
    QRadioButton* RBRightOfDate;
    QRadioButton* RBLeftOfDate;
    QLabel* LblExample;
};

} // namespace tessaro
