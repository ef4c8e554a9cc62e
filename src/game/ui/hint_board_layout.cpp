#include "game/ui/hint_board_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/x_ray_screen.hpp"
#include "game/ui/hint_panel.hpp"
#include "uikit/canvas.hpp"
#include "uikit/rect_transform.hpp"

namespace Game {
namespace {

constexpr int kSlots = 5;

struct Room {
  glm::vec2 min;
  glm::vec2 max;
};

// The board's outer size (frame included) in its own units, with its pictures that many a row.
glm::vec2 BoardSize(int columns, int slots) {
  const int rows = (slots + columns - 1) / columns;
  const float pitch = HintPanel::kSlotSpacing;
  const glm::vec2 pictures(static_cast<float>(columns - 1) * pitch + HintBoardLayout::kPicture,
                           static_cast<float>(rows - 1) * pitch + HintBoardLayout::kPicture);
  const glm::vec2 face(pictures.x + 2.0f * HintBoardLayout::kMargin,
                       pictures.y + 2.0f * HintBoardLayout::kMargin +
                           HintBoardLayout::kTitleHeight + HintBoardLayout::kTitleGap);
  return face + glm::vec2(2.0f * HintBoardLayout::kFrameBorder);
}

}  // namespace

void HintBoardLayout::Awake() {
  // Where the panel rests before the level: the board is fitted for the place 0.4 below it.
  _rest = GetTransform().Position();
  Arrange(kSlots, kSlots);
  if (engine::Transform* root = slots ? &slots->GetTransform() : nullptr) {
    root->ReserveChildren(kSlots);
  }
}

void HintBoardLayout::LateUpdate() {
  const glm::ivec2 screen(engine::Screen::Width(), engine::Screen::Height());
  // Again whenever the screen or the camera's view changes (a phone turned, the view widened).
  const engine::Camera* camera = engine::Camera::Main();
  const float fieldOfView = camera != nullptr ? camera->FieldOfView() : 0.0f;
  if (screen.x <= 0 || screen.y <= 0 || (screen == _fittedFor && fieldOfView == _fittedView)) {
    return;
  }
  Fit(screen);
}

void HintBoardLayout::Arrange(int columns, int slotCount) {
  const glm::vec2 outer = BoardSize(columns, slotCount);
  const glm::vec2 face = outer - glm::vec2(2.0f * kFrameBorder);
  if (tablo) {
    tablo->GetTransform().SetLocalScale({face.x, face.y, 1.0f});
  }
  if (frame) {
    frame->GetTransform().SetLocalScale({outer.x, outer.y, 1.0f});
  }
  const float top = 0.5f * face.y - kMargin;
  if (title) {
    glm::vec3 at = title->GetTransform().LocalPosition();
    title->GetTransform().SetLocalPosition({0.0f, top - 0.5f * kTitleHeight, at.z});
  }
  if (slots) {
    engine::Transform& root = slots->GetTransform();
    const float pitch = HintPanel::kSlotSpacing;
    const float firstRow = top - kTitleHeight - kTitleGap - 0.5f * kPicture;
    const glm::vec3 at = root.LocalPosition();
    root.SetLocalPosition({-0.5f * static_cast<float>(columns - 1) * pitch, firstRow, at.z});
    // The panel lays its slots out in one row; rows of fewer pictures wrap it.
    for (int i = 0; i < root.ChildCount(); ++i) {
      engine::Transform& slot = *root.GetChild(i);
      const glm::vec3 local = slot.LocalPosition();
      slot.SetLocalPosition({static_cast<float>(i % columns) * pitch,
                             -static_cast<float>(i / columns) * pitch, local.z});
    }
  }
}

void HintBoardLayout::Fit(glm::ivec2 screen) {
  engine::Camera* camera = engine::Camera::Main();
  engine::GameObject* boardObject = board.Get();
  if (camera == nullptr || boardObject == nullptr || camera->PixelHeight() <= 0) {
    return;
  }
  const glm::vec2 size(screen);
  // The level bar's lower edge; a bar not yet laid out is laid out here.
  float barBottom = size.y;
  if (uikit::RectTransform* bar = levelBar.Get()) {
    if (bar->ScreenMax().y <= bar->ScreenMin().y) {
      if (uikit::Canvas* canvas = levelBarCanvas.Get()) {
        canvas->Layout(screen, nullptr, nullptr);
      }
    }
    if (bar->ScreenMax().y > bar->ScreenMin().y) {
      barBottom = bar->ScreenMin().y;
    }
  }
  if (!xRayScreen) {
    xRayScreen = engine::FindObjectOfType<XRayScreen>();
  }
  glm::vec4 panel(0.5f, 0.5f, 0.0f, 0.0f);
  if (const XRayScreen* xRay = xRayScreen.Get()) {
    panel = xRay->PanelFor(size);
  }
  const glm::vec2 panelMin = glm::vec2(panel.x, panel.y) * size;
  const glm::vec2 panelMax = panelMin + glm::vec2(panel.z, panel.w) * size;

  // The board faces the camera at the panel's own distance, where a unit of the board is that
  // many pixels once lowered. Raised before the level, it is nearer the camera (larger by
  // nearer) and drop pixels higher.
  const glm::vec3 lowered = _rest - glm::vec3(0.0f, HintPanel::kLowerBy, 0.0f);
  const glm::vec3 low = camera->WorldToScreenPoint(lowered);
  const glm::vec3 high = camera->WorldToScreenPoint(_rest);
  const float depth = std::max(low.z, 0.01f);
  const float nearer = std::max(1.0f, depth / std::max(high.z, 0.01f));
  const float drop = std::max(0.0f, high.y - low.y);
  const float tanHalf = std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
  const float pixelsPerUnit = static_cast<float>(camera->PixelHeight()) / (2.0f * depth * tanHalf);

  // Above the scanner's screen, or beside it on the left; the raised board stays under the bar.
  const float highest = barBottom - kGap - drop;
  const Room rooms[] = {
      {{kGap, panelMax.y + kGap}, {size.x - kGap, highest}},
      {{kGap, panelMin.y}, {panelMin.x - kGap, highest}},
  };
  int bestColumns = kSlots;
  float bestScale = 0.0f;  // board units to pixels
  Room bestRoom = rooms[0];
  for (Room room : rooms) {
    // Raised, the board spreads from the screen's middle: the lowered one keeps inside by that.
    auto inside = [&](float x) { return 0.5f * size.x + (x - 0.5f * size.x) / nearer; };
    room.min.x = std::max(room.min.x, inside(room.min.x));
    room.max.x = std::min(room.max.x, inside(room.max.x));
    const glm::vec2 free = room.max - room.min;
    if (free.x <= 0.0f || free.y <= 0.0f) {
      continue;
    }
    for (const int columns : {kSlots, 3}) {
      const glm::vec2 outer = BoardSize(columns, kSlots);
      // Raised, the board grows about its centre; its lower half is held by the lowered place.
      const float scale = std::min(free.x / outer.x, free.y / (outer.y * (0.5f + 0.5f * nearer)));
      if (scale > bestScale * 1.05f) {
        bestScale = scale;
        bestColumns = columns;
        bestRoom = room;
      }
    }
  }
  if (bestScale <= 0.0f) {
    return;
  }
  _fittedFor = screen;
  _fittedView = camera->FieldOfView();
  Arrange(bestColumns, kSlots);

  // Centred across its room, as high in it as it goes.
  const glm::vec2 outer = BoardSize(bestColumns, kSlots) * bestScale;
  const glm::vec2 center(0.5f * (bestRoom.min.x + bestRoom.max.x),
                         bestRoom.max.y - 0.5f * outer.y * nearer);
  const glm::vec3 world = camera->ScreenToWorldPoint({center.x, center.y, depth});
  engine::Transform& t = boardObject->GetTransform();
  t.SetLocalPosition(world - lowered);
  t.SetRotation(camera->GetTransform().Rotation());
  t.SetLocalScale(glm::vec3(bestScale / pixelsPerUnit));
  ++_fits;
}

}  // namespace Game
