/*
 * Plays whole levels headless with the autoplay player and, after each frame, compares the
 * on-screen bounds of every pair of active cases. The session prepares a frame, the backend runs
 * it, and the cases are then read from the CaseFactory found in the scene. Overlaps are counted
 * through the whole play and judged at the end, together with checks that the levels were finished
 * and that enough pairs were seen.
 */
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/lib/game_session.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/cases/box_view.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/conveyor/case_factory.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace fs = std::filesystem;

// The shipped layout and spacing, played by the autoplay player: no two cases on the belt ever
// overlap on screen. Bounds are compared in the belt's plane, as the camera above it sees them.
TEST(CaseOverlapTest, NoTwoCasesOverlapInFiveAutoplayedLevelsOfTwoSeeds) {
  for (const uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path data =
        fs::temp_directory_path() /
        ("beltscan-overlap-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    // Progress saved by an earlier run would change what is played.
    fs::remove_all(data);
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.levels = 5;
    options.seed = seed;
    options.dataDir = data;
    options.assetsDir = BELTSCAN_ASSETS;
    options.quiet = true;
    std::ostringstream out;
    app::GameSession session(options, out);
    // Declared after the session, so it is destroyed first, while the engine it was given still
    // exists.
    headless::HeadlessBackend backend(session.GetEngine());
    int64_t frames = 0;
    int64_t checkedPairs = 0;
    int overlaps = 0;
    std::string first;
    std::vector<engine::Bounds> bounds;
    // The limit on frames turns a level that never ends into a failure below instead of a hang.
    for (; frames < 400000 && !session.Done(); ++frames) {
      session.BeforeFrame();
      backend.RunFrame();
      const auto* factory = engine::FindObjectOfType<Game::CaseFactory>();
      if (factory == nullptr) {
        continue;
      }
      bounds.clear();
      for (const auto& list : factory->ActiveCases()) {
        for (const Game::CaseData* c : list.cases) {
          engine::Bounds b = c->BoxView()->MeshRenderer()->WorldBounds();
          // Flattened onto the belt: a case passing over or under another still overlaps it.
          const glm::vec3 center(b.Center().x, 0.0f, b.Center().z);
          // With the same height and centre height for each case, Intersects is decided by x and z
          // alone.
          const glm::vec3 size(b.Size().x, 1.0f, b.Size().z);
          bounds.emplace_back(center, size);
        }
      }
      for (size_t i = 0; i < bounds.size(); ++i) {
        // Starting at i + 1 takes each pair once and no case with itself: four cases make six
        // pairs.
        for (size_t j = i + 1; j < bounds.size(); ++j) {
          ++checkedPairs;
          if (bounds[i].Intersects(bounds[j])) {
            // Only the first overlap is described; the later ones are just counted.
            if (overlaps++ == 0) {
              std::ostringstream where;
              where << "frame " << frames << ": cases at (" << bounds[i].Center().x << ", "
                    << bounds[i].Center().z << ") and (" << bounds[j].Center().x << ", "
                    << bounds[j].Center().z << ")";
              first = where.str();
            }
          }
        }
      }
    }
    EXPECT_TRUE(session.Done()) << "five levels were not played in " << frames << " frames";
    EXPECT_GT(checkedPairs, 1000) << "the belt never carried cases side by side";
    EXPECT_EQ(overlaps, 0) << "first overlap at " << first;
    fs::remove_all(data);
  }
}

}  // namespace
