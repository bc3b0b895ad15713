#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

// The most paths a message names; the others are counted, so that the message fits the screen.
constexpr qsizetype kPathsNamed = 15;

// The heading, then the first paths one per line and "and N more" for the rest.
QString NamedPaths(const QString& heading, const QStringList& paths);

} // namespace tessaro
