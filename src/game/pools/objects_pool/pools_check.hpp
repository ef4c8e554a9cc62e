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

  static bool IsAdded() { return _isAdd; }
  // A new run of the app (each test is one).
  static void ResetRun() { _isAdd = false; }

 protected:
  void Awake() override;
  engine::Component* CloneInto(engine::GameObject& target) const override;

 private:
  static inline thread_local bool _isAdd = false;
};

}  // namespace Game
