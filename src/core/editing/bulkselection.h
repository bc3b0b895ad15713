#pragma once

namespace tessaro {

// The bulk selections, in the order of the selection box's items.
enum class BulkSelection { All, Invert, WithFreeText, None };

} // namespace tessaro
