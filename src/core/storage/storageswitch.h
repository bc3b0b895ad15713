#pragma once

#include <QString>

namespace tessaro {

// Switching storage management on for a session needs a finished setup whose main folder is
// still there. Gives the question to ask (OK runs the setup) when it does not, else nothing.
QString CBUsePSMClick(const QString& mainFolder, int dateLevels);

} // namespace tessaro
