#pragma once

#include <cstdint>

namespace engine {

namespace detail {
extern thread_local constinit uint64_t t_structureVersion;
}  // namespace detail

// Grows with every change to which objects and components exist on this thread and how they
// hang together (made, destroyed, reparented, reordered, moved between scenes). A search of the
// scenes that finds the same version as last time would find the same things in the same order.
inline uint64_t StructureVersion() {
  return detail::t_structureVersion;
}
inline void NoteStructureChange() {
  ++detail::t_structureVersion;
}

}  // namespace engine
