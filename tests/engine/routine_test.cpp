/*
 * Checks how routines, coroutines owned by a component, are started, resumed and ended as frames
 * go by. A test starts one of Host's routines under a name, advances time with engine.Step, and
 * then looks at the shared log, where the routines and Host's per-frame hooks write in the order
 * they run. Start runs a routine up to its first wait before it returns, so entries can appear
 * with no step taken. Frame numbers in the expected entries count the steps since the fixture made
 * its engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/routine_scheduler.hpp"
#include "engine/time.hpp"

namespace {

using engine::Routine;

// Records its hooks and what its routines do into one shared list.
class Host : public engine::Component {
 public:
  Host(engine::GameObject& owner, std::vector<std::string>& log) : Component(owner), _log(log) {}

  Routine RealtimeWait(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    _log.push_back("realtime done");
  }
  Routine ScaledWait(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    _log.push_back("scaled done");
  }
  Routine Ticker(std::string label) {
    for (;;) {
      // Logs before waiting, so the first entry is written inside Start and carries the number of
      // the frame already past.
      _log.push_back(label + " " + std::to_string(engine::Time::FrameCount()));
      co_await engine::NextFrame{};
    }
  }
  Routine EndOfFrameTwice() {
    co_await engine::WaitForEndOfFrame{};
    _log.push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
    // Begun while the end of one frame is being handled, this wait must last until the end of the
    // following frame and not resume in the same round.
    co_await engine::WaitForEndOfFrame{};
    _log.push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
  }
  Routine UntilOpen() {
    // Reads open through this at each check, so a test can change it between two steps.
    const auto isOpen = [this] { return open; };
    co_await engine::WaitUntil(isOpen);
    _log.push_back("open " + std::to_string(engine::Time::FrameCount()));
  }
  Routine StopsItself() {
    _log.push_back("before stop");
    // Reached while Start is still running the body, so the routine must already be known by its
    // name for this stop to find it.
    engine::Routines::Stop(*this, "self");
    co_await engine::NextFrame{};
    _log.push_back("after stop");
  }
  Routine Throws() {
    // The wait moves the exception out of Start and into a later Step, which resumes the routine.
    co_await engine::NextFrame{};
    throw std::runtime_error("broken");
  }
  // Tells when its frame is freed.
  struct Witness {
    // Must outlive the coroutine frame, since the destructor writes through it.
    std::vector<std::string>* log;
    ~Witness() { log->push_back("frame freed"); }
  };
  Routine Forever() {
    // The loop below has no exit, so this local is destroyed only when the suspended frame itself
    // is. Built in place without a copy, it logs exactly one entry.
    Witness witness{&_log};
    for (;;) {
      co_await engine::NextFrame{};
      _log.push_back("forever");
    }
  }

  bool open = false;

 protected:
  void Update() override { _log.push_back("Update " + std::to_string(engine::Time::FrameCount())); }
  void LateUpdate() override {
    _log.push_back("LateUpdate " + std::to_string(engine::Time::FrameCount()));
  }

 private:
  std::vector<std::string>& _log;
};

class RoutineTest : public ::testing::Test {
 protected:
  // Members are set up in the order they are declared, so engine and log have to stand before
  // host, which is made from both.
  RoutineTest() : host(*engine.CreateGameObject("host").AddComponent<Host>(log)) {}
  engine::Engine engine;
  std::vector<std::string> log;
  Host& host;
};

TEST_F(RoutineTest, RealtimeWaitEndsWhileTimeScaleIsZeroAndScaledWaitDoesNot) {
  engine::Time::SetTimeScale(0.0f);
  engine::Routines::Start(host, "real", host.RealtimeWait(1.5f));
  engine::Routines::Start(host, "scaled", host.ScaledWait(0.1f));
  // Five steps make 1.25 s, short of 1.5; the sixth reaches 1.5 exactly, as these values have no
  // rounding error in binary. At scale 0 scaled time stays at 0, so even 0.1 s does not pass.
  for (int i = 0; i < 5; ++i) {
    engine.Step(0.25f);
  }
  EXPECT_TRUE(engine::Routines::IsRunning(host, "real")) << "1.25 s have passed";
  engine.Step(0.25f);
  EXPECT_FALSE(engine::Routines::IsRunning(host, "real"));
  EXPECT_TRUE(engine::Routines::IsRunning(host, "scaled"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "realtime done"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "scaled done"), 0);
}

TEST_F(RoutineTest, ScaledWaitEndsOnceScaledTimeHasPassed) {
  engine::Time::SetTimeScale(0.5f);
  engine::Routines::Start(host, "scaled", host.ScaledWait(0.25f));
  // At scale 0.5 a step of 0.25 s adds 0.125 s of scaled time: 0.125 after the first, 0.25 after
  // the second. Reaching the wait's length is enough to end it.
  engine.Step(0.25f);
  EXPECT_TRUE(engine::Routines::IsRunning(host, "scaled"));
  engine.Step(0.25f);
  EXPECT_FALSE(engine::Routines::IsRunning(host, "scaled"));
}

TEST_F(RoutineTest, NextFrameResumesAfterThePerFrameHooksOfTheNextFrame) {
  engine.Step(0.1f);  // frame 1
  log.clear();
  engine::Routines::Start(host, "tick", host.Ticker("tick"));
  engine.Step(0.1f);
  engine.Step(0.1f);
  const std::vector<std::string> expected = {"tick 1",   "Update 2", "tick 2",      "LateUpdate 2",
                                             "Update 3", "tick 3",   "LateUpdate 3"};
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, StoppedByNameNeverResumesAndOthersGoOn) {
  engine::Routines::Start(host, "a", host.Ticker("a"));
  engine::Routines::Start(host, "b", host.Ticker("b"));
  engine.Step(0.1f);
  engine::Routines::Stop(host, "a");
  log.clear();
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a 2") + std::count(log.begin(), log.end(), "a 3"),
            0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b 3"), 1);
  EXPECT_FALSE(engine::Routines::IsRunning(host, "a"));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
  engine::Routines::Start(host, "self", host.StopsItself());
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "before stop"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "after stop"), 0);
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponentOnly) {
  auto& other = *engine.CreateGameObject("other").AddComponent<Host>(log);
  engine::Routines::Start(host, "a", host.Ticker("a"));
  engine::Routines::Start(host, "b", host.Ticker("b"));
  // Shares the name "a" with a routine of host: names belong to a component, so stopping host's
  // routines must leave this one running.
  engine::Routines::Start(other, "a", other.Ticker("other"));
  engine::Routines::StopAll(host);
  EXPECT_FALSE(engine::Routines::IsRunning(host, "a"));
  EXPECT_FALSE(engine::Routines::IsRunning(host, "b"));
  EXPECT_TRUE(engine::Routines::IsRunning(other, "a"));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterTheLatePerFrameHooks) {
  engine.Step(0.1f);
  log.clear();
  engine::Routines::Start(host, "eof", host.EndOfFrameTwice());
  engine.Step(0.1f);
  engine.Step(0.1f);
  const std::vector<std::string> expected = {"Update 2", "LateUpdate 2", "end of frame 2",
                                             "Update 3", "LateUpdate 3", "end of frame 3"};
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndGoesOnAtOnceWhenAlreadyTrue) {
  engine::Routines::Start(host, "until", host.UntilOpen());
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_TRUE(engine::Routines::IsRunning(host, "until"));
  // Frames 1 and 2 found it false; the check in frame 3 is the first to see true.
  host.open = true;
  engine.Step(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "open 3"), 1);

  log.clear();
  // The condition already holds, so the body runs to its end inside Start. No step follows, hence
  // the entry still says frame 3.
  engine::Routines::Start(host, "until", host.UntilOpen());
  EXPECT_EQ(log, std::vector<std::string>{"open 3"});
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutinesAndFreesTheirFrames) {
  engine::Routines::Start(host, "forever", host.Forever());
  engine.Step(0.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "forever"), 1);
  engine::Destroy(host);
  // Cleared after Destroy, so the "frame freed" expected below has to come from the steps: the
  // frame is freed there, not in the Destroy call. The exact match also rules out further Update
  // entries.
  log.clear();
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"frame freed"});
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, SceneReloadFreesTheRoutinesOfItsComponents) {
  // Separate from the fixture's log, so its entries can come only from hosts the scene built.
  std::vector<std::string> sceneLog;
  engine.RegisterScene("Main", [&](engine::Engine& e) {
    e.CreateGameObject("scene host").AddComponent<Host>(sceneLog);
  });
  engine.LoadScene("Main");
  engine.Step(0.1f);
  // The load took the fixture's host away with the scene it was in.
  Host* sceneHost = engine::FindObjectOfType<Host>();
  ASSERT_NE(sceneHost, nullptr);
  engine::Routines::Start(*sceneHost, "forever", sceneHost->Forever());
  engine.LoadScene("Main");
  // The routine is still at its first wait. The reload has to free it before this step would
  // resume it, which gives one "frame freed" and no "forever".
  engine.Step(0.1f);
  EXPECT_EQ(std::count(sceneLog.begin(), sceneLog.end(), "frame freed"), 1);
  EXPECT_EQ(std::count(sceneLog.begin(), sceneLog.end(), "forever"), 0);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
  engine::LogCapture capture;
  engine::Routines::Start(host, "bad", host.Throws());
  engine.Step(0.1f);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "routine \"bad\" failed: broken"));
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

}  // namespace
