#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <functional>

class QLabel;

namespace tessaro {

class ClickableLabel;

// "About": the program picture, its version, a link to its help pages and the number of pictures
// retitled so far. A click on the link turns it white and opens it one second later; any other
// click or any key closes the window.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl&)>;
    static constexpr int kOpenDelayMs = 1000;

    struct Facts {
        QString version;
        int retitleCount = 0;
        QUrl link; // nothing to link to when empty
        QPixmap picture;
    };

    AboutWindow(const Facts& facts, Opener opener, QWidget* parent = nullptr);

    QLabel* ImProgram;
    QLabel* LblVersion;
    QLabel* LblCounter;
    ClickableLabel* LblLink;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LblLinkClick();

    QUrl m_link;
    Opener m_opener;
    QTimer m_openTimer;
};

using TForm12 = AboutWindow;

} // namespace tessaro
