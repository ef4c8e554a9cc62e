#pragma once

#include <cstdint>
#include <vector>

#include "engine/ref.hpp"
#include "game/cases/box_item_data.hpp"
#include "game/cases/level_item_type.hpp"
#include "game/conveyor/conveyor_object_state.hpp"

namespace Game {

class BoxView;

// One physical case on the conveyor, reused for many trips: its views, its items, where it is
// and whether it holds an outlawed item.
class CaseData {
 public:
  CaseData(int32_t index, engine::Ref<Game::BoxView> boxView,
           engine::Ref<Game::BoxView> xrayBoxView)
      : _settingsIndex(index), _boxView(boxView), _xrayBoxView(xrayBoxView) {
    _items.reserve(10);
  }

  int32_t SettingsIndex() const { return _settingsIndex; }
  ConveyorObjectState State() const { return _state; }
  Game::LevelItemType BoxType() const { return _boxType; }
  const engine::Ref<Game::BoxView>& BoxView() const { return _boxView; }
  const engine::Ref<Game::BoxView>& XRayBoxView() const { return _xrayBoxView; }
  const std::vector<BoxItemData>& Items() const { return _items; }

  void SetState(ConveyorObjectState state) { _state = state; }
  void SetBoxType(Game::LevelItemType itemType) { _boxType = itemType; }
  void AddItem(const BoxItemData& item) { _items.push_back(item); }
  // The item views are not touched.
  void ClearItems() { _items.clear(); }

 private:
  int32_t _settingsIndex;
  ConveyorObjectState _state = ConveyorObjectState::InQueue;
  Game::LevelItemType _boxType = Game::LevelItemType::Permitted;
  engine::Ref<Game::BoxView> _boxView;
  engine::Ref<Game::BoxView> _xrayBoxView;
  std::vector<BoxItemData> _items;
};

}  // namespace Game
