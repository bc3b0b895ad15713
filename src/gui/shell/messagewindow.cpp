/*
 * Builds a modal prompt of fixed size by computing every position itself, without layouts. The
 * constructor sets the font, measures the width the texts need and then stacks header, lines,
 * check box and buttons. Each layOut method takes the y where its part starts and returns the y
 * where the next one starts, so the last value is the window's height. The buttons end the dialog
 * with accept or reject, and answer turns that result and the check box into the reply run
 * returns.
 */
#include "gui/shell/messagewindow.h"

#include "core/shell/language.h"
#include "gui/shell/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace tessaro {

namespace {

constexpr int kFontPixels = 12;
constexpr int kHeaderHeight = 34;
constexpr int kLineTop = 5;
constexpr int kLineStep = 15;
constexpr int kLineArea = 17; // height taken by each line in the message area
constexpr int kCheckBoxBar = 26;
constexpr int kBottomGap = 5;
constexpr int kButtonBar = 41;
constexpr QSize kButton(75, 25);
constexpr int kButtonGap = 10;
constexpr int kMargin = 16;
constexpr int kMinimumWidth = 380;

QString checkBoxText() {
    return text(640, "&Show this message next time");
}

QFont headerFont(QFont font) {
    font.setBold(true);
    font.setPixelSize(kFontPixels + 2);
    return font;
}

// A band across the window showing one of the theme's pictures.
QLabel* pictureBand(QWidget* parent, const QLinearGradient& picture, int top, QSize size) {
    // The gradient is painted in the pixmap's own coordinates, so moving the band with top does
    // not shift the picture inside it.
    QPixmap pixmap(size);
    QPainter(&pixmap).fillRect(pixmap.rect(), picture);
    auto* band = new QLabel(parent);
    band->setPixmap(pixmap);
    band->setGeometry(QRect(QPoint(0, top), size));
    return band;
}

} // namespace

MessageWindow::MessageWindow(const MessageWindowText& message, const Theme& theme, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QApplication::applicationName());
    // The font must be set before contentWidth runs, which measures with font(); the labels and
    // buttons made later inherit it from the window.
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);

    const int width = contentWidth(message);
    int top = layOutHeader(message.header, theme, width);
    top = layOutLines(message.lines, top);
    top = layOutCheckBox(top) + kBottomGap;
    top = layOutButtons(message.buttons, theme, top, width);
    // With three lines the parts end at 34, 85, 111 (116 with the gap) and 157, so the window is
    // 157 pixels high.
    setFixedSize(width, top);
    placeOnScreen();
}

MessageAnswer MessageWindow::run(const MessageWindowText& message, const Theme& theme,
                                 QWidget* parent) {
    MessageWindow window(message, theme, parent);
    window.exec();
    return window.answer();
}

MessageAnswer MessageWindow::answer() const {
    // The result stays Rejected unless accept ran, so every other way out of the dialog counts as
    // Cancel.
    return {result() == Accepted ? PromptButton::Ok : PromptButton::Cancel,
            m_showMessage->isChecked()};
}

int MessageWindow::layOutHeader(const QString& header, const Theme& theme, int width) {
    QLabel* band =
        pictureBand(this, theme.mainPicture(kHeaderHeight), 0, QSize(width, kHeaderHeight));
    band->setObjectName(QStringLiteral("PnlHeader"));
    auto* label = new QLabel(header, band);
    label->setObjectName(QStringLiteral("LblHeader"));
    label->setFont(headerFont(font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.textOnPictures);
    label->setPalette(palette);
    label->setGeometry(kMargin, 0, width - 2 * kMargin, kHeaderHeight);
    return kHeaderHeight;
}

int MessageWindow::layOutLines(const QStringList& lines, int top) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], this);
        label->setObjectName(QStringLiteral("LblLine%1").arg(i + 1));
        // Plain text keeps a line that holds "<" or "&" from being read as markup.
        label->setTextFormat(Qt::PlainText);
        // Lines stand 15 apart but 17 is reserved for each, which leaves room below the last:
        // three lines from 34 stand at 39, 54 and 69, and the next part starts at 85.
        label->move(kMargin, top + kLineTop + kLineStep * int(i));
        label->adjustSize();
    }
    return top + kLineArea * int(lines.size());
}

