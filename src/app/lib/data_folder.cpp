/*
 * Settles which folder holds the stored progress and takes an exclusive lock on it, so that two
 * games do not write to the same one. The lock lasts as long as its file descriptor stays open in
 * the DataFolderLock object. A folder in use or a wrong kind of file at the lock's name throws
 * DataFolderError, while other failures only log a warning and leave the lock not held.
 */
#include "app/lib/data_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log.hpp"
#include "engine/stored_settings.hpp"

namespace app {

std::filesystem::path ChooseDataFolder(const std::filesystem::path& given) {
  if (!given.empty()) {
    return given;
  }
  if (auto folder = engine::FileSettingsStore::DefaultFolder(kAppFolderName)) {
    return *folder;
  }
  throw DataFolderError(
      "no folder for the stored progress: neither XDG_DATA_HOME nor HOME is set to an absolute "
      "path; give one with --data-dir DIR",
      2);
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error is dropped here, because a folder that could not be made shows up as a failed open
  // below.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // Never through a link, never waiting on a pipe planted at the name.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // What lies there in place of the lock file, or nullptr when it is one.
  const char* planted = nullptr;
  // Filled by fstat on the open descriptor, so the check is of the file that was opened, whatever
  // the name points to by then.
  struct stat info {};
  if (fd < 0) {
    planted = errno == ELOOP ? "a link" : errno == EISDIR ? "a folder" : nullptr;
  } else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    planted = "not a regular file";
    ::close(fd);
  }
  if (planted != nullptr) {
    throw DataFolderError(
        file.string() + ": " + planted + ", not the game's lock file; move it out of the way", 1);
  }
  if (fd < 0) {
    engine::Log::Warning(file.string() + ": cannot lock the data folder: " + std::strerror(errno));
    return;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) {
      continue;
    }
    // Kept before close, which may overwrite errno. The close is explicit because a throwing
    // constructor runs no destructor.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      throw DataFolderError("the data folder " + folder.string() +
                                " is in use by another beltscan; close that one, or give this one "
                                "another folder with --data-dir DIR",
                            kDataFolderInUseExitCode);
    }
    engine::Log::Warning(file.string() + ": cannot lock the data folder: " + std::strerror(error));
    return;
  }
  _fd = fd;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) {
    ::close(_fd);
  }
}

}  // namespace app
