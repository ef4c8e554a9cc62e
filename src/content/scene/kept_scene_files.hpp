#pragma once

#include <filesystem>
#include <memory>

#include "content/scene/game_content.hpp"

namespace content {

// ReadSceneFiles, read once a process for as long as none of the three files changes (size and
// time of the last write): a balancing report starts thousands of sessions on the same folder,
// and each one's loads would parse the same files again. Safe on any thread. Throws what
// ReadSceneFiles throws.
std::shared_ptr<const SceneFiles> ReadKeptSceneFiles(const std::filesystem::path& sceneFolder);

}  // namespace content
