#include "gui/shell/fieldbytes.h"

#include "core/io/fieldtext.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace tessaro {
namespace {

// Cuts the edited text to the field's bytes; the line edit takes the cut text.
class FieldBytesValidator : public QValidator {
public:
    FieldBytesValidator(int capacity, std::function<void()> refused, QObject* parent)
        : QValidator(parent)
        , m_capacity(capacity)
        , m_refused(std::move(refused)) {}

    State validate(QString& input, int& pos) const override {
        if (!fieldtext::fits(input, m_capacity)) {
            input = fieldtext::fitted(input, m_capacity);
            pos = std::min(pos, int(input.size()));
            if (m_refused)
                m_refused();
        }
        return Acceptable;
    }

private:
    int m_capacity;
    std::function<void()> m_refused;
};

} // namespace

void limitToFieldBytes(QLineEdit& field, int capacity, std::function<void()> refused) {
    field.setMaxLength(capacity);
    field.setValidator(new FieldBytesValidator(capacity, refused, &field));
    // Beyond the maximum length the field takes nothing and says so.
    if (refused)
        QObject::connect(&field, &QLineEdit::inputRejected, &field, refused);
}

} // namespace tessaro
