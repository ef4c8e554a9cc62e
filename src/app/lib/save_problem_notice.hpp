#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/stored_settings.hpp"
#include "platform/gl/gl_overlay.hpp"

namespace app {

// Tells the player once, on screen, that progress cannot be stored this run and why: the first
// problem the store meets (an unreadable progress file, a failed write) shows for a while over
// the game, then never again in this run.
class SaveProblemNotice {
 public:
  static constexpr double kSeconds = 10.0;
  static constexpr const char* kHeadline = "Progress cannot be saved this run";
  // At most this many lines of the reason; what does not fit in them ends in "...".
  static constexpr size_t kMaxReasonLines = 4;

  // text broken at spaces into lines no wider than width as measure tells; a word wider than
  // width is a line of its own.
  static std::vector<std::string> WrapLines(std::string_view text, float width,
                                            const std::function<float(std::string_view)>& measure,
                                            size_t maxLines = kMaxReasonLines);

  // The reason to show at time now (seconds), or "" when nothing is to be shown.
  std::string_view Reason(const engine::SettingsStore& store, double now);
  void Write(gl::GlOverlay& overlay, glm::ivec2 size, const engine::SettingsStore& store,
             double now);

 private:
  double _shownAt = -1.0;
  std::string _reason;
};

}  // namespace app
