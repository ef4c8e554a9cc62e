#pragma once

#include "engine/ref.hpp"
#include "game/cases/level_item_type.hpp"

namespace Game {

class BoxItemView;

// One item in a case: its kind and its view.
class BoxItemData {
 public:
  BoxItemData(Game::LevelItemType levelItemType, engine::Ref<Game::BoxItemView> boxItemView)
      : _levelItemType(levelItemType), _boxItemView(boxItemView) {}

  Game::LevelItemType levelItemType() const { return _levelItemType; }
  const engine::Ref<Game::BoxItemView>& BoxItemView() const { return _boxItemView; }

 private:
  Game::LevelItemType _levelItemType;
  engine::Ref<Game::BoxItemView> _boxItemView;
};

}  // namespace Game
