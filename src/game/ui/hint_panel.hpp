#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class LevelController;
class MatchManager;

// A board in the hall showing pictures of the item types the level forbids. It fills its
// pictures when the level is created, moves down by 0.4 when the level starts, and back up when
// it finishes.
class HintPanel : public engine::Component {
 public:
  using Component::Component;

  static constexpr float kLowerBy = 0.4f;
  static constexpr float kSlotSpacing = 0.56f;

  int32_t maxCount = 5;
  // A flat picture (a mesh renderer); one clone per slot.
  engine::Ref<engine::MeshRenderer> imageTemplate;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::MeshRenderer> tabloMesh;

  void SetItem(const LevelDataPtr& levelData);
  void OnLevelStarted(const LevelDataPtr& levelData);
  void LevelFinished(const LevelDataPtr& levelData);

  const std::vector<engine::Ref<engine::MeshRenderer>>& Hints() const { return _hints; }

 protected:
  void Awake() override;

 private:
  void Create();
  void Hide();

  engine::Ref<MatchManager> _matchManager;
  engine::Ref<LevelController> _levelController;
  std::vector<engine::Ref<engine::MeshRenderer>> _hints;
  glm::vec3 _startPosition{0.0f};
};

}  // namespace Game
