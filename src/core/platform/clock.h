#pragma once

#include <QDateTime>

#include <functional>

namespace tessaro {

// The source of "now", injectable wherever the current time ends up in a file or a name.
using Clock = std::function<QDateTime()>;

inline QDateTime systemNow() {
    return QDateTime::currentDateTime();
}

} // namespace tessaro
