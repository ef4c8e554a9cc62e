#pragma once

#include <cstdint>

namespace gl {

// The next smaller level of an RGBA picture (8 bits per channel): max(width / 2, 1) by
// max(height / 2, 1), each texel the mean of the 2 x 2 (or, along an edge of one texel,
// 2 x 1) block it covers. Building a texture's levels this way on the CPU is far quicker than
// asking a software OpenGL for them, and gives the same box filter.
void HalveRgba(const uint8_t* source, int width, int height, uint8_t* target);

}  // namespace gl
