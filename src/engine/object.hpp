#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identity of an engine object: a slot and the generation the slot had when the object was made.
// A destroyed object's handle stops resolving at the destroy call; a reused slot never matches an
// old handle.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const Handle&) const = default;
};

class Object;

namespace detail {
// One slot of the thread's object table (object.cpp).
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool alive = false;
};
// The thread's table as the frame's lookups read it: plain values, so reading them costs no
// check of whether the thread's table has been made yet. object.cpp keeps them up to date.
extern thread_local constinit const ObjectSlot* t_slots;
extern thread_local constinit uint32_t t_slotCount;
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return _handle; }
  // False from the moment Destroy is called on this object (or its owner).
  bool IsAlive() const { return !_destroyed; }

  // Resolves a handle to its object while the object is alive.
  static Object* Resolve(Handle handle) {
    if (handle.generation == 0 || handle.index >= detail::t_slotCount) {
      return nullptr;
    }
    const detail::ObjectSlot& slot = detail::t_slots[handle.index];
    if (slot.generation != handle.generation || !slot.alive) {
      return nullptr;
    }
    return slot.object;
  }

  // What the object is: a scene object, or else a component. The one way the engine asks.
  virtual bool IsGameObject() const { return false; }

 protected:
  // Marks the object destroyed; it stays in memory until the engine removes it.
  void MarkDestroyed();
  friend class Engine;

 private:
  Handle _handle;
  // What the table's slot says, kept here too: a live object's slot names it with its generation
  // until it goes, so only the mark can change.
  bool _destroyed = false;
};

}  // namespace engine
