#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ref.hpp"
#include "game/cases/box_item_data.hpp"
#include "game/cases/level_item_type.hpp"
#include "game/conveyor/case_finished.hpp"
#include "game/conveyor/case_mover.hpp"
#include "game/conveyor/conveyor_object_state.hpp"

namespace Game {

class BoxView;

// One physical case on the conveyor, reused for many trips: its views, its items, where it is
// and whether it holds an outlawed item. It owns its mover and its item list; the views belong to
// the spawn pool.
class CaseData {
 public:
  CaseData(int32_t index, engine::Ref<Game::BoxView> boxView,
           engine::Ref<Game::BoxView> xrayBoxView);
  // Movable only while it is not out (not between Active and Deactivate): the mover's
  // subscription names this record.
  CaseData(CaseData&&) = default;
  CaseData& operator=(CaseData&&) = default;
  // The record as new for other views, keeping the storage of its lists. Not while it is out.
  void Reuse(int32_t index, engine::Ref<Game::BoxView> boxView,
             engine::Ref<Game::BoxView> xrayBoxView);

  int32_t SettingsIndex() const { return _settingsIndex; }
  ConveyorObjectState State() const { return _state; }
  Game::LevelItemType BoxType() const { return _boxType; }
  const engine::Ref<Game::BoxView>& BoxView() const { return _boxView; }
  const engine::Ref<Game::BoxView>& XRayBoxView() const { return _xrayBoxView; }
  const std::vector<BoxItemData>& Items() const { return _items; }
  Game::CaseMover& CaseMover() const { return *_caseMover; }

  // One slot, not a list: the line now carrying the case.
  void SetFinishedDelegate(CaseFinished caseFinished) { _finishedDelegate = caseFinished; }
  void SetState(ConveyorObjectState state) { _state = state; }
  void SetBoxType(Game::LevelItemType itemType) { _boxType = itemType; }
  // Shows the case and its items and links the mover's arrival to the finished callback.
  void Active();
  // Hides the case and its items, unlinks the mover and drops the finished callback.
  void Deactivate();
  void AddItem(const BoxItemData& item) { _items.push_back(item); }
  // The item views are not touched.
  void ClearItems() { _items.clear(); }
  // Gives the outlawed items the outline material; a permitted case stays as it is.
  void OutlineItems();

 private:
  void OnViewFinished();

  int32_t _settingsIndex;
  ConveyorObjectState _state = ConveyorObjectState::InQueue;
  Game::LevelItemType _boxType = Game::LevelItemType::Permitted;
  engine::Ref<Game::BoxView> _boxView;
  engine::Ref<Game::BoxView> _xrayBoxView;
  std::vector<BoxItemData> _items;
  std::unique_ptr<Game::CaseMover> _caseMover;
  CaseFinished _finishedDelegate;
};

}  // namespace Game
