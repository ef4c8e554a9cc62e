/*
 * Plays levels on the straight conveyor frame by frame and checks what the controller does with
 * its cases: when a new one is placed, how long a judged one is held, where it goes and what a
 * stop or restart leaves behind. The fixture listens to the match hub and remembers the case that
 * waits for the player. A test starts a level, runs to that waiting case, sends a decision through
 * the hub and then counts frames or looks at the queues. The last suite repeats the trip with a
 * single step per frame to look inside one step.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace {

using S = Game::ConveyorObjectState;

// The straight layout: a start line of one unit feeding a scanner of two units, exit lines of
// one unit each way plus the unit to reach them. At speed 1 and frames of 0.25 s the frame step,
// which runs twice per frame, moves a case half a unit per frame.
class ConveyorControllerTest : public testing_support::ConveyorFixture {
 protected:
  void SetUp() override {
    ConveyorFixture::SetUp();
    LoadStraight(withDispatcher);
    Hub().AwaitPlayerDecision.Add<&ConveyorControllerTest::OnAwait>(this);
    Hub().PrepareXRay.Add<&ConveyorControllerTest::OnPrepare>(this);
  }

  // Frames until a case waits in the scanner, at most limit.
  Game::CaseData& RunToWaitingCase(int limit = 40) {
    for (int i = 0; i < limit && waiting == nullptr; ++i) {
      engine.Step(kFrame);
    }
    EXPECT_NE(waiting, nullptr);
    return *waiting;
  }

  // Frames from now until the scanner has handed its waiting case on.
  int FramesUntilHandedOn(Game::CaseData& c, int limit = 40) {
    for (int frames = 1; frames <= limit; ++frames) {
      engine.Step(kFrame);
      if (Line("Scanner").Queue().Empty() || Line("Scanner").Queue().Peek() != &c) {
        return frames;
      }
    }
    return -1;
  }

 public:
  void OnAwait(Game::CaseData& c) {
    waiting = &c;
    ++awaits;
  }
  void OnPrepare(Game::CaseData&) { ++prepares; }

 protected:
  bool withDispatcher = true;
  Game::CaseData* waiting = nullptr;
  int awaits = 0;
  int prepares = 0;
};

TEST_F(ConveyorControllerTest, LevelStartReturnsEverythingAndPlacesExactlyOneCase) {
  StartLevel(1.0f, 0.25f);
  EXPECT_EQ(OutCount(), 1u);
  Frames(20);
  ASSERT_GT(OutCount(), 2u);
  const size_t made = Factory().AllCases().size();

  StartLevel(1.0f, 0.25f);
  EXPECT_EQ(OutCount(), 1u);
  // Had the factory made a fresh case for the second start, the free cases would equal the old
  // total and this sum would be one too high.
  EXPECT_EQ(FreeCount() + 1, made) << "the new case is one of the returned ones";
  EXPECT_EQ(Line("Start").Queue().Count(), 1u);
  EXPECT_EQ(Line("Scanner").Queue().Count(), 0u);
  EXPECT_FALSE(Line("Scanner").IsAwait());
  const Game::CaseData& placed = *Line("Start").Queue().Peek();
  EXPECT_EQ(placed.State(), S::InQueue);
  EXPECT_EQ(placed.CaseMover().Position(), glm::vec3(0, 0, -6));
}

TEST_F(ConveyorControllerTest, AGapOfExactlyTheRolledDistancePlacesNothingYet) {
  StartLevel(1.0f, 1.0f);
  // Two frames of half a unit take the case from z = -6 to -5, a distance of 1.0 that equals the
  // gap. The distance has to be greater than the gap, so the second case comes a frame later, at
  // 1.5.
  Frames(2);  // the first case has just reached the end of the start line, one unit away
  EXPECT_EQ(Line("Start").Queue().Count(), 0u) << "handed on to the scanner at once";
  EXPECT_EQ(OutCount(), 1u);
  Frames(1);
  EXPECT_EQ(OutCount(), 2u);
}

TEST_F(ConveyorControllerTest, ANewCaseWaitsForRoomOnTheStartLineAndStopsWhenTheQueueBacksUp) {
  StartLevel(1.0f, 0.25f);
  // After one frame the case is 0.5 away, more than the gap of 0.25, but it has not reached the
  // second point and still occupies the start point.
  Frames(1);
  EXPECT_EQ(OutCount(), 1u) << "farther than the gap, but still on the way off the start point";
  Frames(1);
  EXPECT_EQ(OutCount(), 2u);
  // The way from the start to the player's stop is four units, or eight frames. Without a decision
  // the first case stays there, so forty frames are ample for the lines behind it to fill.
  Frames(40);
  const size_t backedUp = OutCount();
  Frames(40);
  EXPECT_EQ(OutCount(), backedUp);
  EXPECT_EQ(awaits, 1);
  EXPECT_EQ(prepares, 1);
  EXPECT_TRUE(Line("Scanner").IsAwait());
  EXPECT_TRUE(Line("Start").IsAwait());
}

// The timeouts repeat the fixture's SuccessTimeout and FailTimeout, so the two places have to
// change together.
struct Answer {
  const char* name;
  bool correct;
  float timeout;  // the configured hold, counted twice per frame
};

class ConveyorAnswerTest : public ConveyorControllerTest,
                           public ::testing::WithParamInterface<Answer> {};

TEST_P(ConveyorAnswerTest, TheJudgedCaseLeavesAfterItsTimeoutCountedTwicePerFrame) {
  StartLevel();
  Game::CaseData& c = RunToWaitingCase();
  // The outlawed item and the box type are set by hand, so the right answer does not depend on
  // what the factory packed.
  Game::BoxItemView* outlawed =
      OrbPoolObject::OrbPool::Spawn(templates.store.FindComponent<Game::BoxItemView>("items/item2"),
                                    &c.BoxView()->GetTransform());
  c.AddItem(Game::BoxItemData(Game::LevelItemType::Outlaw, outlawed));
  c.SetBoxType(Game::LevelItemType::Outlaw);
  const auto before = outlawed->MeshRenderer()->SharedMaterial(0);

  // Deny is right for an outlawed case.
  Hub().OnPlayerDecision(!GetParam().correct);
  const int frames = FramesUntilHandedOn(c);
  // A hold of 1.0 runs down in 0.5 s, which allows two to four frames; a hold of 2.0 takes 1.0 s
  // and allows four to six.
  const float expected = GetParam().timeout / 2.0f;
  EXPECT_GE(frames * kFrame, expected);
  EXPECT_LE(frames * kFrame, expected + 2 * kFrame) << "plus the judgement's step";
  const auto outline = Game::Settings::ItemTypeStorage().OutlineMaterial;
  // A wrong answer puts the outline material on the outlawed item, while a right one leaves its
  // material as it was.
  EXPECT_EQ(outlawed->MeshRenderer()->SharedMaterial(0), GetParam().correct ? before : outline);
  // The player's choice picks the exit, not the right answer: the wrong answer here is an accept,
  // so the outlawed case leaves through "Accept".
  Game::ConveyorLine& exit = Line(GetParam().correct ? "Deny" : "Accept");
  EXPECT_EQ(exit.Queue().Peek(), &c);
  EXPECT_EQ(c.CaseMover().Target(), exit.StartPoint());
}

INSTANTIATE_TEST_SUITE_P(Answers, ConveyorAnswerTest,
                         ::testing::Values(Answer{"Correct", true, 1.0f},
                                           Answer{"Wrong", false, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConveyorControllerTest, TheHandOverIgnoresWhetherTheExitLineHasRoom) {
  StartLevel();
  Game::CaseData& c = RunToWaitingCase();
  // The stopped line keeps the added case on its start point, so "Accept" is both inactive and
  // without room when the judged case is due.
  Line("Accept").SetActive(false);
  Line("Accept").AddNew(Factory().GetRandomCase());
  Hub().OnPlayerDecision(true);
  EXPECT_GT(FramesUntilHandedOn(c), 0);
  EXPECT_EQ(Line("Accept").Queue().Count(), 2u);
}

TEST_F(ConveyorControllerTest, DeactivateStopsEverythingButTheTextureScroll) {
  StartLevel();
  Game::CaseData& c = RunToWaitingCase();
  Hub().OnPlayerDecision(true);
  // One frame counts 0.5 of a hold that is at least 1.0, so the hand-over is still pending when
  // the conveyor is stopped.
  Frames(1);
  Conveyor().Deactivate();
  std::vector<glm::vec3> positions;
  for (const auto& caseData : Factory().AllCases()) {
    positions.push_back(caseData->CaseMover().Position());
  }
  const size_t out = OutCount();
  const float scroll = Conveyor().ShaderUpdater().Value1();
  Frames(20);
  EXPECT_EQ(OutCount(), out);
  EXPECT_EQ(Line("Scanner").Queue().Peek(), &c) << "the hand-over was dropped";
  for (size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(Factory().AllCases()[i]->CaseMover().Position(), positions[i]);
  }
  // Twenty frames with two steps of 0.25 s make 10 s, and at 0.02 per second the scroll moves on
  // by 0.2.
  EXPECT_NEAR(Conveyor().ShaderUpdater().Value1(), scroll + 20 * 2 * kFrame * 0.02f, 1e-4f);
  EXPECT_TRUE(c.BoxView()->GetGameObject().ActiveSelf()) << "the cases stay where they are";
}

TEST_F(ConveyorControllerTest, SceneRestartedReturnsEveryCaseWhileRunning) {
  StartLevel(1.0f, 0.25f);
  RunToWaitingCase();
  Hub().OnPlayerDecision(true);
  Frames(1);
  ASSERT_GT(OutCount(), 1u);
  Hub().RestartScene();
  EXPECT_EQ(OutCount(), 0u);
  EXPECT_TRUE(Line("Scanner").Queue().Empty());
  EXPECT_FALSE(Line("Scanner").IsAwait());
  EXPECT_TRUE(Line("Start").HasFreeSpace());
}

// Without the dispatcher the frame step runs once per frame, so a frame is one step.
class ConveyorSingleStepTest : public ConveyorControllerTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, because that is where the scene is built with or without the
    // dispatcher. The line is hooked up afterwards, as it does not exist until then.
    withDispatcher = false;
    ConveyorControllerTest::SetUp();
    Line("Accept").Finished.Add<&ConveyorSingleStepTest::OnExit>(this);
  }

 public:
  // The count is taken inside the event, while the case is still out, so the test can compare it
  // with the count after the step.
  void OnExit(Game::CaseData& c) {
    exited = &c;
    outWhenExiting = OutCount();
  }

 protected:
  Game::CaseData* exited = nullptr;
  size_t outWhenExiting = 0;
};

TEST_F(ConveyorSingleStepTest, ACaseReachingTheEndOfAnExitLineIsReturnedInTheSameStep) {
  StartLevel(1.0f, 0.25f);
  // A frame now moves a case a quarter of a unit instead of half, so the limit is twice the
  // default.
  Game::CaseData& c = RunToWaitingCase(80);
  Hub().OnPlayerDecision(true);
  Hub().OnPlayerAnswerResult(true, 0);
  for (int i = 0; i < 80 && exited == nullptr; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_EQ(exited, &c);
  // With three cases out during the event, a plain return leaves two, and 2 + 1 - 0 is 3. If the
  // same case is placed again at once, three are out, and 3 + 1 - 1 is 3 too.
  EXPECT_EQ(outWhenExiting, OutCount() + 1 - (c.State() == S::InQueue ? 1 : 0));
  EXPECT_TRUE(Line("Accept").Queue().Empty()) << "taken off before the step ended";
  EXPECT_FALSE(Line("Accept").IsAwait());
  // Returned, and possibly handed out again at once by the spacing rule of the same step.
  const Game::CaseQueue& start = Line("Start").Queue();
  // A newly placed case joins at the tail, so the last entry is the one to compare. The check for
  // an empty queue must come first, since Count() - 1 has no entry to name there.
  const bool placedAgain = !start.Empty() && start.At(start.Count() - 1) == &c;
  EXPECT_EQ(c.State(), placedAgain ? S::InQueue : S::Accept);
  EXPECT_EQ(c.BoxView()->GetGameObject().ActiveSelf(), placedAgain);
}

}  // namespace
