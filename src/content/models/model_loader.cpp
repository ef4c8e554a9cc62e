#include "content/models/model_loader.hpp"

#include <algorithm>

#include "content/content_error.hpp"
#include "content/models/model_reader.hpp"
#include "engine/game_object.hpp"
#include "engine/render/layers.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> JsonFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) {
    throw ContentError(folder.string() + ": expected a folder of model files");
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void ModelLoader::LoadFolder(const fs::path& modelsFolder) {
  for (const fs::path& file : JsonFilesOf(modelsFolder / "boxes")) {
    LoadBox(file, "boxes/" + file.stem().string());
  }
  for (const fs::path& file : JsonFilesOf(modelsFolder / "items")) {
    LoadItem(file, "items/" + file.stem().string());
  }
}

void ModelLoader::SetLayerBelow(engine::Transform& root, int layer) {
  root.GetGameObject().SetLayer(layer);
  for (engine::Transform* child : root.Children()) {
    SetLayerBelow(*child, layer);
  }
}

Game::BoxView& ModelLoader::LoadBox(const fs::path& file, const std::string& templatePath) {
  const ModelDescription model = ReadModel(file, ModelKind::Box);
  if (_store.Find(templatePath) != nullptr) {
    throw ContentError(file.string() + ": a model named \"" + templatePath +
                       "\" is loaded already");
  }
  Game::BoxView& view = _builder.BuildBox(templatePath, model);
  _boxPaths.push_back(templatePath);
  return view;
}

Game::BoxItemView& ModelLoader::LoadItem(const fs::path& file, const std::string& templatePath) {
  const ModelDescription model = ReadModel(file, ModelKind::Item);
  if (_store.Find(templatePath) != nullptr) {
    throw ContentError(file.string() + ": a model named \"" + templatePath +
                       "\" is loaded already");
  }
  Game::BoxItemView& view = _builder.BuildItem(templatePath, model);
  // Items are seen only through the scanner: the X-ray layer is drawn by the scanner's camera
  // alone, so outside it they stay hidden.
  SetLayerBelow(view.GetGameObject().GetTransform(), engine::Layers::NameToLayer("xRay"));
  _itemPaths.push_back(templatePath);
  return view;
}

engine::Ref<Game::BoxView> ModelLoader::FindBox(const std::string& templatePath) const {
  return _store.FindComponent<Game::BoxView>(templatePath);
}

engine::Ref<Game::BoxItemView> ModelLoader::FindItem(const std::string& templatePath) const {
  return _store.FindComponent<Game::BoxItemView>(templatePath);
}

void ModelLoader::FillLookup(AssetLookup& lookup) const {
  engine::TemplateStore* store = &_store;
  lookup.boxModel = [store](const std::string& name) {
    return engine::Ref<Game::BoxView>(store->FindComponent<Game::BoxView>(name));
  };
  lookup.itemModel = [store](const std::string& name) {
    return engine::Ref<Game::BoxItemView>(store->FindComponent<Game::BoxItemView>(name));
  };
}

}  // namespace content
