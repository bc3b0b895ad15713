#pragma once

namespace tessaro {

// The items of the selection box "Select", in their order.
enum class SelectChoice { All, Invert, AllWithFreeText, None };

} // namespace tessaro
