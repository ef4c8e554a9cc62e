#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

// Switches between the alternative looks of the hall so that the look changes every three
// levels.
class StyleController : public engine::Component {
 public:
  using Component::Component;

  // At least two.
  std::vector<engine::Ref<engine::GameObject>> Styles;

  // (level / 3) AND 1.
  static int32_t GetStyle(int32_t level);

 protected:
  void Awake() override;
};

}  // namespace Game
