/*
 * Carries one case through a trip: Active shows its views and subscribes to the mover, the mover's
 * arrival reaches the line through OnViewFinished, and Deactivate undoes both. Each Active needs
 * its Deactivate before the next one, because it subscribes without looking for an earlier
 * subscription.
 */
#include "game/conveyor/case_data.hpp"

#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/settings.hpp"

namespace Game {

CaseData::CaseData(int32_t index, engine::Ref<Game::BoxView> boxView,
                   engine::Ref<Game::BoxView> xrayBoxView)
    : _settingsIndex(index),
      _boxView(boxView),
      _xrayBoxView(xrayBoxView),
      _caseMover(std::make_unique<Game::CaseMover>(boxView.Get())) {
  _items.reserve(10);
}

void CaseData::Reuse(int32_t index, engine::Ref<Game::BoxView> boxView,
                     engine::Ref<Game::BoxView> xrayBoxView) {
  _settingsIndex = index;
  _state = ConveyorObjectState::InQueue;
  _boxType = Game::LevelItemType::Permitted;
  _boxView = boxView;
  _xrayBoxView = xrayBoxView;
  _items.clear();
  // The mover is pointed at the new box rather than replaced, so its subscription list survives
  // from trip to trip.
  _caseMover->Reuse(boxView.Get());
  _finishedDelegate = CaseFinished();
}

void CaseData::Active() {
  // Views may be missing: the factory runs Active and Deactivate once on records made without any.
  if (Game::BoxView* view = _boxView.Get()) {
    view->Activate();
  }
  if (Game::BoxView* view = _xrayBoxView.Get()) {
    view->Activate();
  }
  for (const BoxItemData& item : _items) {
    if (BoxItemView* view = item.BoxItemView().Get()) {
      view->Activate();
    }
  }
  _caseMover->Finished.Add<&CaseData::OnViewFinished>(this);
}

void CaseData::Deactivate() {
  if (Game::BoxView* view = _boxView.Get()) {
    view->Deactivate();
  }
  if (Game::BoxView* view = _xrayBoxView.Get()) {
    view->Deactivate();
  }
  for (const BoxItemData& item : _items) {
    if (BoxItemView* view = item.BoxItemView().Get()) {
      view->Deactivate();
    }
  }
  _caseMover->Finished.Remove<&CaseData::OnViewFinished>(this);
  // The next trip may start on another line, so that line has to set its own callback.
  _finishedDelegate = CaseFinished();
}

void CaseData::OutlineItems() {
  if (_boxType == LevelItemType::Permitted) {
    return;
  }
  const auto& material = Settings::ItemTypeStorage().OutlineMaterial;
  for (const BoxItemData& item : _items) {
    if (item.levelItemType() != LevelItemType::Outlaw) {
      continue;
    }
    if (BoxItemView* view = item.BoxItemView().Get()) {
      view->SetMaterial(material);
    }
  }
}

void CaseData::OnViewFinished() {
  if (_finishedDelegate) {
    _finishedDelegate(*this);
  }
}

}  // namespace Game
