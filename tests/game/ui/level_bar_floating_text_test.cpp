#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "game/match/match_scene.hpp"
#include "game/ui/floating_text_view.hpp"
#include "game/ui/ui_level_bar.hpp"
#include "tween/tweens.hpp"

namespace {

using Game::LevelItemType;

class LevelBarTest : public testing_support::MatchScene {
 protected:
  void LoadBar(float levelTime) {
    auto levels = testing_support::MakeLevels(3);
    levels->Levels[0].Time = {levelTime, levelTime};
    Load(levels, [this](engine::Engine& e) {
      auto& object = e.CreateGameObject("LevelBar");
      bar = object.AddComponent<Game::UILevelBar>();
      slider = e.CreateGameObject("Slider", &object.GetTransform()).AddComponent<uikit::Slider>();
      text = e.CreateGameObject("Text", &object.GetTransform()).AddComponent<uikit::Label>();
      bar->slider = slider;
      bar->text = text;
    });
  }
  Game::UILevelBar* bar = nullptr;
  uikit::Slider* slider = nullptr;
  uikit::Label* text = nullptr;
};

TEST_F(LevelBarTest, BarFillsWithTheLevelsTimeAndStopsFull) {
  LoadBar(30.0f);
  EXPECT_EQ(text->Text(), "1");
  Hub().ContinueGame();
  EXPECT_FLOAT_EQ(slider->MaxValue(), 30.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  // 15 s in: half full.
  for (int i = 0; i < 60; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_NEAR(slider->NormalizedValue(), 0.5f, 0.02f);
  for (int i = 0; i < 80; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_FLOAT_EQ(slider->Value(), 30.0f);
  // The next level was created when this one finished: the number stays until the reload.
  EXPECT_EQ(log.events.back(), "LevelCreated 2");
  EXPECT_EQ(text->Text(), "1");
}

class FloatingTextTest : public testing_support::MatchScene {
 protected:
  void LoadText() {
    Load(testing_support::MakeLevels(2), [this](engine::Engine& e) {
      auto& view = e.CreateGameObject("FloatingTextView");
      auto& textObject = e.CreateGameObject("Text", &view.GetTransform());
      textObject.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
      label = textObject.AddComponent<uikit::WorldLabel>();
      auto& target = e.CreateGameObject("Target");
      target.GetTransform().SetPosition({0.0f, 3.0f, -1.0f});
      floating = view.AddComponent<Game::FloatingTextView>();
      floating->text = label;
      floating->textTransform = &textObject;
      floating->targetTransform = &target;
      floating->animationTime = 1.2f;
      floating->successMaterial = success;
      floating->failMaterial = fail;
    });
  }
  std::shared_ptr<engine::Material> success = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> fail = std::make_shared<engine::Material>();
  uikit::WorldLabel* label = nullptr;
  Game::FloatingTextView* floating = nullptr;
};

TEST_F(FloatingTextTest, EachResultShowsItsMoneyInItsLookAndZeroShowsNothing) {
  LoadText();
  EXPECT_FALSE(label->Enabled()) << "nothing shows before the first decision";
  struct Case {
    bool isSuccess;
    int32_t points;
    const char* text;
    bool successLook;
  };
  const Case cases[] = {
      {true, 15, "+15$", true}, {false, -10, "-10$", false}, {false, 10, "10$", false}};
  for (const Case& c : cases) {
    floating->OnPlayerAnswerResult(c.isSuccess, c.points);
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), c.text);
    EXPECT_EQ(label->SharedMaterial(), c.successLook ? success : fail);
    EXPECT_EQ(label->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.0f))
        << "every flight starts at the start point";
    EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(0.7f));
    engine.Step(0.6f);
  }
  // A zero leaves the running flight alone.
  const glm::vec3 midFlight = label->GetTransform().Position();
  floating->OnPlayerAnswerResult(true, 0);
  EXPECT_EQ(label->Text(), "10$");
  EXPECT_EQ(label->GetTransform().Position(), midFlight);
  EXPECT_GT(tween::Tweens::Of(engine).ActiveCount(), 0);
}

TEST_F(FloatingTextTest, FlightEndsTransparentAtTheTarget) {
  LoadText();
  floating->OnPlayerAnswerResult(true, 15);
  float peak = 0.0f;
  for (int i = 0; i < 90; ++i) {
    engine.Step(1.0f / 60.0f);
    peak = std::max(peak, label->Alpha());
  }
  EXPECT_FLOAT_EQ(peak, 1.0f);
  EXPECT_NEAR(label->Alpha(), 0.0f, 1e-5f);
  const glm::vec3 at = label->GetTransform().Position();
  EXPECT_NEAR(at.y, 3.0f, 1e-4f);
  EXPECT_NEAR(at.z, -1.0f, 1e-4f);
  EXPECT_NEAR(label->GetTransform().LocalScale().x, 0.7f, 1e-4f);
  EXPECT_TRUE(label->Enabled()) << "stays on, see-through, until the next result";
}

// Where no frame is shown the text takes the flight's end state at once, and no tween runs for
// it; a shown result after that flies again from the start.
TEST_F(FloatingTextTest, WhereNothingIsShownTheTextLandsAtOnce) {
  LoadText();
  engine.SetFramesShown(false);
  floating->OnPlayerAnswerResult(false, -10);
  EXPECT_EQ(tween::Tweens::Of(engine).ActiveCount(), 0);
  EXPECT_TRUE(label->Enabled());
  EXPECT_EQ(label->Text(), "-10$");
  EXPECT_EQ(label->SharedMaterial(), fail);
  const glm::vec3 at = label->GetTransform().Position();
  EXPECT_NEAR(at.y, 3.0f, 1e-4f);
  EXPECT_NEAR(at.z, -1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
  EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(0.7f));

  engine.SetFramesShown(true);
  floating->OnPlayerAnswerResult(true, 15);
  EXPECT_EQ(label->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_GT(tween::Tweens::Of(engine).ActiveCount(), 0);
}

TEST_F(FloatingTextTest, ResultsThroughTheHubReachTheText) {
  LoadText();
  Hub().ContinueGame();
  Game::CaseData boxData = MakeCase(1, LevelItemType::Permitted, 3);
  boxData.SetState(Game::ConveyorObjectState::AwaitXRay);
  Conveyor().OnObjectStateChanged(boxData);
  Await(boxData);
  Key(engine::KeyCode::LeftArrow);
  engine.Step(kFrame);
  EXPECT_EQ(label->Text(), "+30$");
}

}  // namespace
