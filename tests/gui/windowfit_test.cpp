#include "programwindows.h"

#include "core/shell/language.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// The text a control shows for its caption: an access key's "&" is drawn as an underline.
QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QString nameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget.metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// Collects what a window cannot show whole.
class Faults {
public:
    void add(const QWidget& widget, const QString& text, const QString& what) {
        m_lines << QStringLiteral("%1 \"%2\": %3").arg(nameOf(widget), text, what);
    }
    void addIfWider(const QWidget& widget, const QString& text, int needed, int room) {
        if (needed > room)
            add(widget, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(room));
    }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// The room a button's caption has beside its indicator or icon.
void checkButton(const QAbstractButton& button, Faults& faults) {
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        room = button.rect().adjusted(3, 3, -3, -3);
    }
    int needed = button.fontMetrics().horizontalAdvance(shownCaption(button.text()));
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->menu())
        needed += button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    faults.addIfWider(button, button.text(), needed, room.width());
    faults.addIfWider(button, button.text(), button.fontMetrics().height(), room.height());
}

// A label shows its text on one line per line break, or word-wrapped within its height, and
// each "&" as written.
void checkLabel(const QLabel& label, Faults& faults) {
    if (label.text().isEmpty())
        return;
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label.indent() > 0)
        room.adjust(label.indent(), 0, 0, 0);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        needed = QSize(
            int(std::ceil(label.wordWrap() ? document.idealWidth() : document.size().width())),
            int(std::ceil(document.size().height())));
    } else {
        const QString shown = label.buddy() ? shownCaption(label.text()) : label.text();
        const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
        needed = label.fontMetrics()
                     .boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, shown)
                     .size();
    }
    faults.addIfWider(label, label.text(), needed.width(), room.width());
    // Without a buddy a label draws every "&": a doubled one was meant for an access key.
    if (!label.buddy() && !rich && label.text().contains(QStringLiteral("&&")))
        faults.add(label, label.text(), QStringLiteral("shows \"&&\""));
    if (needed.height() > room.height())
        faults.add(
            label, label.text(),
            QStringLiteral("needs %1 px high, has %2").arg(needed.height()).arg(room.height()));
}

// A group's title lies within the group.
void checkGroup(const QGroupBox& group, Faults& faults) {
    if (group.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    faults.addIfWider(group, group.title(), title.right() + 1, group.width());
}

// Each column header shows its caption between the header's margins.
void checkHeader(const QHeaderView& header, Faults& faults) {
    const QAbstractItemModel* model = header.model();
    if (!model || header.orientation() != Qt::Horizontal)
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString caption = model->headerData(section, Qt::Horizontal).toString();
        if (caption.isEmpty())
            continue;
        QFont font = header.font();
        const QVariant own = model->headerData(section, Qt::Horizontal, Qt::FontRole);
        if (own.isValid())
            font = own.value<QFont>();
        const int needed = QFontMetrics(font).horizontalAdvance(caption) + 2 * margin;
        faults.addIfWider(header, caption, needed, header.sectionSize(section));
    }
}

// An empty field shows its whole placeholder.
void checkPlaceholder(const QLineEdit& field, Faults& faults) {
    if (!field.text().isEmpty() || field.placeholderText().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const int horizontalMargin = 2; // the field's own margin on either side of its text
    const int room = contents.marginsRemoved(field.textMargins()).width() - 2 * horizontalMargin;
    faults.addIfWider(field, field.placeholderText(),
                      field.fontMetrics().horizontalAdvance(field.placeholderText()), room);
}

// Whether the widget lies in a scrolled area, where what is out of view is reached by scrolling.
bool scrolled(const QWidget& widget) {
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent)
            return true;
        if (parent->isWindow())
            return false;
    }
    return false;
}

// Every shown control lies within its parent and within the window.
void checkWhole(const QWidget& window, const QWidget& widget, Faults& faults) {
    const QWidget* parent = widget.parentWidget();
    if (!parent || scrolled(widget))
        return;
    if (!parent->rect().contains(widget.geometry()))
        faults.add(widget, {}, QStringLiteral("reaches out of its parent"));
    const QRect inWindow(widget.mapTo(&window, QPoint()), widget.size());
    if (!window.rect().contains(inWindow))
        faults.add(widget, {}, QStringLiteral("reaches out of the window"));
}

// What the window, as shown, cannot show whole: its frame beyond the screen's free area, a
// control cut by its parent, a caption wider or higher than its room.
QStringList cutParts(QWidget& window) {
    Faults faults;
    const QRect available = window.screen()->availableGeometry();
    if (!available.contains(window.frameGeometry()))
        faults.add(window, window.windowTitle(),
                   QStringLiteral("frame %1,%2 %3x%4 on a free screen area of %5x%6")
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height()));
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->window() != &window)
            continue;
        checkWhole(window, *widget, faults);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(*button, faults);
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, faults);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            checkGroup(*group, faults);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(*header, faults);
        else if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            checkPlaceholder(*field, faults);
    }
    return faults.lines();
}

} // namespace

// On the smallest screen the program accepts, each window in English and in Dutch lies inside
// the screen's free area and shows every control and caption whole.
TEST(WindowFit, EveryWindowShowsWholeOnTheSmallestScreenInBothLanguages) {
    // The widget tests' own offscreen screen; another platform shows on another screen.
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1024, 600))
        GTEST_SKIP() << "runs on the 1024 x 600 screen of the offscreen platform";
    for (const QLocale& locale : {kEnglish, kDutch}) {
        for (const ProgramWindow& window : programWindows()) {
            Program program(locale);
            window.open(program, [&](QWidget& shown, const char* state) {
                const QStringList cut = cutParts(shown);
                EXPECT_TRUE(cut.isEmpty()) << window.name << ", " << state << ", "
                                           << locale.nativeLanguageName().toStdString() << ":\n  "
                                           << cut.join(QStringLiteral("\n  ")).toStdString();
            });
        }
    }
}
