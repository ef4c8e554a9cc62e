#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "game/match/match_scene.hpp"
#include "game/ui/start_game.hpp"
#include "game/ui/start_text_inside.hpp"
#include "game/ui/ui_start_menu.hpp"
#include "uikit/canvas.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/touch_input.hpp"

namespace {

using engine::KeyCode;
using Game::LevelItemType;
using Game::UILevelResults;

// The match with a results window on a canvas: a backdrop with a panel and a button bound to
// NextLevel, drawn at the centre of a 1080 × 1920 screen.
class WindowsTest : public testing_support::MatchScene {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void LoadWithWindow(bool withBackMenu) {
    Load(testing_support::MakeLevels(2), [this, withBackMenu](engine::Engine& e) {
      auto& canvas = e.CreateGameObject("MainMenu");
      canvas.AddComponent<uikit::RectTransform>();
      canvas.AddComponent<uikit::Canvas>();
      canvas.AddComponent<uikit::TouchInput>();
      uikit::CanvasGroup* back = nullptr;
      if (withBackMenu) {
        auto& hud = e.CreateGameObject("Hud", &canvas.GetTransform());
        hud.AddComponent<uikit::RectTransform>()->Stretch();
        back = hud.AddComponent<uikit::CanvasGroup>();
      }
      auto& window = e.CreateGameObject("Window", &canvas.GetTransform());
      window.AddComponent<uikit::RectTransform>()->Stretch();
      window.GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});
      auto* fade = window.AddComponent<uikit::CanvasGroup>();
      auto& box = e.CreateGameObject("MainBox", &window.GetTransform());
      box.AddComponent<uikit::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
      auto& buttonObject = e.CreateGameObject("Next", &box.GetTransform());
      buttonObject.AddComponent<uikit::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f},
                                                               {200, 100});
      buttonObject.AddComponent<uikit::Picture>();
      auto* button = buttonObject.AddComponent<uikit::Button>();
      auto& points = e.CreateGameObject("Points", &box.GetTransform());
      auto* pointsText = points.AddComponent<uikit::Label>();
      // A window whose creation step the base runs (a generic one) or the results window's own.
      if (generic) {
        auto* w = window.AddComponent<Game::UIBaseWindow<UILevelResults>>();
        w->MainBox = &box;
        w->ToFadeWindow = fade;
        w->BackMenu = back;
        button->AddBinding([this] { ++clicks; });
        // This window, not the plain one the match scene brings, is the registered one.
        MonoSingleton<Game::UIBaseWindow<UILevelResults>>::SetInstance(w);
      } else {
        fade->SetAlpha(0.0f);
        fade->SetInteractable(false);
        fade->SetBlocksRaycasts(false);
        auto* results = window.AddComponent<UILevelResults>();
        results->MainBox = &box;
        results->ToFadeWindow = fade;
        results->BackMenu = back;
        results->pointsText = pointsText;
        results->nextLevelButton = button;
        MonoSingleton<Game::UIBaseWindow<UILevelResults>>::SetInstance(results);
        engine::Ref<UILevelResults> ref(results);
        button->AddBinding([this, ref] {
          ++clicks;
          ref->NextLevel();
        });
      }
      windowObject = &window;
      backGroup = back;
      fadeGroup = fade;
      boxObject = &box;
      label = pointsText;
    });
  }

  Game::UIBaseWindow<UILevelResults>& Window() {
    return *MonoSingleton<Game::UIBaseWindow<UILevelResults>>::Instance();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      engine.Step(kStep);
    }
  }
  void Tap() {
    const glm::vec2 center(540.0f, 960.0f);
    Input().PressPointer(center);
    Input().ReleasePointer(center);
    Steps(2);
  }
  // One decision on a case of `items` items: accept when allow.
  void Decide(LevelItemType type, int items, bool allow) {
    Game::CaseData boxData = MakeCase(1, type, items);
    boxData.SetState(Game::ConveyorObjectState::AwaitXRay);
    Conveyor().OnObjectStateChanged(boxData);
    Await(boxData);
    Key(allow ? KeyCode::LeftArrow : KeyCode::RightArrow);
    Steps(2);
  }

  bool generic = false;
  int clicks = 0;
  engine::GameObject* windowObject = nullptr;
  engine::GameObject* boxObject = nullptr;
  uikit::CanvasGroup* backGroup = nullptr;
  uikit::CanvasGroup* fadeGroup = nullptr;
  uikit::Label* label = nullptr;
};

