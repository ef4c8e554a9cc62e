#include "game/cases/case_space_helper.hpp"

#include <utility>

#include "engine/game_object.hpp"
#include "game/levels/random_helper.hpp"

namespace Game {

namespace {
constexpr size_t kItemRoom = 5;
}  // namespace

CaseSpaceHelper::CaseSpaceHelper(const CaseFillSetings& setings) : _setings(setings) {
  _items.reserve(kItemRoom);
  _raws.reserve(kItemRoom);
  _spareRaws.reserve(kItemRoom);
  // Rows made now, so that packing a case allocates nothing.
  for (size_t i = 0; i < kItemRoom; ++i) {
    _spareRaws.emplace_back(glm::vec3(0.0f), 0.0f);
  }
}

void CaseSpaceHelper::SetCase(BoxView& box) {
  _boxView = &box;
  _minPoint = box.GetMinPosition();
  _maxPoint = box.GetMaxPosition();
  _items.clear();
  for (CaseRaw& raw : _raws) {
    _spareRaws.push_back(std::move(raw));
  }
  _raws.clear();
  _freeSpace = InnerWidth() * InnerLength();
}

bool CaseSpaceHelper::TryAddItem(engine::Renderer& item) {
  SetCustomRotation(item);
  float area = 0.0f;
  if (!CheckFreeSpace(item, area)) {
    return false;
  }
  _freeSpace -= area;
  _items.emplace_back(&item);
  return true;
}

void CaseSpaceHelper::SetCustomRotation(engine::Renderer& item) {
  engine::Transform& transform = item.GetTransform();
  const glm::vec3 extra =
      RandomHelper::GetRandomVector3(_setings.minRotation, _setings.maxRotation);
  transform.SetLocalEulerAngles(_setings.DefaultRotation + extra);
  // Too long for the case and longer than wide: a quarter turn about the vertical axis, when the
  // length then fits across. Whether the turned item fits is left to the free-space check.
  const glm::vec3 size = item.WorldBounds().Size();
  if (size.z > InnerLength() && size.z > size.x && size.x < InnerWidth()) {
    glm::vec3 angles = transform.LocalEulerAngles();
    angles.y += 90.0f;
    transform.SetLocalEulerAngles(angles);
  }
}

bool CaseSpaceHelper::CheckFreeSpace(engine::Renderer& item, float& area) const {
  const glm::vec3 size = item.WorldBounds().Size();
  area = size.x * size.z;
  if (size.z > InnerLength()) {
    return false;
  }
  if (size.x > InnerWidth()) {
    return false;
  }
  return _freeSpace > area * 0.5f;
}

void CaseSpaceHelper::Sort() {
  SortItems();
  Stretch();
  CheckBorders();
}

CaseRaw& CaseSpaceHelper::AddRaw(const glm::vec3& position, float width) {
  if (_spareRaws.empty()) {
    return _raws.emplace_back(position, width);
  }
  CaseRaw& raw = _raws.emplace_back(std::move(_spareRaws.back()));
  _spareRaws.pop_back();
  raw.Reuse(position, width);
  return raw;
}

void CaseSpaceHelper::SortItems() {
  const float width = InnerWidth();
  size_t current = _raws.size();
  AddRaw(_minPoint, width);
  for (const engine::Ref<engine::Renderer>& ref : _items) {
    engine::Renderer* item = ref.Get();
    if (item == nullptr) {
      continue;
    }
    // A new row only when less than half of the item's width is still free in this one; the
    // new row lies behind this one and stands on its tallest item.
    if (_raws[current].FreeSpace() < item->WorldBounds().Extents().x) {
      const CaseRaw& previous = _raws[current];
      const glm::vec3 start =
          previous.Position() + glm::vec3(0.0f, previous.Depth(), previous.Height());
      AddRaw(start, width);
      current = _raws.size() - 1;
    }
    _raws[current].AddItem(*item);
  }
}

void CaseSpaceHelper::Stretch() {
  float rest = InnerLength();
  for (CaseRaw& raw : _raws) {
    raw.Stretch();
    rest -= raw.Height();
  }
  // Equal gaps before, between and after the rows; negative, pulling them together, when the
  // rows are longer than the case.
  const float step = rest / static_cast<float>(_raws.size() + 1);
  for (size_t k = 0; k < _raws.size(); ++k) {
    _raws[k].AddPosition(glm::vec3(0.0f, 0.0f, static_cast<float>(k + 1) * step));
  }
}

void CaseSpaceHelper::CheckBorders() {
  const float dx = InnerWidth();
  const float dz = InnerLength();
  for (const engine::Ref<engine::Renderer>& ref : _items) {
    engine::Renderer* item = ref.Get();
    if (item == nullptr) {
      continue;
    }
    engine::Transform& transform = item->GetTransform();
    glm::vec3 c(0.0f);
    if (const float maxZ = item->WorldBounds().Max().z; maxZ > _maxPoint.z) {
      c.z -= maxZ - _maxPoint.z;
    }
    if (const float minZ = item->WorldBounds().Min().z; minZ < _minPoint.z) {
      c.z += _minPoint.z - minZ;
    }
    // Longer or wider than the case: centred on the box's axis instead of pushed.
    if (item->WorldBounds().Size().z > dz) {
      glm::vec3 local = transform.LocalPosition();
      local.z = 0.0f;
      transform.SetLocalPosition(local);
      c = glm::vec3(0.0f);
    }
    if (const float minX = item->WorldBounds().Min().x; minX < _minPoint.x) {
      c.x += _minPoint.x - minX;
    }
    if (const float maxX = item->WorldBounds().Max().x; maxX > _maxPoint.x) {
      c.x -= maxX - _maxPoint.x;
    }
    if (item->WorldBounds().Size().x > dx) {
      glm::vec3 local = transform.LocalPosition();
      local.x = 0.0f;
      transform.SetLocalPosition(local);
      c.x = 0.0f;
    }
    // Only the lid: nothing is pushed up through the floor.
    if (const float maxY = item->WorldBounds().Max().y; maxY > _maxPoint.y) {
      c.y -= maxY - _maxPoint.y;
    }
    transform.SetPosition(transform.Position() + c);
  }
}

}  // namespace Game
