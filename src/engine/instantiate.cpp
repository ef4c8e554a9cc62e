/*
 * Copies a game object with its children and components, in passes that depend on their order. Run
 * first builds the bare objects, then clones components onto them, then redirects references
 * inside the copy, and finally places and activates the root. The CloneMap filled by the first two
 * passes drives the third, and lets CloneComponent find the counterpart of the component it was
 * given.
 */
#include "engine/instantiate.hpp"

#include <string>
#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

struct ObjectPair {
  const GameObject* original;
  GameObject* clone;
};

// Objects first, parent before child, so every component can be mapped before any is remapped.
void CloneObjects(Engine& engine, Scene& scene, const GameObject& original, Transform* parent,
                  CloneMap& map, std::vector<ObjectPair>& pairs) {
  GameObject& clone = engine.CreateGameObjectIn(scene, original.Name(), parent);
  if (parent == nullptr) {
    // The root stays switched off until the clone is complete, so no hook sees half of it.
    clone.SetActive(false);
  } else {
    // A child can take its own active flag at once, because the root above it is still switched
    // off.
    clone.SetActive(original.ActiveSelf());
  }
  clone.SetTag(original.Tag());
  clone.SetLayer(original.Layer());
  const Transform& from = original.GetTransform();
  Transform& to = clone.GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  map.Add(original, clone);
  pairs.push_back({&original, &clone});
  for (const Transform* child : from.Children()) {
    if (child->GetGameObject().IsAlive()) {
      CloneObjects(engine, scene, child->GetGameObject(), &to, map, pairs);
    }
  }
}

}  // namespace

GameObject& Instantiator::Run(const GameObject& original, Transform* parent,
                              const glm::vec3* position, const glm::quat* rotation, CloneMap& map) {
  Engine& engine = Engine::Current();
  Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : engine.ActiveScene();
  std::vector<ObjectPair> pairs;
  // The root is built without a parent even when one was given; it is attached only after the copy
  // is complete.
  CloneObjects(engine, scene, original, nullptr, map, pairs);

  std::vector<Component*> clones;
  for (const ObjectPair& pair : pairs) {
    for (const auto& component : pair.original->Components()) {
      if (!component->IsAlive()) {
        continue;
      }
      Component* copy = component->CloneInto(*pair.clone);
      if (copy == nullptr) {
        Log::Error("A component on \"" + pair.original->Name() +
                   "\" cannot be cloned and is left out of the clone");
        continue;
      }
      copy->_enabled = component->_enabled;
      map.Add(*component, *copy);
      clones.push_back(copy);
    }
  }
  // A separate loop, since a component may refer to one cloned after it; by now the map holds them
  // all.
  for (Component* copy : clones) {
    copy->RemapReferences(map);
  }

  // CloneObjects records an object before its children, so the first pair is the root.
  GameObject& root = *pairs.front().clone;
  Transform& transform = root.GetTransform();
  if (position != nullptr) {
    transform.SetLocalPosition(*position);
    // A position must come with a rotation, as only the position is tested for null. Both are set
    // while the root has no parent, where local and world values agree, and SetParent then keeps
    // the world placement.
    transform.SetLocalRotation(*rotation);
    if (parent != nullptr) {
      transform.SetParent(parent, true);
    }
  } else if (parent != nullptr) {
    transform.SetParent(parent, false);
  }
  // Wakes the clone, parent before child, if it and its new parent are active.
  root.SetActive(original.ActiveSelf());
  return root;
}

GameObject& Instantiator::Clone(const GameObject& original, Transform* parent) {
  CloneMap map;
  return Run(original, parent, nullptr, nullptr, map);
}

GameObject& Instantiator::Clone(const GameObject& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
  CloneMap map;
  return Run(original, parent, &position, &rotation, map);
}

Component* Instantiator::CloneComponent(const Component& original, Transform* parent,
                                        const glm::vec3* position, const glm::quat* rotation) {
  CloneMap map;
  Run(original.GetGameObject(), parent, position, rotation, map);
  // The cast holds because Run maps a component only to its component copy; a component left out
  // of the clone gives nullptr.
  return static_cast<Component*>(map.Find(&original));
}

}  // namespace engine
