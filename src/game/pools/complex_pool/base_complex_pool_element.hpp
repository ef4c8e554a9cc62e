#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "game/pools/complex_pool/i_complex_pool_element.hpp"

namespace Game {

// Component base of keyed-pool elements (the box and item views).
template <class TType>
class BaseComplexPoolElement : public engine::Component, public IComplexPoolElement<TType> {
 public:
  TType PoolType() const override { return _poolType; }
  void SetPoolType(TType type) override { _poolType = type; }
  void Activate() override = 0;
  void Deactivate() override = 0;

 protected:
  explicit BaseComplexPoolElement(engine::GameObject& owner) : engine::Component(owner) {}
  // For clone hooks of derived elements.
  void CopyPoolTypeTo(BaseComplexPoolElement& clone) const { clone._poolType = _poolType; }

 private:
  TType _poolType{};
};

}  // namespace Game
