#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/config/app_links_loader.hpp"
#include "content/config/configuration.hpp"
#include "content/scene/actors_description.hpp"
#include "content/scene/conveyor_layout.hpp"
#include "content/scene/stage_description.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class Engine;
class TemplateStore;
}  // namespace engine

namespace content {

class HintPictures;
class MaterialLibrary;
class ModelLoader;

// What the game scene is built from: the configuration with its models, materials and pictures
// resolved, the conveyor layout, the stage around it and the actors. Copies share the templates and
// materials, which stay for the engine's life.
struct GameContent {
  Configuration configuration;
  ConveyorLayout conveyor;
  StageDescription stage;
  ActorsDescription actors;
  std::shared_ptr<engine::TemplateStore> templates;
  std::shared_ptr<ModelLoader> models;
  std::shared_ptr<MaterialLibrary> materials;
  std::shared_ptr<HintPictures> pictures;
  // The template of the pools object that the scene makes once per run and keeps across loads.
  engine::Ref<engine::GameObject> pools;
  AppLinks links;
  // In the slots of SoundsList.
  std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
  // Where the scene's own files were read from; each load of the scene reads them again.
  std::filesystem::path sceneFolder;
  // What the files hold that the game plays with, each naming its file and place: for whoever
  // runs the game to see once.
  std::vector<std::string> warnings;
};

// Every problem of an assets folder, each naming its file and the place in it.
struct ContentReport {
  std::vector<std::string> errors;    // any one of them stops the game
  std::vector<std::string> warnings;  // the game plays with these
  // Keys a localization table holds twice; the game logs them for the table it uses.
  std::vector<std::string> repeatedKeys;
  // Files that were not checked because a file they build on is broken: "FILE: why".
  std::vector<std::string> unchecked;
};

// The game scene's own files, as each load reads them: the conveyor, the stage, the actors.
struct SceneFiles {
  ConveyorLayout conveyor;
  StageDescription stage;
  ActorsDescription actors;
};
// Touches no engine, so a worker thread may read them. Throws ContentError naming the file and
// the place.
SceneFiles ReadSceneFiles(const std::filesystem::path& sceneFolder);
// The same, read once a process while none of the three files changes (ReadKept).
std::shared_ptr<const SceneFiles> ReadKeptSceneFiles(const std::filesystem::path& sceneFolder);

// Files of the scene folder: the game scene's conveyor, the stage around it, the actors.
inline constexpr const char* kGameSceneFile = "game.json";
inline constexpr const char* kStageFile = "stage.json";
inline constexpr const char* kActorsFile = "actors.json";

// Reads an assets folder (config/, models/, scene/, Resources/): the models become templates of a
// new store of engine. Every file is read, whatever the others hold, and every problem goes into
// report; the content is whole only when report has no errors.
GameContent ReadGameContent(engine::Engine& engine, const std::filesystem::path& assetsFolder,
                            ContentReport& report);

// ReadGameContent for the game: throws one ContentError holding every error, one a line, each
// naming the file and the place; the warnings go with the content.
GameContent LoadGameContent(engine::Engine& engine, const std::filesystem::path& assetsFolder);

}  // namespace content
