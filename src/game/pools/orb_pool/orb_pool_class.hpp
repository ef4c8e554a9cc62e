#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace OrbPoolObject {

// A cache of plain objects of one type, shared by all its users. It never makes objects: when it
// has none to give, the caller makes one.
template <class T>
class OrbPoolClass {
 public:
  // The last instance put back, or nullptr when the cache is empty.
  static std::unique_ptr<T> Spawn() {
    auto& items = cache();
    if (items.empty()) {
      return nullptr;
    }
    std::unique_ptr<T> item = std::move(items.back());
    items.pop_back();
    return item;
  }
  template <class OnSpawn>
  requires(std::invocable<OnSpawn, T&> &&
           !std::predicate<OnSpawn, const T&>) static std::unique_ptr<T> Spawn(OnSpawn&& onSpawn) {
    std::unique_ptr<T> item = Spawn();
    if (item) {
      onSpawn(*item);
    }
    return item;
  }
  // The first instance from the front for which match holds, or nullptr.
  template <std::predicate<const T&> Match>
  static std::unique_ptr<T> Spawn(Match&& match) {
    auto& items = cache();
    for (auto it = items.begin(); it != items.end(); ++it) {
      if (match(static_cast<const T&>(**it))) {
        std::unique_ptr<T> item = std::move(*it);
        items.erase(it);
        return item;
      }
    }
    return nullptr;
  }
  template <std::predicate<const T&> Match, std::invocable<T&> OnSpawn>
  static std::unique_ptr<T> Spawn(Match&& match, OnSpawn&& onSpawn) {
    std::unique_ptr<T> item = Spawn(match);
    if (item) {
      onSpawn(*item);
    }
    return item;
  }

  // Puts the instance at the end of the cache; nothing for nullptr.
  static void Despawn(std::unique_ptr<T> item) {
    if (item) {
      cache().push_back(std::move(item));
    }
  }
  template <std::invocable<T&> OnDespawn>
  static void Despawn(std::unique_ptr<T> item, OnDespawn&& onDespawn) {
    if (item) {
      onDespawn(*item);
      cache().push_back(std::move(item));
    }
  }

  static size_t Count() { return cache().size(); }

 private:
  // Static as the design has it; per thread, like every engine's state (engine_state.hpp).
  static std::vector<std::unique_ptr<T>>& cache() {
    static thread_local std::vector<std::unique_ptr<T>> items;
    return items;
  }
};

}  // namespace OrbPoolObject
