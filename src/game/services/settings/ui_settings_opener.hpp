#pragma once

#include "engine/component.hpp"
#include "game/levels/level_data.hpp"

// The start menu's way into the settings: opens the panel when clicked; goes with the start menu
// when the level starts.
class UISettingsOpener : public engine::Component {
 public:
  using Component::Component;

 protected:
  void Start() override;

 private:
  void OnLevelStarted(const Game::LevelDataPtr& levelData);
};
