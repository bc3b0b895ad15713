#pragma once

#include "core/retitle/rtitle.h"

#include <QList>

namespace tessaro {

// The order in which a run numbers its titles: row order, except that pictures taken in the same
// second (a burst) trade places among themselves so that they follow their sub-second times.
// Pictures whose date taken is not known keep their place.
QList<int> BurstSequence(const RtitleList& titles);

} // namespace tessaro
