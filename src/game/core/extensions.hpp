#pragma once

#include <vector>

#include "engine/engine.hpp"

// Small helpers shared by the whole game.
class Extensions {
 public:
  // Every component of type T in every loaded scene, switched-off objects included: scenes by
  // index, roots in the scene's order, each root's hierarchy depth first.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> found;
    engine::Engine& engine = engine::Engine::Current();
    for (int i = 0; i < engine.SceneCount(); ++i) {
      engine::Scene& scene = engine.GetSceneAt(i);
      if (!scene.IsLoaded()) {
        continue;
      }
      for (engine::GameObject* root : scene.RootGameObjects()) {
        if (root->IsAlive()) {
          root->GetComponentsInChildren(found, true);
        }
      }
    }
    return found;
  }
};
