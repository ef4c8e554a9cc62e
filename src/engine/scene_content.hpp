#pragma once

#include <any>
#include <functional>

namespace engine {

// What a scene is built from, read before it is built: files read and checked, descriptions
// made. The reader must touch no engine: it may run on a worker thread.
using SceneContent = std::any;
using SceneContentReader = std::function<SceneContent()>;

}  // namespace engine