TEST_F(WindowsTest, GenericWindowIgnoresPressesWhileItFadesIn) {
  generic = true;
  LoadWithWindow(true);
  EXPECT_FALSE(fadeGroup->GetGameObject().ActiveSelf()) << "closed after its creation step";
  EXPECT_FALSE(fadeGroup->Interactable());
  Window().OpenWindow();
  EXPECT_EQ(windowObject->GetTransform().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(boxObject->GetTransform().LocalScale(), glm::vec3(0.85f, 0.85f, 1.0f));
  EXPECT_FALSE(backGroup->Interactable());
  Steps(3);
  Tap();  // at 0.08 s of a 0.2 s fade
  EXPECT_EQ(clicks, 0);
  Steps(12);
  EXPECT_FLOAT_EQ(fadeGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(backGroup->Alpha(), 0.0f);
  Tap();
  EXPECT_EQ(clicks, 1);
  Steps(8);  // the panel's pulse lasts 0.4 s
  EXPECT_NEAR(boxObject->GetTransform().LocalScale().x, 1.0f, 1e-4f);

  Window().CloseWindow();
  Steps(20);
  EXPECT_FALSE(fadeGroup->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(backGroup->Alpha(), 1.0f);
  EXPECT_TRUE(backGroup->Interactable());
  EXPECT_NEAR(boxObject->GetTransform().LocalScale().x, 0.85f, 1e-4f);
}

TEST_F(WindowsTest, WindowWithoutBackMenuOpensAndClosesAlone) {
  generic = true;
  LoadWithWindow(false);
  Window().OpenWindow();
  Steps(30);
  EXPECT_TRUE(fadeGroup->Interactable());
  Window().CloseWindow();
  Steps(30);
  EXPECT_FALSE(fadeGroup->GetGameObject().ActiveSelf());
}

TEST_F(WindowsTest, ResultsShowTheLevelScoreAndTheButtonReloadsTheScene) {
  struct Case {
    LevelItemType type;
    int items;
    bool allow;
    const char* text;
  };
  // MakeLevels: 10 points per item for a right answer, -5 for a wrong one.
  const Case cases[] = {
      {LevelItemType::Permitted, 0, true, "0$"},
      {LevelItemType::Outlaw, 6, true, "-30$"},
      {LevelItemType::Permitted, 2, true, "20$"},
  };
  for (const Case& c : cases) {
    clicks = 0;
    LoadWithWindow(true);
    EXPECT_FALSE(windowObject->ActiveSelf()) << "the results window starts switched off";
    Hub().ContinueGame();
    Decide(c.type, c.items, c.allow);
    Window().OpenWindow();
    EXPECT_TRUE(windowObject->ActiveSelf());
    EXPECT_EQ(label->Text(), c.text);
    Tap();  // still fading in
    EXPECT_EQ(clicks, 0);
    Steps(15);
    log.events.clear();
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.events, std::vector<std::string>{"SceneRestarted"});
    EXPECT_EQ(engine.ActiveScene().Name(), "Game");
  }
}

TEST_F(WindowsTest, RestartGameAndNextLevelBothReloadTheScene) {
  for (int which = 0; which < 2; ++which) {
    LoadWithWindow(false);
    auto* results = static_cast<UILevelResults*>(&Window());
    log.events.clear();
    which == 0 ? results->RestartGame() : results->NextLevel();
    EXPECT_EQ(log.events, std::vector<std::string>{"SceneRestarted"});
    EXPECT_TRUE(engine.IsSceneLoadPending());
    Steps(1);
  }
}

class StartMenuTest : public testing_support::MatchScene {
 protected:
  void LoadMenu() {
    Load(testing_support::MakeLevels(2), [this](engine::Engine& e) {
      auto& canvas = e.CreateGameObject("MainMenu");
      canvas.AddComponent<uikit::RectTransform>();
      canvas.AddComponent<uikit::Canvas>();
      canvas.AddComponent<uikit::TouchInput>();
      auto& inside = e.CreateGameObject("Inside", &canvas.GetTransform());
      inside.AddComponent<uikit::RectTransform>()->Stretch();
      insideGroup = inside.AddComponent<uikit::CanvasGroup>();
      inside.AddComponent<Game::StartTextInside>()->CanvasGroupInside = insideGroup;
      auto& hint = e.CreateGameObject("Hint", &inside.GetTransform());
      hint.AddComponent<uikit::RectTransform>()->Place({0.5f, 0.1f}, {0.5f, 0.5f}, {300, 100});
      hint.AddComponent<uikit::Picture>();
      startGame = hint.AddComponent<Game::StartGame>();

      auto& menuObject = e.CreateGameObject("Menu", &canvas.GetTransform());
      menuObject.AddComponent<uikit::RectTransform>()->Stretch();
      auto& money = e.CreateGameObject("Money", &menuObject.GetTransform());
      moneyText = money.AddComponent<uikit::Label>();
      moneyText->SetFontSize(36.0f);
      menu = menuObject.AddComponent<Game::UIStartMenu>();
      menu->canvasGroup = menuObject.AddComponent<uikit::CanvasGroup>();
      menu->moneyText = moneyText;
    });
  }
  uikit::CanvasGroup* insideGroup = nullptr;
  Game::StartGame* startGame = nullptr;
  uikit::Label* moneyText = nullptr;
  Game::UIStartMenu* menu = nullptr;
};

TEST_F(StartMenuTest, MoneyTextCarriesTheSizeTaggedDollarAndTheGroupedTotal) {
  LoadMenu();
  EXPECT_EQ(moneyText->Text(),
            "<size=41>$</size>\xE2\x80\x8A"
            "0");
  EXPECT_EQ(Game::UIStartMenu::MoneyText(36.0f, 123456),
            "<size=41>$</size>\xE2\x80\x8A\xE2\x80\x8A"
            "123\xE2\x80\x8A"
            "456");
  EXPECT_EQ(Game::UIStartMenu::MoneyText(40.5f, 5),
            "<size=45.5>$</size>\xE2\x80\x8A"
            "5");
  // The label draws the dollar larger than the number.
  ASSERT_EQ(moneyText->Runs().size(), 2u);
  EXPECT_FLOAT_EQ(moneyText->Runs()[0].size, 41.0f);
}

TEST_F(StartMenuTest, StartMatchStartsTheLevelAndFadesBothScreensOut) {
  LoadMenu();
  log.events.clear();
  menu->StartMatch();
  EXPECT_EQ(log.events, std::vector<std::string>{"LevelStarted 1"});
  EXPECT_TRUE(menu->canvasGroup->Interactable()) << "flags stay on during the fade";
  for (int i = 0; i < 20; ++i) {
    engine.Step(1.0f / 60.0f);
  }
  EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
  EXPECT_FALSE(insideGroup->GetGameObject().ActiveSelf());
}

TEST_F(StartMenuTest, StartHintGoesAtTheFirstPressOnIt) {
  LoadMenu();
  Input().PressPointer({540.0f, 192.0f});
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(startGame->GetGameObject().ActiveSelf());
  Input().ReleasePointer({540.0f, 192.0f});
  engine.Step(1.0f / 60.0f);
}

}  // namespace
