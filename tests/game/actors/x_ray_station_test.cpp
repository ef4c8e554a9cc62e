/*
 * Judges player decisions through the hub and checks what the two lamps and the worker's animator
 * show for them. SetUp builds the lamps, their controller and the worker in the match scene and
 * runs one frame; after that Judge sends a decision with its result, Lit and Dark read a lamp, and
 * Trigger reads the animator. Time moves on through engine.Step by kFrame, so lamp times can be
 * worked out in whole frames. Triggers and the run of right answers carry over from one Judge to
 * the next, so a test that reads the trigger after several answers resets it in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/animator.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/actors/light_view.hpp"
#include "game/actors/worker_controller.hpp"
#include "game/actors/worker_object.hpp"
#include "game/actors/x_ray_light_controller.hpp"
#include "game/match/match_scene.hpp"

namespace {

// The match scene (SuccessTimeout 1, FailTimeout 2) with the two lamps, their controller and
// the worker.
class XRayStationTest : public testing_support::MatchScene {
 protected:
  struct Lamp {
    Game::LightView* view = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::Light* light = nullptr;
  };

  // The references between the components are set before the first frame, because their start
  // steps run in that frame and have to find the lamps, the animator and the worker in place.
  void SetUp() override {
    Load();
    green = MakeLamp("Green");
    red = MakeLamp("Red");
    auto* controller = engine.CreateGameObject("Lamps").AddComponent<Game::XRayLightController>();
    controller->greenLight = green.view;
    controller->redLight = red.view;
    auto& figure = engine.CreateGameObject("Worker");
    animator = figure.AddComponent<engine::Animator>();
    worker = figure.AddComponent<Game::WorkerObject>();
    worker->animator = animator;
    engine.CreateGameObject("WorkerController").AddComponent<Game::WorkerController>()->worker =
        worker;
    engine.Step(kFrame);  // their start steps
  }

  // Each lamp gets its own "on" and "off" material objects and starts with a third, unrelated one.
  // Lit and Dark compare pointers, so a lamp that nobody has switched yet is neither lit nor dark.
  Lamp MakeLamp(const std::string& name) {
    Lamp lamp;
    auto& object = engine.CreateGameObject(name);
    lamp.body = object.AddComponent<engine::MeshRenderer>();
    lamp.body->SetSharedMaterial(std::make_shared<engine::Material>());
    lamp.light = object.AddComponent<engine::Light>();
    lamp.view = object.AddComponent<Game::LightView>();
    lamp.view->meshRenderer = lamp.body;
    lamp.view->lightPoint = lamp.light;
    lamp.view->onMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "on");
    lamp.view->offMaterial =
        std::make_shared<engine::Material>(engine::ShaderKind::Standard, "off");
    return lamp;
  }

  // A judged decision as the hub passes it on: the decision, then its result.
  void Judge(bool accept, bool correct) {
    Hub().OnPlayerDecision(accept);
    Hub().OnPlayerAnswerResult(correct, correct ? 10 : -5);
  }

  // View, light and material must all agree. Dark is not the negation of Lit: a lamp switched
  // halfway fails both, so tests assert the one they mean instead of negating the other.
  static bool Lit(const Lamp& lamp) {
    return lamp.view->IsActive() && lamp.light->Enabled() &&
           lamp.body->SharedMaterials() ==
               std::vector<std::shared_ptr<engine::Material>>{lamp.view->onMaterial};
  }
  static bool Dark(const Lamp& lamp) {
    return !lamp.view->IsActive() && !lamp.light->Enabled() &&
           lamp.body->SharedMaterials() ==
               std::vector<std::shared_ptr<engine::Material>>{lamp.view->offMaterial};
  }

  // The one trigger the worker's animator holds, or "" for none or several.
  std::string Trigger() const {
    std::string set;
    int count = 0;
    for (const char* name : {"accept", "deny", "fail", "success"}) {
      if (animator->IsTriggerSet(engine::Animator::StringToHash(name))) {
        set = name;
        ++count;
      }
    }
    return count == 1 ? set : "";
  }

  Lamp green;
  Lamp red;
  engine::Animator* animator = nullptr;
  Game::WorkerObject* worker = nullptr;
};

TEST_F(XRayStationTest, BothLampsAreDarkAfterStart) {
  EXPECT_TRUE(Dark(green));
  EXPECT_TRUE(Dark(red));
  EXPECT_EQ(Trigger(), "");
}

// One judged decision and what must follow. The time is 1.7 times the scene's timeout for the
// judgement: 1.7 * 1 = 1.7 s for a right answer, 1.7 * 2 = 3.4 s for a wrong one. The lamp follows
// the decision alone.
struct Row {
  const char* name;
  bool accept;
  bool correct;
  bool greenLit;
  float time;
  const char* trigger;
};

class LampTableTest : public XRayStationTest, public ::testing::WithParamInterface<Row> {};

TEST_P(LampTableTest, TheDecisionPicksTheLampTheJudgementItsTimeAndTheWorkersTrigger) {
  const Row& row = GetParam();
  Judge(row.accept, row.correct);
  const Lamp& lit = row.greenLit ? green : red;
  const Lamp& dark = row.greenLit ? red : green;
  EXPECT_TRUE(Lit(lit));
  EXPECT_TRUE(Dark(dark));
  EXPECT_FLOAT_EQ(lit.view->Timer(), row.time);
  EXPECT_EQ(Trigger(), row.trigger);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LampTableTest,
    ::testing::Values(Row{"AcceptCorrect", true, true, true, 1.7f * 1.0f, "accept"},
                      Row{"DenyCorrect", false, true, false, 1.7f * 1.0f, "deny"},
                      Row{"AcceptWrong", true, false, true, 1.7f * 2.0f, "fail"},
                      Row{"DenyWrong", false, false, false, 1.7f * 2.0f, "fail"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The green lamp still has 1.45 s left when the second judgement comes, so it goes dark because of
// the judgement and not because its time is up.
TEST_F(XRayStationTest, ASecondJudgementDarkensTheFirstLampAndLightsTheOtherForItsFullTime) {
  Judge(true, true);
  engine.Step(kFrame);
  Judge(false, false);
  EXPECT_TRUE(Dark(green));
  EXPECT_TRUE(Lit(red));
  EXPECT_FLOAT_EQ(red.view->Timer(), 3.4f);
  // Lighting a lit lamp again restarts its time.
  engine.Step(kFrame);
  // Red has 3.4 - 0.25 = 3.15 s left here. The new 1.7 s replaces that rest; it is neither added
  // to it nor dropped for being shorter.
  Judge(false, true);
  EXPECT_FLOAT_EQ(red.view->Timer(), 1.7f);
}

TEST_F(XRayStationTest, ALampGoesDarkInTheFrameItsTimeRunsOut) {
  Judge(true, true);  // 1.7 s: lit after 6 frames of 0.25 s, dark in the seventh
  for (int i = 0; i < 6; ++i) {
    engine.Step(kFrame);
    ASSERT_TRUE(Lit(green)) << "frame " << i;
  }
  engine.Step(kFrame);
  EXPECT_TRUE(Dark(green));
}

// SetActive lights the lamp whatever time it is given; the time is checked in the frame step, so
// even -1 gives a lit lamp until the next Step.
TEST_F(XRayStationTest, ATimeOfZeroOrLessDarkensTheLampInTheNextFrame) {
  for (float time : {0.0f, -1.0f}) {
    green.view->SetActive(time);
    EXPECT_TRUE(Lit(green));
    engine.Step(kFrame);
    EXPECT_TRUE(Dark(green)) << time;
  }
}

// The run keeps counting past three, so the celebration falls on its multiples: answers 3, 8 and
// 11 bring it to 3, 3 and 6. The wrong fifth answer sets it to 0.
TEST_F(XRayStationTest, EveryThirdRightAnswerInARowCelebratesAndAWrongOneStartsTheRunAgain) {
  // decision, judgement, trigger, run after it
  const struct {
    bool accept;
    bool correct;
    const char* trigger;
    int32_t run;
  } answers[] = {
      {true, true, "accept", 1}, {false, true, "deny", 2},    {true, true, "success", 3},
      {false, true, "deny", 4},  {true, false, "fail", 0},    {true, true, "accept", 1},
      {false, true, "deny", 2},  {false, true, "success", 3}, {true, true, "accept", 4},
      {true, true, "accept", 5}, {false, true, "success", 6},
  };
  int i = 0;
  for (const auto& a : answers) {
    Judge(a.accept, a.correct);
    EXPECT_EQ(Trigger(), a.trigger) << "answer " << i;
    EXPECT_EQ(Game::WorkerController::Instance()->SuccessSequence(), a.run) << "answer " << i;
    // Triggers stay set until reset. Without this the next answer's trigger would join the old one
    // and Trigger() would return "" for two.
    animator->ResetTrigger(engine::Animator::StringToHash(a.trigger));
    ++i;
  }
}

// Two right answers bring the run to 2, so a third would celebrate if the run outlived
// ContinueGame. The "accept" at the end shows that it counts as the first.
TEST_F(XRayStationTest, AStartedLevelStartsTheRunAgain) {
  Judge(true, true);
  Judge(true, true);
  ASSERT_EQ(Game::WorkerController::Instance()->SuccessSequence(), 2);
  Hub().ContinueGame();
  EXPECT_EQ(Game::WorkerController::Instance()->SuccessSequence(), 0);
  animator->ResetTrigger(worker->approveTrigger);
  Judge(true, true);
  EXPECT_EQ(Trigger(), "accept");
}

// Seven frames make 1.75 s, just past the 1.7 s of a right answer.
TEST_F(XRayStationTest, TheLampsCountFrameTimeWhetherOrNotTheConveyorRuns) {
  Judge(false, true);
  Conveyor().Deactivate();
  for (int i = 0; i < 7; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_TRUE(Dark(red));
}

}  // namespace
