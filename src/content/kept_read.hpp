#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/held_files.hpp"

namespace content {

// The size and time of the last write of each of some files; none when one cannot be looked at.
using FileStamp = engine::FileStat;
std::optional<std::vector<FileStamp>> StampFiles(const std::vector<std::filesystem::path>& files);

// What read() made of some files, kept for the process for as long as none of them changes: a
// balancing report starts thousands of sessions on one assets folder, and each would parse the
// same files again. key names the files and the way they are read. Safe on any thread. A read
// that throws keeps nothing; files that cannot be looked at are read every time, so their errors
// are reported as usual.
template <class T, class Read>
std::shared_ptr<const T> ReadKept(const std::string& key,
                                  const std::vector<std::filesystem::path>& files, Read&& read) {
  struct Kept {
    std::vector<FileStamp> stamps;
    std::shared_ptr<const T> value;
  };
  static std::mutex mutex;
  static std::map<std::string, Kept> kept;
  // Stamped before reading: a file that changes while it is read is read again next time.
  const std::optional<std::vector<FileStamp>> stamps = StampFiles(files);
  if (stamps) {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = kept.find(key);
    if (found != kept.end() && found->second.stamps == *stamps) {
      return found->second.value;
    }
  }
  auto value = std::make_shared<const T>(read());
  if (stamps) {
    const std::lock_guard<std::mutex> lock(mutex);
    kept[key] = Kept{*stamps, value};
  }
  return value;
}

}  // namespace content
