#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace OrbPoolObject {

class OrbPoolSceneObject;

// The facade's map from a clone's scene object to the pool that spawned it. Keyed by the object's
// engine handle, so an entry of a destroyed object stays harmless until it is removed, and open
// addressing in one array: linking and unlinking allocate nothing once the array has grown.
class CloneLinks {
 public:
  CloneLinks();

  size_t Count() const { return _count; }
  bool Contains(const engine::GameObject* clone) const;
  // The pool linked to the clone, or nullptr (also when that pool is gone).
  OrbPoolSceneObject* Find(const engine::GameObject* clone) const;
  // Links the clone to the pool, replacing a link it had.
  void Set(const engine::GameObject& clone, OrbPoolSceneObject& pool);
  // Removes the clone's link; returns the pool it was linked to, or nullptr.
  OrbPoolSceneObject* Remove(const engine::GameObject& clone);
  void Clear();

 private:
  struct Slot {
    engine::Handle key;  // generation 0: empty
    engine::Ref<OrbPoolSceneObject> pool;
  };
  size_t IndexOf(engine::Handle key) const;
  size_t Home(engine::Handle key) const;
  void Grow();

  std::vector<Slot> _slots;
  size_t _count = 0;
};

}  // namespace OrbPoolObject
