#include "engine/resources.hpp"

#include "engine/engine.hpp"
#include "engine/file_text.hpp"
#include "engine/log.hpp"

namespace engine {

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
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
    FileText read = ReadFileText(candidate);
    if (read.missing) {
      continue;
    }
    if (!read.ok) {
      Log::Error(candidate.string() + ": " + read.error);
      return std::nullopt;
    }
    return std::move(read.text);
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return Engine::Current().GetResources().LoadText(path);
}

}  // namespace engine
