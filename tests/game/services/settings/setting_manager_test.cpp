/*
 * Checks the sound and haptics switches from the stored value through to what is heard. The store
 * holds them inverted: a missing key or 0 means on, any other number means off. SettingManager
 * reads them when it is created and writes them on each toggle, while SoundController plays a clip
 * only while sound is on. The fixture's recording output shows which clicks got through and how
 * loud they were.
 */
#include "game/services/settings/setting_manager.hpp"

#include <gtest/gtest.h>

#include "game/services/settings/settings_fixture.hpp"
#include "plugins/browser/memory_browser.hpp"
#include "plugins/plugin_slot.hpp"

namespace {

using SettingManagerTest = testing_support::SettingsFixture;

// Reading a missing key must not write it, so the store stays without the key until the player
// first uses the switch.
TEST_F(SettingManagerTest, OnFirstLaunchSoundAndHapticsAreOn) {
  SettingManager& settings = Create();
  EXPECT_TRUE(settings.SoundStatus);
  EXPECT_TRUE(settings.HapticStatus);
  EXPECT_FALSE(engine.Store().HasKey("SoundOn"));
  EXPECT_TRUE(output.played.empty());
}

// The argument is not the new state: both calls pass true and each flips the switch. The click is
// heard only while sound is still on, so switching off gives one and switching on adds none.
TEST_F(SettingManagerTest, SwitchingSoundOffClicksAndSwitchingItOnIsSilent) {
  SettingManager& settings = Create();
  settings.ChangeSoundSetting(true);
  EXPECT_EQ(engine.Store().GetInt("SoundOn"), 1);
  EXPECT_FALSE(settings.SoundStatus);
  ASSERT_EQ(output.played.size(), 1u);
  EXPECT_EQ(output.played[0].clip, "Button");
  EXPECT_FLOAT_EQ(output.played[0].volume, 0.7f);

  settings.ChangeSoundSetting(true);
  EXPECT_EQ(engine.Store().GetInt("SoundOn"), 0);
  EXPECT_TRUE(settings.SoundStatus);
  EXPECT_EQ(output.played.size(), 1u);
}

// Toggling does not count up or down from the stored number; 5 goes straight to 0.
TEST_F(SettingManagerTest, AnyNonZeroStoredValueIsOffAndTogglingItStoresOn) {
  engine.Store().SetInt("HapticOn", 5);
  SettingManager& settings = Create();
  EXPECT_FALSE(settings.HapticStatus);
  settings.ChangeHapticSetting(true);
  EXPECT_EQ(engine.Store().GetInt("HapticOn"), 0);
  EXPECT_TRUE(settings.HapticStatus);
  // The haptics toggle clicks too, while sound is on.
  EXPECT_EQ(output.played.size(), 1u);
}

TEST_F(SettingManagerTest, TheHapticsToggleIsSilentWhileSoundIsOff) {
  engine.Store().SetInt("SoundOn", 1);
  SettingManager& settings = Create();
  EXPECT_FALSE(settings.SoundStatus);
  settings.ChangeHapticSetting(true);
  EXPECT_FALSE(settings.HapticStatus);
  EXPECT_TRUE(output.played.empty());
}

// The store belongs to the engine and outlives the scene, so the manager made by the new scene
// finds the sound switch off and the untouched haptics switch on.
TEST_F(SettingManagerTest, TheSwitchesAreReadAgainWhenTheSceneIsBuiltAgain) {
  Create().ChangeSoundSetting(true);
  engine.RegisterScene("Game", [this](engine::Engine&) { Create(); });
  engine.LoadScene("Game");
  engine.Step(0.016f);
  EXPECT_FALSE(SettingManager::Instance()->SoundStatus);
  EXPECT_TRUE(SettingManager::Instance()->HapticStatus);
}

TEST_F(SettingManagerTest, ThePrivacyLinkOpensTheAddressAndClicksQuietly) {
  plugins::ScopedPlugin<plugins::MemoryBrowser> browser;
  SettingManager& settings = Create();
  settings.OpenPP();
  EXPECT_EQ(browser->Asked(), (std::vector<std::string>{"https://beltscan.example/privacy"}));
  ASSERT_EQ(output.played.size(), 1u);
  EXPECT_FLOAT_EQ(output.played[0].volume, 0.4f);

  settings.OpenLink("https://beltscan.example/more");
  EXPECT_EQ(browser->Asked().size(), 2u);
  EXPECT_EQ(output.played.size(), 1u);
}

// A slot without a clip is passed over: two requests leave one entry, and nothing reaches the
// output for the empty slot.
TEST_F(SettingManagerTest, PlaySoundPlaysItsSlotOnlyWhileSoundIsOn) {
  SettingManager& settings = Create();
  SoundController& sounds = *SoundController::Instance();
  sounds.PlaySound(SoundsList::Money, 1.0f);
  sounds.PlaySound(static_cast<SoundsList>(2), 1.0f);  // the unused slot holds no clip
  ASSERT_EQ(output.played.size(), 1u);
  EXPECT_EQ(output.played[0].clip, "Money");

  settings.ChangeSoundSetting(true);
  // Switching sound off has just recorded its own click, which must be cleared before checking
  // that later requests stay silent.
  output.played.clear();
  sounds.PlaySound(SoundsList::Button, 0.7f);
  sounds.PlaySound(SoundsList::Unavail, 0.7f);
  EXPECT_TRUE(output.played.empty());
}

}  // namespace
