/*
 * Horizontal and vertical text placement choices, each stored in one byte.
 */
#pragma once

#include <cstdint>

namespace uikit {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

}  // namespace uikit
