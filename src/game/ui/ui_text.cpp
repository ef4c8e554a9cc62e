#include "game/ui/ui_text.hpp"

#include <array>
#include <utility>

namespace Game {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTexts = {{
    {"start_help", "Swipe left to accept, right to deny"},
    {"start_button", "START"},
    {"results_title", "LEVEL COMPLETE"},
    {"results_next", "NEXT LEVEL"},
    {"results_retry", "PLAY AGAIN"},
    {"level_prefix", "LEVEL"},
    {"hint_title", "FORBIDDEN"},
    {"pause_button", "II"},
}};

}  // namespace

std::string UiText(std::string_view key) {
  for (const auto& [name, text] : kTexts) {
    if (name == key) {
      return std::string(text);
    }
  }
  // An unknown key shows as itself, so a missing text is seen, not hidden.
  return std::string(key);
}

}  // namespace Game
