#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ref.hpp"
#include "game/config/item_type_storage.hpp"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Game {
class BoxView;
class BoxItemView;
}  // namespace Game

namespace content {

// How the configuration turns the names it holds into templates, materials and pictures. A
// lookup that is not set leaves its fields empty; a set lookup that answers none makes the name
// an error.
struct AssetLookup {
  std::function<engine::Ref<Game::BoxView>(const std::string&)> boxModel;
  std::function<engine::Ref<Game::BoxItemView>(const std::string&)> itemModel;
  std::function<std::shared_ptr<engine::Material>(const std::string&)> material;
  // What draws the picture of that name, when it is wanted.
  std::function<Game::HintImageDrawer(const std::string&)> picture;
  // For a model name ("items/book") that none of them knows: why, naming its file; may be unset.
  std::function<std::string(const std::string&)> whyMissing;
};

}  // namespace content
