#pragma once

#include "core/startup/programoptions.h"

#include <QAbstractSpinBox>

#include <functional>

namespace tessaro {

// A number field with up and down arrows over an option's range. Typing accepts digits only: a
// typed non-digit is removed at once with a beep. Leaving the field brings its value into the
// range (an empty field becomes the maximum), with a beep when that changed it. A field that
// takes no typing is changed by its arrows alone.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    using Beep = std::function<void()>;

    NumberBox(const OptionRange& range, Beep beep, QWidget* parent = nullptr);

    // The value the field stands for: its text brought into the range.
    int value() const;
    void setValue(int value);
    // Without typing the field only follows its arrows.
    void setTyping(bool typing);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    void keepDigits(const QString& typed);
    void settle();

    OptionRange m_range;
    Beep m_beep;
};

} // namespace tessaro
