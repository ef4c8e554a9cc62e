#pragma once

#include "content/config/configuration.hpp"

namespace engine {
class GameObject;
class TemplateStore;
}  // namespace engine

namespace content {

// Path of the pools object's template in the store.
inline constexpr const char* kPoolsTemplate = "scene/Pools";

// The template of the persistent pools object: one spawn pool per box model and per item
// template of the configuration, each making ahead of need what a level uses of it at most, so
// that no level after the first makes a clone.
engine::GameObject& BuildPoolsTemplate(engine::TemplateStore& store,
                                       const Configuration& configuration);

}  // namespace content
