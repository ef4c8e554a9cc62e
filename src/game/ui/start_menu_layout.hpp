#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace uikit {
class Canvas;
class RectTransform;
}  // namespace uikit

namespace Game {

class HintBoardLayout;
class WorkerObject;

// Lays the start menu's column out between the worker, who stands below it in full view, and
// the board of forbidden items above it. The column keeps the place it is built at where that
// has room; where the board comes lower it slides down towards the worker, and where even that
// is too little, the gaps between its rows shrink. Pieces that share a height (the help line
// and the records line) form one row and keep their places within it.
class StartMenuLayout : public engine::Component {
 public:
  using Component::Component;

  static constexpr int kPieces = 5;
  // Pixels kept free between the column and the worker or the board.
  static constexpr float kGap = 6.0f;
  // The share of the gaps between rows that stays however tight the room, so rows never touch.
  static constexpr float kLeastGaps = 0.2f;

  // The menu's pieces, each anchored at the canvas's bottom; unset ones are left out.
  std::array<engine::Ref<uikit::RectTransform>, kPieces> pieces;
  engine::Ref<uikit::RectTransform> menu;  // spans the canvas: where its bottom is in pixels
  engine::Ref<uikit::Canvas> canvas;
  engine::Ref<HintBoardLayout> board;  // found in the scene when not set
  engine::Ref<WorkerObject> worker;    // found in the scene when not set

  // A piece that shows nothing for now (the records line before there are any) takes no room;
  // the column is laid again when this changes.
  void SetShown(int piece, bool shown);

 protected:
  void LateUpdate() override;

 private:
  struct Piece {
    float bottom = 0.0f;  // in canvas units above the canvas's bottom, as built
    float height = 0.0f;
  };
  void Remember();
  void Lay(glm::ivec2 screen);
  struct Extent {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    bool Empty() const { return max.x < min.x; }
  };
  // Where the object's shown meshes lie as the main camera shows them, in pixels.
  Extent OnScreen(const engine::Component* object);

  std::array<Piece, kPieces> _built{};
  bool _remembered = false;
  glm::ivec2 _laidFor{0};
  int _boardFits = -1;
  std::array<bool, kPieces> _hidden{};
  std::array<bool, kPieces> _hiddenLaid{};
  std::vector<engine::MeshRenderer*> _renderers;
};

}  // namespace Game
