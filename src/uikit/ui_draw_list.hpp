#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace uikit {

class Label;
class Picture;

// One thing a canvas draws, in screen pixels (origin bottom left), back to front. The colour
// already holds the opacity of the canvas groups above it.
struct UiDrawItem {
  enum class Kind : uint8_t { Picture, Label };
  Kind kind = Kind::Picture;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec4 color{1.0f};
  // Pixels per canvas unit: a label's font size times this is its height in pixels.
  float unitScale = 1.0f;
  const Picture* picture = nullptr;
  const Label* label = nullptr;
};

// Refilled each frame; its storage is kept, so drawing a frame allocates nothing.
class UiDrawList {
 public:
  UiDrawList() { _items.reserve(256); }
  void Clear() { _items.clear(); }
  void Add(const UiDrawItem& item) { _items.push_back(item); }
  const std::vector<UiDrawItem>& Items() const { return _items; }

 private:
  std::vector<UiDrawItem> _items;
};

}  // namespace uikit
