#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

// Shows its screen while the player's pause holds, and hides it when play goes on.
class PauseScreen : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<engine::GameObject> screen;

  void UpdateThis();

 protected:
  void Awake() override;
};

}  // namespace Game
