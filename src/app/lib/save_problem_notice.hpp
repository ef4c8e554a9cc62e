#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/stored_settings.hpp"
#include "platform/gl/gl_overlay.hpp"
#include "uikit/text_layout.hpp"

namespace app {

// Tells the player once, on screen, what happened to their progress this run: that stored
// progress could not be read and under which name it was kept (the run starts anew), and that
// progress cannot be stored this run and why (the first problem the store meets: an unreadable
// progress file, a failed write). Each shows for a while over the game, then never again in
// this run; with both, the second band lies below the first.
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
  // The same band moved down to lie just below above.
  static Layout Below(const Layout& above);
  // The headlines, in the player's language.
  static std::string Headline();
  static std::string MovedHeadline();
  // The line that names the copy of the unreadable progress, in the player's language.
  static std::string MovedReason(std::string_view copy);

  // The reason to show at time now (seconds), or "" when nothing is to be shown.
  std::string_view Reason(const engine::SettingsStore& store, double now);
  // The name of the copy of the unreadable progress to show at time now, or "".
  std::string_view MovedAside(const engine::SettingsStore& store, double now);
  void Write(gl::GlOverlay& overlay, glm::ivec2 size, const engine::SettingsStore& store,
             double now);

 private:
  // One message, from the moment it is first there until kSeconds later.
  struct Once {
    double shownAt = -1.0;
    std::string text;
    std::string headline;
    std::string_view At(const std::string& source, double now);
  };
  void WriteBand(gl::GlOverlay& overlay, const Layout& layout, std::string_view headline,
                 std::string_view reason);

  Once _problem;
  Once _moved;
  std::string _movedReason;
  std::vector<uikit::TextRun> _runs;
};

}  // namespace app
