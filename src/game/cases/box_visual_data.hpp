#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Game {

// A box model index with a colour rolled from that model's colours.
class BoxVisualData {
 public:
  // The model at settingsIndex of the box configuration must have at least one colour.
  explicit BoxVisualData(int32_t settingsIndex);

  int32_t SettingsIndex() const { return _settingsIndex; }
  glm::vec4 Color() const { return _color; }

  // A uniformly chosen element of colors, which must not be empty.
  static glm::vec4 GetRandomColor(const std::vector<glm::vec4>& colors);

 private:
  int32_t _settingsIndex;
  glm::vec4 _color;
};

}  // namespace Game
