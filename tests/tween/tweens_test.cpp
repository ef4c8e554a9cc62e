/*
 * Steps an engine in fixed frames and checks tweens by comparing transforms, callback counts and
 * handle states with worked numbers. The expected values rest on a frame of a quarter second: a
 * one-second tween is halfway after two frames and done on the fourth. Tests make tweens through
 * the fixture's manager, chain settings on the returned handle, then step; the handle later tells
 * whether the tween still runs. Tests that check values on the way mostly set a linear ease,
 * because without one a tween follows OutQuad.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace {

using tween::Ease;
using tween_test::ExpectNear;
using tween_test::TweenFixture;

class TweensTest : public TweenFixture {};

// With setEase false the ease field is ignored, and the tween keeps whatever ease it was created
// with.
struct HalfwayCase {
  const char* name;
  bool setEase;
  Ease ease;
  float expectedX;
};

TEST_F(TweensTest, MoveIsAtItsEasedValueHalfwayThroughItsTime) {
  // At half time OutQuad gives 1 - 0.5² = 0.75, so x is 7.5 on the way from 0 to 10; InQuad gives
  // 0.25 and OutCubic 1 - 0.5³ = 0.875. The last row would expect 5 if its Linear were applied, so
  // 7.5 proves the default.
  const HalfwayCase cases[] = {
      {"Linear", true, Ease::Linear, 5.0f},      {"OutQuad", true, Ease::OutQuad, 7.5f},
      {"InQuad", true, Ease::InQuad, 2.5f},      {"InOutSine", true, Ease::InOutSine, 5.0f},
      {"OutCubic", true, Ease::OutCubic, 8.75f}, {"default is OutQuad", false, Ease::Linear, 7.5f},
  };
  for (const HalfwayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one transform, so each must put it back before its tween takes a start value.
    transform.SetPosition({0, 1, 0});
    tween::Tween t = tweens.Move(transform, {10, 1, 0}, 1.0f);
    if (c.setEase) {
      t.SetEase(c.ease);
    }
    Frames(2);
    ExpectNear(transform.Position(), {c.expectedX, 1, 0});
    // The tween is only half done here; left alive, it would go on moving the transform during the
    // next row.
    t.Kill();
  }
}

TEST_F(TweensTest, CompletesOnceAtItsEndWithTheExactEndValue) {
  int completions = 0;
  tween::Tween t = tweens.Move(transform, {3, 4, 5}, 1.0f).OnComplete([&] { ++completions; });
  Frames(3);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_EQ(completions, 1);
  // Compared exactly, without a tolerance: the last frame must land on the target itself, not on
  // an interpolated value close to it.
  EXPECT_EQ(transform.Position(), glm::vec3(3, 4, 5));
  EXPECT_FALSE(t.IsActive());
  Frames(4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, DelayWaitsAndTheStartValueIsTakenWhenTheDelayEnds) {
  // The delay covers two frames. The third is a quarter of the way from 4 to 10, so x is 4 + 1.5 =
  // 5.5; a start value taken at creation would give 2.5. MoveX leaves y at the 2 set meanwhile.
  tweens.MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(1);
  transform.SetPosition({4, 2, 0});  // moved by someone else while the tween waits
  Frames(1);
  ExpectNear(transform.Position(), {4, 2, 0});
  Frames(1);
  ExpectNear(transform.Position(), {5.5f, 2, 0});
}

// Starts one tween from inside a frame's update; the flag keeps later frames from starting more.
class Starter : public engine::Component {
 public:
  using Component::Component;
  bool started = false;

 protected:
  void Update() override {
    if (!started) {
      started = true;
      tween::Tweens::Current().MoveX(GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    }
  }
};

// The tween gets none of the time of the frame that created it, so x is still 0 after the first
// frame and 10 × 0.25 = 2.5 after the second.
TEST_F(TweensTest, ATweenCreatedDuringAFrameStartsCountingAtTheNextFrame) {
  box.AddComponent<Starter>();
  Frames(1);
  ExpectNear(transform.Position(), {0, 0, 0});
  Frames(1);
  ExpectNear(transform.Position(), {2.5f, 0, 0});
}

TEST_F(TweensTest, KillByTargetStopsWhereItIsWithoutCompletingUnlessAsked) {
  auto& label = *engine.CreateGameObject("label").AddComponent<engine::Component>();
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    transform.SetPosition({0, 0, 0});
    // The callbacks hold references to these locals, so both tweens have to be dead before the
    // loop body ends.
    float alpha = 0.0f;
    int completions = 0;
    tween::Tween move =
        tweens.Move(transform, {8, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
          ++completions;
        });
    // Float is given only functions, so SetTarget supplies the object by which KillTarget can find
    // this tween.
    tween::Tween fade = tweens.Float([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetTarget(label)
                            .OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(tweens.KillTarget(transform, complete), 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(tweens.KillTarget(label, complete), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Two more frames would show any movement left over. A plain kill keeps the first frame's
    // quarter, x = 2 and alpha = 0.25; a completing kill jumps to 8 and 1 and calls both
    // callbacks.
    Frames(2);
    ExpectNear(transform.Position(), {complete ? 8.0f : 2.0f, 0, 0});
    EXPECT_FLOAT_EQ(alpha, complete ? 1.0f : 0.25f);
    EXPECT_EQ(completions, complete ? 2 : 0);
  }
}

TEST_F(TweensTest, KillByIdKillsOnlyTweensWithThatId) {
  auto& other = engine.CreateGameObject("other").GetTransform();
  auto& third = engine.CreateGameObject("third").GetTransform();
  tween::Tween a = tweens.MoveX(transform, 4.0f, 1.0f).SetId("pulse7");
  tween::Tween b = tweens.MoveX(other, 4.0f, 1.0f).SetId("pulse7");
  tween::Tween c = tweens.MoveX(third, 4.0f, 1.0f).SetId(7);
  // Text ids must match as a whole: "pulse" does not find "pulse7", and neither text matches the
  // number 7.
  EXPECT_EQ(tweens.KillById("pulse"), 0);
  EXPECT_EQ(tweens.KillById("pulse7"), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(c.IsActive());
  EXPECT_EQ(tweens.KillById(7), 1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  auto& other = engine.CreateGameObject("other").GetTransform();
  auto& third = engine.CreateGameObject("third").GetTransform();
  tweens.MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
  tweens.MoveX(other, 4.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  // The default reaches only tweens created afterwards, so the first one stays scaled and stands
  // still at time scale zero.
  tweens.SetDefaultUnscaled(true);
  tweens.MoveX(third, 4.0f, 1.0f).SetEase(Ease::Linear);
  engine::Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(transform.Position().x, 0.0f);
  EXPECT_FLOAT_EQ(other.Position().x, 2.0f);
  EXPECT_FLOAT_EQ(third.Position().x, 2.0f);
}

TEST_F(TweensTest, RotationTakesTheShortWay) {
  transform.SetEulerAngles({0, 10, 0});
  // The short way from 10 to 350 is 20 degrees backwards, so a quarter of it ends at 5. Forward
  // vectors are compared because one rotation can be written as several sets of angles, such as
  // 350 and -10.
  tweens.Rotate(transform, {0, 350, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  ExpectNear(transform.Forward(), engine::QuatFromEuler({0, 5, 0}) * glm::vec3(0, 0, 1));
  Frames(1);
  // Halfway between 10 and 350 the short way is 0, not 180.
  ExpectNear(transform.Forward(), {0, 0, 1});
  Frames(2);
  ExpectNear(transform.Forward(), engine::QuatFromEuler({0, 350, 0}) * glm::vec3(0, 0, 1));
}

TEST_F(TweensTest, ScaleAndFloatValuesReachTheirEaseValues) {
  float alpha = 1.0f;
  tweens.Scale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
  // After one frame this half-second tween is halfway: InQuad gives 0.25, so alpha falls from 1 to
  // 0.75.
  tweens.Float([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.5f)
      .SetEase(Ease::InQuad);
  Frames(1);
  ExpectNear(transform.LocalScale(), glm::vec3(1.5f));
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  Frames(1);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
}

TEST_F(TweensTest, ATweenOfADestroyedObjectStopsSilently) {
  auto& fader = *engine.CreateGameObject("fader").AddComponent<engine::Component>();
  float alpha = 0.0f;
  int completions = 0;
  tween::Tween move = tweens.MoveX(transform, 4.0f, 1.0f).OnComplete([&] { ++completions; });
  tween::Tween fade = tweens.Float([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 1.0f)
                          .SetTarget(fader)
                          .OnComplete([&] { ++completions; });
  Frames(1);
  const float alphaBefore = alpha;
  engine::Destroy(box);
  engine::Destroy(fader);
  // Long enough for both one-second tweens to have finished had they lived, so a late write or
  // completion would show.
  Frames(5);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(alpha, alphaBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, ACompletionMayKillTheOtherTweensOfItsTargetAndStartANewOne) {
  int completions = 0;
  tween::Tween turn = tweens.Rotate(transform, {0, 90, 0}, 2.0f).SetEase(Ease::Linear);
  tweens.MoveX(transform, 4.0f, 1.0f).OnComplete([&] {
    ++completions;
    // Runs while the manager is still stepping its tweens. By now the turn has had 1 of its 2
    // seconds, so it is stopped at 45 of 90 degrees.
    tweens.KillTarget(transform);
    tweens.MoveX(transform, 0.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frames(4);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(turn.IsActive());
  EXPECT_FLOAT_EQ(transform.Position().x, 4.0f);
  Frames(1);
  // The turn stays where the completion stopped it; the new move began with this frame.
  ExpectNear(transform.EulerAngles(), {0, 45, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(transform.Position().x, 3.0f);
}

TEST_F(TweensTest, LoopsRestartFromTheStartValue) {
  tweens.MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
  // Five frames are 1.25 s: the second run is a quarter through and starts from 0 again, giving x
  // = 1. Three more frames end it at 4.
  Frames(5);
  EXPECT_FLOAT_EQ(transform.Position().x, 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(transform.Position().x, 4.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweensTest, AFailingCallbackIsLoggedAndOtherTweensGoOn) {
  engine::LogCapture log;
  auto& other = engine.CreateGameObject("other").GetTransform();
  tweens.MoveX(transform, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
  tweens.MoveX(other, 1.0f, 0.25f);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  EXPECT_FLOAT_EQ(other.Position().x, 1.0f);
}

TEST_F(TweensTest, AHandleOutlivingItsEngineReadsAsDead) {
  tween::Tween kept;
  {
    engine::Engine inner;
    auto& object = inner.CreateGameObject("inner");
    // The manager is picked by engine here, since the current one belongs to the fixture. The
    // inner engine is destroyed at the end of the block while the handle lives on.
    kept = tween::Tweens::Of(inner).MoveX(object.GetTransform(), 1.0f, 1.0f);
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  // Settings and kills on a dead handle must stay callable, chained ones included, although the
  // manager is gone.
  kept.SetEase(Ease::Linear).Kill();
  // The outer engine's manager is still this fixture's.
  EXPECT_EQ(&tween::Tweens::Current(), &tweens);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndNamesRoundTrip) {
  // The loop takes InOutBack as the last ease; one added after it needs a new bound here to be
  // covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(tween::EaseName(ease)));
    EXPECT_EQ(tween::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(tween::Evaluate(ease, 1.0f), 1.0f);
    // Catches a curve that is forced to 1 at the very end but jumps there from somewhere else.
    EXPECT_NEAR(tween::Evaluate(ease, 0.999f), 1.0f, 0.02f);
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(tween::TryParseEase(tween::EaseName(ease), parsed));
    EXPECT_EQ(parsed, ease);
  }
  // A failed parse must leave the output as it was, so it starts from a known ease.
  Ease unknown = Ease::OutQuad;
  EXPECT_FALSE(tween::TryParseEase("OutWobble", unknown));
  EXPECT_EQ(unknown, Ease::OutQuad);
}

}  // namespace
