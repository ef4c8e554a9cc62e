#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/gl_overlay.hpp"
#include "uikit/text_layout.hpp"

namespace app {

// The start menu's line that a new build of the page is ready and starts after the level, in
// the player's language: a band across the bottom of the screen, below the worker and above the
// screen's bottom inset, its text fitted in two lines at a size the player can read.
class UpdateNotice {
 public:
  struct Layout {
    glm::vec2 bandMin{0.0f};
    glm::vec2 bandMax{0.0f};
    uikit::TextBox text;
  };
  // Pixels, origin bottom left; bottomInset is the safe area's distance from the bottom.
  static Layout LayoutFor(glm::ivec2 size, float bottomInset);
  static std::string Text();

  void Write(gl::GlOverlay& overlay, glm::ivec2 size, float bottomInset);

 private:
  std::string _text;
  std::vector<uikit::TextRun> _runs;
};

}  // namespace app
