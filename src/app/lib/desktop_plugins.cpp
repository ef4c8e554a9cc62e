/*
 * Creates one event log in the data folder, shared by the analytics and app-events plugins, and
 * supplies PlatformPlugins::Install for the desktop.
 */
#include "app/lib/desktop_plugins.hpp"

namespace app {

DesktopPlugins::DesktopPlugins(const std::filesystem::path& dataFolder)
    : _log(std::make_shared<plugins::FileEventLog>(dataFolder / kEventLogFile)),
      _analytics(_log),
      _appEvents(_log) {}

std::unique_ptr<PlatformPlugins> PlatformPlugins::Install(const std::filesystem::path& dataFolder) {
  return std::make_unique<DesktopPlugins>(dataFolder);
}

}  // namespace app
