#include "engine/stored_settings.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/file_text.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace engine {

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t fallback) const {
  auto it = _values.find(key);
  if (it == _values.end() || !std::holds_alternative<int32_t>(it->second)) {
    return fallback;
  }
  return std::get<int32_t>(it->second);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = _values.find(key);
  if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) {
    return fallback;
  }
  return std::get<std::string>(it->second);
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
  _values[key] = value;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
}

bool SettingsStore::Save() {
  if (_batchDepth > 0) {
    _savePending = true;
    return true;
  }
  return Flush();
}

bool SettingsStore::EndBatch() {
  if (_batchDepth == 0 || --_batchDepth > 0 || !_savePending) {
    return true;
  }
  _savePending = false;
  return Flush();
}

PrefsBatch::PrefsBatch() : _store(Engine::Current().Store()) {
  _store.BeginBatch();
}
PrefsBatch::~PrefsBatch() {
  _store.EndBatch();
}

FileSettingsStore::FileSettingsStore(std::filesystem::path folder, StoredKinds kinds)
    : _kinds(std::move(kinds)), _folder(std::move(folder)), _file(_folder / kFileName) {
  Load();
}

std::optional<std::filesystem::path> FileSettingsStore::DefaultFolder(std::string_view app) {
  const auto absolute = [](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') {
      return std::nullopt;
    }
    return std::filesystem::path(value);
  };
  if (const auto xdg = absolute("XDG_DATA_HOME")) {
    return *xdg / app;
  }
  if (const auto home = absolute("HOME")) {
    return *home / ".local" / "share" / app;
  }
  return std::nullopt;
}

namespace {

// A rename that fails with EEXIST rather than replace a file. The browser's C library has no
// renameat2; there the file store is not used (its files live in memory), so a check will do.
int RenameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  if (::access(to, F_OK) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from, to);
#endif
}

// Renames path to stem, or stem-2, stem-3, ... when those exist; the name it went to, or ""
// with errno set when it could not be moved.
std::string RenameAside(const std::string& path, const std::string& stem) {
  std::string aside = stem;
  // Every copy keeps a name of its own: an existing one is never replaced.
  for (int n = 2; n < 1000; ++n) {
    if (RenameNoReplace(path.c_str(), aside.c_str()) == 0) {
      return aside;
    }
    if (errno != EEXIST) {
      break;
    }
    aside = stem + "-" + std::to_string(n);
  }
  return "";
}

std::string SecondsStamp() {
  return std::to_string(std::time(nullptr));
}

const char* KindName(StoredKind kind) {
  return kind == StoredKind::Int ? "a whole number" : "a text";
}

}  // namespace

std::string KindMismatch(const std::map<std::string, StoredValue>& values,
                         const StoredKinds& kinds) {
  for (const auto& [key, kind] : kinds) {
    const auto it = values.find(key);
    if (it == values.end()) {
      continue;
    }
    const bool isInt = std::holds_alternative<int32_t>(it->second);
    if (isInt != (kind == StoredKind::Int)) {
      return JsonQuote(key) + ": expected " + KindName(kind) + ", not " +
             (isInt ? "a whole number" : "a text");
    }
  }
  return "";
}

void FileSettingsStore::Load() {
  FileText read = ReadFileText(_file);
  if (read.missing) {
    return;
  }
  if (!read.ok && read.error.rfind("larger than", 0) != 0) {
    // Not broken, only out of reach (permissions, a folder or device in its place): keep it as
    // it is and write nothing over it.
    const std::string problem = _file.string() + ": " + read.error;
    Log::Error(problem + "; progress will not be stored this run");
    NoteProblem(problem);
    _file.clear();
    return;
  }
  if (!read.ok) {
    MoveAside(read.error);
    return;
  }
  std::string error;
  auto parsed = ParseFlatJsonObject(WithoutByteOrderMark(read.text), error);
  if (!parsed) {
    MoveAside(error);
    return;
  }
  if (const std::string mismatch = KindMismatch(*parsed, _kinds); !mismatch.empty()) {
    MoveAside(mismatch);
    return;
  }
  _values = std::move(*parsed);
  _onDisk = std::move(read.text);
}

// Keeps the unreadable file for the player or support; the next flush writes a fresh one.
void FileSettingsStore::MoveAside(const std::string& reason) {
  const std::string aside =
      RenameAside(_file.string(), _file.string() + ".unreadable-" + SecondsStamp());
  if (aside.empty()) {
    const std::string problem = _file.string() + ": " + reason + "; it could not be moved aside (" +
                                std::strerror(errno) + ")";
    Log::Error(problem + ", so nothing will be stored this run");
    NoteProblem(problem);
    _file.clear();
    return;
  }
  Log::Error(_file.string() + ": " + reason + "; moved aside to " + aside +
             " and starting with empty stored settings");
  NoteMovedAside(aside);
}

void FileSettingsStore::NoteFlushProblem(const std::string& problem) {
  Log::Error(problem);
  NoteProblem(problem);
}

bool FileSettingsStore::Flush() {
  if (_file.empty()) {
    return false;
  }
  const std::string text = WriteFlatJsonObject(_values);
  // Already there as it stands (a run that changed nothing, a value set to what it was): two
  // syncs saved, and the file cannot be cut by a write that did not have to happen.
  if (_onDisk && *_onDisk == text) {
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  const std::string tmp = _file.string() + ".tmp";
  // Whatever lies at the temporary name (a killed run's leftover, a link, a pipe) goes first:
  // the new text is written into a file made here, never through a link and never into a pipe
  // that no one reads. A folder there may hold someone's files: it is moved aside, not removed.
  struct stat planted {};
  if (::unlink(tmp.c_str()) != 0 && ::lstat(tmp.c_str(), &planted) == 0 &&
      S_ISDIR(planted.st_mode)) {
    if (const std::string aside = RenameAside(tmp, tmp + ".aside-" + SecondsStamp());
        !aside.empty()) {
      Log::Warning(tmp + ": a folder in the way of stored settings; moved aside to " + aside);
    }
  }
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    NoteFlushProblem(tmp + ": cannot write stored settings: " + std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      NoteFlushProblem(tmp + ": cannot write stored settings: " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    NoteFlushProblem(tmp + ": cannot sync stored settings: " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), _file.c_str()) != 0) {
    NoteFlushProblem(_file.string() + ": cannot replace stored settings: " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  _onDisk = text;
  const int dir = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
  return Engine::Current().Store().GetInt(key, fallback);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return Engine::Current().Store().GetString(key, fallback);
}
void Prefs::SetInt(const std::string& key, int32_t value) {
  Engine::Current().Store().SetInt(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Engine::Current().Store().SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) {
  return Engine::Current().Store().HasKey(key);
}
bool Prefs::Save() {
  return Engine::Current().Store().Save();
}

}  // namespace engine
