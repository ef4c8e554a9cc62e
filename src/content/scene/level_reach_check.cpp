/*
 * Works out how long the first case takes to the scanner and reports levels that can end sooner.
 * DistanceToScanner adds up the path that one start line leads along; CheckLevelsReachScanner
 * takes the smallest result over the start lines and compares it with each level's slowest roll.
 */
#include "content/scene/level_reach_check.hpp"

#include <cstdio>
#include <limits>

#include "content/json_file.hpp"

namespace content {
namespace {

// The conveyor steps its lines twice a frame, so the belt covers twice Speed a second.
constexpr double kStepsPerFrame = 2.0;

std::string Figure(const char* format, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

float DistanceToScanner(const ConveyorLayout& layout, const std::string& start) {
  double distance = 0.0;
  const glm::vec3* last = nullptr;
  for (const ConveyorLineLayout* line = layout.Find(start); line != nullptr;
       line = layout.Find(line->nextLine)) {
    for (const PathPointLayout& point : line->points) {
      if (last != nullptr) {
        distance += glm::distance(*last, point.position);
      }
      // Kept across lines, so the gap from one line's last point to the next line's first is
      // counted too.
      last = &point.position;
    }
    if (line->name == layout.xrayLine) {
      break;
    }
  }
  return static_cast<float>(distance);
}

void CheckLevelsReachScanner(const std::filesystem::path& levelsFile,
                             const Game::LevelsStorage& levels, const ConveyorLayout& layout) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const std::string& start : layout.startLines) {
    nearest = std::min(nearest, DistanceToScanner(layout, start));
  }
  const JsonFile f(levelsFile);
  for (size_t i = 0; i < levels.Levels.size(); ++i) {
    const Game::LevelSettings& level = levels.Levels[i];
    const double seconds = nearest / (kStepsPerFrame * static_cast<double>(level.Speed.Min));
    // Negated so that NaN is noted as well as infinity or a tie: distance 12 at Speed.Min 1.5
    // needs 12 / (2 * 1.5) = 4 s, which a Time.Min of 4 fails.
    if (!(seconds < static_cast<double>(level.Time.Min))) {
      f.Note(JsonFile::Index("Levels", i),
             "level " + std::to_string(i + 1) + ": the first case needs " +
                 Figure("%.3g", seconds) + " s to reach the scanner at Speed.Min " +
                 Figure("%g", level.Speed.Min) + ", Time.Min is " + Figure("%g", level.Time.Min));
    }
  }
  f.Finish();
}

}  // namespace content
