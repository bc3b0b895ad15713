#pragma once

#include "core/retitle/rtitle.h"

#include <QString>

namespace tessaro {

class SessionRows;
struct PictureRow;

// Correction of erroneous titles: after a test the picture list shows only the pictures whose
// title failed as selected (">"), every other picture of the test set aside (">>"), each row
// with the code of its last test. Every changed row goes through the session's rows.

// Enters correction mode with the title list of the last test; gives the number of erroneous
// titles, the new selected count.
int DisplayCorrectionGrid(SessionRows& rows, const RtitleList& titles);

// Ends correction mode: every picture of the title list and every other row with a mark (the
// pictures marked for deletion, copies left where they are) are selected again (">>i") with
// code 0. Gives the new selected count.
int ResetSGTitle(SessionRows& rows, const RtitleList* titles);

// The text shown in the status bar, in red, for the current row during correction mode: the
// error of its last test; empty without one.
QString CorrectionStatusText(const PictureRow& row);

} // namespace tessaro
