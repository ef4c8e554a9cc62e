#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "engine/render/renderer.hpp"

namespace Game {

// One row of items on the floor of a case: items follow each other along x from the row's start
// corner; the row reaches along z as far as its longest item and up as far as its tallest.
class CaseRaw {
 public:
  CaseRaw(const glm::vec3& position, float width);

  // World space: x the left wall, y the height the items stand on, z the front of the row.
  glm::vec3 Position() const { return _position; }
  // Width still free; negative once the last item overhangs the row's end.
  float FreeSpace() const { return _freeSpace; }
  // The largest z size among the items.
  float Height() const { return _height; }
  // The largest y size among the items.
  float Depth() const { return _depth; }
  const std::vector<engine::Ref<engine::Renderer>>& Items() const { return _items; }

  // Puts the item's bounding box at the row's current end, on its floor, at its front.
  void AddItem(engine::Renderer& item);
  // Adds delta to the local position of every item.
  void AddPosition(const glm::vec3& delta);
  // Spreads the items along x by random gaps that together stay within the free width.
  void Stretch();

  // Makes this a new empty row, keeping the storage of its item list for the next case.
  void Reuse(const glm::vec3& position, float width);

 private:
  glm::vec3 _position;
  float _freeSpace;
  float _height = 0.0f;
  float _depth = 0.0f;
  float _widht;
  std::vector<engine::Ref<engine::Renderer>> _items;
};

}  // namespace Game
