#pragma once

#include "engine/ref.hpp"
#include "game/levels/level_data.hpp"
#include "uikit/label.hpp"
#include "uikit/slider.hpp"

namespace Game {

class LevelController;
class MatchManager;

// The level number and a bar that fills as the level's time runs.
class UILevelBar : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<uikit::Slider> slider;
  engine::Ref<uikit::Label> text;

  void OnLevelCreated(const LevelDataPtr& levelData);
  void OnLevelStarted(const LevelDataPtr& levelData);
  void OnLevelFinished(const LevelDataPtr& levelData);
  void UpdateThis();

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  engine::Ref<LevelController> _levelController;
};

}  // namespace Game
