#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Game {

// A map walked in the order its keys were added, so walks "in map order" repeat from run to run.
// Meant for a handful of keys: lookups are linear.
template <class K, class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* Find(const K& key) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.first == key; });
    return it == _entries.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // Adds the key with value; false, and nothing changes, when the key is there.
  bool Add(const K& key, V value) {
    if (Contains(key)) {
      return false;
    }
    _entries.emplace_back(key, std::move(value));
    return true;
  }
  bool Remove(const K& key) {
    return std::erase_if(_entries, [&](const Entry& e) { return e.first == key; }) != 0;
  }
  void Clear() { _entries.clear(); }
  size_t Size() const { return _entries.size(); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Game
