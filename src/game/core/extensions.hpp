#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/routine.hpp"
#include "engine/structure_version.hpp"

namespace uikit {
class Label;
}

// Small helpers shared by the whole game: number text, counting and pulsing labels, flying
// icons, turning flat objects, and searches of the scene.
class Extensions {
 public:
  // The magnitude letters, by how far CutNumber shortened a number.
  static inline const std::array<std::string, 4> character = {"", "K", "M", "B"};

  // Digits grouped in threes by hair spaces (two with doobleSpace), with a magnitude letter
  // above ten million; numbers below 1000 (negative ones too) as plain decimals.
  static std::string GetThiusendString(int32_t number, bool doobleSpace);
  static std::string GetThiusendString(int64_t number, bool doobleSpace);
  // Shortens a number above ten million to at least five digits; returns its letter.
  static std::string CutNumber(int64_t& number);

  // Counts the label from current to newValue in countSteps steps over time seconds.
  static void ChangeNumberIncrease(uikit::Label* label, int64_t current, int64_t newValue,
                                   float time, int32_t countSteps = 15);
  static void ChangeNumberIncrease(uikit::Label* label, int64_t current, int64_t newValue,
                                   float time, std::string firstSymbol, std::string endSymbol,
                                   int32_t countSteps);
  // The routine behind ChangeNumberIncrease. Arguments by value: the routine outlives the call.
  static engine::Routine StartNumber(uikit::Label* label, int64_t current, int64_t newValue,
                                     float time, std::string firstSymbol, std::string endSymbol,
                                     int32_t countSteps);

  // Pops the new value in with a scale pulse.
  static void ChangeNumberOnce(uikit::Label* label, int32_t newValue, const std::string& endSymbol,
                               const std::string& startsymbol);
  static void ChangeNumberOnce(uikit::Label* label, int32_t newValue, float time,
                               const std::string& endSymbol, const std::string& startsymbol);

  // Flies counts clones of objectToSpawn (which carries a picture) from ptStart to ptEnd under
  // parent; returns the flight time of one icon. target is not used.
  static float FlyIcon(engine::GameObject* target, const glm::vec3& ptStart, const glm::vec3& ptEnd,
                       engine::GameObject* objectToSpawn, engine::Transform* parent, int32_t counts,
                       float time, float scale);

  // Turns me about its view axis so that eye (a direction of its own) points at target.
  static void LookAt2D(engine::Transform& me, const glm::vec2& eye, const glm::vec2& target);
  static void LookAt2D(engine::Transform& me, const glm::vec2& eye,
                       const engine::Transform& target);
  static void LookAt2D(engine::Transform& me, const glm::vec2& eye,
                       const engine::GameObject& target);

  // target itself when it has the name, else the first match depth first; nullptr for none.
  static engine::Transform* SearchChild(engine::Transform* target, const std::string& name);

  // The component T of the first direct child tagged tag (nullptr if it has none); nullptr
  // when no child has the tag.
  template <class T>
  static T* FindComponentInChildWithTag(engine::Transform* target, const std::string& tag) {
    for (int i = 0; i < target->ChildCount(); ++i) {
      engine::GameObject& child = target->GetChild(i)->GetGameObject();
      if (child.CompareTag(tag)) {
        return child.GetComponent<T>();
      }
    }
    return nullptr;
  }

  template <class T>
  static void Swap(std::vector<T>& list, int32_t indexA, int32_t indexB) {
    std::swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
  }

  // Every component of type T in every loaded scene, switched-off objects included: scenes by
  // index, roots in the scene's order, each root's hierarchy depth first. The last search's answer
  // stands while the thread's scenes keep their structure (the autoplayer asks every frame while it
  // waits for a window's button).
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll() {
    struct Last {
      const engine::Engine* engine = nullptr;
      uint64_t version = 0;
      std::vector<T*> found;
    };
    static thread_local Last last;
    engine::Engine& engine = engine::Engine::Current();
    const uint64_t version = engine::StructureVersion();
    if (last.engine == &engine && last.version == version) {
      return last.found;
    }
    std::vector<T*> found;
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
    last.engine = &engine;
    last.version = version;
    last.found = found;
    return found;
  }
  // The first of those, or none, found without collecting them.
  template <class T>
  static T* FindFirstObjectOfTypeAll() {
    engine::Engine& engine = engine::Engine::Current();
    for (int i = 0; i < engine.SceneCount(); ++i) {
      engine::Scene& scene = engine.GetSceneAt(i);
      if (!scene.IsLoaded()) {
        continue;
      }
      for (engine::GameObject* root : scene.RootGameObjects()) {
        if (!root->IsAlive()) {
          continue;
        }
        if (T* found = root->GetComponentInChildren<T>(true)) {
          return found;
        }
      }
    }
    return nullptr;
  }
};
