/*
 * Binds the keyed pool to box views under int32_t keys; warmUpCount applies to each template.
 */
#pragma once

#include <cstdint>

#include "game/cases/box_view.hpp"
#include "game/pools/complex_pool/complex_pool.hpp"

namespace Game {

class BoxComplexPool : public ComplexPool<int32_t, BoxView> {
 public:
  BoxComplexPool(engine::Transform* root, int32_t warmUpCount) : ComplexPool(root, warmUpCount) {}
};

}  // namespace Game
