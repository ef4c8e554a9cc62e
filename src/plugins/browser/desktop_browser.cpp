#include "plugins/browser/desktop_browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/log.hpp"
#include "engine/quoted_text.hpp"

extern char** environ;

namespace plugins {
bool DesktopBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open " + engine::Quoted(url) +
                         ": only http and https addresses are opened");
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
