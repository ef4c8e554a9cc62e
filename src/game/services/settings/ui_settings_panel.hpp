#pragma once

#include <string>

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

// The settings screen, opened from the start menu: the sound and haptics toggles show the
// switches' state, the link opens the privacy policy.
class UISettingsPanel : public MonoSingleton<UISettingsPanel> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<uikit::Label> soundState;
  engine::Ref<uikit::Label> hapticState;
  // The toggles' faces: coloured while on, grey while off.
  engine::Ref<uikit::Picture> soundFace;
  engine::Ref<uikit::Picture> hapticFace;

  void Open();
  void Close();
  bool IsOpen() const;
  void ToggleSound();
  void ToggleHaptic();
  // The toggles' captions from the switches ("ON" or "OFF" in the current language).
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
