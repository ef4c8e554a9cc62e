#pragma once

#include <concepts>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "game/pools/orb_pool/clone_links.hpp"

namespace OrbPoolObject {

// Spawns clones of templates through one pool per template (made on the first spawn) and takes
// them back to the pool they came from.
class OrbPool {
 public:
  // Position and rotation are local to parent, world values without one.
  static engine::GameObject* Spawn(engine::GameObject* templateObject);
  static engine::GameObject* Spawn(engine::GameObject* templateObject, engine::Transform* parent);
  static engine::GameObject* Spawn(engine::GameObject* templateObject, const glm::vec3& position,
                                   const glm::quat& rotation);
  static engine::GameObject* Spawn(engine::GameObject* templateObject, const glm::vec3& position,
                                   const glm::quat& rotation, engine::Transform* parent);

  // The component's object is the template; the result is the clone's component of type T.
  template <std::derived_from<engine::Component> T>
  static T* Spawn(T* component) {
    return Spawn(component, glm::vec3(0.0f), Identity(), nullptr);
  }
  template <std::derived_from<engine::Component> T>
  static T* Spawn(T* component, engine::Transform* parent) {
    return Spawn(component, glm::vec3(0.0f), Identity(), parent);
  }
  template <std::derived_from<engine::Component> T>
  static T* Spawn(T* component, const glm::vec3& position, const glm::quat& rotation) {
    return Spawn(component, position, rotation, nullptr);
  }
  template <std::derived_from<engine::Component> T>
  static T* Spawn(T* component, const glm::vec3& position, const glm::quat& rotation,
                  engine::Transform* parent) {
    if (component == nullptr) {
      LogNullTemplate();
      return nullptr;
    }
    engine::GameObject* clone = Spawn(&component->GetGameObject(), position, rotation, parent);
    return clone != nullptr ? clone->GetComponent<T>() : nullptr;
  }

  // Back to its pool; an object that no enabled pool has out is destroyed.
  static void Despawn(engine::GameObject* clone);
  template <std::derived_from<engine::Component> T>
  static void Despawn(T* component) {
    if (component != nullptr) {
      Despawn(&component->GetGameObject());
    }
  }
  // Every spawned clone of every enabled pool goes back; then every link is dropped.
  static void DespawnAll();

  static CloneLinks& Links();

 private:
  static glm::quat Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
  static void LogNullTemplate();
};

}  // namespace OrbPoolObject
