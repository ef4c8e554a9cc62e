/*
 * Moves a case between hand-made path points and checks where it stands and when it reports its
 * arrival. The fixture builds one box from a template and gives it to a CaseMover; a test sets the
 * current point, in some tests a target, hooks a counter to the Finished event and calls Move with
 * a step length. No scene is loaded and no frame is run, so the case moves through those direct
 * calls alone.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.hpp"
#include "engine/instantiate.hpp"
#include "game/conveyor/case_mover.hpp"

namespace {

using testing_support::ConveyorTemplates;

class CaseMoverTest : public ::testing::Test {
 protected:
  Game::PathPoint& Point(const glm::vec3& at) {
    engine::GameObject& object = engine.CreateGameObject("point");
    object.GetTransform().SetPosition(at);
    auto* point = object.AddComponent<Game::PathPoint>();
    point->cashedTransform = &object;
    return *point;
  }

  // The order of these members matters: each one after the engine is built from an earlier one,
  // and destruction runs the other way, so the engine goes last.
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 3}};
  ConveyorTemplates templates{engine};
  Game::BoxView* view = engine::Instantiate(templates.AddBox("a", {0.1f, -0.25f, 0.2f}));
  Game::CaseMover mover{view};

 public:
  int finished = 0;
  // Public because the tests are derived classes that write &CaseMoverTest::OnFinished, and C++
  // does not let them name a protected member through the base like that.
  void OnFinished() { ++finished; }
};

TEST_F(CaseMoverTest, PositionAndSetPositionAreInversesUnderRotationAndScale) {
  view->GetTransform().SetLocalEulerAngles({10, 70, -20});
  view->GetTransform().SetLocalScale({2, 0.5f, 3});
  Game::PathPoint& point = Point({3.5f, 0.25f, -7});
  mover.SetCurrentPoint(&point);
  const glm::vec3 read = mover.Position();
  EXPECT_NEAR(read.x, 3.5f, 1e-5f);
  EXPECT_NEAR(read.y, 0.25f, 1e-5f);
  EXPECT_NEAR(read.z, -7.0f, 1e-5f);
  // The instance point's offset is added as it stands, not turned with the box.
  const glm::vec3 own = view->GetTransform().Position();
  // The point minus the offset {0.1, -0.25, 0.2}: 3.5 - 0.1, 0.25 + 0.25 and -7 - 0.2.
  EXPECT_NEAR(own.x, 3.4f, 1e-5f);
  EXPECT_NEAR(own.y, 0.5f, 1e-5f);
  EXPECT_NEAR(own.z, -7.2f, 1e-5f);
  EXPECT_EQ(mover.CurrentPoint(), &point);
}

struct StepCase {
  const char* name;
  float distance;  // from the case to the target
  float speed;     // length of the step
  bool arrives;
};

class CaseMoverStepTest : public CaseMoverTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CaseMoverStepTest, ArrivalSnapsOntoTheTargetAndIsReportedOnce) {
  const StepCase& c = GetParam();
  Game::PathPoint& from = Point({1, 0, 2});
  Game::PathPoint& to = Point({1, 0, 2 + c.distance});
  mover.SetCurrentPoint(&from);
  mover.SetTarget(&to);
  mover.Finished.Add<&CaseMoverTest::OnFinished>(this);
  mover.Move(c.speed);
  EXPECT_EQ(finished, c.arrives ? 1 : 0);
  // An arriving case must stand on the target itself. A step of 0.999996 would end about 4e-6
  // short of z = 3, which EXPECT_FLOAT_EQ does not forgive at that size, so the tolerance case
  // also proves the snap.
  const float expectedZ = c.arrives ? 2 + c.distance : 2 + c.speed;
  EXPECT_FLOAT_EQ(mover.Position().z, expectedZ);
  EXPECT_FLOAT_EQ(mover.Position().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, CaseMoverStepTest,
                         ::testing::Values(StepCase{"ShortOfTheTarget", 1.0f, 0.25f, false},
                                           StepCase{"ExactlyOnTheTarget", 1.0f, 1.0f, true},
                                           StepCase{"WithinTheToleranceOfIt", 1.0f, 0.999996f,
                                                    true},
                                           StepCase{"LongFrameOvershoots", 1.0f, 7.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaseMoverTest, WithoutATargetNothingMoves) {
  Game::PathPoint& from = Point({0, 0, 0});
  mover.SetCurrentPoint(&from);
  mover.Finished.Add<&CaseMoverTest::OnFinished>(this);
  mover.Move(5.0f);
  EXPECT_EQ(mover.Position(), glm::vec3(0.0f));
  EXPECT_EQ(finished, 0);
}

TEST_F(CaseMoverTest, ACaseOnItsWayTurnsWithTheTargetAndArrivesAtItsNewPlace) {
  Game::PathPoint& from = Point({0, 0, 0});
  Game::PathPoint& to = Point({0, 0, 2});
  mover.SetCurrentPoint(&from);
  mover.SetTarget(&to);
  mover.Finished.Add<&CaseMoverTest::OnFinished>(this);
  mover.Move(1.0f);
  // The target is read on every step, so a point that moves is followed.
  to.GetTransform().SetPosition({0, 0, 0.5f});
  // The case stands at z = 1, so the target is now half a unit behind it. The step of one unit
  // reaches it and ends at 0.5 instead of running on to 0.
  mover.Move(1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(mover.Position().z, 0.5f);
}

}  // namespace
