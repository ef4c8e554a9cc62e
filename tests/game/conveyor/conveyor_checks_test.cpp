/*
 * Runs the conveyor's consistency checks on a line in normal use and on two states spoilt by hand.
 * Run returns the verdict of the checks and appends the text of their errors to the caller's
 * string, so a test can look at both.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.hpp"
#include "game/conveyor/conveyor_checks.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace {

class ConveyorChecksTest : public testing_support::ConveyorFixture {
 protected:
  void SetUp() override {
    ConveyorFixture::SetUp();
    LoadStraight();
  }

  // Runs the checks under a log of their own, so the fixture's log stays clean.
  bool Run(std::string& message) {
    engine::LogCapture capture;
    const bool ok = Game::ConveyorChecks::Run(Factory(), Paths());
    for (const auto& entry : capture.Entries()) {
      EXPECT_EQ(entry.level, engine::LogLevel::Error);
      message += entry.message;
    }
    return ok;
  }
};

TEST_F(ConveyorChecksTest, ARunningConveyorKeepsItsBookkeeping) {
  StartLevel(1.0f, 0.25f);
  Frames(40);
  std::string message;
  EXPECT_TRUE(Run(message));
  EXPECT_EQ(message, "");
}

TEST_F(ConveyorChecksTest, AnItemViewOutsideEveryCaseIsReported) {
  // Taken straight from the pool and never added to a case, so no case can account for it.
  Game::BoxItemView* stray = OrbPoolObject::OrbPool::Spawn(
      templates.store.FindComponent<Game::BoxItemView>("items/item1"));
  stray->GetGameObject().SetName("stray");
  std::string message;
  EXPECT_FALSE(Run(message));
  EXPECT_NE(message.find("\"stray\""), std::string::npos) << message;
}

TEST_F(ConveyorChecksTest, TwoCasesWaitingInTheScannerAreReported) {
  // Both cases are put in their waiting state by hand and no frame runs afterwards, so the checks
  // meet them exactly as placed.
  for (int i = 0; i < 2; ++i) {
    Game::CaseData& c = Factory().GetRandomCase();
    c.SetState(Game::ConveyorObjectState::AwaitPlayer);
    Line("Scanner").AddNew(c);
  }
  std::string message;
  EXPECT_FALSE(Run(message));
  EXPECT_NE(message.find("2 cases wait in the scanner"), std::string::npos) << message;
}

}  // namespace
