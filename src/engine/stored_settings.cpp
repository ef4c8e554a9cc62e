#include "engine/stored_settings.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace engine {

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

FileSettingsStore::FileSettingsStore(std::filesystem::path folder)
    : _folder(std::move(folder)), _file(_folder / kFileName) {
  Load();
}

std::filesystem::path FileSettingsStore::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "beltscan";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "beltscan";
  }
  return std::filesystem::current_path() / "beltscan-data";
}

void FileSettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(_file, ec)) {
    return;
  }
  std::ifstream in(_file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string error;
  auto parsed = ParseFlatJsonObject(buffer.str(), error);
  if (parsed) {
    _values = std::move(*parsed);
    return;
  }
  // Keep the unreadable file for the player or support; the next flush writes a fresh one.
  const auto aside = _file.string() + ".unreadable-" + std::to_string(std::time(nullptr));
  std::filesystem::rename(_file, aside, ec);
  if (ec) {
    Log::Error(_file.string() + ": " + error + "; it could not be moved aside (" + ec.message() +
               "), so nothing will be stored this run");
    _file.clear();
    return;
  }
  Log::Error(_file.string() + ": " + error + "; moved aside to " + aside +
             " and starting with empty stored settings");
}

bool FileSettingsStore::Flush() {
  if (_file.empty()) {
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  const std::string text = WriteFlatJsonObject(_values);
  const std::string tmp = _file.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(tmp + ": cannot write stored settings: " + std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      Log::Error(tmp + ": cannot write stored settings: " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Log::Error(tmp + ": cannot sync stored settings: " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), _file.c_str()) != 0) {
    Log::Error(_file.string() + ": cannot replace stored settings: " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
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
void Prefs::DeleteKey(const std::string& key) {
  Engine::Current().Store().DeleteKey(key);
}
bool Prefs::Save() {
  return Engine::Current().Store().Flush();
}

}  // namespace engine
