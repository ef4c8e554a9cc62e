#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

// dynamic_cast<T*>(from), remembered. Under the platform's C++ ABI an object's virtual table
// pointer names its dynamic type and which of its base parts `from` points at, so the cast's
// outcome (no T, or T at a fixed distance from `from`) is one and the same for every object that
// shares that pointer. Each thread keeps the outcomes per T in a small table that never grows; a
// full table falls back to dynamic_cast, so a result is always the one dynamic_cast gives.
// Components are looked up by type many times a frame (the interface's layout asks four
// types of every node), and a failed dynamic_cast walks the whole class tree each time.
template <class T, class From>
T* ComponentCast(From* from) {
  static_assert(std::is_polymorphic_v<From> && std::is_class_v<T>);
  if (from == nullptr) {
    return nullptr;
  }
  struct Entry {
    const void* table = nullptr;
    std::ptrdiff_t offset = 0;
    bool isT = false;
  };
  constexpr size_t kSlots = 64;
  thread_local std::array<Entry, kSlots> known{};
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(from), sizeof(table));
  // The product's top bits: the low bits of table addresses are alike.
  const auto hash = static_cast<size_t>(
      (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(table)) * 0x9E3779B97F4A7C15ull) >> 58);
  for (size_t probe = 0; probe < kSlots; ++probe) {
    Entry& entry = known[(hash + probe) % kSlots];
    if (entry.table == table) {
      if (!entry.isT) {
        return nullptr;
      }
      return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(from)) +
                                  entry.offset);
    }
    if (entry.table == nullptr) {
      T* cast = dynamic_cast<T*>(from);
      entry.table = table;
      entry.isT = cast != nullptr;
      entry.offset = cast != nullptr
                         ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from)
                         : 0;
      return cast;
    }
  }
  return dynamic_cast<T*>(from);
}

}  // namespace engine
