/*
 * Reads an assets folder into one GameContent and gathers the problems on the way. ReadGameContent
 * runs the readers of single files under a guard that turns a ContentError into a line of the
 * report, so one broken file does not hide the problems of the next. The scene files form a chain,
 * conveyor, stage, actors, in which each reader needs the result before it; what cannot be read
 * for that reason is listed as unchecked. LoadGameContent turns a report with errors into a single
 * exception.
 */
#include "content/scene/game_content.hpp"

#include "content/audio/interface_sounds.hpp"
#include "content/content_error.hpp"
#include "content/kept_read.hpp"
#include "content/localization_check.hpp"
#include "content/materials/hint_pictures.hpp"
#include "content/materials/material_library.hpp"
#include "content/models/model_loader.hpp"
#include "content/scene/actors_loader.hpp"
#include "content/scene/conveyor_layout_loader.hpp"
#include "content/scene/level_reach_check.hpp"
#include "content/scene/pools_builder.hpp"
#include "content/scene/render_layers.hpp"
#include "content/scene/stage_loader.hpp"
#include "engine/template_store.hpp"
#include "plugins/analytics/analytics_host.hpp"

namespace content {

namespace fs = std::filesystem;

// Stops at the first file that throws, so a caller gets either the three together or nothing.
SceneFiles ReadSceneFiles(const fs::path& sceneFolder) {
  SceneFiles files;
  files.conveyor = LoadConveyorLayout(sceneFolder / kGameSceneFile);
  files.stage = LoadStage(sceneFolder / kStageFile, files.conveyor);
  files.actors = LoadActors(sceneFolder / kActorsFile, files.stage);
  return files;
}

std::shared_ptr<const SceneFiles> ReadKeptSceneFiles(const fs::path& sceneFolder) {
  // The list names the files whose change calls for a new read. A further file read by
  // ReadSceneFiles must be added to it, or edits to that file go unnoticed.
  return ReadKept<SceneFiles>(
      sceneFolder.string(),
      {sceneFolder / kGameSceneFile, sceneFolder / kStageFile, sceneFolder / kActorsFile},
      [&] { return ReadSceneFiles(sceneFolder); });
}

// Expects an empty report: errors already in it would keep the pools from being built at the end.
GameContent ReadGameContent(engine::Engine& engine, const fs::path& assetsFolder,
                            ContentReport& report) {
  // One reader a file: what it cannot use is the report's, and the next file is read all the
  // same.
  auto read = [&report](auto&& reader) {
    // The result tells the caller whether readers that build on this file may run. Exceptions
    // other than ContentError pass through.
    try {
      reader();
      return true;
    } catch (const ContentError& e) {
      report.errors.push_back(e.what());
      return false;
    }
  };
  auto unchecked = [&report](const fs::path& file, const std::string& why) {
    report.unchecked.push_back(file.string() + ": " + why);
  };

  NameRenderLayers();
  GameContent content;
  content.templates = std::make_shared<engine::TemplateStore>(engine);
  content.models = std::make_shared<ModelLoader>(*content.templates);
  content.models->LoadFolder(assetsFolder / "models", &report.errors);
  plugins::RegisterAnalyticsHostTemplate(*content.templates);
  content.materials = std::make_shared<MaterialLibrary>();
  content.pictures = std::make_shared<HintPictures>(*content.models);
  // Must be filled before the item types and boxes are read, as both readers take it.
  AssetLookup lookup;
  content.models->FillLookup(lookup);
  content.materials->FillLookup(lookup);
  content.pictures->FillLookup(lookup);

  const fs::path config = assetsFolder / "config";
  Configuration& c = content.configuration;
  const bool levels = read([&] { c.levels = LoadLevels(config / kLevelsFile); });
  read([&] { c.itemTypes = LoadItemTypes(config / kItemTypesFile, lookup); });
  read([&] { c.boxes = LoadBoxes(config / kBoxesFile, lookup); });
  read([&] { c.caseFill = LoadCaseFill(config / kCaseFillFile); });
  read([&] { c.truck = LoadTruck(config / kTruckFile); });

  const fs::path scene = assetsFolder / "scene";
  content.sceneFolder = scene;
  const std::string onConveyor = "it is laid out on the conveyor of " +
                                 (scene / kGameSceneFile).string() + ", which has errors";
  bool conveyor = false;
  try {
    const std::shared_ptr<const SceneFiles> files = ReadKeptSceneFiles(scene);
    content.conveyor = files->conveyor;
    content.stage = files->stage;
    content.actors = files->actors;
    conveyor = true;
  } catch (const ContentError&) {
    // Read again one file at a time, so that each file's problems are reported.
    conveyor = read([&] { content.conveyor = LoadConveyorLayout(scene / kGameSceneFile); });
    // If a file was repaired since the first attempt, this second read succeeds and adds no error.
    bool stage = false;
    if (conveyor) {
      stage = read([&] { content.stage = LoadStage(scene / kStageFile, content.conveyor); });
    } else {
      unchecked(scene / kStageFile, onConveyor);
    }
    if (stage) {
      read([&] { content.actors = LoadActors(scene / kActorsFile, content.stage); });
    } else {
      // With a good conveyor the stage itself "has errors"; with a broken one the stage "was not
      // checked".
      unchecked(scene / kActorsFile, "it names what " + (scene / kStageFile).string() +
                                         " holds, which " +
                                         (conveyor ? "has errors" : "was not checked"));
    }
  }
  // The check dereferences c.levels and measures against the conveyor, so both must have been
  // read. If both failed, the levels file's own errors are the reason given.
  if (levels && conveyor) {
    read([&] { CheckLevelsReachScanner(config / kLevelsFile, *c.levels, content.conveyor); });
  } else {
    unchecked(config / kLevelsFile, "whether a case reaches the scanner within each level: " +
                                        std::string(levels ? onConveyor : "the file has errors"));
  }
  read([&] { content.links = LoadAppLinks(config / kAppLinksFile); });

  TablesReport tables = CheckKeptLocalizationTables(assetsFolder / "Resources");
  report.errors.insert(report.errors.end(), tables.errors.begin(), tables.errors.end());
  report.warnings.insert(report.warnings.end(), tables.warnings.begin(), tables.warnings.end());
  report.repeatedKeys = std::move(tables.repeated);

  // Readers that can add errors have to run above this test. When it fails, pools stays unset.
  if (report.errors.empty()) {
    content.pools = &BuildPoolsTemplate(*content.templates, content.configuration);
  }
  content.sounds = MakeInterfaceSounds();
  return content;
}

GameContent LoadGameContent(engine::Engine& engine, const fs::path& assetsFolder) {
  ContentReport report;
  GameContent content = ReadGameContent(engine, assetsFolder, report);
  if (!report.errors.empty()) {
    std::string message;
    // Two errors "a" and "b" give "a", a line break and "b", with no break at the end.
    for (const std::string& error : report.errors) {
      message += (message.empty() ? "" : "\n") + error;
    }
    throw ContentError(message);
  }
  // The unchecked list can be dropped here: an entry is made only after some read has failed, and
  // that has already thrown above.
  content.warnings = std::move(report.warnings);
  return content;
}

}  // namespace content
