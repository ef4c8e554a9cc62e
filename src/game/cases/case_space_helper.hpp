#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "engine/render/renderer.hpp"
#include "game/cases/box_view.hpp"
#include "game/cases/case_raw.hpp"
#include "game/config/case_fill_setings.hpp"

namespace Game {

// Packs the items of one case at a time: turns each candidate, accepts or refuses it by its
// footprint, then lays the accepted ones out in rows on the floor and keeps them inside the walls
// and under the lid. A plausible picture for the scanner, not an exact packing: items may touch or
// overlap. Works in world axes (x across the case, z along its floor, y up); the case's own yaw is
// not compensated.
//
// For one case: SetCase, then TryAddItem for each candidate, then Sort once.
class CaseSpaceHelper {
 public:
  explicit CaseSpaceHelper(const CaseFillSetings& setings);

  // Reads the inner space of the box and forgets the previous case.
  void SetCase(BoxView& box);
  // Turns the item (whatever the outcome) and accepts it when it fits. A refused item stays where
  // it is; the caller gives it back.
  bool TryAddItem(engine::Renderer& item);
  // SortItems, Stretch, CheckBorders.
  void Sort();
  void SortItems();
  void Stretch();
  void CheckBorders();

  // The accepted items, in order of acceptance.
  const std::vector<engine::Ref<engine::Renderer>>& Items() const { return _items; }
  const std::vector<CaseRaw>& Raws() const { return _raws; }

 private:
  void SetCustomRotation(engine::Renderer& item);
  bool CheckFreeSpace(engine::Renderer& item, float& area) const;
  // A new row at the end of _raws, from the spare rows when there are any.
  CaseRaw& AddRaw(const glm::vec3& position, float width);
  float InnerWidth() const { return _maxPoint.x - _minPoint.x; }
  float InnerLength() const { return _maxPoint.z - _minPoint.z; }

  engine::Ref<BoxView> _boxView;
  std::vector<engine::Ref<engine::Renderer>> _items;
  glm::vec3 _minPoint{0.0f};
  glm::vec3 _maxPoint{0.0f};
  CaseFillSetings _setings;
  std::vector<CaseRaw> _raws;
  // Rows of earlier cases, kept so that packing a case allocates nothing once warmed up.
  std::vector<CaseRaw> _spareRaws;
  // May become negative: the last accepted item needs only half of its footprint free.
  float _freeSpace = 0.0f;
};

}  // namespace Game
