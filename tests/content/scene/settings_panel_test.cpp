/*
 * Opens, uses and closes the settings panel by simulated presses, and checks its German texts,
 * click sounds, haptic, stored sound switch and the page asked of the browser. SetUp builds a
 * small scene by hand: sound and settings objects, then a canvas with a start menu, then the panel
 * on that menu. Tap finds an object by name, presses its centre and steps the engine. Recording
 * fakes keep what was played, felt or opened for the test to read back. The last test uses the
 * full game scene instead, to see the panel and its button go when a level starts.
 */
#include "content/scene/settings_panel_builder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/audio/interface_sounds.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "content/scene/ui_elements.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "game/core/extensions.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/localization/ui_localization.hpp"
#include "game/services/settings/recording_audio_output.hpp"
#include "game/services/settings/setting_manager.hpp"
#include "game/services/settings/sound_controller.hpp"
#include "game/services/settings/ui_settings_opener.hpp"
#include "game/services/settings/ui_settings_panel.hpp"
#include "plugins/browser/memory_browser.hpp"
#include "plugins/haptics/recording_haptics.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/touch_input.hpp"

namespace {

namespace fs = std::filesystem;

// The settings panel on a start menu, in the shipped languages, driven by presses through the
// engine's input like a finger.
class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The localization state is static, so it is reset before this engine brings in German as the
    // system language; the expected texts depend on that.
    LocalText::ResetLocalization();
    engine::EngineOptions options;
    options.resourcesRoot = fs::path(BELTSCAN_ASSETS) / "Resources";
    options.systemLanguage = engine::SystemLanguage::German;
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(540, 960);
    // The engine gets the address of a fixture member here, and TearDown takes it back before
    // either of them is destroyed.
    engine->SetAudioOutput(&output);
    engine::Engine& e = *engine;
    auto& sound = e.CreateGameObject("SoundController");
    auto* controller = sound.AddComponent<SoundController>();
    controller->AudioSourceSound = sound.AddComponent<engine::AudioSource>();
    controller->Sounds = content::MakeInterfaceSounds();
    e.CreateGameObject("SettingManager").AddComponent<SettingManager>()->PrivacyPolicyUrl =
        "https://beltscan.example/privacy";
    auto& canvas = e.CreateGameObject("MainMenu");
    canvas.AddComponent<uikit::RectTransform>();
    canvas.AddComponent<uikit::Canvas>();
    canvas.AddComponent<uikit::TouchInput>();
    auto& menu = e.CreateGameObject("StartMenu", &canvas.GetTransform());
    menu.AddComponent<uikit::RectTransform>()->Stretch();
    content::BuildSettingsPanel(e, &menu);
    // One frame lets the start menu's labels fill themselves; the first test reads the button's
    // text without stepping again.
    e.Step(1.0f / 60.0f);
  }
  void TearDown() override { engine->SetAudioOutput(nullptr); }

  // The argument is compared with a single object name, not a path of names. The first match under
  // the scene's roots wins, objects without a RectTransform are not found, and a name with no
  // match throws, which fails the test.
  engine::GameObject& Find(const std::string& path) {
    std::vector<engine::Transform*> all;
    for (engine::GameObject* root : engine->ActiveScene().RootGameObjects()) {
      std::vector<uikit::RectTransform*> rects;
      root->GetComponentsInChildren(rects, true);
      for (auto* rect : rects) {
        if (rect->GetGameObject().Name() == path) {
          return rect->GetGameObject();
        }
      }
    }
    throw std::runtime_error("no " + path);
  }
  void Tap(const std::string& name) {
    for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
      // Laid out before the centre is read, so objects shown by an earlier press have their place.
      // The size must equal the screen size set in SetUp, or the point would not fit the input's
      // coordinates.
      canvas->Layout({540, 960}, nullptr, nullptr);
    }
    const glm::vec2 at = Find(name).GetComponent<uikit::RectTransform>()->ScreenCenter();
    engine->GetInput().PressPointer(at);
    engine->Step(1.0f / 60.0f);
    engine->GetInput().ReleasePointer(at);
    engine->Step(1.0f / 60.0f);
  }
  std::string TextUnder(const std::string& name) {
    return Find(name).GetComponentInChildren<uikit::Label>(true)->Text();
  }

  plugins::ScopedPlugin<plugins::MemoryBrowser> browser;
  plugins::ScopedPlugin<plugins::RecordingHaptics> haptics{true};
  testing_support::RecordingAudioOutput output;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(SettingsPanelTest, TheStartMenuButtonOpensThePanelWithClickAndTap) {
  EXPECT_FALSE(UISettingsPanel::Instance()->IsOpen());
  EXPECT_EQ(TextUnder("SettingsButton"), "EINSTELLUNGEN");
  Tap("SettingsButton");
  EXPECT_TRUE(UISettingsPanel::Instance()->IsOpen());
  // An ASSERT, because the next lines index the first entry and must not run on an empty list.
  ASSERT_EQ(output.played.size(), 1u);
  EXPECT_EQ(output.played[0].clip, "Button");
  EXPECT_FLOAT_EQ(output.played[0].volume, 0.7f);
  EXPECT_EQ(haptics->Calls(), (std::vector<std::string>{"impact light"}));
  // The panel's labels fill themselves when they start, in the frame after the opening.
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(TextUnder("Title"), "EINSTELLUNGEN");
  EXPECT_EQ(TextUnder("PrivacyLink"), "Datenschutzerklärung");
}

