#pragma once

#include <filesystem>

namespace app {

// Where each kind of asset lives inside an assets folder.
class AssetPaths {
 public:
  // An empty root means the shipped assets.
  explicit AssetPaths(std::filesystem::path root);
  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path Resources() const { return _root / "Resources"; }
  std::filesystem::path Fonts() const { return _root / "fonts"; }

  // The shipped assets: $BELTSCAN_ASSETS, else the installed copy, else the source tree the
  // game was built from, else next to the executable's build tree.
  static std::filesystem::path ShippedRoot();
  // An installed game's data folder (PREFIX/share/beltscan beside PREFIX/bin), or empty when
  // the running executable is not installed.
  static std::filesystem::path InstalledData();

 private:
  std::filesystem::path _root;
};

}  // namespace app
