#pragma once

#include <glm/glm.hpp>

#include "platform/gl/gl_overlay.hpp"

namespace app {

// The small overlay the window draws until the real interface comes: level number, time left,
// money, and how to play; over it, while the game is paused, that it is and how to resume.
// Reads the game's controllers without creating any.
class HudWriter {
 public:
  void Write(gl::GlOverlay& overlay, glm::ivec2 size) const;

 private:
  void WritePaused(gl::GlOverlay& overlay, glm::vec2 screen, float unit) const;
};

}  // namespace app
