#pragma once

#include "core/titles/exifreader.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace tessaro {

// The dates taken (as ReadDateTaken gives them) of many pictures, in their order. What the
// program's own readers tell is read on worker threads, a block of pictures at a time with
// `betweenBlocks` called after each; the rest is read through the metadata library on the
// calling thread, so every date is the one ReadDateTaken would give.
QList<DateTaken> ReadDatesTaken(const QStringList& paths,
                                const std::function<void()>& betweenBlocks = {});

} // namespace tessaro
