/*
 * Keeps a per-thread table of slots through which handles resolve to objects. Construction takes a
 * freed slot or appends one, MarkDestroyed only clears the alive mark, and destruction bumps the
 * generation and frees the slot. t_slots and t_slotCount mirror the vector for Resolve.
 */
#include "engine/object.hpp"

#include <vector>

#include "engine/structure_version.hpp"

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  // With the count back at 0, Resolve on this thread gives null instead of reading freed slots.
  ~Registry() {
    detail::t_slots = nullptr;
    detail::t_slotCount = 0;
  }
};

// Per thread, not per engine: a handle kept past its engine must read as none rather than name an
// object of a later engine (engine_state.hpp).
Registry& GetRegistry() {
  static thread_local Registry registry;
  return registry;
}

}  // namespace

namespace detail {
thread_local constinit uint64_t t_structureVersion = 1;
thread_local constinit const ObjectSlot* t_slots = nullptr;
thread_local constinit uint32_t t_slotCount = 0;
}  // namespace detail

Object::Object() {
  NoteStructureChange();
  Registry& registry = GetRegistry();
  uint32_t index;
  if (!registry.freeSlots.empty()) {
    index = registry.freeSlots.back();
    registry.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(registry.slots.size());
    registry.slots.emplace_back();
    // Growing may have moved the slots, so the pointer Resolve reads must be renewed.
    detail::t_slots = registry.slots.data();
    detail::t_slotCount = static_cast<uint32_t>(registry.slots.size());
  }
  Slot& slot = registry.slots[index];
  slot.object = this;
  slot.alive = true;
  _handle = Handle{index, slot.generation};
}

Object::~Object() {
  NoteStructureChange();
  Registry& registry = GetRegistry();
  Slot& slot = registry.slots[_handle.index];
  slot.object = nullptr;
  slot.alive = false;
  ++slot.generation;
  // Generation 0 means an empty handle, so a counter that wraps goes on at 1.
  if (slot.generation == 0) {
    slot.generation = 1;
  }
  registry.freeSlots.push_back(_handle.index);
}

void Object::MarkDestroyed() {
  NoteStructureChange();
  GetRegistry().slots[_handle.index].alive = false;
  _destroyed = true;
}

}  // namespace engine
