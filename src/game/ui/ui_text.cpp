#include "game/ui/ui_text.hpp"

#include <array>
#include <utility>

#include "engine/engine.hpp"
#include "game/services/localization/local_text.hpp"

namespace Game {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTexts = {{
    {"start_help", "Swipe left to accept, right to deny"},
    {"start_button", "START"},
    {"results_title", "LEVEL COMPLETE"},
    {"results_next", "NEXT LEVEL"},
    {"results_continue", "CONTINUE"},
    {"level_prefix", "LEVEL"},
    {"hint_title", "FORBIDDEN"},
    {"pause_button", "II"},
    {"video_title", "Rewarded video"},
    {"video_countdown", "Reward in {0} s"},
    {"video_earned", "Reward earned"},
    {"save_problem_title", "Progress cannot be saved this run"},
    {"progress_moved_title", "Stored progress could not be read"},
    {"progress_moved_reason", "Kept as {0}; this run starts anew"},
    {"update_ready", "A new version is ready: it starts after this level"},
    {"turn_upright", "Turn your phone upright to play"},
    {"turn_paused", "The game is paused."},
}};

}  // namespace

std::string UiText(std::string_view key) {
  // The player's language once the table is loaded; English before that and for a missing key.
  if (const LocalText* local = engine::Engine::HasCurrent() ? LocalText::FindInstance() : nullptr) {
    std::string text = local->GetTextByKey(std::string(key));
    if (text.rfind("[ERROR KEY", 0) != 0 && text != "[EMPTY]") {
      return text;
    }
  }
  for (const auto& [name, text] : kTexts) {
    if (name == key) {
      return std::string(text);
    }
  }
  // An unknown key shows as itself, so a missing text is seen, not hidden.
  return std::string(key);
}

}  // namespace Game
