#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/lib/game_session.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/stored_settings.hpp"
#include "platform/headless/headless_backend.hpp"

namespace extras_test {

namespace fs = std::filesystem;

// The shipped game played headless through an input script, as a finger would: START, then the
// arrow keys every 23 frames, every third one to the right. Cases take the first key after they
// arrive, so the level gets right and wrong answers both.
class ScriptedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("beltscan-extras-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    backend.reset();
    session.reset();
    fs::remove_all(folder);
  }

  // The session, with stored progress in memory, and its first frame, which loads the scene;
  // seed writes what was stored before it.
  void Begin(const std::function<void()>& seed = nullptr) {
    std::ofstream script(folder / "input.txt");
    script << "5 start\n";
    for (int frame = firstKey, i = 0; frame < 60 * 70; frame += 23, ++i) {
      script << frame << " key " << (i % 3 == 2 ? "right" : "left") << "\n";
    }
    script.close();
    options.headless = true;
    options.seed = 1;
    options.assetsDir = BELTSCAN_ASSETS;
    options.script = folder / "input.txt";
    auto memory = std::make_unique<engine::MemorySettingsStore>();
    store = memory.get();
    session = std::make_unique<app::GameSession>(options, events, std::move(memory));
    backend = std::make_unique<headless::HeadlessBackend>(session->GetEngine());
    if (seed) {
      seed();
    }
    Frame();
  }

  void Frame() {
    session->BeforeFrame();
    backend->RunFrame();
  }
  // Steps frames until done() holds; false if it never did.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 80) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) {
        return true;
      }
      Frame();
    }
    return done();
  }

  struct Answer {
    int64_t frame;
    bool success;
  };
  // The judged answers in the event stream so far.
  std::vector<Answer> Answers() const {
    static const std::regex line(
        R"re(\{"frame":(\d+),"event":"PlayerAnswerResult","isSuccess":(true|false))re");
    const std::string stream = events.str();
    std::vector<Answer> answers;
    for (std::sregex_iterator it(stream.begin(), stream.end(), line), end; it != end; ++it) {
      answers.push_back({std::stoll((*it)[1]), (*it)[2] == "true"});
    }
    return answers;
  }

  fs::path folder;
  // The frame of the first key.
  int firstKey = 30;
  app::Options options;
  std::ostringstream events;
  engine::MemorySettingsStore* store = nullptr;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<headless::HeadlessBackend> backend;
};

}  // namespace extras_test
