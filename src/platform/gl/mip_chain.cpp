/*
 * Averages the four colour channels independently, one target row at a time, from a pair of source
 * rows.
 */
#include "platform/gl/mip_chain.hpp"

#include <algorithm>

namespace gl {

void HalveRgba(const uint8_t* source, int width, int height, uint8_t* target) {
  const int w = std::max(width / 2, 1);
  const int h = std::max(height / 2, 1);
  // A side of one texel reads itself twice, so the divisor stays 4.
  const int dx = width > 1 ? 1 : 0;
  const int dy = height > 1 ? 1 : 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row0 = source + static_cast<size_t>(y * 2) * width * 4;
    const uint8_t* row1 = row0 + static_cast<size_t>(dy) * width * 4;
    uint8_t* out = target + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const int x0 = x * 2 * 4;
      const int x1 = x0 + dx * 4;
      for (int c = 0; c < 4; ++c) {
        const int sum = row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c];
        // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
        out[x * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
}

}  // namespace gl
