#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "engine/render/material.hpp"
#include "uikit/world_label.hpp"

namespace Game {

class MatchManager;

// After each judged decision, the money it made flies from a start point to a target point in
// the scene, fading and pulsing on the way: "+15$" in the success look, "-10$" in the failure
// look.
class FloatingTextView : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<uikit::WorldLabel> text;
  engine::Ref<engine::GameObject> textTransform;
  engine::Ref<engine::GameObject> targetTransform;
  // Seconds; at least 0.7, so the hold and the wait inside the flight are not negative.
  float animationTime = 1.2f;
  std::shared_ptr<engine::Material> successMaterial;
  std::shared_ptr<engine::Material> failMaterial;

  void OnPlayerAnswerResult(bool isSuccess, int32_t points);

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  glm::vec3 _defaultPosition{0.0f};
  glm::vec3 _startScale{0.7f};
};

}  // namespace Game
