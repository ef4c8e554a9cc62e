#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

// A second game on a data folder that one already uses.
inline constexpr int kDataFolderInUseExitCode = 4;

// The program's folder under the desktop's data folder ($XDG_DATA_HOME/beltscan).
inline constexpr const char* kAppFolderName = "beltscan";

// The folder in the data folder where the window keeps its shaders' linked programs
// (gl::ProgramCache).
inline constexpr const char* kProgramFolderName = "programs";

// The data folder cannot be had: none is known, or another game holds it. The message names the
// folder and what to do; the exit code is the run's.
class DataFolderError : public std::runtime_error {
 public:
  DataFolderError(const std::string& message, int exitCode)
      : std::runtime_error(message), _exitCode(exitCode) {}
  int ExitCode() const { return _exitCode; }

 private:
  int _exitCode;
};

// The folder given with --data-dir, else the XDG one. Throws DataFolderError (exit code 2) when
// neither is there: progress is never left in whatever folder the game was started from.
std::filesystem::path ChooseDataFolder(const std::filesystem::path& given);

// Holds the data folder for one process: an advisory lock (flock) on the file kFileName in it,
// which the system lets go when the process ends, however it ends. A folder that cannot be
// written is not locked: the store then reports that nothing can be stored.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "beltscan.lock";

  // Throws DataFolderError (kDataFolderInUseExitCode) when another process holds the folder.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool Held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace app
