#include "plugins/browser/desktop_browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/log.hpp"

extern char** environ;

namespace plugins {
namespace {

// The address as it may stand in a log line: control characters shown as '?'.
std::string Printable(const std::string& text) {
  std::string out = text.substr(0, 200);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      c = '?';
    }
  }
  return out;
}

}  // namespace

bool DesktopBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open \"" + Printable(url) +
                         "\": only http and https addresses are opened");
    return false;
  }
  std::vector<char> program(_opener.begin(), _opener.end());
  program.push_back('\0');
  std::vector<char> address(url.begin(), url.end());
  address.push_back('\0');
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::Log::Warning("browser: cannot start " + _opener + ": " + std::strerror(error));
    return false;
  }
  // The opener is waited for on the side, so it never lingers as a zombie and the game never
  // waits for it.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace plugins
