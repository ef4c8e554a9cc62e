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

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return _handle; }
  // False from the moment Destroy is called on this object (or its owner).
  bool IsAlive() const;

  // Resolves a handle to its object while the object is alive.
  static Object* Resolve(Handle handle);

  // What the object is: a scene object, or else a component. The one way the engine asks.
  virtual bool IsGameObject() const { return false; }

 protected:
  // Marks the object destroyed; it stays in memory until the engine removes it.
  void MarkDestroyed();
  friend class Engine;

 private:
  Handle _handle;
};

}  // namespace engine
