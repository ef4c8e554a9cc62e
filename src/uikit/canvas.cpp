/*
 * Keeps the enabled canvases in sorting order and turns a canvas's tree of transforms into screen
 * rectangles. Layout sets up the root, and Walk then goes down the tree, handing each child its
 * parent's rectangle in layout units, the frame that maps those units to the screen, and the group
 * state. One walk can fill the draw list, the hit list or both, as either may be null; screen
 * rectangles are written back to the RectTransforms in each case.
 */
#include "uikit/canvas.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/uikit_state.hpp"

namespace uikit {
namespace {

// The list hangs on the current engine, so which canvases are seen depends on which engine is
// current.
std::vector<Canvas*>& Registry() {
  return UikitState::Current().canvases;
}

void Sort() {
  // Stable: equal orders keep the order they were enabled in.
  std::stable_sort(Registry().begin(), Registry().end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
}

}  // namespace

UikitState& UikitState::Current() {
  return engine::Engine::Current().LayerState<UikitState>();
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
  return Registry();
}

// The list is otherwise sorted only when a canvas is enabled, so a new order has to sort it here.
void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  Sort();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  Sort();
}

void Canvas::OnDisable() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The smaller ratio wins, so the whole reference area fits: a screen 2 times as wide and 1.5 times
// as high gives 1.5. Sizes below 1 count as 1, which keeps the factor above zero for the division
// in Size.
float Canvas::ScaleFactor(glm::ivec2 screen) const {
  const float sx = static_cast<float>(std::max(screen.x, 1)) / kReferenceResolution.x;
  const float sy = static_cast<float>(std::max(screen.y, 1)) / kReferenceResolution.y;
  return std::min(sx, sy);
}

glm::vec2 Canvas::Size(glm::ivec2 screen) const {
  return glm::vec2(std::max(screen.x, 1), std::max(screen.y, 1)) / ScaleFactor(screen);
}

void Canvas::Layout(glm::ivec2 screen, UiDrawList* draw, std::vector<UiHit>* hits) {
  Frame frame;
  frame.scale = glm::vec2(ScaleFactor(screen));
  const glm::vec2 size = Size(screen);
  engine::Transform& root = GetTransform();
  // The root covers the whole screen whatever its own anchors, offsets or local transform say.
  if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
    rect->SetScreenRect(glm::vec2(0.0f), glm::vec2(screen), frame.scale);
  }
  Group group;
  if (auto* canvasGroup = GetGameObject().GetComponent<CanvasGroup>();
      canvasGroup != nullptr && canvasGroup->Enabled()) {
    group.alpha = canvasGroup->Alpha();
    group.interactable = canvasGroup->Interactable();
    group.blocks = canvasGroup->BlocksRaycasts();
  }
  // Only children are walked, so a Picture or Label on the canvas object itself adds nothing to
  // either list.
  for (int i = 0; i < root.ChildCount(); ++i) {
    Walk(*root.GetChild(i), glm::vec2(0.0f), size, frame, group, draw, hits);
  }
}

void Canvas::Walk(engine::Transform& node, glm::vec2 parentMin, glm::vec2 parentMax,
                  const Frame& parentFrame, Group group, UiDrawList* draw,
                  std::vector<UiHit>* hits) {
  engine::GameObject& object = node.GetGameObject();
  // This drops the whole subtree, so checking the object's own flag is enough: an inactive parent
  // has already ended the walk.
  if (!object.IsAlive() || !object.ActiveSelf()) {
    return;
  }
  // The element's rectangle in its parent's layout units; no rectangle means it fills the parent.
  glm::vec2 min = parentMin;
  glm::vec2 max = parentMax;
  glm::vec2 pivot(0.5f);
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr) {
    // In a parent from 0 to 200, anchors 0.25 and 0.75 with offsets 10 and -10 give 60 to 140.
    const glm::vec2 span = parentMax - parentMin;
    min = parentMin + rect->AnchorMin() * span + rect->OffsetMin();
    max = parentMin + rect->AnchorMax() * span + rect->OffsetMax();
    pivot = rect->Pivot();
  }
  // The transform moves the element and scales it about its pivot: p' = c + s (p - c) + t.
  const glm::vec3 position = node.LocalPosition();
  const glm::vec3 scale3 = node.LocalScale();
  const glm::vec2 scale(scale3.x, scale3.y);
  const glm::vec2 center = min + pivot * (max - min);
  Frame frame;
  frame.scale = parentFrame.scale * scale;
  // For an element from 0 to 100 with pivot 0.5, scale 2 and position 10, the centre is 50 and the
  // shift 50 - 100 + 10 = -40, so it spans -40 to 160 in the parent's units.
  frame.offset = parentFrame.Apply(center - scale * center + glm::vec2(position.x, position.y));
  // A negative scale swaps the corners, so they are put in order again.
  const glm::vec2 screenMin = glm::min(frame.Apply(min), frame.Apply(max));
  const glm::vec2 screenMax = glm::max(frame.Apply(min), frame.Apply(max));
  if (rect != nullptr) {
    rect->SetScreenRect(screenMin, screenMax, glm::abs(frame.scale));
  }

  if (auto* canvasGroup = object.GetComponent<CanvasGroup>();
      canvasGroup != nullptr && canvasGroup->Enabled()) {
    // The group is passed by value, so this reaches the node and its descendants but not its
    // siblings. Alphas multiply, 0.5 inside 0.5 giving 0.25, and a flag switched off above cannot
    // be switched on below.
    group.alpha *= canvasGroup->Alpha();
    group.interactable = group.interactable && canvasGroup->Interactable();
    group.blocks = group.blocks && canvasGroup->BlocksRaycasts();
  }

  auto emit = [&](Graphic& graphic, UiDrawItem::Kind kind) {
    if (!graphic.Enabled()) {
      return;
    }
    if (draw != nullptr) {
      UiDrawItem item;
      item.kind = kind;
      item.min = screenMin;
      item.max = screenMax;
      item.color = graphic.Color();
      item.color.a *= group.alpha;
      item.unitScale = std::abs(frame.scale.y);
      if (kind == UiDrawItem::Kind::Picture) {
        // The cast is unchecked, so the kind passed to emit must match the graphic's real type.
        item.picture = static_cast<const Picture*>(&graphic);
      } else {
        item.label = static_cast<const Label*>(&graphic);
      }
      // Invisible graphics are not drawn but can still be hit, as the hit test below ignores
      // alpha.
      if (item.color.a > 0.0f) {
        draw->Add(item);
      }
    }
    // Graphics that are not interactable are recorded too, with the flag saying so.
    if (hits != nullptr && group.blocks && graphic.RaycastTarget()) {
      hits->push_back(UiHit{&graphic, screenMin, screenMax, group.interactable});
    }
  };
  // Both lists get the picture, then the label, then the children, so a parent comes before what
  // it holds.
  if (auto* picture = object.GetComponent<Picture>()) {
    emit(*picture, UiDrawItem::Kind::Picture);
  }
  if (auto* label = object.GetComponent<Label>()) {
    emit(*label, UiDrawItem::Kind::Label);
  }
  // Children get the rectangle from before this node's move and scale, because the frame already
  // carries those; a transformed one would apply them twice.
  for (int i = 0; i < node.ChildCount(); ++i) {
    Walk(*node.GetChild(i), min, max, frame, group, draw, hits);
  }
}

}  // namespace uikit
