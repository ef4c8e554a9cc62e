#include "engine/resources.hpp"

#include <fstream>
#include <sstream>

#include "engine/engine.hpp"

namespace engine {

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
  const std::optional<std::filesystem::path> file = FindFile(path);
  if (!file) {
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::optional<std::filesystem::path> ResourceStore::FindFile(const std::string& path) const {
  // Resource paths stay inside the resources folder.
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) {
    return std::nullopt;
  }
  for (const auto& part : relative) {
    if (part == "..") {
      return std::nullopt;
    }
  }
  for (const char* extension : {"", ".txt", ".csv", ".json"}) {
    const std::filesystem::path candidate = _root / (path + extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return Engine::Current().GetResources().LoadText(path);
}

}  // namespace engine

namespace engine {

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path) {
  return Engine::Current().GetResources().FindFile(path);
}

}  // namespace engine
