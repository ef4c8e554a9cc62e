/*
 * Runs DesktopBrowser against a small shell script that logs what it was given, so the checks see
 * the arguments as the started program saw them. The fixture writes the script into a folder of
 * its own, a test passes the script's path to DesktopBrowser and calls Open, and Runs reads the
 * log back. The opener runs on its own after Open returns, so its log has to be waited for, while
 * refusals show in Open's result and in the captured warnings.
 */
#include "plugins/browser/desktop_browser.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/log.hpp"

namespace {

namespace fs = std::filesystem;

// A stand-in opener that appends one line per run: how many arguments it got, then each one.
class DesktopBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("beltscan-browser-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    opener = dir / "opener";
    // The count comes first, then each argument in angle brackets, so one argument holding odd
    // characters can't be mistaken for several: Open(url) has to give `1 <url>` and a newline. The
    // newline is printed last, which lets Runs count finished lines.
    std::ofstream(opener) << "#!/bin/sh\n"
                          << "{ printf '%s' \"$#\"; for a in \"$@\"; do printf ' <%s>' \"$a\"; "
                             "done; printf '\\n'; } >> '"
                          << (dir / "runs").string() << "'\n";
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(opener, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The opener's log once it holds `lines` lines (it runs on its own), or what it has after 5 s.
  std::string Runs(int lines) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
      // Opened anew in each round: until the opener first writes, the file is missing and reads as
      // empty text, which counts as zero lines.
      std::ifstream in(dir / "runs");
      std::stringstream buffer;
      buffer << in.rdbuf();
      text = buffer.str();
      if (std::count(text.begin(), text.end(), '\n') >= lines) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  fs::path dir;
  fs::path opener;
};

TEST_F(DesktopBrowserTest, AnAddressWithShellCharactersIsOneArgumentAndRunsNoShell) {
  const std::string marker = (dir / "marker").string();
  // ${IFS} stands where a shell command needs a space, because an address with a real space would
  // be refused before reaching the opener. Were the address read by a shell, the touch commands in
  // it would create the marker file.
  const std::string url = "https://beltscan.example/a;touch${IFS}" + marker + "|x&y$(touch${IFS}" +
                          marker + ")`touch${IFS}" + marker + "`'\"<b>*?#\\";
  ASSERT_EQ(url.find(' '), std::string::npos);
  plugins::DesktopBrowser browser(opener.string());
  EXPECT_TRUE(browser.Open(url));
  EXPECT_EQ(Runs(1), "1 <" + url + ">\n");
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(DesktopBrowserTest, OnlyHttpAndHttpsAddressesAreHandedOn) {
  engine::LogCapture log;
  plugins::DesktopBrowser browser(opener.string());
  for (const std::string refused :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://beltscan.example/", "mailto:a@b.c",
        "http://", "https:///path", "-help", "", "https://beltscan.example/a b",
        "https://beltscan.example/\nrm", "//beltscan.example", "httpx://beltscan.example",
        "https://beltscan.example/\x1b[31m\a\r"}) {
    EXPECT_FALSE(browser.Open(refused)) << refused;
  }
  // One warning for each address in the list above, the empty one included.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 13u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only http and https addresses are opened"));
  // What a terminal would act on is shown escaped.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "refused to open \"https://beltscan.example/\\u001b[31m\\u0007\\r\""));
  // Nothing refused reaches the opener: the one line it writes is the accepted address's.
  EXPECT_TRUE(browser.Open("HTTP://beltscan.example/privacy"));
  EXPECT_EQ(Runs(1), "1 <HTTP://beltscan.example/privacy>\n");
  // Runs(1) returns as soon as one line is there, so a line from a refused address could still be
  // on its way. The pause gives it time to show up in the second reading.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Runs(1), "1 <HTTP://beltscan.example/privacy>\n");
}

TEST_F(DesktopBrowserTest, AMissingOpenerIsLoggedNotFatal) {
  engine::LogCapture log;
  plugins::DesktopBrowser browser((dir / "no-such-opener").string());
  EXPECT_FALSE(browser.Open("https://beltscan.example/"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot start"));
}

}  // namespace