TEST_F(SettingsPanelTest, TheSoundToggleStoresTheSwitchAndShowsIt) {
  Tap("SettingsButton");
  // The labels are kept from before the press, sound at index 0 and haptics at 1, so the same two
  // objects are read before and after it.
  const std::vector<uikit::Label*> states = {UISettingsPanel::Instance()->soundState.Get(),
                                             UISettingsPanel::Instance()->hapticState.Get()};
  EXPECT_EQ(states[0]->Text(), "AN");
  // Drops the click that opened the panel, so the counts below start from zero.
  output.played.clear();
  Tap("SoundRow");  // beside the toggle: the row takes no press
  EXPECT_TRUE(output.played.empty());
  Tap("SoundToggle");
  // After the press that turns the sound off the key holds 1, not 0, so despite its name the
  // stored value does not read as a plain "on".
  EXPECT_EQ(engine->Store().GetInt("SoundOn"), 1);
  EXPECT_EQ(states[0]->Text(), "AUS");
  EXPECT_EQ(states[1]->Text(), "AN");
  // One switch is off and the other still on, so their faces must differ; the test leaves the
  // exact colours open.
  EXPECT_NE(UISettingsPanel::Instance()->soundFace->Color(),
            UISettingsPanel::Instance()->hapticFace->Color());
  // Switching off clicks once (the toggle has no click of its own beside it).
  EXPECT_EQ(output.played.size(), 1u);
}

TEST_F(SettingsPanelTest, ThePrivacyLinkOpensTheAddressAndCloseShutsThePanel) {
  Tap("SettingsButton");
  Tap("PrivacyLink");
  EXPECT_EQ(browser->Asked(), (std::vector<std::string>{"https://beltscan.example/privacy"}));
  // Entry 0 is the click that opened the panel at volume 0.7 and entry 1 is the link's, which
  // plays more quietly at 0.4.
  ASSERT_EQ(output.played.size(), 2u);
  EXPECT_FLOAT_EQ(output.played[1].volume, 0.4f);
  Tap("CloseButton");
  EXPECT_FALSE(UISettingsPanel::Instance()->IsOpen());
}

TEST_F(SettingsPanelTest, AMissingKeyShowsInRed) {
  auto& object = engine->CreateGameObject("Missing", &Find("StartMenu").GetTransform());
  object.AddComponent<uikit::RectTransform>();
  auto* label = object.AddComponent<uikit::Label>();
  content::Localize(*label, "no_such_key");
  // The text is looked up when the component starts, so a frame must pass before the label shows
  // the error.
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(label->Text(), "[ERROR KEY no_such_key]");
  EXPECT_EQ(label->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  // This second component has no key. Initialize is called by hand and writes the label at once,
  // so no frame is needed, and the earlier error text is replaced.
  auto* empty = object.AddComponent<UILocalization>();
  empty->Initialize();
  EXPECT_EQ(label->Text(), "[EMPTY]");
}

}  // namespace

namespace {

// In the game scene: the way into the settings goes with the start menu when the level starts.
TEST(SettingsInTheGameSceneTest, TheSettingsButtonGoesWhenTheLevelStarts) {
  LocalText::ResetLocalization();
  const std::filesystem::path assets(BELTSCAN_ASSETS);
  engine::EngineOptions options;
  options.resourcesRoot = assets / "Resources";
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, assets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60.0f);
  engine.Step(1.0f / 60.0f);
  // The opener is found while the start menu is still up, and the pointer is kept to ask about the
  // same object after the level starts.
  std::vector<UISettingsOpener*> openers = Extensions::FindObjectsOfTypeAll<UISettingsOpener>();
  ASSERT_EQ(openers.size(), 1u);
  EXPECT_TRUE(openers[0]->GetGameObject().ActiveInHierarchy());
  // Opened first, so the last check proves that starting the level closes the panel; on a closed
  // panel it would pass without proving anything.
  UISettingsPanel::Instance()->Open();
  Game::MatchManager::Instance()->ContinueGame();
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(openers[0]->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(UISettingsPanel::Instance()->IsOpen());
}

}  // namespace
