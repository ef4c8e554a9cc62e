/*
 * Loads the model files of the "boxes" and "items" folders into the template store and finds them
 * there by path. LoadFolder lists each folder and passes its files to LoadBox or LoadItem, which
 * read the description through ReadKept, refuse a path already in the store and let the builder
 * make the template. Failures are either thrown or collected, and the paths of files that failed
 * are remembered so that WhyMissing can tell them from files that do not exist.
 */
#include "content/models/model_loader.hpp"

#include <algorithm>

#include "content/content_error.hpp"
#include "content/kept_read.hpp"
#include "content/models/model_reader.hpp"
#include "content/scene/render_layers.hpp"
#include "engine/game_object.hpp"
#include "engine/held_files.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;

// Every entry named *.json, whatever it is: one that is no readable file (a FIFO, a folder, a
// link to nothing or in a loop) fails as that file, rather than going missing unseen and being
// blamed on the name that uses it.
std::vector<fs::path> JsonFilesOf(const fs::path& folder) {
  std::error_code ec;
  if (!engine::HeldFiles::IsDirectory(folder, ec)) {
    // A folder that does not exist needs no reason beyond the message itself. Other errors add
    // theirs in brackets, with a link loop put in plain words.
    throw ContentError(
        folder.string() + ": expected a folder of model files" +
        (ec && ec != std::errc::no_such_file_or_directory
             ? " (" +
                   (ec == std::errc::too_many_symbolic_link_levels ? std::string("a link loop")
                                                                   : ec.message()) +
                   ")"
             : ""));
  }
  std::vector<fs::path> files;
  for (const fs::path& entry : engine::HeldFiles::List(folder, ec)) {
    // The comparison heeds case, so "crate.JSON" is not taken.
    if (entry.extension() == ".json") {
      files.push_back(entry);
    }
  }
  if (ec) {
    throw ContentError(folder.string() + ": cannot list the model files: " + ec.message());
  }
  // A directory is listed in no fixed order; sorting makes the load order, and with it the order
  // of problems, the same on every run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// Without a problems list the first ContentError ends the loading. With one, each message is added
// and loading goes on, so one run reports them all. Exceptions of other types pass through in both
// cases.
void ModelLoader::LoadFolder(const fs::path& modelsFolder, std::vector<std::string>* problems) {
  _folder = modelsFolder;
  auto each = [&](const char* kind, auto load) {
    const fs::path folder = modelsFolder / kind;
    std::vector<fs::path> files;
    try {
      files = JsonFilesOf(folder);
    } catch (const ContentError& e) {
      if (problems == nullptr) {
        throw;
      }
      // The list of files stays empty here, so the loop below does nothing and the other kind is
      // still loaded.
      problems->push_back(e.what());
    }
    for (const fs::path& file : files) {
      try {
        // The path is the kind and the file name without its extension: "boxes/crate.json" becomes
        // "boxes/crate".
        load(file, std::string(kind) + "/" + file.stem().string());
      } catch (const ContentError& e) {
        if (problems == nullptr) {
          throw;
        }
        problems->push_back(e.what());
        // Remembered so that a name using this model is explained by the failed load, not by a
        // missing file.
        _broken.push_back(std::string(kind) + "/" + file.stem().string());
      }
    }
  };
  each("boxes", [&](const fs::path& file, const std::string& path) { LoadBox(file, path); });
  each("items", [&](const fs::path& file, const std::string& path) { LoadItem(file, path); });
}

std::string ModelLoader::WhyMissing(const std::string& templatePath) const {
  const fs::path file = _folder / (templatePath + ".json");
  // Asked first, because a file that failed to load is usually there and would pass the test for
  // existence below.
  if (std::find(_broken.begin(), _broken.end(), templatePath) != _broken.end()) {
    return file.string() + " could not be loaded";
  }
  std::error_code ec;
  // The status of the link itself is taken, without following it, so a link to nothing still
  // counts as a file that is there.
  if (!fs::exists(fs::symlink_status(file, ec))) {
    return "there is no model file " + file.string();
  }
  // Empty means no reason was found: the entry exists and is not among the failed ones.
  return {};
}

// Sets the layer on the object itself and then on all its descendants, as a layer set on a parent
// alone would leave the children on theirs.
void ModelLoader::SetLayerBelow(engine::Transform& root, int layer) {
  root.GetGameObject().SetLayer(layer);
  for (engine::Transform* child : root.Children()) {
    SetLayerBelow(*child, layer);
  }
}

Game::BoxView& ModelLoader::LoadBox(const fs::path& file, const std::string& templatePath) {
  // The key names the kind as well as the file, so the description of a box is never taken for
  // that of an item.
  const std::shared_ptr<const ModelDescription> model = ReadKept<ModelDescription>(
      "box " + file.string(), {file}, [&] { return ReadModel(file, ModelKind::Box); });
  // Checked before anything is built, so a repeated path leaves the template already in the store
  // untouched. Loading the same folder twice ends here for each model.
  if (_store.Find(templatePath) != nullptr) {
    throw ContentError(file.string() + ": a model named " + engine::Quoted(templatePath) +
                       " is loaded already");
  }
  Game::BoxView& view = _builder.BuildBox(templatePath, *model);
  // Noted only once the template is built, so the list holds no path whose load failed.
  _boxPaths.push_back(templatePath);
  return view;
}

Game::BoxItemView& ModelLoader::LoadItem(const fs::path& file, const std::string& templatePath) {
  const std::shared_ptr<const ModelDescription> model = ReadKept<ModelDescription>(
      "item " + file.string(), {file}, [&] { return ReadModel(file, ModelKind::Item); });
  if (_store.Find(templatePath) != nullptr) {
    throw ContentError(file.string() + ": a model named " + engine::Quoted(templatePath) +
                       " is loaded already");
  }
  Game::BoxItemView& view = _builder.BuildItem(templatePath, *model);
  // Items are seen only through the scanner: the X-ray layer is drawn by the scanner's camera
  // alone, so outside it they stay hidden.
  SetLayerBelow(view.GetGameObject().GetTransform(), kXRayLayer.index);
  _itemPaths.push_back(templatePath);
  return view;
}

engine::Ref<Game::BoxView> ModelLoader::FindBox(const std::string& templatePath) const {
  return _store.FindComponent<Game::BoxView>(templatePath);
}

engine::Ref<Game::BoxItemView> ModelLoader::FindItem(const std::string& templatePath) const {
  return _store.FindComponent<Game::BoxItemView>(templatePath);
}

// The two model entries hold a pointer to the store and need only that to stay alive. The
// whyMissing entry holds this loader, which must therefore outlive the lookup's use of it.
void ModelLoader::FillLookup(AssetLookup& lookup) const {
  engine::TemplateStore* store = &_store;
  lookup.boxModel = [store](const std::string& name) {
    return engine::Ref<Game::BoxView>(store->FindComponent<Game::BoxView>(name));
  };
  lookup.itemModel = [store](const std::string& name) {
    return engine::Ref<Game::BoxItemView>(store->FindComponent<Game::BoxItemView>(name));
  };
  lookup.whyMissing = [this](const std::string& name) { return WhyMissing(name); };
}

}  // namespace content
