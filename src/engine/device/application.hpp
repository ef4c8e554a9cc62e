#pragma once

#include "engine/device/system_language.hpp"

namespace engine {

// Facts about the device the game runs on, for game code. The backend (or a test) sets them on
// the engine before the first frame.
class Application {
 public:
  static SystemLanguage GetSystemLanguage();
};

}  // namespace engine
