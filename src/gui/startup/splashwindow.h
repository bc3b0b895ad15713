#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QTimer;

namespace tessaro {

// The borderless splash shown while the program starts: a picture on black, "Initializing.."
// and a row of 62 progress marks running down the left edge and along the bottom. Timer1 lights
// one more mark every 100 ms and starts over when the row is full.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMarks = 62;

    explicit SplashWindow(QWidget* parent = nullptr);

    // One tick of Timer1: lights the next mark, or puts out all but the first when all are lit,
    // then paints at once.
    void advanceProgress();
    // Lights the whole row.
    void showFullProgress();
    // Shows the failure picture ImFailed over the splash picture.
    void showFailure();
    void stopAnimation();

private:
    void layOutMarks();

    QList<QLabel*> m_marks;
    QLabel* m_failed = nullptr;
    QTimer* m_timer = nullptr;
};

using TForm3 = SplashWindow;

} // namespace tessaro
