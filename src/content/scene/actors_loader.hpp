#pragma once

#include <filesystem>

#include "content/scene/actors_description.hpp"
#include "content/scene/stage_description.hpp"

namespace content {

// Reads the actors file; the lamps must name a solid and a light of stage. Throws ContentError
// naming the file and the field.
ActorsDescription LoadActors(const std::filesystem::path& file, const StageDescription& stage);

}  // namespace content
