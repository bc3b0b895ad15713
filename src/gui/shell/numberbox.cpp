/*
 * Keeps a number as the text of the line edit and derives the value from it on demand through the
 * range. User edits pass through keepDigits, the end of editing through settle, and the arrows
 * through stepBy.
 */
#include "gui/shell/numberbox.h"

#include <QLineEdit>

namespace tessaro {

NumberBox::NumberBox(const OptionRange& range, Beep beep, QWidget* parent)
    : QAbstractSpinBox(parent)
    , m_range(range)
    , m_beep(std::move(beep)) {
    setAccelerated(true);
    // The field's own text is its value; nothing is interpreted while typing.
    setKeyboardTracking(false);
    setValue(range.minimum);
    // textEdited reports the user's edits only, so the setText calls in this class do not lead
    // back into keepDigits.
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::keepDigits);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumberBox::settle);
}

int NumberBox::value() const {
    return m_range.clampTyped(text());
}

void NumberBox::setValue(int value) {
    lineEdit()->setText(QString::number(m_range.clamp(value)));
}

void NumberBox::setTyping(bool typing) {
    lineEdit()->setReadOnly(!typing);
}

void NumberBox::stepBy(int steps) {
    // Stepping starts from the clamped value, so an unfinished or empty text is brought into the
    // range first.
    setValue(value() + steps * m_range.step);
    selectAll();
}

// Every text may stand while typing; keepDigits takes out what does not belong.
QValidator::State NumberBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    const int current = value();
    StepEnabled enabled = StepNone;
    if (current < m_range.maximum)
        enabled |= StepUpEnabled;
    if (current > m_range.minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void NumberBox::keepDigits(const QString& typed) {
    QString digits;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    if (digits == typed)
        return;
    // What is removed was just entered and stands before the caret, which moves back by as much:
    // "12a3" with the caret at 3 becomes "123" with the caret at 2.
    const int caret = lineEdit()->cursorPosition() - int(typed.size() - digits.size());
    lineEdit()->setText(digits);
    lineEdit()->setCursorPosition(std::max(0, caret));
    m_beep();
}

void NumberBox::settle() {
    const QString settled = QString::number(value());
    if (settled == text())
        return;
    lineEdit()->setText(settled);
    m_beep();
}

} // namespace tessaro
