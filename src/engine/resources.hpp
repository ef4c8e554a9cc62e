#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Text resources by path under a resources folder ("Localization/English" finds
// "Localization/English", ".txt" or ".csv").
class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root = {}) : _root(std::move(root)) {}
  const std::filesystem::path& Root() const { return _root; }
  std::optional<std::string> LoadText(const std::string& path) const;
  // The file LoadText reads for path, for messages about its content.
  std::optional<std::filesystem::path> FindFile(const std::string& path) const;

 private:
  std::filesystem::path _root;
};

class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<std::filesystem::path> FindFile(const std::string& path);
};

}  // namespace engine
