#include "engine/object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool alive = false;
};

struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
};

// Per thread, not per engine: a handle kept past its engine must read as none rather than name an
// object of a later engine (engine_state.hpp).
Registry& GetRegistry() {
  static thread_local Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& registry = GetRegistry();
  uint32_t index;
  if (!registry.freeSlots.empty()) {
    index = registry.freeSlots.back();
    registry.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(registry.slots.size());
    registry.slots.emplace_back();
  }
  Slot& slot = registry.slots[index];
  slot.object = this;
  slot.alive = true;
  _handle = Handle{index, slot.generation};
}

Object::~Object() {
  Registry& registry = GetRegistry();
  Slot& slot = registry.slots[_handle.index];
  slot.object = nullptr;
  slot.alive = false;
  ++slot.generation;
  if (slot.generation == 0) {
    slot.generation = 1;
  }
  registry.freeSlots.push_back(_handle.index);
}

bool Object::IsAlive() const {
  return Resolve(_handle) == this;
}

Object* Object::Resolve(Handle handle) {
  const Registry& registry = GetRegistry();
  if (handle.generation == 0 || handle.index >= registry.slots.size()) {
    return nullptr;
  }
  const Slot& slot = registry.slots[handle.index];
  if (slot.generation != handle.generation || !slot.alive) {
    return nullptr;
  }
  return slot.object;
}

void Object::MarkDestroyed() {
  GetRegistry().slots[_handle.index].alive = false;
}

}  // namespace engine
