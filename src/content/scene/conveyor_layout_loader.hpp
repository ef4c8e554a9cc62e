#pragma once

#include <filesystem>

#include "content/scene/conveyor_layout.hpp"

namespace content {

// Reads the conveyor of a scene file ("lines" and "pathSettings") and checks that cases can
// travel it: throws ContentError naming the file, the line and the point for every layout the
// conveyor cannot run.
ConveyorLayout LoadConveyorLayout(const std::filesystem::path& file);

}  // namespace content
