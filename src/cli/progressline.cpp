#include "cli/progressline.h"

#include <QTextStream>

#include <algorithm>

#include <unistd.h>

namespace tessaro {
namespace {

constexpr qint64 kRedrawMs = 100;
// Carriage return, then erase to the end of the line.
const QString kErase = QStringLiteral("\r\x1b[K");

QString clockText(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ProgressLine::ProgressLine(QTextStream& out, bool on)
    : m_out(out)
    , m_on(on) {}

ProgressLine::~ProgressLine() {
    clear();
}

void ProgressLine::start(const QString& step, qint64 total) {
    m_step = step;
    m_total = total;
    m_done = 0;
    m_started.start();
    m_drawn.invalidate();
}

void ProgressLine::count(qint64 done, qint64 total) {
    if (total != m_total || done < m_done || !m_started.isValid())
        start({}, total);
    show(done);
}

void ProgressLine::show(qint64 done) {
    m_done = done;
    if (!m_on || (m_drawn.isValid() && m_drawn.elapsed() < kRedrawMs))
        return;
    m_drawn.start();
    m_out << kErase << text(m_step, done, m_total, m_started.elapsed()) << Qt::flush;
    m_shown = true;
}

void ProgressLine::clear() {
    if (!m_shown)
        return;
    m_out << kErase << Qt::flush;
    m_shown = false;
    m_drawn.invalidate();
}

QString ProgressLine::text(const QString& step, qint64 done, qint64 total, qint64 elapsedMs) {
    QString line = step.isEmpty() ? QString() : step + u' ';
    if (total <= 0)
        return line + QString::number(done);
    done = std::clamp<qint64>(done, 0, total);
    line += QStringLiteral("%1/%2 %3 %").arg(done).arg(total).arg(done * 100 / total);
    if (elapsedMs <= 0 || done == 0)
        return line;
    const qint64 perSecond = done * 1000 / elapsedMs;
    const qint64 leftSeconds = (total - done) * elapsedMs / done / 1000;
    return line + QStringLiteral(" %1/s %2").arg(perSecond).arg(clockText(leftSeconds));
}

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

} // namespace tessaro
