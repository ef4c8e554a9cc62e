#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/stored_settings.hpp"
#include "platform/gl/gl_overlay.hpp"

namespace app {

// Tells the player once, on screen, what happened to their progress this run: that stored
// progress could not be read and where it was kept (the run starts anew), and that progress
// cannot be stored this run and why (the first problem the store meets: an unreadable progress
// file, a failed write). Each shows for a while over the game, then never again in this run.
class SaveProblemNotice {
 public:
  static constexpr double kSeconds = 10.0;
  static constexpr const char* kHeadline = "Progress cannot be saved this run";
  static constexpr const char* kMovedHeadline = "Stored progress could not be read";

  // The reason to show at time now (seconds), or "" when nothing is to be shown.
  std::string_view Reason(const engine::SettingsStore& store, double now);
  // Where the unreadable progress was kept, as shown at time now, or "".
  std::string_view MovedAside(const engine::SettingsStore& store, double now);
  void Write(gl::GlOverlay& overlay, glm::ivec2 size, const engine::SettingsStore& store,
             double now);

 private:
  // One message, from the moment it is first there until kSeconds later.
  struct Once {
    double shownAt = -1.0;
    std::string text;
    std::string_view At(const std::string& source, double now);
  };

  Once _problem;
  Once _moved;
  std::string _detail;
};

}  // namespace app
