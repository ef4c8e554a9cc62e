#pragma once

#include <string>

#include "game/core/mono_singleton.hpp"

// The sound and haptics switches and the settings screen's actions. Both switches live in the
// stored settings, inverted: a stored 0 (or no value) means on, anything else off.
class SettingManager : public MonoSingleton<SettingManager> {
 public:
  static constexpr const char* kSoundKey = "SoundOn";
  static constexpr const char* kHapticKey = "HapticOn";

  using MonoSingleton::MonoSingleton;

  bool SoundStatus = true;
  bool HapticStatus = true;
  // The privacy-policy page (set with the scene from the app's settings).
  std::string PrivacyPolicyUrl;

  // With change: flips the stored switch and clicks (the click still sees the old sound switch,
  // so switching sound off clicks and switching it on is silent). Then the switch takes the
  // stored state.
  void ChangeSoundSetting(bool change);
  void ChangeHapticSetting(bool change);
  void OpenPP();
  void OpenLink(const std::string& link);

 protected:
  void Awake() override;

 private:
  // Reads key, flips it when asked, and answers whether the switch is now on.
  bool ChangeSetting(const char* key, bool change);
};