int MessageWindow::layOutCheckBox(int top) {
    m_showMessage = new QCheckBox(checkBoxText(), this);
    m_showMessage->setObjectName(QStringLiteral("CBShowMessage"));
    m_showMessage->setChecked(true);
    m_showMessage->adjustSize();
    m_showMessage->move(kMargin, top + (kCheckBoxBar - m_showMessage->height()) / 2);
    return top + kCheckBoxBar;
}

int MessageWindow::layOutButtons(PromptButtons buttons, const Theme& theme, int top, int width) {
    QLabel* bar =
        pictureBand(this, theme.bottomUpPicture(kButtonBar), top, QSize(width, kButtonBar));
    bar->setObjectName(QStringLiteral("PnlButtons"));
    // The buttons are children of the window, not of the bar, so their top is counted from the
    // window. They are made after the bar and therefore stack above it.
    const int buttonTop = top + (kButtonBar - kButton.height()) / 2;
    QPushButton* focused = nullptr;
    if (buttons.testFlag(PromptButton::Cancel)) {
        // The pair is centred as one block: in a width of 380 Cancel starts at 110 and Continue at
        // 110 + 75 + 10 = 195.
        const int left = (width - 2 * kButton.width() - kButtonGap) / 2;
        focused = addButton(QStringLiteral("BtnCancel"), text(8, "&Cancel"), left, buttonTop);
        connect(focused, &QPushButton::clicked, this, &QDialog::reject);
        QPushButton* next = addButton(QStringLiteral("BtnContinue"), text(692, "&Continue"),
                                      left + kButton.width() + kButtonGap, buttonTop);
        connect(next, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        focused = addButton(QStringLiteral("BtnOK"), QStringLiteral("OK"),
                            (width - kButton.width()) / 2, buttonTop);
        connect(focused, &QPushButton::clicked, this, &QDialog::accept);
    }
    // Where there is a choice this is Cancel, so pressing Enter at once does not continue.
    focused->setDefault(true);
    focused->setFocus();
    return top + kButtonBar;
}

QPushButton* MessageWindow::addButton(const QString& objectName, const QString& caption, int left,
                                      int top) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setGeometry(QRect(QPoint(left, top), kButton));
    return button;
}

int MessageWindow::contentWidth(const MessageWindowText& message) const {
    int widest = QFontMetrics(headerFont(font())).horizontalAdvance(message.header);
    const QFontMetrics metrics(font());
    for (const QString& line : message.lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The window's own check box does not exist yet, so a temporary one is measured. It has no
    // parent to inherit from and needs the font set.
    QCheckBox checkBox(checkBoxText());
    checkBox.setFont(font());
    widest = std::max(widest, checkBox.sizeHint().width());
    // A widest text of 400 gives 400 + 2 * 16 = 432, while one of 300 gives 332 and is raised to
    // 380.
    return std::max(kMinimumWidth, widest + 2 * kMargin);
}

void MessageWindow::placeOnScreen() {
    // Without a parent the available screen area stands in for the owner, which centres the window
    // both ways. size() must already be final here, so this runs after setFixedSize.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    move(messageWindowPosition(available, owner ? owner->frameGeometry() : available, size()));
}

QPoint messageWindowPosition(const QRect& screen, const QRect& owner, QSize size) {
    // On a screen area of 1920 x 1040 at (0, 0), with an owner 800 wide at x = 100, a window of
    // 380 x 157 goes to (499 - 190, 519 - 78) = (309, 441).
    return {owner.center().x() - size.width() / 2, screen.center().y() - size.height() / 2};
}

} // namespace tessaro
