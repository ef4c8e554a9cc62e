#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/services/localization/ui_localization.hpp"

namespace Game {

// Shows its screen while the player's pause holds, and hides it when play goes on. Its hint says
// how to resume with the input the player has: a tap where the pointer is a finger, else a
// press, a click or a key.
class PauseScreen : public engine::Component {
 public:
  using Component::Component;

  static constexpr const char* kHintKey = "pause_hint";
  static constexpr const char* kTouchHintKey = "pause_hint_touch";

  engine::Ref<engine::GameObject> screen;
  engine::Ref<UILocalization> hint;

  void UpdateThis();

 protected:
  void Awake() override;
};

}  // namespace Game
