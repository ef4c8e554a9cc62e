#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace uikit {
class Canvas;
class RectTransform;
}  // namespace uikit

namespace Game {

class XRayScreen;

// Fits the hint panel's board to the screen, so that its pictures read at every window shape:
// the board faces the main camera at its distance and takes the free room between the level bar
// and the scanner's screen, or beside the scanner's screen where that gives larger pictures,
// with its pictures in one row of five or in rows of three, whichever shows them larger. The
// panel's own object keeps its place and its moves (it carries the board as a child), so the
// board lowers and rises as the panel does; the board is laid out for the lowered place, and its
// raised place stays below the level bar.
class HintBoardLayout : public engine::Component {
 public:
  using Component::Component;

  // The board's parts, in its own units before the fit scales them: the pictures' pitch is the
  // panel's slot spacing.
  static constexpr float kPicture = 0.5f;
  static constexpr float kMargin = 0.08f;
  static constexpr float kTitleHeight = 0.24f;
  static constexpr float kTitleGap = 0.04f;
  static constexpr float kFrameBorder = 0.05f;
  // Pixels kept free between the board and the screen's edges and boxes.
  static constexpr float kGap = 6.0f;

  engine::Ref<engine::GameObject> board;  // under the panel; placed, turned and scaled
  engine::Ref<engine::GameObject> tablo;  // a unit box, scaled to the board's face
  engine::Ref<engine::GameObject> frame;  // a unit box, scaled to the frame around it
  engine::Ref<engine::GameObject> title;
  engine::Ref<engine::GameObject> slots;  // the panel's root of picture slots
  engine::Ref<uikit::RectTransform> levelBar;
  engine::Ref<uikit::Canvas> levelBarCanvas;
  engine::Ref<XRayScreen> xRayScreen;  // found in the scene when not set

  // How many times the board has been fitted: what lies around it follows when this changes.
  int FitCount() const { return _fits; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit(glm::ivec2 screen);
  void Arrange(int columns, int slotCount);

  glm::vec3 _rest{0.0f};
  glm::ivec2 _fittedFor{0};
  float _fittedView = 0.0f;
  int _fits = 0;
};

}  // namespace Game
