#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/config/asset_lookup.hpp"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Game {
class BoxItemView;
}  // namespace Game

namespace content {

class ModelLoader;

// The hint panel's pictures of item types ("hints/<name>"), drawn from the item model of the same
// name ("items/<name>") as the scanner shows it: seen from above, every part in the X-ray
// material the scanner gives the item (its colour, its pattern, brighter where the body turns
// away, see-through so parts lying over each other show denser), on the scanner screen's
// background. An item on the board and the same item in the X-ray are one silhouette in one look.
class HintPictures {
 public:
  static constexpr int kSize = 128;

  explicit HintPictures(const ModelLoader& models) : _models(models) {}

  // The scanner screen's background, behind every picture drawn from now on.
  void SetScreen(const glm::vec4& background) { _screen = background; }
  // What draws the picture of that name in a look, when it is called: unset when no item model
  // has the name. Without a look each part is drawn in the X-ray shading with its own colour. It
  // draws nothing once the model is gone, and may outlive this library.
  Game::HintImageDrawer Drawer(const std::string& name) const;
  // Sets the lookup's picture entry to this library, which must outlive it.
  void FillLookup(AssetLookup& lookup) const;

  static std::shared_ptr<engine::Texture> Draw(const Game::BoxItemView& model,
                                               const std::string& name,
                                               const engine::Material* look,
                                               const glm::vec4& screen);
  // Draw's picture, drawn once for the process: a model whose mesh, look and screen equal those
  // of one drawn before (in this engine or another, on any thread) gets that one's picture,
  // which nothing changes.
  static std::shared_ptr<engine::Texture> Shared(const Game::BoxItemView& model,
                                                 const std::string& name,
                                                 const engine::Material* look,
                                                 const glm::vec4& screen);

 private:
  const ModelLoader& _models;
  glm::vec4 _screen{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace content
