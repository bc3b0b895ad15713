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
    FieldBytesValidator(int capacity, QObject* parent)
        : QValidator(parent)
        , m_capacity(capacity) {}

    State validate(QString& input, int& pos) const override {
        if (!fieldtext::fits(input, m_capacity)) {
            input = fieldtext::fitted(input, m_capacity);
            pos = std::min(pos, int(input.size()));
        }
        return Acceptable;
    }

private:
    int m_capacity;
};

} // namespace

void limitToFieldBytes(QLineEdit& field, int capacity) {
    field.setMaxLength(capacity);
    field.setValidator(new FieldBytesValidator(capacity, &field));
}

} // namespace tessaro
