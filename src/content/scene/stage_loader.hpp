#pragma once

#include <filesystem>

#include "content/scene/conveyor_layout.hpp"
#include "content/scene/stage_description.hpp"

namespace content {

// Reads the stage file; the belts run under the lines of the (checked) conveyor layout. Throws
// ContentError naming the file and the field.
StageDescription LoadStage(const std::filesystem::path& stageFile, const ConveyorLayout& layout);
// The same with the layout read from its scene file by LoadConveyorLayout.
StageDescription LoadStage(const std::filesystem::path& stageFile,
                           const std::filesystem::path& layoutFile);

}  // namespace content
