#pragma once

#include <glm/glm.hpp>

#include "platform/gl/gl_overlay.hpp"

namespace app {

// The small overlay the window draws until the real interface comes: level number, time left,
// money, and how to play. Reads the game's controllers without creating any.
class HudWriter {
 public:
  void Write(gl::GlOverlay& overlay, glm::ivec2 size) const;
};

}  // namespace app
