#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/config/asset_lookup.hpp"
#include "content/models/model_builder.hpp"
#include "engine/ref.hpp"
#include "engine/template_store.hpp"

namespace content {

// Loads the box and item models of a models folder (boxes/*.json, items/*.json) as templates of a
// store, registered at "boxes/<file name>" and "items/<file name>", the names the configuration
// uses. Every failure throws ContentError naming the file and the field.
class ModelLoader {
 public:
  explicit ModelLoader(engine::TemplateStore& store) : _store(store), _builder(store, _materials) {}

  // Every model of the folder, in file-name order.
  void LoadFolder(const std::filesystem::path& modelsFolder);
  Game::BoxView& LoadBox(const std::filesystem::path& file, const std::string& templatePath);
  Game::BoxItemView& LoadItem(const std::filesystem::path& file, const std::string& templatePath);

  const std::vector<std::string>& BoxPaths() const { return _boxPaths; }
  const std::vector<std::string>& ItemPaths() const { return _itemPaths; }
  engine::Ref<Game::BoxView> FindBox(const std::string& templatePath) const;
  engine::Ref<Game::BoxItemView> FindItem(const std::string& templatePath) const;

  // Sets the configuration's model lookups to this loader's templates; the store must outlive
  // them.
  void FillLookup(AssetLookup& lookup) const;

 private:
  static void SetLayerBelow(engine::Transform& root, int layer);

  engine::TemplateStore& _store;
  ModelMaterials _materials;
  ModelBuilder _builder;
  std::vector<std::string> _boxPaths;
  std::vector<std::string> _itemPaths;
};

}  // namespace content
