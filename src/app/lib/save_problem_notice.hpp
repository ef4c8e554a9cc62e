#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/stored_settings.hpp"
#include "platform/gl/gl_overlay.hpp"
#include "uikit/text_layout.hpp"

namespace app {

// Tells the player once, on screen, that progress cannot be stored this run and why: the first
// problem the store meets (an unreadable progress file, a failed write) shows for a while over
// the game, then never again in this run.
class SaveProblemNotice {
 public:
  static constexpr double kSeconds = 10.0;

  // Where the notice goes on a screen of this size, in pixels: its band and the boxes its
  // headline and its reason are fitted into.
  struct Layout {
    glm::vec2 bandMin{0.0f};
    glm::vec2 bandMax{0.0f};
    uikit::TextBox headline;
    uikit::TextBox reason;
  };
  static Layout LayoutFor(glm::ivec2 size);
  // The headline, in the player's language.
  static std::string Headline();

  // The reason to show at time now (seconds), or "" when nothing is to be shown.
  std::string_view Reason(const engine::SettingsStore& store, double now);
  void Write(gl::GlOverlay& overlay, glm::ivec2 size, const engine::SettingsStore& store,
             double now);

 private:
  double _shownAt = -1.0;
  std::string _reason;
  std::string _headline;
  std::vector<uikit::TextRun> _runs;
};

}  // namespace app
