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

  // Every model of the folder, in file-name order. With problems, a file that cannot be used is
  // kept there and the others still load; without, it throws.
  void LoadFolder(const std::filesystem::path& modelsFolder,
                  std::vector<std::string>* problems = nullptr);
  Game::BoxView& LoadBox(const std::filesystem::path& file, const std::string& templatePath);
  Game::BoxItemView& LoadItem(const std::filesystem::path& file, const std::string& templatePath);

  const std::vector<std::string>& BoxPaths() const { return _boxPaths; }
  const std::vector<std::string>& ItemPaths() const { return _itemPaths; }
  engine::Ref<Game::BoxView> FindBox(const std::string& templatePath) const;
  engine::Ref<Game::BoxItemView> FindItem(const std::string& templatePath) const;

  // Why no template is registered at templatePath ("boxes/case"), naming the model file: it is
  // not there, or it could not be loaded. Empty when neither.
  std::string WhyMissing(const std::string& templatePath) const;

  // Sets the configuration's model lookups to this loader's templates; this loader and the store
  // must outlive them.
  void FillLookup(AssetLookup& lookup) const;

 private:
  static void SetLayerBelow(engine::Transform& root, int layer);

  engine::TemplateStore& _store;
  ModelMaterials _materials;
  ModelBuilder _builder;
  std::vector<std::string> _boxPaths;
  std::vector<std::string> _itemPaths;
  std::filesystem::path _folder;
  std::vector<std::string> _broken;  // template paths whose files failed
};

}  // namespace content
