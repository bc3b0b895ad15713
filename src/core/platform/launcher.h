#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tessaro {

// Opens web addresses and starts other programs. Programs get an argument list, never a shell
// command line. The program uses the desktop's handlers; tests record what would be started.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens the address with the desktop's default handler.
    virtual void openUrl(const QUrl& address) = 0;
    // Starts the program and returns once it has ended; windows keep painting meanwhile. False
    // when it could not be started.
    virtual bool runAndWait(const QString& program, const QStringList& arguments) = 0;
    // Starts the program and returns at once. False when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

} // namespace tessaro
