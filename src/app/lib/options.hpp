#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/lib/option_table.hpp"
#include "engine/device/system_language.hpp"

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  // 0: run until the first level has finished.
  int64_t frames = 0;
  std::optional<uint64_t> seed;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path script;
  int32_t screenWidth = 1080;
  int32_t screenHeight = 1920;
  // The game plays itself: it starts each level, swipes every waiting case and presses the
  // results window's button, for `levels` levels (0: until stopped by --frames).
  bool autoplay = false;
  int32_t levels = 0;
  enum class Policy { Perfect, Random, AcceptAll, Human } policy = Policy::Perfect;
  float reaction = 0.25f;  // seconds from a case's arrival in the scanner to the swipe
  // The human policy: a reaction drawn from reaction to reactionMax for each case, and a wrong
  // swipe with a chance that grows with the items in the case: 1 - (1 - mistakes)^items.
  float reactionMax = 0.25f;
  float mistakes = 0.05f;
  bool quiet = false;  // print only the level summaries
  // The window: its size in screen points, and a picture to write after the last frame (the run
  // then steps fixed 1/60 s frames, so the same options give the same picture).
  int32_t windowWidth = 540;
  int32_t windowHeight = 960;
  std::filesystem::path screenshot;
  bool stats = false;  // the window's WindowStats line at a clean exit
  // The language the game takes for the device's (default: from LC_ALL, LC_MESSAGES or LANG).
  std::optional<engine::SystemLanguage> language;
  // Headless runs are silent unless asked; the window always plays sound when there is a device.
  bool audio = false;
};

// Parses the command line. Throws OptionError for an unknown option, a missing or bad value, an
// option given twice, or options that do not go together.
Options ParseOptions(const std::vector<std::string>& args);
std::string HelpText();
// Every option of the game, as the command line, --help and the page address know them.
std::span<const OptionRow<Options>> GameOptionTable();

}  // namespace app
