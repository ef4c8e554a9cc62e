#include "game/ui/start_menu_layout.hpp"

#include <algorithm>
#include <limits>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/actors/worker_object.hpp"
#include "game/ui/hint_board_layout.hpp"
#include "uikit/canvas.hpp"
#include "uikit/rect_transform.hpp"

namespace Game {

void StartMenuLayout::LateUpdate() {
  const glm::ivec2 screen(engine::Screen::Width(), engine::Screen::Height());
  if (!board) {
    board = engine::FindObjectOfType<HintBoardLayout>();
  }
  if (!worker) {
    worker = engine::FindObjectOfType<WorkerObject>();
  }
  // Again whenever the screen changes or the board is fitted anew.
  const int fits = board ? board->FitCount() : 0;
  if (screen.x <= 0 || screen.y <= 0 ||
      (screen == _laidFor && fits == _boardFits && _hidden == _hiddenLaid)) {
    return;
  }
  _renderers.reserve(64);
  Lay(screen);
  _laidFor = screen;
  _boardFits = fits;
  _hiddenLaid = _hidden;
}

void StartMenuLayout::SetShown(int piece, bool shown) {
  if (piece >= 0 && piece < kPieces) {
    _hidden[piece] = !shown;
  }
}

void StartMenuLayout::Remember() {
  for (int i = 0; i < kPieces; ++i) {
    if (const uikit::RectTransform* rect = pieces[i].Get()) {
      _built[i] = {rect->GetTransform().LocalPosition().y,
                   rect->OffsetMax().y - rect->OffsetMin().y};
    }
  }
  _remembered = true;
}

StartMenuLayout::Extent StartMenuLayout::OnScreen(const engine::Component* object) {
  Extent box;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || object == nullptr) {
    return box;
  }
  _renderers.clear();
  object->GetGameObject().GetComponentsInChildren(_renderers);
  for (const engine::MeshRenderer* renderer : _renderers) {
    if (!renderer->IsActiveAndEnabled()) {
      continue;
    }
    const engine::Camera::ScreenBox seen = camera->ScreenBoxOf(renderer->WorldBounds());
    box.min = glm::min(box.min, seen.min);
    box.max = glm::max(box.max, seen.max);
  }
  return box;
}

void StartMenuLayout::Lay(glm::ivec2 screen) {
  uikit::RectTransform* area = menu.Get();
  if (area == nullptr) {
    return;
  }
  // Laid out for this screen first, so that the canvas's scale is this screen's.
  if (uikit::Canvas* c = canvas.Get()) {
    c->Layout(screen, nullptr, nullptr);
  }
  const float scale = area->ScreenScale().y;  // pixels per canvas unit
  if (scale <= 0.0f) {
    return;
  }
  if (!_remembered) {
    Remember();
  }

  // The pieces as built, from the lowest up, gathered into rows where they share a height.
  std::array<int, kPieces> order{};
  int count = 0;
  for (int i = 0; i < kPieces; ++i) {
    if (pieces[i] && !_hidden[i]) {
      order[count++] = i;
    }
  }
  if (count == 0) {
    return;
  }
  // An insertion sort of at most five: g++ 12's -O3 sees std::sort's unrolled part past the
  // array's end and refuses to build.
  for (int k = 1; k < count; ++k) {
    const int piece = order[k];
    int j = k;
    for (; j > 0 && _built[order[j - 1]].bottom > _built[piece].bottom; --j) {
      order[j] = order[j - 1];
    }
    order[j] = piece;
  }
  std::array<int, kPieces> row{};
  std::array<float, kPieces> rowBottom{};
  std::array<float, kPieces> rowTop{};
  int rows = 0;
  for (int k = 0; k < count; ++k) {
    const Piece& p = _built[order[k]];
    if (rows == 0 || p.bottom >= rowTop[rows - 1]) {
      rowBottom[rows] = p.bottom;
      rowTop[rows] = p.bottom + p.height;
      ++rows;
    } else {
      rowTop[rows - 1] = std::max(rowTop[rows - 1], p.bottom + p.height);
    }
    row[order[k]] = rows - 1;
  }
  const float builtBottom = rowBottom[0];
  const float builtHeight = rowTop[rows - 1] - builtBottom;
  float gaps = 0.0f;
  for (int r = 1; r < rows; ++r) {
    gaps += rowBottom[r] - rowTop[r - 1];
  }

  // The room between the worker's head and the board's lower edge, in canvas units; the board
  // counts only where it comes over the column (beside the scanner's screen it does not).
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (int k = 0; k < count; ++k) {
    if (const uikit::RectTransform* rect = pieces[order[k]].Get()) {
      left = std::min(left, rect->ScreenMin().x);
      right = std::max(right, rect->ScreenMax().x);
    }
  }
  const float origin = area->ScreenMin().y;
  const Extent figure = OnScreen(worker.Get());
  const Extent shownBoard = OnScreen(board.Get());
  const float floor =
      figure.Empty() ? 0.0f : std::max(0.0f, (figure.max.y + kGap - origin) / scale);
  const bool under = !shownBoard.Empty() && shownBoard.min.x < right && left < shownBoard.max.x;
  const float ceiling =
      under ? (shownBoard.min.y - kGap - origin) / scale : std::numeric_limits<float>::max();

  float bottom = builtBottom;
  float squeeze = 1.0f;  // of the gaps between rows
  if (ceiling - builtBottom < builtHeight) {
    bottom = std::max(floor, ceiling - builtHeight);
    const float room = ceiling - bottom;
    if (room < builtHeight && gaps > 0.0f) {
      squeeze = std::clamp((room - (builtHeight - gaps)) / gaps, kLeastGaps, 1.0f);
    }
  }

  // Each row moves by the gaps shrunk below it; each piece keeps its place in its row.
  std::array<float, kPieces> shift{};
  float lost = 0.0f;
  for (int r = 1; r < rows; ++r) {
    lost += (1.0f - squeeze) * (rowBottom[r] - rowTop[r - 1]);
    shift[r] = lost;
  }
  for (int k = 0; k < count; ++k) {
    const int i = order[k];
    if (uikit::RectTransform* rect = pieces[i].Get()) {
      engine::Transform& t = rect->GetTransform();
      const glm::vec3 at = t.LocalPosition();
      t.SetLocalPosition({at.x, _built[i].bottom - builtBottom + bottom - shift[row[i]], at.z});
    }
  }
}

}  // namespace Game
