#pragma once

#include <filesystem>

#include "content/scene/conveyor_layout.hpp"
#include "game/config/levels_storage.hpp"

namespace content {

// How far a case travels from the first point of the start line named start to the scanner's
// waiting point, along the lines and the hand-overs between them. The layout is a checked one.
float DistanceToScanner(const ConveyorLayout& layout, const std::string& start);

// Throws ContentError naming levelsFile and each level on which no case can reach the scanner
// before the level ends, even the slowest roll of it: the nearest start line's distance at the
// level's smallest Speed takes longer than its smallest Time.
void CheckLevelsReachScanner(const std::filesystem::path& levelsFile,
                             const Game::LevelsStorage& levels, const ConveyorLayout& layout);

}  // namespace content
