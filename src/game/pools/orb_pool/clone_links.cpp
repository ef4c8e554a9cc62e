/*
 * A hash table with linear probing; its size stays a power of two, so masking wraps an index round
 * the array. A lookup walks from the key's home slot to the first empty one, which rests on two
 * rules: some slot is always empty, and no gap opens between an entry's home and its place. Set
 * keeps the first by growing the array, Remove the second by shifting entries back.
 */
#include "game/pools/orb_pool/clone_links.hpp"

#include "game/pools/orb_pool/orb_pool_scene_object.hpp"

namespace OrbPoolObject {
namespace {
constexpr size_t kInitialSlots = 1024;  // a power of two
constexpr size_t kNone = static_cast<size_t>(-1);
}  // namespace

CloneLinks::CloneLinks() : _slots(kInitialSlots) {}

size_t CloneLinks::Home(engine::Handle key) const {
  // The multiplication carries differences between indices into the higher bits, so the low 17 are
  // dropped before the mask picks a slot.
  const uint64_t mixed =
      (static_cast<uint64_t>(key.index) * 0x9E3779B97F4A7C15ull) ^ key.generation;
  return static_cast<size_t>(mixed >> 17) & (_slots.size() - 1);
}

size_t CloneLinks::IndexOf(engine::Handle key) const {
  const size_t mask = _slots.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (slot.key.generation == 0) {
      return kNone;
    }
    if (slot.key == key) {
      return i;
    }
  }
}

bool CloneLinks::Contains(const engine::GameObject* clone) const {
  return clone != nullptr && IndexOf(clone->GetHandle()) != kNone;
}

OrbPoolSceneObject* CloneLinks::Find(const engine::GameObject* clone) const {
  if (clone == nullptr) {
    return nullptr;
  }
  const size_t i = IndexOf(clone->GetHandle());
  return i == kNone ? nullptr : _slots[i].pool.Get();
}

void CloneLinks::Set(const engine::GameObject& clone, OrbPoolSceneObject& pool) {
  const engine::Handle key = clone.GetHandle();
  if (const size_t i = IndexOf(key); i != kNone) {
    _slots[i].pool = &pool;
    return;
  }
  // At most half full, so probe runs stay short.
  if ((_count + 1) * 2 > _slots.size()) {
    // With 1024 slots the 513th link is the first to get here, as 513 * 2 = 1026. The mask and
    // home slot below are computed afterwards because both depend on the size.
    Grow();
  }
  const size_t mask = _slots.size() - 1;
  size_t i = Home(key);
  while (_slots[i].key.generation != 0) {
    i = (i + 1) & mask;
  }
  _slots[i] = {key, &pool};
  ++_count;
}

OrbPoolSceneObject* CloneLinks::Remove(const engine::GameObject& clone) {
  size_t hole = IndexOf(clone.GetHandle());
  if (hole == kNone) {
    return nullptr;
  }
  OrbPoolSceneObject* pool = _slots[hole].pool.Get();
  // Backward-shift deletion: pull later entries of the probe run into the hole.
  const size_t mask = _slots.size() - 1;
  for (size_t next = (hole + 1) & mask; _slots[next].key.generation != 0;
       next = (next + 1) & mask) {
    const size_t home = Home(_slots[next].key);
    // True when the entry's home lies after the hole, up to its own slot, going round the end;
    // such an entry must stay. With hole 5 and next 7, home 6 stays and home 5 moves. With hole
    // 1022 and next 1, homes 1023 and 0 stay and 1022 moves.
    const bool between =
        hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (!between) {
      _slots[hole] = _slots[next];
      hole = next;
    }
  }
  _slots[hole] = Slot{};
  --_count;
  return pool;
}

void CloneLinks::Clear() {
  for (Slot& slot : _slots) {
    slot = Slot{};
  }
  _count = 0;
}

void CloneLinks::Grow() {
  std::vector<Slot> old(_slots.size() * 2);
  // After the swap the old entries are in this local vector and _slots is the empty, doubled
  // array. Each entry needs a new home, since the mask has gained a bit.
  old.swap(_slots);
  _count = 0;
  const size_t mask = _slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.key.generation != 0) {
      size_t i = Home(slot.key);
      while (_slots[i].key.generation != 0) {
        i = (i + 1) & mask;
      }
      _slots[i] = slot;
      ++_count;
    }
  }
}

}  // namespace OrbPoolObject
