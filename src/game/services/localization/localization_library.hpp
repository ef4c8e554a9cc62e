#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One language's table: key to text, enumerated in the order the keys were added.
class LocalizationLibrary {
 public:
  bool ContainsKey(const std::string& key) const { return _index.count(key) != 0; }
  // False (and nothing changes) when the key is already there.
  bool Add(const std::string& key, const std::string& text) {
    if (!_index.emplace(key, _entries.size()).second) {
      return false;
    }
    _entries.emplace_back(key, text);
    return true;
  }
  const std::string* Find(const std::string& key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  size_t Count() const { return _entries.size(); }
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }

 private:
  std::vector<std::pair<std::string, std::string>> _entries;
  std::unordered_map<std::string, size_t> _index;
};
