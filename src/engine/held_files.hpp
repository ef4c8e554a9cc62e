#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/file_text.hpp"

namespace engine {

// The size and last write of a regular file.
struct FileStat {
  std::uintmax_t size = 0;
  int64_t writtenSeconds = 0;
  int64_t writtenNanoseconds = 0;
  bool operator==(const FileStat&) const = default;
};

// Data files taken as they stand while a hold lasts: a balancing report plays thousands of
// sessions on one assets folder, and each session would otherwise look at every file again (a
// system call for every stat, probe and read). While any HeldFiles is alive, each answer below is
// found once a path for the process and given again; without one, each call asks the file system.
// For data files that nothing writes while they are held, not for progress files. Safe on any
// thread.
class HeldFiles {
 public:
  HeldFiles();
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  // ReadFileText with the default limit.
  static FileText Read(const std::filesystem::path& file);
  // Whether the name is there, a link counting as there wherever it leads.
  static bool NameExists(const std::filesystem::path& path);
  // A regular file's size and last write; none when it cannot be looked at or is no regular file.
  static std::optional<FileStat> Stat(const std::filesystem::path& file);
  // std::filesystem::is_directory, with why it could not be told in ec.
  static bool IsDirectory(const std::filesystem::path& path, std::error_code& ec);
  // The paths of a folder's entries in the order the folder lists them, as far as they could be
  // listed; ec tells why the listing stopped.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                 std::error_code& ec);
};

}  // namespace engine
