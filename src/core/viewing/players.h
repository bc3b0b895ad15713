#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

// Finds a program on PATH by name; empty when it is not there.
using ExecutableLookup = std::function<QString(const QString& name)>;
ExecutableLookup pathLookup();

// The programs that play voice notes and open the image-search page, looked for once at start.
struct ViewerPrograms {
    bool soundDevice = false;
    // A movie player for .mov voice notes: a known player, else the desktop's default handler.
    QString moviePlayer;
    bool moviePlayerIsHandler = false;
    // A browser of the Chromium family, started in application mode for the image search.
    QString browser;

    static ViewerPrograms find(const ExecutableLookup& lookup, bool soundDevice);
};

} // namespace tessaro
