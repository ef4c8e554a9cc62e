#pragma once

#include <filesystem>
#include <memory>

namespace app {

// The platform's stand-ins of the plugins, installed for the life of a game session and
// replaced by what was installed before when it ends. Each build links one Install: the
// desktop's (DesktopPlugins, desktop_plugins.cpp) or the browser's (src/app/web/web_plugins.cpp).
class PlatformPlugins {
 public:
  virtual ~PlatformPlugins() = default;
  // dataFolder: where the desktop keeps its event log.
  static std::unique_ptr<PlatformPlugins> Install(const std::filesystem::path& dataFolder);
};

}  // namespace app
