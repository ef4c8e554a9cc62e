// The font: the check that guards stb_truetype, then, for what it lets through, the atlas baked
// from it exactly as the game does. Any read outside the font is a finding.
#include <stdexcept>

#include "fuzz_file.hpp"
#include "platform/gl/font_atlas.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::WriteInput(data, size, "font.ttf");
  try {
    const gl::FontAtlas atlas(file);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
