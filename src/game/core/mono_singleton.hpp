#pragma once

#include <typeinfo>

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "game/core/extensions.hpp"
#include "game/core/type_name.hpp"

// Base of every long-lived controller: one registered instance per T, found or made on demand.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  using Component::Component;

  // Never none: finds an active instance, then a switched-off one, then creates one.
  static T* Instance() {
    if (T* found = FindInstance()) {
      return found;
    }
    engine::GameObject& object =
        engine::Engine::Current().CreateGameObject(Game::detail::ShortTypeName(typeid(T).name()));
    s_Instance = object.AddComponent<T>();
    return s_Instance.Get();
  }
  // The same search without the last resort: none when no instance exists. What destruction
  // steps use, so that no destruction step creates a singleton.
  static T* FindInstance() {
    if (T* live = s_Instance.Get()) {
      return live;
    }
    s_Instance = engine::FindObjectOfType<T>();
    if (!s_Instance) {
      s_Instance = Extensions::FindFirstObjectOfTypeAll<T>();
    }
    return s_Instance.Get();
  }
  static void SetInstance(T* value) { s_Instance = value; }
  static T* Single() { return Instance(); }
  static void SetSingle(T* value) { s_Instance = value; }

 protected:
  // The destruction step. It does not compare the registration with this component: destroying
  // any instance of T also destroys and unregisters the registered one.
  void OnDestroy() override {
    if (T* live = s_Instance.Get()) {
      engine::Destroy(live);
    }
    s_Instance = nullptr;
  }

 private:
  // Per thread, like every engine's state (engine_state.hpp).
  static inline thread_local engine::Ref<T> s_Instance;
};
