#pragma once

#include <QElapsedTimer>
#include <QString>

class QTextStream;

namespace tessaro {

// The one line on a terminal that shows how far a long run is: its step, the count, the
// percentage, items per second and the time left ("Titles 4200/10000 42 % 3500/s 0:02"). It is
// drawn over itself at most ten times a second, and cleared before any message and at the end.
// Off, it writes nothing.
class ProgressLine {
public:
    ProgressLine(QTextStream& out, bool on);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // A new step of the run, counted from zero again.
    void start(const QString& step, qint64 total);
    // done of the step's total; total 0 shows the count alone.
    void show(qint64 done);
    // done of total, a new count starting when total changes or done goes back.
    void count(qint64 done, qint64 total);
    // Takes the line away, so the terminal holds only what follows.
    void clear();

    // The line's text after elapsedMs milliseconds.
    static QString text(const QString& step, qint64 done, qint64 total, qint64 elapsedMs);

private:
    QTextStream& m_out;
    bool m_on;
    QString m_step;
    qint64 m_total = 0;
    qint64 m_done = 0;
    QElapsedTimer m_started;
    QElapsedTimer m_drawn;
    bool m_shown = false;
};

// Whether standard error is a terminal.
bool standardErrorIsTerminal();

} // namespace tessaro
