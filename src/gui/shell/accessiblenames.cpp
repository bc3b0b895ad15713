#include "gui/shell/accessiblenames.h"

#include "gui/shell/menucaption.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>

namespace tessaro {
namespace {

// Marks a control whose accessible name this file gave, so a later look may give a better one.
constexpr char kDerivedName[] = "tessaroDerivedName";

// A part that hands its focus to the control around it (the field of an editable drop-down or
// of a number box) is announced as that control.
bool isPartOfControl(const QWidget& control) {
    for (const QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget())
        if (outer->focusProxy() == &control || control.focusProxy() == outer)
            return true;
    return false;
}

QLabel* buddyLabelOf(const QWidget& control) {
    for (QLabel* label : control.window()->findChildren<QLabel*>())
        if (label->buddy() == &control)
            return label;
    return nullptr;
}

// The toolkit itself names a control after a label beside it in the same panel, whatever the
// label says at the moment, except lists and tables. A drop-down says its current text as its
// name on Linux, and what it is for only by a name given to it or by such a label. A button
// whose caption has no word ("...") says nothing.
bool hasOwnName(QWidget& control) {
    if (control.property(kDerivedName).toBool())
        return false;
    if (!control.accessibleName().isEmpty())
        return true;
    const QLabel* label = buddyLabelOf(control);
    if (label && label->parentWidget() == control.parentWidget() &&
        !qobject_cast<QAbstractItemView*>(&control))
        return true;
    if (qobject_cast<QComboBox*>(&control))
        return false;
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    const QString name = face ? face->text(QAccessible::Name) : QString();
    if (qobject_cast<QAbstractButton*>(&control))
        return name.contains(QRegularExpression(QStringLiteral("\\w")));
    return !name.trimmed().isEmpty();
}

QString placeholderOf(const QWidget& control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->placeholderText();
    if (const auto* box = qobject_cast<const QComboBox*>(&control))
        return box->placeholderText();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&control))
        return area->placeholderText();
    if (const auto* area = qobject_cast<const QTextEdit*>(&control))
        return area->placeholderText();
    return {};
}

QString buddyCaptionOf(const QWidget& control) {
    const QLabel* label = buddyLabelOf(control);
    return label ? withoutAccessKeys(label->text()) : QString();
}

// A list, table, text area or set of pages that no label names is what its window is for.
QString windowCaptionFor(const QWidget& control) {
    const bool content = qobject_cast<const QAbstractScrollArea*>(&control) ||
                         qobject_cast<const QTabWidget*>(&control);
    return content ? control.window()->windowTitle() : QString();
}

QString derivedName(const QWidget& control) {
    for (const QString& name : {buddyCaptionOf(control), control.toolTip(), placeholderOf(control),
                                windowCaptionFor(control)})
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    return {};
}

void giveDerivedName(QWidget& control) {
    control.setProperty(kDerivedName, true);
    control.setAccessibleName(derivedName(control));
}

// Names the window's controls again when it shows, and a control again when its hint changes
// or it takes the focus (its label may say something else by then).
class NameKeeper : public QObject {
public:
    explicit NameKeeper(QWidget& window)
        : QObject(&window) {
        setObjectName(QStringLiteral("NameKeeper"));
        window.installEventFilter(this);
    }

    void keep(QWidget& control) {
        if (m_kept.contains(&control))
            return;
        m_kept.insert(&control);
        control.installEventFilter(this);
        connect(&control, &QObject::destroyed, this, [this, &control] { m_kept.remove(&control); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ToolTipChange || type == QEvent::FocusIn) && m_kept.contains(watched))
            giveDerivedName(*static_cast<QWidget*>(watched));
        else if (type == QEvent::Show && watched == parent())
            nameControls(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    QSet<QObject*> m_kept;
};

NameKeeper& keeperOf(QWidget& window) {
    QObject* kept =
        window.findChild<QObject*>(QStringLiteral("NameKeeper"), Qt::FindDirectChildrenOnly);
    return kept ? *static_cast<NameKeeper*>(kept) : *new NameKeeper(window);
}

} // namespace

void nameAfter(QWidget& control, const QString& caption) {
    control.setAccessibleName(withoutAccessKeys(caption));
}

void nameControls(QWidget& window) {
    NameKeeper& keeper = keeperOf(window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->focusPolicy() == Qt::NoFocus ||
            isPartOfControl(*control) || hasOwnName(*control))
            continue;
        giveDerivedName(*control);
        keeper.keep(*control);
    }
}

} // namespace tessaro
