/*
 * Hands addresses to the desktop and starts programs, either holding the caller until the program
 * ends or letting it run on its own.
 */
#include "gui/viewing/desktoplauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

namespace tessaro {

void DesktopLauncher::openUrl(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

// The windows keep painting while the program runs: its end is checked every 100 ms.
bool DesktopLauncher::runAndWait(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    while (process.state() != QProcess::NotRunning) {
        // Returns at once when the program ends. The events handled between waits include user
        // input, so the caller can be entered again before this returns.
        process.waitForFinished(100);
        QCoreApplication::processEvents();
    }
    // True means the program started and has ended, whatever its exit code.
    return true;
}

bool DesktopLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace tessaro
