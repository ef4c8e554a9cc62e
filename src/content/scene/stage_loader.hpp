#pragma once

#include <filesystem>

#include "content/scene/stage_description.hpp"

namespace content {

// Reads the stage file, and the conveyor layout (its lines' points) for where the belts run.
// Throws ContentError naming the file and the field.
StageDescription LoadStage(const std::filesystem::path& stageFile,
                           const std::filesystem::path& layoutFile);

}  // namespace content
