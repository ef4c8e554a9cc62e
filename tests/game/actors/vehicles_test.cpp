/*
 * Drives a vehicle through its timed sequence of drives, clips and waits, and checks the order,
 * the length and the end of each step. The fixture assembles settings, an animator, a truck, a
 * controller and three path stretches; the first frame after Build creates the sequence and starts
 * it. From then on steps advance when a drive finishes, a clip raises its event or a wait runs
 * out, and the tests either let frames pass or raise those signals by hand. The style number
 * passed to Build selects the seven-step run, the four-step run or none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/animator.hpp"
#include "game/actors/car_controller.hpp"
#include "game/actors/moving_sequence_base.hpp"
#include "game/actors/truck_object.hpp"
#include "game/actors/truck_path_point.hpp"
#include "game/core/update_manager.hpp"
#include "game/test_config.hpp"
#include "tween/tweens.hpp"

namespace {

constexpr float kFrame = 0.05f;

// A vehicle with up and down clips of one second ending in AnimationEvent (1) and (0), a start
// pose, three stretches of one waypoint each, and its controller, in a scene with the truck
// settings UnloadingTime 3, UnloadingDelay 0.5, IntervalTime 10, AnimationSpeed 0.8.
class VehicleTest : public ::testing::Test {
 protected:
  void Build(int32_t style) {
    auto& settings = testing_support::AddSettings(engine, testing_support::MakeLevels(1),
                                                  testing_support::MakeItemTypes(2, 1));
    settings.truckSettings->UnloadingTime = 3.0f;
    settings.truckSettings->UnloadingDelay = 0.5f;
    settings.truckSettings->IntervalTime = 10.0f;
    settings.truckSettings->AnimationSpeed = 0.8f;

    auto up = std::make_shared<engine::AnimationClip>("up", 1.0f);
    // The event sits at the very end of the clip, so it arrives after 1 s at normal speed and
    // after 1 / 0.8 = 1.25 s at the configured animation speed.
    up->AddEvent({1.0f, "AnimationEvent", 1, 0.0f, ""});
    auto down = std::make_shared<engine::AnimationClip>("down", 1.0f);
    down->AddEvent({1.0f, "AnimationEvent", 0, 0.0f, ""});
    auto controller = std::make_shared<engine::AnimatorController>();
    const int idle = controller->AddState("Idle", nullptr);
    const int upState = controller->AddState("Up", up);
    const int raised = controller->AddState("Raised", nullptr);
    const int downState = controller->AddState("Down", down);
    // The states form a ring: a trigger leaves Idle or Raised, and the end of a clip leaves Up or
    // Down. Back in Idle, the animator is ready for the next round.
    controller->AddTriggerTransition(idle, upState, "startUp");
    controller->AddExitTransition(upState, raised);
    controller->AddTriggerTransition(raised, downState, "startDown");
    controller->AddExitTransition(downState, idle);

    auto& vehicle = engine.CreateGameObject("Vehicle");
    animator = vehicle.AddComponent<engine::Animator>();
    animator->SetController(controller);
    truck = vehicle.AddComponent<Game::TruckObject>();
    truck->root = &vehicle;
    truck->animator = animator;

    start = &engine.CreateGameObject("Start");
    start->GetTransform().SetPosition({-10, 0, 0});
    start->GetTransform().SetEulerAngles({0, 90, 0});
    car = engine.CreateGameObject("Car").AddComponent<Game::CarController>();
    car->StyleNumber = style;
    car->car = truck;
    car->startPosition = start;
    for (int i = 0; i < 3; ++i) {
      auto& object = engine.CreateGameObject("Stretch " + std::to_string(i));
      auto* point = object.AddComponent<Game::TruckPathPoint>();
      auto& target = engine.CreateGameObject("Target " + std::to_string(i));
      target.GetTransform().SetPosition(kEnds[i]);
      // One object serves as the only waypoint and as the rotation target, so its position ends
      // the drive and its yaw of 0 is what a turn aims for when lookAtMode is off.
      point->targets = {&target};
      point->rotation = &target;
      point->moveTime = 1.0f;
      point->rotationTime = 0.5f;
      point->lookAtMode = true;
      points.push_back(point);
      car->points.push_back(point);
    }
  }

  Game::MovingSequenceBase& Sequence() {
    // Dereferences the result directly, so call it only after the first Step and with a style that
    // creates a sequence; for other styles car->Sequence() is null.
    return *dynamic_cast<Game::MovingSequenceBase*>(car->Sequence());
  }

  // Steps frames until the running step changes or the time is up; the seconds it took.
  float RunStep(float limit = 20.0f) {
    // Both values are remembered because the last step ends by the sequence going inactive, and
    // the interval ends by it becoming active again. Time is counted in whole frames, and a result
    // at or above limit means that nothing changed.
    const int32_t step = Sequence().CurrentStep();
    const bool active = Sequence().IsActive();
    float t = 0.0f;
    while (t < limit && Sequence().CurrentStep() == step && Sequence().IsActive() == active) {
      engine.Step(kFrame);
      t += kFrame;
    }
    return t;
  }

  glm::vec3 At() const { return truck->Root().Position(); }

  static constexpr glm::vec3 kEnds[3] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 5}};
  engine::Engine engine;
  engine::Animator* animator = nullptr;
  Game::TruckObject* truck = nullptr;
  engine::GameObject* start = nullptr;
  Game::CarController* car = nullptr;
  std::vector<Game::TruckPathPoint*> points;
};

TEST_F(VehicleTest, TheTruckDrivesInUnloadsAndLeavesThenStartsAgainAfterTheInterval) {
  Build(0);
  engine.Step(kFrame);  // starts: the jump to the start pose, then the first drive
  ASSERT_NE(car->Sequence(), nullptr);
  EXPECT_EQ(Sequence().StepCount(), 7);
  EXPECT_EQ(Sequence().CurrentStep(), 0);
  int finished = 0;
  car->Sequence()->Finished().Add(engine::Delegate<>::FromCallable([&] { ++finished; }));

  // Each step's length, with a frame's slack: drive 1 s, up 1 / 0.8 s, wait 3 s, down 1.25 s,
  // wait 0.5 s, drive 1 s, drive 1 s.
  const float lengths[] = {1.0f, 1.25f, 3.0f, 1.25f, 0.5f, 1.0f, 1.0f};
  for (int step = 0; step < 7; ++step) {
    ASSERT_EQ(Sequence().CurrentStep(), step);
    const float took = RunStep();
    // Allows 2.5 frames, 0.125 s, since a step can only be seen to end on a frame boundary and the
    // count starts on one too.
    EXPECT_NEAR(took, lengths[step], 2.5f * kFrame) << "step " << step;
    if (step == 0) {
      EXPECT_NEAR(glm::distance(At(), kEnds[0]), 0.0f, 1e-3f);
    }
    if (step == 1) {
      EXPECT_EQ(truck->IsUp(), 1);
      EXPECT_FLOAT_EQ(animator->Speed(), 0.8f);
    }
  }
  EXPECT_FALSE(Sequence().IsActive());
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(glm::distance(At(), kEnds[2]), 0.0f, 1e-3f);
  // The interval on the controller's timer, then a jump to the start pose.
  const float waited = RunStep();
  // The sequence is inactive here, so RunStep measures the time until it becomes active again.
  EXPECT_NEAR(waited, 10.0f, 2.5f * kFrame);
  EXPECT_TRUE(Sequence().IsActive());
  EXPECT_EQ(Sequence().CurrentStep(), 0);
  // The new drive may already have begun in the frame that ended the wait. It covers 10 units in 1
  // s, about 0.5 per frame at an even pace, so the truck is near the start pose but not exactly on
  // it.
  EXPECT_LT(glm::distance(At(), start->GetTransform().Position()), 1.0f);
}

TEST_F(VehicleTest, CompletionsWhileTheSequenceIsNotActiveAreIgnored) {
  Build(0);
  engine.Step(kFrame);
  for (int step = 0; step < 7; ++step) {
    RunStep();
  }
  ASSERT_FALSE(Sequence().IsActive());
  int finished = 0;
  car->Sequence()->Finished().Add(engine::Delegate<>::FromCallable([&] { ++finished; }));
  const int32_t step = Sequence().CurrentStep();
  // Raises by hand the two signals that normally complete a step. During the interval they must
  // neither move the step on, nor restart the sequence, nor report it finished again.
  points[0]->Finished.Invoke();
  truck->AnimationEvent(truck->IsUp());
  EXPECT_EQ(Sequence().CurrentStep(), step);
  EXPECT_FALSE(Sequence().IsActive());
  EXPECT_EQ(finished, 0);
}

TEST_F(VehicleTest, AnAnimationEventOfTheOtherClipIsIgnored) {
  Build(0);
  engine.Step(kFrame);
  RunStep();  // the drive in
  ASSERT_EQ(Sequence().CurrentStep(), 1);
  truck->AnimationEvent(0);  // the up clip was started: only 1 completes it
  EXPECT_EQ(Sequence().CurrentStep(), 1);
  RunStep();
  ASSERT_EQ(Sequence().CurrentStep(), 2);
  RunStep();  // the wait; then the down clip starts
  ASSERT_EQ(Sequence().CurrentStep(), 3);
  // The mirror case: now the down clip is running, so the event value 1 belongs to the other clip
  // and must not complete the step.
  truck->AnimationEvent(1);
  EXPECT_EQ(Sequence().CurrentStep(), 3);
}

TEST_F(VehicleTest, TheHarbourVehicleWaitsAndLeavesByTheThirdStretch) {
  Build(1);
  engine.Step(kFrame);
  EXPECT_EQ(Sequence().StepCount(), 4);
  // Drive in, wait out UnloadingTime, wait out UnloadingDelay, drive off. The single drive off
  // ends at kEnds[2], so the second stretch is not used.
  const float lengths[] = {1.0f, 3.0f, 0.5f, 1.0f};
  for (int step = 0; step < 4; ++step) {
    ASSERT_EQ(Sequence().CurrentStep(), step);
    EXPECT_NEAR(RunStep(), lengths[step], 2.5f * kFrame) << "step " << step;
    if (step == 0) {
      EXPECT_EQ(animator->CurrentStateName(), "Idle") << "it starts no animation";
    }
  }
  EXPECT_FALSE(Sequence().IsActive());
  EXPECT_NEAR(glm::distance(At(), kEnds[2]), 0.0f, 1e-3f);
}

TEST_F(VehicleTest, TheHarboursClipEventWithPositionZeroCompletesItsRunningStep) {
  Build(1);
  engine.Step(kFrame);
  RunStep();
  ASSERT_EQ(Sequence().CurrentStep(), 1);
  // Sent during the 3 s wait, which it ends early. In the seven-step run the same value is ignored
  // at step 1, where the up clip expects 1.
  truck->AnimationEvent(0);
  EXPECT_EQ(Sequence().CurrentStep(), 2);
}

TEST_F(VehicleTest, ACompletedDriveStopsATurnThatStillRuns) {
  Build(0);
  // Set after Build made the stretches and before the first Step starts the drive. The turn takes
  // 4 s against 1 s of driving, so it is still under way when the drive completes.
  points[0]->lookAtMode = false;
  points[0]->rotationTime = 4.0f;  // from yaw 90 towards the target's yaw 0
  engine.Step(kFrame);
  RunStep();
  ASSERT_EQ(Sequence().CurrentStep(), 1);
  const float yaw = truck->Root().EulerAngles().y;
  EXPECT_GT(yaw, 10.0f) << "the turn had not ended";
  EXPECT_LT(yaw, 89.0f) << "the turn had begun";
  EXPECT_FALSE(tween::Tweens::Current().IsTweening(truck->Root()));
  // Twenty frames are 1 s, less than the 1.25 s of the up clip, so no new drive begins and a
  // change of yaw could only come from the old turn.
  for (int i = 0; i < 20; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_FLOAT_EQ(truck->Root().EulerAngles().y, yaw);
}

TEST_F(VehicleTest, OtherStyleNumbersRunNothing) {
  Build(2);
  // Moves the start pose away from the origin, where the truck stands, so that even a mere jump to
  // the start would be noticed.
  start->GetTransform().SetPosition({3, 0, 3});
  for (int i = 0; i < 40; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_EQ(car->Sequence(), nullptr);
  EXPECT_EQ(At(), glm::vec3(0.0f));
}

}  // namespace
