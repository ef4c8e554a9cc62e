/*
 * Runs the built program's check command as a separate process and judges its exit code and
 * printed text. The one test goes through the shipped assets, a damaged copy of them and wrong
 * arguments, expecting exit codes 0, 1 and 2 in turn.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int exitCode;
  std::string out;
};

// The shell splits args at spaces, and stderr joins the captured text. The pipe is read to its end
// before pclose gives the status; a process ended by a signal yields -1.
CheckRun Check(const std::string& args) {
  const std::string command = std::string(BELTSCAN_BINARY) + " check " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    out.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(AssetCheckCliTest, ReportsEveryProblemOfEveryFileAndExitsByWhetherTheGameWouldStart) {
  const CheckRun shipped = Check("");
  EXPECT_EQ(shipped.exitCode, 0) << shipped.out;
  EXPECT_NE(shipped.out.find("0 errors, 0 warnings"), std::string::npos) << shipped.out;

  // The process id keeps simultaneous runs apart.
  const fs::path dir = fs::temp_directory_path() / ("beltscan-check-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(BELTSCAN_ASSETS, dir, fs::copy_options::recursive);
  std::ofstream(dir / "config" / "app_links.json", std::ios::trunc)
      << "{\n  \"PrivacyPolic\": 1,\n  \"PrivacyPolicy\": \"https://a.example/\",\n"
         "  \"PrivacyPolicy\": \"https://b.example/\"\n}\n";
  std::ofstream(dir / "config" / "truck.json", std::ios::trunc) << "{\"AnimationSpeed\": 0}";
  // Appended, so the shipped rows stay; the stray text follows a closing quote.
  std::ofstream(dir / "Resources" / "Localization" / "German.csv", std::ios::app)
      << "start_button;\"START\" jetzt\n";
  const CheckRun broken = Check("--assets " + dir.string());
  EXPECT_EQ(broken.exitCode, 1) << broken.out;
  const std::string links = "error: " + (dir / "config" / "app_links.json").string();
  for (const std::string& line :
       {links + ": PrivacyPolicy: the key \"PrivacyPolicy\" stands twice in one object, first on "
                "line 3 (line 4)",
        links + ": PrivacyPolic: unknown field; did you mean \"PrivacyPolicy\"? (line 2)",
        "error: " + (dir / "config" / "truck.json").string() +
            ": AnimationSpeed: expected a "
            "number above 0",
        "warning: " + (dir / "Resources" / "Localization" / "German.csv").string() + ":"}) {
    EXPECT_NE(broken.out.find(line), std::string::npos) << line << "\n" << broken.out;
  }
  EXPECT_NE(broken.out.find("3 errors, 3 warnings: the game would not start"), std::string::npos)
      << broken.out;
  fs::remove_all(dir);

  // Arguments the command cannot use give 2, distinct from the 1 for bad assets.
  EXPECT_EQ(Check("--assets").exitCode, 2);
  EXPECT_EQ(Check("--frames 3").exitCode, 2);
}

}  // namespace
