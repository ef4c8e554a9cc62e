#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/config/asset_lookup.hpp"

namespace engine {
class Material;
}  // namespace engine

namespace content {

// The materials the configuration names, made in code: the scanner's look of boxes ("xray_box",
// with the two textures its updater scrolls), of permitted and outlawed items ("xray_item",
// "xray_deny"), and the highlight of outlawed items after a wrong answer ("outline").
class MaterialLibrary {
 public:
  MaterialLibrary();

  // nullptr for a name it does not hold.
  std::shared_ptr<engine::Material> Find(const std::string& name) const;
  // Sets the lookup's material entry to this library, which must outlive it.
  void FillLookup(AssetLookup& lookup) const;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<engine::Material>>> _materials;
};

}  // namespace content
