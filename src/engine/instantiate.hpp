#pragma once

#include <concepts>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {

// What instantiation made of each object of the original: scene objects and components.
// References to objects outside the original are left as they are.
class CloneMap {
 public:
  void Add(const Object& original, Object& clone) { _clones[&original] = &clone; }
  // The clone of original, or nullptr when original is not part of what was cloned.
  Object* Find(const Object* original) const {
    auto it = _clones.find(original);
    return it == _clones.end() ? nullptr : it->second;
  }

  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* original = ref.Get()) {
      if (Object* clone = Find(original)) {
        ref = dynamic_cast<T*>(clone);
      }
    }
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (Ref<T>& ref : refs) {
      Remap(ref);
    }
  }

 private:
  std::unordered_map<const Object*, Object*> _clones;
};

// Clones a hierarchy with its components. The clone keeps the original's names, tags, layers,
// active states, enabled flags and local placements below its root; its components wake (creation
// and enable hooks, parent before child) once the whole clone exists, if it is active, and start
// with the next frame. The clone goes into the parent's scene, or the active scene without one.
class Instantiator {
 public:
  // Root keeps the original's local values, taken as local to parent.
  static GameObject& Clone(const GameObject& original, Transform* parent);
  // Root at a world position and rotation, then under parent keeping that world placement.
  static GameObject& Clone(const GameObject& original, const glm::vec3& position,
                           const glm::quat& rotation, Transform* parent);
  // Clones the component's object; returns the counterpart of the component, or nullptr when it
  // cannot be cloned.
  static Component* CloneComponent(const Component& original, Transform* parent,
                                   const glm::vec3* position, const glm::quat* rotation);

 private:
  static GameObject& Run(const GameObject& original, Transform* parent, const glm::vec3* position,
                         const glm::quat* rotation, CloneMap& map);
};

inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Instantiator::Clone(original, parent);
}
inline GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent = nullptr) {
  return Instantiator::Clone(original, position, rotation, parent);
}
// Clones the component's object and returns the clone's counterpart of the component.
template <std::derived_from<Component> T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
  return static_cast<T*>(Instantiator::CloneComponent(original, parent, nullptr, nullptr));
}
template <std::derived_from<Component> T>
T* Instantiate(const T& original, const glm::vec3& position, const glm::quat& rotation,
               Transform* parent = nullptr) {
  return static_cast<T*>(Instantiator::CloneComponent(original, parent, &position, &rotation));
}

}  // namespace engine
