#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/material.hpp"

namespace Game {

class ConveyorController;
class LevelController;

// Moves the belts' texture with the cases while the conveyor runs, so the belt is seen to move.
class BeltScroller : public engine::Component {
 public:
  using Component::Component;

  // tile: belt length of one repeat of the texture.
  void Init(std::shared_ptr<engine::Material> material, float tile);

 protected:
  void Update() override;

 private:
  std::shared_ptr<engine::Material> _material;
  float _tile = 1.0f;
  float _offset = 0.0f;
  engine::Ref<ConveyorController> _conveyor;
  engine::Ref<LevelController> _levels;
};

}  // namespace Game
