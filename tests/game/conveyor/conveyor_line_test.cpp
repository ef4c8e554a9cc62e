/*
 * Steps two connected conveyor lines by hand and checks how a case enters, moves, reports its
 * progress and is handed on. The fixture clears, starts and listens to both lines, and writes
 * their events as text into one list, so the tests can compare kind, case and order at once.
 * StepLines advances the engine's time first and then updates "From" before "To". Several tests
 * cut the link between the lines, so that a case stops at the end of "From" and the handing on can
 * be done by explicit calls.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.hpp"
#include "engine/instantiate.hpp"

namespace {

using S = Game::ConveyorObjectState;

// Two lines, "From" feeding "To", stepped by the test (the conveyor controller stays idle).
class ConveyorLineTest : public testing_support::ConveyorFixture {
 protected:
  void SetUp() override {
    ConveyorFixture::SetUp();
    Load({{"From", {{{0, 0, 0}}, {{0, 0, 1}, S::Deny}}},
          {"To", {{{0, 0, 2}, S::Deny}, {{0, 0, 12}, S::Accept}}}},
         {{"From", "To"}});
    box = templates.store.FindComponent<Game::BoxView>("boxes/a");
    for (const char* name : {"From", "To"}) {
      Game::ConveyorLine& line = Line(name);
      line.Clear();
      line.SetSpeed(1.0f);
      line.SetActive(true);
      line.StateChanged.Add<&ConveyorLineTest::OnStateChanged>(this);
      line.Finished.Add<&ConveyorLineTest::OnFinished>(this);
    }
  }

  // The cases are held by pointer, so the references given out here and the ones the lines keep
  // stay valid when the vector grows.
  Game::CaseData& NewCase() {
    cases.push_back(
        std::make_unique<Game::CaseData>(0, engine::Instantiate(*box), engine::Instantiate(*box)));
    cases.back()->Active();
    return *cases.back();
  }

  // Steps both lines as the controller would, by whole frames of kFrame.
  void StepLines(int count) {
    // Each line is updated once per frame, so at speed 1 a count moves a case a quarter of a unit,
    // not the half it covers when the controller steps twice.
    for (int i = 0; i < count; ++i) {
      engine.Step(kFrame);
      Line("From").DoUpdate();
      Line("To").DoUpdate();
    }
  }

 public:
  void OnStateChanged(Game::CaseData& c) { events.push_back("state " + Name(c)); }
  void OnFinished(Game::CaseData& c) { events.push_back("finished " + Name(c)); }
  // Names a case by the order in which the test made it, starting at 0.
  std::string Name(const Game::CaseData& c) {
    for (size_t i = 0; i < cases.size(); ++i) {
      if (cases[i].get() == &c) {
        return std::to_string(i);
      }
    }
    return "?";
  }

  Game::BoxView* box = nullptr;
  std::vector<std::unique_ptr<Game::CaseData>> cases;
  std::vector<std::string> events;
};

TEST_F(ConveyorLineTest, AddNewStandsOnTheStartAndHeadsForTheSecondPoint) {
  Game::CaseData& c = NewCase();
  Line("From").AddNew(c);
  EXPECT_EQ(c.CaseMover().CurrentPoint(), Line("From").StartPoint());
  EXPECT_EQ(c.CaseMover().Target(), Line("From").points[1].Get());
  EXPECT_EQ(c.CaseMover().Position(), glm::vec3(0, 0, 0));
  // The case still stands on the start point, and it takes up the room until it reaches the second
  // one.
  EXPECT_FALSE(Line("From").HasFreeSpace());
}

TEST_F(ConveyorLineTest, StateChangedComesBeforeFinishedAndOnlyOnAChange) {
  Game::CaseData& c = NewCase();
  Line("From").AddNew(c);
  StepLines(4);
  // Four quarter steps cover the one unit of "From". Its second point changes the state from
  // InQueue to Deny and is also the last, so both events come from the same arrival; AddNew itself
  // raised none.
  EXPECT_EQ(events, (std::vector<std::string>{"state 0", "finished 0"}));
  EXPECT_EQ(c.State(), S::Deny);
  EXPECT_TRUE(Line("From").HasFreeSpace()) << "the case has left the start point";
  events.clear();
  // Handed on at once: "To" is active, not awaiting and has room. Its start point has the same
  // state as before, so arriving there changes nothing; the end of "To" raises both.
  EXPECT_EQ(Line("To").Queue().Count(), 1u);
  StepLines(4);
  EXPECT_EQ(events, (std::vector<std::string>{}));
  EXPECT_EQ(c.CaseMover().CurrentPoint(), Line("To").StartPoint());
  // The ten units of "To" take forty steps.
  StepLines(40);
  EXPECT_EQ(events, (std::vector<std::string>{"state 0", "finished 0"}));
}

// Each blocker breaks one of the conditions for taking a case: the next line must be active, must
// have room and must not be waiting itself.
struct Blocker {
  const char* name;
  void (*block)(Game::ConveyorLine& next, Game::CaseData& other);
};

class ConveyorLineBlockTest : public ConveyorLineTest,
                              public ::testing::WithParamInterface<Blocker> {};

TEST_P(ConveyorLineBlockTest, AFinishedCaseWaitsAndTheWholeLineStandsUntilTheNextLineCanTakeIt) {
  Game::CaseData& head = NewCase();
  Game::CaseData& behind = NewCase();
  Game::CaseData& other = NewCase();
  Line("From").AddNew(head);
  StepLines(2);
  // AddNew does not ask whether there is room. The head is still halfway along and has not freed
  // the start point.
  Line("From").AddNew(behind);
  GetParam().block(Line("To"), other);
  StepLines(2);  // head arrives at the end of "From"
  ASSERT_TRUE(Line("From").IsAwait());
  const glm::vec3 held = behind.CaseMover().Position();
  // For the blocker without room, the other case moves on meanwhile, but five steps are 1.25 of
  // its ten units, so it does not reach the second point and the start stays taken.
  StepLines(3);
  EXPECT_TRUE(Line("From").IsAwait());
  // The case behind has free way ahead of it and still stands, because a waiting line moves none
  // of its cases.
  EXPECT_EQ(behind.CaseMover().Position(), held);
  EXPECT_EQ(Line("From").Queue().Count(), 2u);

  // Unblocked: the next DoUpdate hands the head on.
  Line("To").Clear();
  // Clear removes the other case and the wait, while this and the speed undo what the remaining
  // blockers changed. The same lines therefore serve all three.
  Line("To").SetActive(true);
  Line("To").SetSpeed(1.0f);
  StepLines(1);
  EXPECT_FALSE(Line("From").IsAwait());
  EXPECT_EQ(Line("From").Queue().Count(), 1u);
  EXPECT_EQ(Line("To").Queue().Peek(), &head);
  EXPECT_EQ(head.CaseMover().Target(), Line("To").StartPoint());
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, ConveyorLineBlockTest,
    ::testing::Values(Blocker{"Inactive", [](Game::ConveyorLine& next,
                                             Game::CaseData&) { next.SetActive(false); }},
                      Blocker{"WithoutRoom", [](Game::ConveyorLine& next,
                                                Game::CaseData& other) { next.AddNew(other); }},
                      Blocker{"Awaiting",
                              [](Game::ConveyorLine& next, Game::CaseData& other) {
                                // At speed 100 a frame of 0.25 s covers 25 units, more than the
                                // ten from z = 2 to z = 12. "To" feeds no line, so the case stays
                                // at its end and the line waits.
                                next.AddNew(other);
                                next.SetSpeed(
                                    100.0f);  // reaches the end in its next step and waits there
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConveyorLineTest, AnInactiveLineMovesNothing) {
  Game::CaseData& c = NewCase();
  Line("From").AddNew(c);
  Line("From").SetActive(false);
  StepLines(3);
  EXPECT_EQ(c.CaseMover().Position(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(events.empty());
}

TEST_F(ConveyorLineTest, FinishedTransactionHandsOnWhateverTheReceivingLineIsDoing) {
  Game::CaseData& c = NewCase();
  Game::CaseData& blocker = NewCase();
  // Without a next line, "From" keeps its finished case and waits for someone to call
  // FinishedTransaction.
  Line("From").nextLine = nullptr;
  Line("From").AddNew(c);
  Line("To").AddNew(blocker);
  Line("To").SetActive(false);
  StepLines(4);
  ASSERT_TRUE(Line("From").IsAwait());
  Line("From").FinishedTransaction(Line("To"));
  EXPECT_FALSE(Line("From").IsAwait());
  EXPECT_TRUE(Line("From").HasFreeSpace()) << "its queue became empty";
  EXPECT_EQ(Line("To").Queue().Count(), 2u);
  EXPECT_EQ(c.CaseMover().Target(), Line("To").StartPoint());
  // The hand-over changes the target at once, but the current point stays the end of "From" until
  // the case arrives at the start of "To".
  EXPECT_EQ(c.CaseMover().CurrentPoint(), Line("From").points[1].Get());
}

TEST_F(ConveyorLineTest, ClearResetsTheLineAndLeavesTheCases) {
  Game::CaseData& c = NewCase();
  Line("From").nextLine = nullptr;
  Line("From").AddNew(c);
  StepLines(4);
  ASSERT_TRUE(Line("From").IsAwait());
  Line("From").Clear();
  EXPECT_FALSE(Line("From").IsAwait());
  EXPECT_TRUE(Line("From").HasFreeSpace());
  EXPECT_TRUE(Line("From").Queue().Empty());
  // Clear lets go of the case without touching it: its mover keeps its one subscriber, and place
  // and state remain as they were on arrival.
  EXPECT_EQ(c.CaseMover().Finished.Count(), 1u);
  EXPECT_EQ(c.CaseMover().Position(), glm::vec3(0, 0, 1));
  EXPECT_EQ(c.State(), S::Deny);
}

TEST_F(ConveyorLineTest, DequeueTakesTheHeadAndEndsTheWait) {
  Game::CaseData& c = NewCase();
  Line("From").nextLine = nullptr;
  Line("From").AddNew(c);
  StepLines(4);
  EXPECT_EQ(Line("From").Dequeue(), &c);
  // Taking the head off is enough to end the wait, so the line can run again without a receiving
  // line.
  EXPECT_FALSE(Line("From").IsAwait());
  EXPECT_EQ(Line("From").Dequeue(), nullptr) << "an empty line gives nothing";
}

}  // namespace
