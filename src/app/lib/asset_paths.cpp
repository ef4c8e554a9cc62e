#include "app/lib/asset_paths.hpp"

#include <cstdlib>

namespace app {

AssetPaths::AssetPaths(std::filesystem::path root)
    : _root(root.empty() ? ShippedRoot() : std::move(root)) {}

std::filesystem::path AssetPaths::InstalledData() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    return {};
  }
  // PREFIX/bin/beltscan -> PREFIX/share/beltscan, whatever the prefix.
  auto data = exe.parent_path().parent_path() / "share" / "beltscan";
  if (!std::filesystem::is_directory(data / "assets" / "config", ec)) {
    return {};
  }
  return data;
}

std::filesystem::path AssetPaths::ShippedRoot() {
  if (const char* env = std::getenv("BELTSCAN_ASSETS"); env != nullptr && *env != '\0') {
    return env;
  }
  // An installed game reads its own copy, even where the tree it was built from is still there.
  if (const auto installed = InstalledData(); !installed.empty()) {
    return installed / "assets";
  }
  std::error_code ec;
  // The source tree the game was built from, while it is there.
  const std::filesystem::path built = BELTSCAN_DEFAULT_ASSETS;
  if (std::filesystem::is_directory(built / "config", ec)) {
    return built;
  }
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // build/beltscan -> ../assets
    const auto candidate = exe.parent_path().parent_path() / "assets";
    if (std::filesystem::is_directory(candidate / "config", ec)) {
      return candidate;
    }
  }
  return std::filesystem::current_path() / "assets";
}

}  // namespace app
