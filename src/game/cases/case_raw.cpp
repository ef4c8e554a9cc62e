/*
 * Builds a row by setting items side by side while tracking the width left, then spreads them with
 * random gaps. Stretch belongs after the last AddItem, which places by used width and ignores
 * gaps.
 */
#include "game/cases/case_raw.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "game/levels/random_helper.hpp"

namespace Game {

CaseRaw::CaseRaw(const glm::vec3& position, float width)
    : _position(position), _freeSpace(width), _widht(width) {
  _items.reserve(4);
}

void CaseRaw::Reuse(const glm::vec3& position, float width) {
  _position = position;
  _widht = width;
  _freeSpace = width;
  _height = 0.0f;
  _depth = 0.0f;
  _items.clear();
}

void CaseRaw::AddItem(engine::Renderer& item) {
  _items.emplace_back(&item);
  const engine::Bounds bounds = item.WorldBounds();
  const glm::vec3 size = bounds.Size();
  // Width minus free width is where the last item ended: width 10 with 6 free starts the next one
  // 4 along. The extents lead from that corner to the centre, where the item's pivot is taken to
  // be.
  item.GetTransform().SetPosition(_position + bounds.Extents() +
                                  glm::vec3(_widht - _freeSpace, 0.0f, 0.0f));
  _height = std::max(_height, size.z);
  _depth = std::max(_depth, size.y);
  _freeSpace -= size.x;
}

void CaseRaw::AddPosition(const glm::vec3& delta) {
  for (const engine::Ref<engine::Renderer>& ref : _items) {
    if (engine::Renderer* item = ref.Get()) {
      engine::Transform& transform = item->GetTransform();
      transform.SetLocalPosition(transform.LocalPosition() + delta);
    }
  }
}

void CaseRaw::Stretch() {
  if (_freeSpace <= 0.0f) {
    return;
  }
  const float step = _freeSpace / static_cast<float>(_items.size() + 1);
  float sum = 0.0f;
  for (const engine::Ref<engine::Renderer>& ref : _items) {
    // The shift accumulates, which keeps the items in order. With 0.9 free and 2 items the step is
    // 0.3, so the shifts reach at most 0.3 and 0.6.
    sum += RandomHelper::GetRandom(0.0f, step);
    if (engine::Renderer* item = ref.Get()) {
      engine::Transform& transform = item->GetTransform();
      transform.SetPosition(transform.Position() + glm::vec3(sum, 0.0f, 0.0f));
    }
  }
}

}  // namespace Game
