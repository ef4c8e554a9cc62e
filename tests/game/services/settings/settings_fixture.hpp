#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/audio/interface_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "game/services/settings/recording_audio_output.hpp"
#include "game/services/settings/setting_manager.hpp"
#include "game/services/settings/sound_controller.hpp"

namespace testing_support {

// An engine whose stored settings start as the test writes them, with the settings manager and
// the sound controller of the game scene, playing into a recording output.
class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetAudioOutput(&output); }
  void TearDown() override { engine.SetAudioOutput(nullptr); }

  SettingManager& Create() {
    auto& sound = engine.CreateGameObject("SoundController");
    auto* controller = sound.AddComponent<SoundController>();
    controller->AudioSourceSound = sound.AddComponent<engine::AudioSource>();
    controller->Sounds = content::MakeInterfaceSounds();
    auto* manager = engine.CreateGameObject("SettingManager").AddComponent<SettingManager>();
    manager->PrivacyPolicyUrl = "https://beltscan.example/privacy";
    return *manager;
  }

  engine::Engine engine;
  RecordingAudioOutput output;
};

}  // namespace testing_support
