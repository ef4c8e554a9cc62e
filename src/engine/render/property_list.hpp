#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Shader properties of one kind by name, in the order they were first set. Setting a property
// that exists allocates nothing, so per-frame changes (texture scrolling) stay cheap.
template <class T>
class PropertyList {
 public:
  using Entry = std::pair<std::string, T>;

  const T* Find(std::string_view name) const {
    for (const Entry& e : _entries) {
      if (e.first == name) {
        return &e.second;
      }
    }
    return nullptr;
  }
  T* Find(std::string_view name) {
    return const_cast<T*>(static_cast<const PropertyList&>(*this).Find(name));
  }
  // The property, made with value fallback when it does not exist yet.
  T& At(std::string_view name, const T& fallback) {
    if (T* found = Find(name)) {
      return *found;
    }
    _entries.emplace_back(std::string(name), fallback);
    return _entries.back().second;
  }
  void Set(std::string_view name, const T& value) { At(name, value) = value; }
  const std::vector<Entry>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }
  void Clear() { _entries.clear(); }
  bool operator==(const PropertyList&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
