#pragma once

#include "engine/ref.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/level_item_type.hpp"

namespace Game {

// One item in a case: its kind and its view.
class BoxItemData {
 public:
  BoxItemData(Game::LevelItemType type, Game::BoxItemView* view)
      : _levelItemType(type), _boxItemView(view) {}

  Game::LevelItemType levelItemType() const { return _levelItemType; }
  // nullptr once the view has been destroyed.
  Game::BoxItemView* BoxItemView() const { return _boxItemView.Get(); }

 private:
  Game::LevelItemType _levelItemType;
  engine::Ref<Game::BoxItemView> _boxItemView;
};

}  // namespace Game
