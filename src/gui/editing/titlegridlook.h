#pragma once

#include "gui/shell/theme.h"

namespace tessaro {

// What the title grid's drawing depends on besides the rows: the colour theme and the state of
// the workflow.
struct TitleGridLook {
    Theme theme = Theme::at(0);
    bool stage1Enabled = true;
    bool editing = false;        // free text is being edited (Stage 2)
    bool correctionMode = false; // the erroneous titles of the last test are being corrected
};

} // namespace tessaro
