/*
 * Binds the keyed pool to item views under int32_t keys; stocking and handing out stay in
 * ComplexPool.
 */
#pragma once

#include <cstdint>

#include "game/cases/box_item_view.hpp"
#include "game/pools/complex_pool/complex_pool.hpp"

namespace Game {

class ItemsComplexPool : public ComplexPool<int32_t, BoxItemView> {
 public:
  ItemsComplexPool(engine::Transform* root, int32_t warmUpCount) : ComplexPool(root, warmUpCount) {}
};

}  // namespace Game
