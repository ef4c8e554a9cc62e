#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/config/asset_lookup.hpp"

namespace engine {
class Texture;
}  // namespace engine

namespace Game {
class BoxItemView;
}  // namespace Game

namespace content {

class ModelLoader;

// The hint panel's pictures of item types ("hints/<name>"), drawn from the item model of the same
// name ("items/<name>"): its silhouette in its own colours, seen from above as the scanner sees it.
class HintPictures {
 public:
  static constexpr int kSize = 64;

  explicit HintPictures(const ModelLoader& models) : _models(models) {}

  // nullptr when no item model has the name.
  std::shared_ptr<engine::Texture> Find(const std::string& name);
  // Sets the lookup's texture entry to this library, which must outlive it.
  void FillLookup(AssetLookup& lookup);

  static std::shared_ptr<engine::Texture> Draw(const Game::BoxItemView& model,
                                               const std::string& name);
  // Draw's picture, drawn once for the process: a model whose mesh and colours equal those of
  // one drawn before (in this engine or another, on any thread) gets that one's picture, which
  // nothing changes.
  static std::shared_ptr<engine::Texture> Shared(const Game::BoxItemView& model,
                                                 const std::string& name);

 private:
  const ModelLoader& _models;
  std::vector<std::pair<std::string, std::shared_ptr<engine::Texture>>> _pictures;
};

}  // namespace content
