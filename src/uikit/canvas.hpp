#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "uikit/ui_draw_list.hpp"

namespace engine {
class Transform;
}

namespace uikit {

class Graphic;

// A picture or label that can catch a press, as a layout pass found it, back to front.
struct UiHit {
  Graphic* graphic = nullptr;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool interactable = true;
};

// A screen-space canvas: the elements under its object, laid out in canvas units on a
// reference resolution of 1080 × 1920 that is scaled to the screen. The scale keeps the
// reference inside the screen (the smaller of the two ratios), so a taller or wider screen
// shows more canvas, never less: what sits inside the reference rectangle is always seen.
//
// Canvases draw in increasing sorting order (then in the order they were enabled), later ones
// over earlier ones; within a canvas, parents before children, children in order.
class Canvas : public engine::Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  using Component::Component;

  // Enabled canvases on active objects, in drawing order.
  static const std::vector<Canvas*>& AllCanvases();

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // Pixels per canvas unit on a screen of this size.
  float ScaleFactor(glm::ivec2 screen) const;
  // The canvas's size in its units on a screen of this size.
  glm::vec2 Size(glm::ivec2 screen) const;

  // Lays out every element (their screen rectangles), then appends what to draw and what can
  // be pressed, back to front; either may be null. Allocates nothing once the lists have grown.
  void Layout(glm::ivec2 screen, UiDrawList* draw, std::vector<UiHit>* hits);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Frame {
    glm::vec2 scale{1.0f};  // layout units to pixels
    glm::vec2 offset{0.0f};
    glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
  };
  struct Group {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
  };
  void Walk(engine::Transform& node, glm::vec2 parentMin, glm::vec2 parentMax, const Frame& frame,
            Group group, UiDrawList* draw, std::vector<UiHit>* hits);

  int _sortingOrder = 0;
};

}  // namespace uikit
