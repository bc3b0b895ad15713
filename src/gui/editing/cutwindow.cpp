#include "gui/editing/cutwindow.h"

#include "core/shell/language.h"
#include "gui/shell/accessiblenames.h"
#include "gui/shell/shellcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaro {
namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* result = named(new QPushButton(caption, parent), name);
    // Buttons in a QDialog are auto-default, so Enter in a field would press one of them without
    // this.
    result->setAutoDefault(false);
    return result;
}

QLineEdit* readOnlyField(const char* name, QWidget* parent) {
    auto* field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    return field;
}

} // namespace

CutWindow::CutWindow(const QString& freeText, QWidget* parent)
    : QDialog(parent)
    , EdBefore(readOnlyField("EdBefore", this))
    , EdAfter(readOnlyField("EdAfter", this))
    , BtnLeading(button(text(379, "Place the cursor after the last position of the &leading "
                                  "characters to be cut and press this button"),
                        "BtnLeading", this))
    , BtnTrailing(button(text(380, "Place the cursor on the first position of the &trailing "
                                   "characters to be cut and press this button"),
                         "BtnTrailing", this))
    , BtnReset(button(text(381, "&Reset"), "BtnReset", this))
    , BtnApply(button(text(929, "&Apply to all selected pictures"), "BtnApply", this))
    , BtnCancel(button(text(8, "&Cancel"), "BtnCancel", this))
    , m_model(freeText) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(text(376, "Cut characters"));
    setModal(true);
    EdBefore->setText(freeText);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(captionOf(
        EdBefore,
        text(377, "Free text of the first selected picture to rename before cutting characters"),
        this));
    rows->addWidget(EdBefore);
    rows->addWidget(BtnLeading);
    rows->addWidget(BtnTrailing);
    rows->addWidget(captionOf(
        EdAfter,
        text(378, "Free text of the first selected picture to rename after cutting characters"),
        this));
    rows->addWidget(EdAfter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnReset);
    buttons->addStretch(1);
    buttons->addWidget(BtnApply);
    buttons->addWidget(BtnCancel);
    rows->addLayout(buttons);
    resize(640, sizeHint().height());

    connect(BtnLeading, &QPushButton::clicked, this, &CutWindow::BtnLeadingClick);
    connect(BtnTrailing, &QPushButton::clicked, this, &CutWindow::BtnTrailingClick);
    connect(BtnReset, &QPushButton::clicked, this, &CutWindow::BtnResetClick);
    connect(BtnApply, &QPushButton::clicked, this, &CutWindow::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &CutWindow::reject);
    BtnResetClick();
    nameControls(*this);
}

void CutWindow::BtnLeadingClick() {
    // The caret position counts the characters to its left: after the third character it is 3. A
    // false result is shown as a reset, which sends the caret back to 0.
    showModel(!m_model.setLeading(EdBefore->cursorPosition()));
}

void CutWindow::BtnTrailingClick() {
    // Here the caret stands before the first character to go: in a text of 10 characters, position
    // 7 has three to its right.
    showModel(!m_model.setTrailing(EdBefore->cursorPosition()));
}

void CutWindow::BtnResetClick() {
    m_model.reset();
    showModel(true);
}

void CutWindow::showModel(bool wasReset) {
    EdAfter->setText(m_model.preview());
    BtnLeading->setEnabled(m_model.leadingEnabled());
    BtnTrailing->setEnabled(m_model.trailingEnabled());
    BtnApply->setEnabled(m_model.applyEnabled());
    if (wasReset)
        EdBefore->setCursorPosition(0);
    // The pressed button may hold the focus; giving it back lets the arrow keys place the caret
    // for the other end.
    EdBefore->setFocus();
}

} // namespace tessaro
