#pragma once

#include "core/shell/userprompts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tessaro {

struct Theme;

// The message window: a bold header on the theme's main picture, the message's lines, the box
// "Show this message next time" (checked) and the message's buttons on the theme's bottom-up
// picture. OK and Continue
// answer Ok; Cancel, Escape and closing the window answer Cancel.
class MessageWindow : public QDialog {
    Q_OBJECT

public:
    MessageWindow(const MessageWindowText& message, const Theme& theme, QWidget* parent = nullptr);

    // Shows the window modally over parent and returns how it was closed.
    static MessageAnswer run(const MessageWindowText& message, const Theme& theme, QWidget* parent);

    MessageAnswer answer() const;

private:
    // Each lays out its part from top down and returns where the next part starts.
    int layOutHeader(const QString& header, const Theme& theme, int width);
    int layOutLines(const QStringList& lines, int top);
    int layOutCheckBox(int top);
    int layOutButtons(PromptButtons buttons, const Theme& theme, int top, int width);
    QPushButton* addButton(const QString& objectName, const QString& caption, int left, int top);
    int contentWidth(const MessageWindowText& message) const;
    void placeOnScreen();

    QCheckBox* m_showMessage = nullptr;
};

using TForm6 = MessageWindow;

// Where the message window stands: centred vertically on the screen and horizontally on its owner.
QPoint messageWindowPosition(const QRect& screen, const QRect& owner, QSize size);

} // namespace tessaro
