#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "content/config/app_links_loader.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

#include "content/config/configuration.hpp"
#include "content/scene/conveyor_layout.hpp"

namespace engine {
class Engine;
class TemplateStore;
}  // namespace engine

namespace content {

class HintPictures;
class MaterialLibrary;
class ModelLoader;

// What the game scene is built from: the configuration with its models, materials and pictures
// resolved, and the conveyor layout. Copies share the templates and materials, which stay for
// the engine's life.
struct GameContent {
  Configuration configuration;
  ConveyorLayout conveyor;
  std::shared_ptr<engine::TemplateStore> templates;
  std::shared_ptr<ModelLoader> models;
  std::shared_ptr<MaterialLibrary> materials;
  std::shared_ptr<HintPictures> pictures;
  // The template of the pools object that the scene makes once per run and keeps across loads.
  engine::Ref<engine::GameObject> pools;
  AppLinks links;
  // In the slots of SoundsList.
  std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
};

// File of the game scene inside the scene folder.
inline constexpr const char* kGameSceneFile = "game.json";

// Reads an assets folder (config/, models/, scene/): the models become templates of a new store
// of engine. Throws ContentError naming the file and the place for anything it cannot use.
GameContent LoadGameContent(engine::Engine& engine, const std::filesystem::path& assetsFolder);

}  // namespace content
