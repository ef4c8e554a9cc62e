#include "engine/resources.hpp"

#include "engine/engine.hpp"
#include "engine/file_text.hpp"
#include "engine/held_files.hpp"
#include "engine/log.hpp"

namespace engine {

namespace {

// Resource paths stay inside the resources folder.
bool IsInside(const std::string& path) {
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) {
    return false;
  }
  for (const auto& part : relative) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

constexpr const char* kExtensions[] = {"", ".txt", ".csv", ".json"};

}  // namespace

std::optional<std::filesystem::path> ResourceStore::FindFile(const std::string& path) const {
  if (!IsInside(path)) {
    return std::nullopt;
  }
  for (const char* extension : kExtensions) {
    const std::filesystem::path candidate = _root / (path + extension);
    // The name itself, not where it leads: a link loop or a link to nothing is a file that is
    // there and cannot be read, not a missing one.
    if (HeldFiles::NameExists(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
  if (!IsInside(path)) {
    return std::nullopt;
  }
  for (const char* extension : kExtensions) {
    const std::filesystem::path candidate = _root / (path + extension);
    FileText read = HeldFiles::Read(candidate);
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

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path) {
  return Engine::Current().GetResources().FindFile(path);
}

}  // namespace engine
