#pragma once

#include "core/platform/launcher.h"

namespace tessaro {

// Opens addresses with the desktop's handlers and starts programs with an argument list.
class DesktopLauncher : public Launcher {
public:
    void openUrl(const QUrl& address) override;
    bool runAndWait(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace tessaro
