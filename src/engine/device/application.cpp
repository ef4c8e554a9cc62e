/*
 * Answers the device language query from the current engine's stored value.
 */
#include "engine/device/application.hpp"

#include "engine/engine.hpp"

namespace engine {

SystemLanguage Application::GetSystemLanguage() {
  return Engine::Current().GetSystemLanguage();
}

}  // namespace engine
