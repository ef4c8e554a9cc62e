#pragma once

#include <cstdint>

#include "game/cases/box_view.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

// Makes box views of the configured box models through the spawn pool.
class BoxFactory : public MonoSingleton<BoxFactory> {
 public:
  using MonoSingleton::MonoSingleton;

  // A view of model index of the box configuration, at the world origin without rotation or
  // parent. The index must be valid.
  BoxView* Create(int32_t index);
  // Back to the spawn pool.
  void Destroy(BoxView* view);

 private:
  BoxView* CreateBoxView(int32_t index);
};

}  // namespace Game
