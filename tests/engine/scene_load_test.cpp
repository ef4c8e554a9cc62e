/*
 * Checks loading a scene in two stages: a reader produces content, then a builder creates objects
 * from it. The fixture registers one scene, "Level", whose reader records its thread and whose
 * builder records the content it got. Tests request a load, call Step to move it on, and use the
 * returned load object to hold back activation or follow progress, which stands at 0.9 once the
 * read is over and at 1 once the scene is active.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

// Seconds per step. Tests do not count frames to outlast the reader's 30 ms sleep: the first Step
// after a request has to wait for the read to finish.
constexpr float kFrame = 0.02f;

// A scene whose reader takes a while and tells on which thread it ran; the builder keeps what
// it was handed.
class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.RegisterScene(
        "Level",
        [this](engine::Engine& e) {
          e.CreateGameObject("Built");
          const auto* text = std::any_cast<std::string>(&e.LoadedContent());
          built.push_back(text != nullptr ? *text : "<none>");
        },
        [this] {
          std::this_thread::sleep_for(std::chrono::milliseconds(30));
          readerThread = std::this_thread::get_id();
          if (fail) {
            throw std::runtime_error("level.json: line 3: expected a number");
          }
          return engine::SceneContent(std::string("read"));
        });
  }

  engine::Engine engine;
  std::vector<std::string> built;
  std::thread::id readerThread;
  // Read by the reader, possibly on a worker, so set it before asking for a load.
  bool fail = false;
};

TEST_F(SceneLoadTest, TheContentIsReadOnAWorkerAndTheSceneWaitsForActivation) {
  const auto load = engine.LoadSceneAsync("Level");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(engine.LoadSceneAsync("Level"), load) << "one load at a time";
  load->SetAllowSceneActivation(false);
  bool doneCalled = false;
  // Becomes true only if the callback runs after the builder has added its entry; a call made too
  // early would leave it false.
  load->SetOnDone([&] { doneCalled = !built.empty(); });
  EXPECT_EQ(load->Progress(), 0.0f);
  engine.Step(kFrame);
  EXPECT_NE(readerThread, std::this_thread::get_id());
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  for (int i = 0; i < 3; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_TRUE(built.empty()) << "not active before it may be";
  EXPECT_FALSE(load->IsDone());
  load->SetAllowSceneActivation(true);
  engine.Step(kFrame);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(built, std::vector<std::string>{"read"});
  EXPECT_TRUE(doneCalled) << "told after the scene was built";
  EXPECT_EQ(engine.ActiveScene().Name(), "Level");
  EXPECT_FALSE(engine.IsSceneLoadPending());
}

// With no frame shown the content is read on the engine's own thread, on the frame a worker's
// read would have been taken, and a failed read is told the same way.
TEST_F(SceneLoadTest, WhereNoFrameIsShownTheContentIsReadWhenTaken) {
  engine.SetFramesShown(false);
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    fail = failing;
    built.clear();
    // Back to the id that stands for no thread; otherwise the second round would still see the
    // first round's id and the check before the step would fail.
    readerThread = {};
    // Made anew in each round, so the error count starts from zero: 0 for the good read, 1 for the
    // failing one.
    engine::LogCapture log;
    const auto load = engine.LoadSceneAsync("Level");
    load->SetAllowSceneActivation(false);
    EXPECT_EQ(readerThread, std::thread::id()) << "nothing read before the next frame";
    engine.Step(kFrame);
    EXPECT_EQ(readerThread, std::this_thread::get_id());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(built.empty());
    load->SetAllowSceneActivation(true);
    engine.Step(kFrame);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(built, std::vector<std::string>{failing ? "<none>" : "read"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), failing ? 1u : 0u);
  }
}

TEST_F(SceneLoadTest, AContentThatCannotBeReadIsLoggedAndTheSceneBuiltWithout) {
  fail = true;
  engine::LogCapture log;
  const auto load = engine.LoadSceneAsync("Level");
  // Activation was not held back, so this one step takes the failed read, logs it and builds the
  // scene.
  engine.Step(kFrame);
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(built, std::vector<std::string>{"<none>"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level.json: line 3"));
}

TEST_F(SceneLoadTest, AnImmediateLoadReadsOnTheMainThreadAndOvertakesOneInTheBackground) {
  const auto load = engine.LoadSceneAsync("Level");
  load->SetAllowSceneActivation(false);
  engine.LoadScene("Level");
  engine.Step(kFrame);
  EXPECT_EQ(readerThread, std::this_thread::get_id());
  // Two loads were requested but the builder ran once: the immediate load also completes the
  // background one, although its activation was still held back.
  EXPECT_EQ(built, std::vector<std::string>{"read"});
  EXPECT_TRUE(load->IsDone()) << "the scene it was to bring is there";
}

}  // namespace
