#pragma once

#include <filesystem>
#include <memory>

#include "plugins/ads/desktop_ad_network.hpp"

namespace app {

// The platform's stand-ins of the plugins, installed for the life of a game session and
// replaced by what was installed before when it ends. Each build links one Install: the
// desktop's (DesktopPlugins, desktop_plugins.cpp) or the browser's (src/app/web/web_plugins.cpp).
class PlatformPlugins {
 public:
  virtual ~PlatformPlugins() = default;
  // The ad network's stand-in, whose videos the app's overlay shows (no platform here has one).
  virtual plugins::DesktopAdNetwork& AdNetwork() const = 0;
  // dataFolder: where the desktop keeps its event log.
  static std::unique_ptr<PlatformPlugins> Install(const std::filesystem::path& dataFolder);
};

}  // namespace app
