#include "content/scene/game_content.hpp"

#include "content/audio/interface_sounds.hpp"
#include "content/localization_check.hpp"
#include "content/materials/hint_pictures.hpp"
#include "content/materials/material_library.hpp"
#include "content/models/model_loader.hpp"
#include "content/scene/actors_loader.hpp"
#include "content/scene/conveyor_layout_loader.hpp"
#include "content/scene/pools_builder.hpp"
#include "content/scene/stage_loader.hpp"
#include "engine/template_store.hpp"
#include "plugins/analytics/analytics_host.hpp"

namespace content {

SceneFiles ReadSceneFiles(const std::filesystem::path& sceneFolder) {
  SceneFiles files;
  files.conveyor = LoadConveyorLayout(sceneFolder / kGameSceneFile);
  files.stage = LoadStage(sceneFolder / kStageFile, files.conveyor);
  files.actors = LoadActors(sceneFolder / kActorsFile, files.stage);
  return files;
}

GameContent LoadGameContent(engine::Engine& engine, const std::filesystem::path& assetsFolder) {
  GameContent content;
  content.templates = std::make_shared<engine::TemplateStore>(engine);
  content.models = std::make_shared<ModelLoader>(*content.templates);
  content.models->LoadFolder(assetsFolder / "models");
  plugins::RegisterAnalyticsHostTemplate(*content.templates);
  content.materials = std::make_shared<MaterialLibrary>();
  content.pictures = std::make_shared<HintPictures>(*content.models);
  AssetLookup lookup;
  content.models->FillLookup(lookup);
  content.materials->FillLookup(lookup);
  content.pictures->FillLookup(lookup);
  content.configuration = LoadConfiguration(assetsFolder / "config", lookup);
  content.pools = &BuildPoolsTemplate(*content.templates, content.configuration);
  content.sceneFolder = assetsFolder / "scene";
  SceneFiles files = ReadSceneFiles(content.sceneFolder);
  content.conveyor = std::move(files.conveyor);
  content.stage = std::move(files.stage);
  content.actors = std::move(files.actors);
  content.links = LoadAppLinks(assetsFolder / "config" / kAppLinksFile);
  CheckDefaultLocalization(assetsFolder / "Resources");
  content.sounds = MakeInterfaceSounds();
  return content;
}

}  // namespace content
