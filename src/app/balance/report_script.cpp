/*
 * Runs a Python script as a child process and reports how it ended. Interpreter and Script each
 * take a non-empty environment variable first and fall back from there; RunReportScript checks
 * that the script exists, starts it and waits for it.
 */
#include "app/balance/report_script.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/lib/asset_paths.hpp"

extern char** environ;

namespace app::balance {

namespace {

std::string Interpreter() {
  if (const char* env = std::getenv("BELTSCAN_PYTHON"); env != nullptr && *env != '\0') {
    return env;
  }
  return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

std::filesystem::path Script() {
  if (const char* env = std::getenv("BELTSCAN_REPORT_SCRIPT"); env != nullptr && *env != '\0') {
    return env;
  }
  if (const auto installed = AssetPaths::InstalledData(); !installed.empty()) {
    return installed / "balance_report.py";
  }
  return BELTSCAN_REPORT_SCRIPT;
}

}  // namespace

int RunReportScript(const std::vector<std::string>& args, std::string& error) {
  const std::filesystem::path script = Script();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(script, ec)) {
    error = "the report script " + script.string() + " is missing";
    return -1;
  }
  std::vector<std::string> words = {Interpreter(), script.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    // These pointers lead into the strings of words, so words must not change until the child has
    // been started.
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The error number comes back as the result and not through errno.
  const int failed = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    error = "cannot start " + words[0] + ": " + std::strerror(failed);
    return -1;
  }
  int status = 0;
  // A signal may interrupt the wait while the child still runs, so EINTR means waiting again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::string("waiting for the report script: ") + std::strerror(errno);
      return -1;
    }
  }
  // A child ended by a signal gives 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
  // 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace app::balance
