/*
 * Builds one shell command line, reads the chosen stream through a pipe until it closes, and then
 * collects the exit code. A pipe that can't be opened also answers -1, with no text.
 */
#include "support/run_game.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace test_support {

GameRun RunGame(const std::string& args, GameOutput keep, const std::string& environment) {
  // Order matters in the second form: standard error is pointed at the pipe first, and only then
  // is standard output dropped. Swapped, both would be lost.
  const std::string command = "env " + environment + " " + BELTSCAN_BINARY + " " + args +
                              (keep == GameOutput::Out ? " 2>/dev/null" : " 2>&1 >/dev/null");
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return {-1, ""};
  }
  std::string text;
  std::array<char, 65536> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    text.append(buffer.data(), n);
  }
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

}  // namespace test_support
