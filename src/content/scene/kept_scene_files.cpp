#include "content/scene/kept_scene_files.hpp"

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

namespace content {

namespace fs = std::filesystem;

namespace {

struct FileStamp {
  std::uintmax_t size = 0;
  fs::file_time_type written;
  bool operator==(const FileStamp&) const = default;
};
using FolderStamp = std::array<FileStamp, 3>;

// Nothing when a file cannot be looked at: then it is read, and its error reported, as usual.
std::optional<FolderStamp> StampOf(const fs::path& folder) {
  FolderStamp stamp;
  const std::array<const char*, 3> names{kGameSceneFile, kStageFile, kActorsFile};
  for (size_t i = 0; i < names.size(); ++i) {
    std::error_code ec;
    const fs::path file = folder / names[i];
    stamp[i].size = fs::file_size(file, ec);
    if (!ec) {
      stamp[i].written = fs::last_write_time(file, ec);
    }
    if (ec) {
      return std::nullopt;
    }
  }
  return stamp;
}

struct Kept {
  FolderStamp stamp;
  std::shared_ptr<const SceneFiles> files;
};

}  // namespace

std::shared_ptr<const SceneFiles> ReadKeptSceneFiles(const fs::path& sceneFolder) {
  static std::mutex mutex;
  static std::map<fs::path, Kept> kept;
  // Stamped before reading: a file that changes while it is read is read again next time.
  const std::optional<FolderStamp> stamp = StampOf(sceneFolder);
  if (stamp) {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = kept.find(sceneFolder);
    if (found != kept.end() && found->second.stamp == *stamp) {
      return found->second.files;
    }
  }
  auto files = std::make_shared<const SceneFiles>(ReadSceneFiles(sceneFolder));
  if (stamp) {
    const std::lock_guard<std::mutex> lock(mutex);
    kept[sceneFolder] = Kept{*stamp, files};
  }
  return files;
}

}  // namespace content
