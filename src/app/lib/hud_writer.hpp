#pragma once

#include <string>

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
  // The texts in the game's language, taken once it has chosen one (so that no frame
  // allocates after that).
  void TakeTexts() const;

  struct Texts {
    bool taken = false;
    std::string level = "LEVEL";
    std::string help = "Swipe left to accept, right to deny";
    std::string paused = "Paused";
    std::string resume = "Press, click, Escape or Space to resume";
  };
  mutable Texts _texts;
};

}  // namespace app
