#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace Game {

// Makes the persistent pools object once per run of the app, however often the scene that holds
// this component is loaded.
class PoolsCheck : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<engine::GameObject> Pools;  // the template of the pools object

  // Whether this run has made its pools object. A run is one engine's life, so engines one
  // after another on a thread (a balancing tool's runs) each make their own.
  static bool IsAdded();

 protected:
  void Awake() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;

 private:
  static bool& _isAdd();
};

}  // namespace Game
