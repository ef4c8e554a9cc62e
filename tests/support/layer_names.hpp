#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/layers.hpp"

namespace test_support {

// Names render layers for one test and gives the thread's layer table back as it was when the
// test ends: for tests that put objects on layers without reading the game's content.
class ScopedLayerNames {
 public:
  // The game's layers, as reading its content names them.
  ScopedLayerNames();
  explicit ScopedLayerNames(std::initializer_list<std::pair<int, std::string_view>> names);
  ~ScopedLayerNames();
  ScopedLayerNames(const ScopedLayerNames&) = delete;
  ScopedLayerNames& operator=(const ScopedLayerNames&) = delete;

 private:
  void Save();
  std::array<std::string, engine::Layers::kCount> _saved;
};

}  // namespace test_support
