#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

// Shows one randomly chosen, randomly turned decoration of its variants (or none) each time it
// is enabled. The first child of its object holds the variants.
class DecorRandom : public engine::Component {
 public:
  using Component::Component;

  std::vector<engine::Ref<engine::GameObject>> Decors;
  // Out of 101: the chance that a decoration shows.
  int32_t PercentShow = 70;

 protected:
  void OnEnable() override;
};

}  // namespace Game
