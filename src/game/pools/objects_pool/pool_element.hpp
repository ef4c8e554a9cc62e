#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"

namespace Game::Utils::Pool {

// Component base of the elements of an ObjectsPool, which tells it when it was made, handed out
// and taken back.
class PoolElement : public engine::Component {
 public:
  virtual void OnCreated() {}
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

 protected:
  explicit PoolElement(engine::GameObject& owner) : engine::Component(owner) {}
};

}  // namespace Game::Utils::Pool
