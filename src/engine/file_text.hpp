#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The most any file of the game may hold: far above every shipped data file, progress file or
// input script, and small enough that a wrong path (a device, a huge log) fails at once.
inline constexpr size_t kFileSizeLimit = size_t{4} << 20;

// The whole content of one file, or why it could not be had.
struct FileText {
  bool ok = false;
  // The file does not exist (a fresh install, a wrong path); error says so too.
  bool missing = false;
  std::string text;
  // "cannot read: Permission denied", "not a regular file (a FIFO)", "larger than 4 MB",
  // "cannot read: a link loop (...)", ... A link to nothing is not missing: the link is there.
  std::string error;
};

// Reads a regular file of at most limit bytes. Never blocks on a FIFO or a device and never
// reads more than limit + 1 bytes, whatever the path leads to.
FileText ReadFileText(const std::filesystem::path& file, size_t limit = kFileSizeLimit);

// "not a regular file (a FIFO)" and the like, for a file mode (of stat) that is no regular file.
std::string NotRegularFile(unsigned mode);

}  // namespace engine
