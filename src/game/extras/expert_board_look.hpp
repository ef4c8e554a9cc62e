#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class HintPanel;

// Expert play gives outlawed items the permitted look in the X-ray, so the board shows its
// pictures in that look as well: the look of the switch as it stands until the level starts,
// then the one the level is played in.
class ExpertBoardLook : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<HintPanel> panel;

  void OnLevelStarted(const LevelDataPtr& level);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(bool expert);

  bool _started = false;
};

}  // namespace Game
