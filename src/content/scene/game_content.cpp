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
  const std::filesystem::path scene = assetsFolder / "scene";
  content.conveyor = LoadConveyorLayout(scene / kGameSceneFile);
  content.stage = LoadStage(scene / kStageFile, content.conveyor);
  content.actors = LoadActors(scene / kActorsFile, content.stage);
  content.links = LoadAppLinks(assetsFolder / "config" / kAppLinksFile);
  CheckDefaultLocalization(assetsFolder / "Resources");
  content.sounds = MakeInterfaceSounds();
  return content;
}

}  // namespace content
