#include "game/actors/belt_scroller.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/levels/level_controller.hpp"

namespace Game {

void BeltScroller::Init(std::shared_ptr<engine::Material> material, float tile) {
  _material = std::move(material);
  _tile = tile;
}

void BeltScroller::Update() {
  // The belt's texture is only drawn.
  if (!_material || !engine::Screen::Shown()) {
    return;
  }
  if (!_conveyor) {
    _conveyor = engine::FindObjectOfType<ConveyorController>();
  }
  if (!_levels) {
    _levels = engine::FindObjectOfType<LevelController>();
  }
  if (!_conveyor || !_conveyor->IsActive() || !_levels || !_levels->LevelData()) {
    return;
  }
  // The conveyor steps its lines twice a frame, so cases cover twice the level's speed.
  const float surfaceSpeed = 2.0f * _levels->LevelData()->Speed();
  // Cases travel along the belts' +z; the texture must slide the same way.
  _offset -= surfaceSpeed / _tile * engine::Time::DeltaTime();
  _offset -= std::floor(_offset);
  _material->SetTextureOffset("_MainTex", {0.0f, _offset});
}

}  // namespace Game
