#pragma once

#include <string>

namespace test_support {

// What a run of the game binary answered: its exit code (-1 when a signal ended it) and the
// text of the stream it was asked for.
struct GameRun {
  int exitCode;
  std::string text;
};

enum class GameOutput { Out, Err };

// Runs the built game (BELTSCAN_BINARY) through the shell with args, under environment
// ("NAME=value ...", may be empty). Answers standard output or standard error; the other
// stream is dropped.
GameRun RunGame(const std::string& args, GameOutput keep = GameOutput::Out,
                const std::string& environment = "");

}  // namespace test_support
