/*
 * Checks how UpdateManager raises its static events once per engine step, and how SafetyAction
 * raises an event with arguments. The fixture puts a dispatcher in the scene, tests subscribe
 * handlers, and engine steps make the calls that are then compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/core/safety_action.hpp"
#include "game/core/update_manager.hpp"

namespace {

class UpdateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.CreateGameObject("UpdateManager").AddComponent<UpdateManager>(); }
  // The events are static, and these handlers capture locals of the finished test, so they must
  // not stay subscribed for the next one.
  void TearDown() override { UpdateManager::Single()->Reset(); }
  engine::Engine engine;
  std::vector<std::string> calls;
};

TEST_F(UpdateManagerTest, HandlerRemovingItselfDuringTheRaiseLetsLaterOnesRun) {
  // Declared before it is assigned so that the lambda can capture it by reference and pass the
  // same delegate to Remove.
  engine::Delegate<> clock;
  clock = engine::Delegate<>::FromCallable([&] {
    calls.push_back("clock");
    UpdateManager::UpdateThis.Remove(clock);
  });
  UpdateManager::UpdateThis.Add(clock);
  UpdateManager::UpdateThis.Add(engine::Delegate<>::FromCallable([&] { calls.push_back("bar"); }));
  UpdateManager::LateUpdateThis.Add(
      engine::Delegate<>::FromCallable([&] { calls.push_back("camera"); }));
  engine.Step(1.0f / 60);
  engine.Step(1.0f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"clock", "bar", "camera", "bar", "camera"}));
}

TEST_F(UpdateManagerTest, FailingHandlerEndsThatRaiseAndTheNextFrameRaisesAgain) {
  int after = 0;
  UpdateManager::UpdateThis.Add(
      engine::Delegate<>::FromCallable([] { throw std::runtime_error("handler broke"); }));
  UpdateManager::UpdateThis.Add(engine::Delegate<>::FromCallable([&] { ++after; }));
  engine::LogCapture log;
  engine.Step(1.0f / 60);
  engine.Step(1.0f / 60);
  // The throwing handler comes first in both frames, so the second is never reached; each frame
  // logs one error, which gives the two below.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(UpdateManagerTest, SafeInvokePassesArgumentsOnlyWhenSomeoneListens) {
  engine::Event<int, bool> event;
  SafetyAction::SafeInvoke(event, 1, true);  // nobody listens: nothing happens
  int got = 0;
  event.Add(engine::Delegate<int, bool>::FromCallable([&](int v, bool b) { got = b ? v : -v; }));
  SafetyAction::SafeInvoke(event, 7, true);
  EXPECT_EQ(got, 7);
}

}  // namespace
