/*
 * Checks how sequences place tweens, intervals and callbacks on one time line, and what happens
 * when they are eased, looped, killed or lose their target. Each test builds a sequence on the
 * fixture's transform, steps the engine with Frames, and compares values worked out by hand for
 * that moment. With the default frame of 0.25 s, four frames make one second.
 */
#include <vector>

#include "tween_fixture.hpp"

namespace {

using tween::Ease;
using tween_test::ExpectNear;
using tween_test::TweenFixture;

class SequenceTest : public TweenFixture {};

TEST_F(SequenceTest, AnIntervalThenACallbackFiresInTheFrameTheIntervalEnds) {
  int calls = 0;
  int completions = 0;
  tween::Sequence s =
      tweens.NewSequence().AppendInterval(0.75f).AppendCallback([&] { ++calls; }).OnComplete([&] {
        ++completions;
      });
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  const float frame = 1.0f / 60.0f;
  // 44 frames reach 0.733 s, still short of 0.75; the 45th reaches it, and both the callback and
  // the completion have to come in that same frame.
  Frames(44, frame);
  EXPECT_EQ(calls, 0);
  Frames(1, frame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
  Frames(30, frame);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeLine) {
  std::vector<float> callbackTimes;
  auto stamp = [&] { callbackTimes.push_back(static_cast<float>(engine::Time::Now())); };
  tween::Sequence s = tweens.NewSequence();
  // The interval fills 0 to 0.5 and the move 0.5 to 1.5. Join starts the scale together with the
  // move, so it runs from 0.5 to 1. The inserted move takes 2 to 2.5 and thereby lengthens the
  // sequence, so the callback appended last lands at 2.5.
  s.AppendInterval(0.5f)
      .Append(tweens.MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear))
      .Join(tweens.Scale(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
      .Insert(2.0f, tweens.MoveY(transform, 4.0f, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, stamp)
      .AppendCallback(stamp);
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Frames(3);  // 0.75: the move and the joined scale are a quarter and a half in
  ExpectNear(transform.Position(), {2.5f, 0, 0});
  ExpectNear(transform.LocalScale(), glm::vec3(1.5f));
  Frames(4);  // 1.75: the move is done, the inserted move has not begun
  ExpectNear(transform.Position(), {10, 0, 0});
  ExpectNear(transform.LocalScale(), glm::vec3(2.0f));
  Frames(1);  // 2.0
  ExpectNear(transform.Position(), {10, 0, 0});
  Frames(1);  // 2.25
  ExpectNear(transform.Position(), {10, 2, 0});
  Frames(1);  // 2.5
  ExpectNear(transform.Position(), {10, 4, 0});
  EXPECT_EQ(callbackTimes, (std::vector<float>{0.25f, 2.5f}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATweenAfterAnotherStartsFromWhereTheFirstEndedEvenWithinOneStep) {
  tweens.NewSequence()
      .Append(tweens.Scale(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
      .Append(tweens.Scale(transform, 0.0f, 0.5f).SetEase(Ease::Linear));
  // 0.3125 of 0.5 s is 0.625 of the way from 1 to 2.
  Frames(1, 0.3125f);
  ExpectNear(transform.LocalScale(), glm::vec3(1.625f));
  Frames(1, 0.3125f);  // 0.625: a step over the boundary, a quarter of the way down from 2
  // The second scale must start from 2, the first one's end value, though no frame ever showed it.
  // Starting from the 1.625 last seen would give about 1.22 instead.
  ExpectNear(transform.LocalScale(), glm::vec3(1.5f));
}

TEST_F(SequenceTest, OneEaseShapesTheWholeSequence) {
  tweens.NewSequence()
      .Append(tweens.MoveX(transform, 4.0f, 0.5f).SetEase(Ease::Linear))
      .Append(tweens.MoveX(transform, 8.0f, 0.5f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  // Half the time has passed, and InQuad squares it: 0.5 becomes 0.25.
  Frames(2);  // sequence time 0.25 of 1: the first move is half way
  EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);
  // 0.75 squared is 0.5625, which is 0.0625 into the second move, an eighth of its 0.5 s: 4 + 4 /
  // 8 = 4.5.
  Frames(1);  // 0.5625 of 1
  EXPECT_FLOAT_EQ(transform.Position().x, 4.5f);
}

TEST_F(SequenceTest, KillingATargetKillsTheSequencesThatTweenItWithoutTheirCallbacks) {
  auto& other = engine.CreateGameObject("other").GetTransform();
  int calls = 0;
  tween::Sequence mine = tweens.NewSequence()
                             .Append(tweens.MoveX(transform, 4.0f, 1.0f))
                             .AppendCallback([&] { ++calls; })
                             .OnComplete([&] { ++calls; });
  tween::Sequence theirs =
      tweens.NewSequence().Append(tweens.MoveX(other, 4.0f, 1.0f)).SetId("theirs");
  Frames(1);
  // The result counts the sequences killed: only the one that moves this transform, not the one on
  // the other object.
  EXPECT_EQ(tweens.KillTarget(transform), 1);
  // Long enough for both one-second moves, so a killed sequence that went on would show in the
  // position and in calls.
  Frames(8);
  EXPECT_FALSE(mine.IsActive());
  EXPECT_EQ(calls, 0);
  EXPECT_LT(transform.Position().x, 4.0f);
  EXPECT_FLOAT_EQ(other.Position().x, 4.0f);
  EXPECT_FALSE(theirs.IsActive());
}

TEST_F(SequenceTest, KillByIdWithCompleteRunsTheRestInOrder) {
  std::vector<int> order;
  tweens.NewSequence()
      .SetId("pulse")
      .Append(tweens.Scale(transform, 1.35f, 0.3f))
      .AppendCallback([&] { order.push_back(1); })
      .Append(tweens.Scale(transform, 1.0f, 0.4f))
      .OnComplete([&] { order.push_back(2); });
  Frames(1);
  // At 0.25 s the first scale is still running, so neither callback has fired yet. Completing has
  // to run the appended callback before OnComplete and leave the scale at the last tween's end
  // value.
  EXPECT_EQ(tweens.KillById("pulse", true), 1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  ExpectNear(transform.LocalScale(), glm::vec3(1.0f));
}

TEST_F(SequenceTest, ADestroyedTargetStopsTheSequenceSilently) {
  int calls = 0;
  tween::Sequence s =
      tweens.NewSequence().Append(tweens.MoveX(transform, 4.0f, 1.0f)).AppendCallback([&] {
        ++calls;
      });
  Frames(1);
  engine::Destroy(box);
  // Runs past the time at which the appended callback would have been due.
  Frames(6);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, LoopsReplayTheCallbacksOfEachRound) {
  int calls = 0;
  tweens.NewSequence()
      .AppendInterval(0.5f)
      .AppendCallback([&] { ++calls; })
      .Append(tweens.MoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(3);
  // A round lasts one second with its callback at 0.5, so the second call is due at 1.5. The
  // position is 0 again because a new round starts from the first one's start value.
  Frames(5);  // 1.25: second round, back at the start, interval running
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(transform.Position().x, 0.0f);
  // Twelve frames in all, 3 s, which is exactly three rounds.
  Frames(7);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, ATweenAlreadyPlayingCannotBeAdded) {
  engine::LogCapture log;
  tween::Tween playing = tweens.MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  tween::Sequence s = tweens.NewSequence().Append(playing);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // The refused tween adds nothing to the sequence's length, and it goes on playing by itself:
  // half of its second takes x to 2.
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);
}

}  // namespace
