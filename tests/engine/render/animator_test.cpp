/*
 * Checks how an animator moves through its states, poses objects and sends clip events. A shared
 * fixture builds a truck with a child named Bed, a controller of four states and a component that
 * records events. The tests set triggers, pass time either straight to Advance or through engine
 * steps, and then read the state name, the pose of the bed and the recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/render/animator.hpp"

namespace {

// Takes the events of the clips like a vehicle: AnimationEvent (position).
class Receiver : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using Component::Component;
  std::vector<int> positions;
  void OnAnimationEvent(const engine::AnimationEvent& event) override {
    // Other events, such as the idle clip's Tick, are left out, so positions holds only the
    // numbers sent by the up and down clips.
    if (event.functionName == "AnimationEvent") {
      positions.push_back(event.intParameter);
    }
  }
};

// The states form a circle: Idle, Up, Raised, Down and back to Idle. Up and Down leave by
// themselves when their clips end, Raised waits for startDown, and startUp is accepted from any
// state.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto up = std::make_shared<engine::AnimationClip>("up", 1.0f);
    up->AddCurve(
        {"Bed", engine::TransformProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
    up->AddCurve(
        {"Bed", engine::TransformProperty::LocalRotation, {{0, {0, 0, 0}}, {1, {30, 0, 0}}}});
    // The event lies exactly on the clip's end, where the state is left as well, so it must be
    // sent before the exit transition drops the clip.
    up->AddEvent({1.0f, "AnimationEvent", 1, 0.0f, ""});
    auto down = std::make_shared<engine::AnimationClip>("down", 1.0f);
    down->AddCurve(
        {"Bed", engine::TransformProperty::LocalPosition, {{0, {0, 2, 0}}, {1, {0, 0, 0}}}});
    down->AddEvent({1.0f, "AnimationEvent", 0, 0.0f, ""});
    // The last argument makes the clip loop, so Idle never ends by itself.
    auto idle = std::make_shared<engine::AnimationClip>("idle", 0.5f, true);
    idle->AddEvent({0.0f, "Tick", 0, 0.0f, ""});
    auto controller = std::make_shared<engine::AnimatorController>();
    const int idleState = controller->AddState("Idle", idle);
    const int upState = controller->AddState("Up", up);
    const int downState = controller->AddState("Down", down);
    // A state without a clip writes no pose, so the bed stays where the up clip left it.
    const int raised = controller->AddState("Raised", nullptr);
    controller->AddTriggerTransition(engine::AnimatorController::kAnyState, upState, "startUp");
    controller->AddTriggerTransition(raised, downState, "startDown");
    controller->AddExitTransition(upState, raised);
    controller->AddExitTransition(downState, idleState);

    truck = &engine.CreateGameObject("truck");
    // The name must equal the path in the curves, which is looked up below the animator's own
    // object.
    bed = &engine.CreateGameObject("Bed", &truck->GetTransform());
    receiver = truck->AddComponent<Receiver>();
    animator = truck->AddComponent<engine::Animator>();
    animator->SetController(controller);
  }

  engine::Engine engine;
  engine::GameObject* truck = nullptr;
  engine::GameObject* bed = nullptr;
  Receiver* receiver = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersPlayClipsWhoseEventsCallTheNamedOperation) {
  // The first state added is current before any time has passed.
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetTrigger(engine::Animator::StringToHash("startUp"));
  // The trigger is used at once and the whole half second counts for the new clip: half of a rise
  // of 2 gives y = 1.
  animator->Advance(0.5f);
  EXPECT_EQ(animator->CurrentStateName(), "Up");
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 1.0f, 1e-5);
  EXPECT_TRUE(receiver->positions.empty());
  // 0.5 + 0.6 = 1.1 s passes the end at 1.0, so the event and the change to Raised both happen
  // within this one call.
  animator->Advance(0.6f);
  EXPECT_EQ(receiver->positions, std::vector<int>{1});
  EXPECT_EQ(animator->CurrentStateName(), "Raised");
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 2.0f, 1e-5) << "the end pose holds";
  EXPECT_NEAR(bed->GetTransform().LocalEulerAngles().x, 30.0f, 1e-3);
  // Raised has neither a clip nor an exit transition, so time alone cannot leave it.
  animator->Advance(5.0f);
  EXPECT_EQ(animator->CurrentStateName(), "Raised");
  animator->SetTrigger("startDown");
  animator->Advance(0.25f);
  // 0.25 + 0.75 lands exactly on the end, which already counts as reached: the event is sent and
  // the state left.
  animator->Advance(0.75f);
  EXPECT_EQ(receiver->positions, (std::vector<int>{1, 0}));
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndADisabledAnimatorStands) {
  animator->SetSpeed(0.5f);
  animator->SetTrigger("startUp");
  engine.Step(0.016f);  // starts the components
  engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 60; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(animator->CurrentStateName(), "Up") << "one second at half speed is half the clip";
  // The tolerance leaves room for the starting step: 0.016 s at half speed would add only 0.016 to
  // y.
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 1.0f, 0.05f);
  animator->SetEnabled(false);
  // 120 steps are two seconds, or one second of clip at half speed. That would carry Up from its
  // middle past its end if the disabled animator still ran.
  for (int i = 0; i < 120; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(animator->CurrentStateName(), "Up");
  EXPECT_TRUE(receiver->positions.empty());
}

TEST_F(AnimatorTest, LoopingClipRepeatsItsEvents) {
  // A second receiver beside the fixture's own, which ignores Tick.
  struct Ticks : engine::Component, engine::AnimationEventReceiver {
    using Component::Component;
    int count = 0;
    void OnAnimationEvent(const engine::AnimationEvent& e) override {
      count += e.functionName == "Tick";
    }
  };
  auto* ticks = truck->AddComponent<Ticks>();
  animator->Advance(0.1f);  // the event at 0 of the entered state
  animator->Advance(1.0f);  // two more wraps
  // One Tick on entering, then the clock goes to 1.1 s and wraps at 0.5 and 1.0, which makes
  // three. What remains after the two wraps is 0.1 s.
  EXPECT_EQ(ticks->count, 3);
  EXPECT_NEAR(animator->StateTime(), 0.1f, 1e-5);
}

TEST_F(AnimatorTest, HashesAreStableAndTriggersWaitUntilUsed) {
  EXPECT_EQ(engine::Animator::StringToHash("accept"), engine::Animator::StringToHash("accept"));
  EXPECT_NE(engine::Animator::StringToHash("accept"), engine::Animator::StringToHash("deny"));
  animator->SetTrigger("startDown");  // no way from Idle
  animator->Advance(0.1f);
  // No transition from Idle uses this trigger, so it stays set until something uses or resets it.
  EXPECT_TRUE(animator->IsTriggerSet(engine::Animator::StringToHash("startDown")));
  animator->ResetTrigger("startDown");
  EXPECT_FALSE(animator->IsTriggerSet(engine::Animator::StringToHash("startDown")));
}

TEST_F(AnimatorTest, ClonesPlayTheirOwnHierarchy) {
  engine::GameObject& copy = engine::Instantiate(*truck);
  auto* copyAnimator = copy.GetComponent<engine::Animator>();
  ASSERT_NE(copyAnimator, nullptr);
  copyAnimator->SetTrigger("startUp");
  copyAnimator->Advance(1.0f);
  // The clone's animator must find the Bed below the clone. Had it kept the original's transforms,
  // the first bed would have risen instead.
  EXPECT_NEAR(copy.GetTransform().GetChild(0)->LocalPosition().y, 2.0f, 1e-5);
  EXPECT_EQ(bed->GetTransform().LocalPosition().y, 0.0f);
}

// The transforms a clip moves are found by their paths again after any change of names or
// parents between two frames.
TEST_F(AnimatorTest, PosesWhatThePathNamesAfterRenamesAndMoves) {
  animator->SetTrigger("startUp");
  animator->Advance(0.25f);
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 0.5f, 1e-5);
  bed->SetName("OldBed");
  auto& newBed = engine.CreateGameObject("Bed");
  // The state's clock runs on although nothing matches the path: OldBed is no longer called Bed,
  // and the new Bed is not yet a child of the truck.
  animator->Advance(0.25f);
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 0.5f, 1e-5) << "renamed: no longer moved";
  EXPECT_EQ(newBed.GetTransform().LocalPosition().y, 0.0f) << "not below the truck yet";
  newBed.GetTransform().SetParent(&truck->GetTransform(), false);
  animator->Advance(0.25f);
  // The third quarter second brings the clip to 0.75 s, so the newly found object goes straight to
  // 1.5 without replaying the start.
  EXPECT_NEAR(newBed.GetTransform().LocalPosition().y, 1.5f, 1e-5);
  // The newcomer goes before the old bed gets its name back; otherwise two children would answer
  // to the same path.
  engine.Destroy(&newBed);
  bed->SetName("Bed");
  animator->Advance(0.1f);
  // 0.75 + 0.1 = 0.85 s of a rise of 2 units gives 1.7.
  EXPECT_NEAR(bed->GetTransform().LocalPosition().y, 1.7f, 1e-5);
}

}  // namespace
