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

  // The shipped assets: next to the executable's build tree, or a folder set at build time.
  static std::filesystem::path ShippedRoot();

 private:
  std::filesystem::path _root;
};

}  // namespace app
