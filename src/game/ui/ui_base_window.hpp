#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "tween/tweens.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/ui_tweens.hpp"

namespace Game {

// Base of every window: each concrete window T is a singleton reachable as the Instance of
// MonoSingleton<UIBaseWindow<T>>, and every window opens and closes with the same animation:
// the panel (MainBox) scales in and out while the whole window (ToFadeWindow) fades, and an
// optional screen behind it (BackMenu) fades the other way. A window takes presses only once it
// is fully visible.
template <class T>
class UIBaseWindow : public MonoSingleton<UIBaseWindow<T>> {
 public:
  using MonoSingleton<UIBaseWindow<T>>::MonoSingleton;

  engine::Ref<engine::GameObject> MainBox;
  engine::Ref<uikit::CanvasGroup> ToFadeWindow;
  engine::Ref<uikit::CanvasGroup> BackMenu;

  virtual void OpenWindow();
  virtual void CloseWindow();

  // From the opening call until the closing call.
  bool IsOpen() const { return _isOpen; }
  int OpenCount() const { return _openCount; }

 protected:
  // Closed: switched off, see-through, no input.
  void Awake() override {
    if (uikit::CanvasGroup* fade = ToFadeWindow.Get()) {
      fade->GetGameObject().SetActive(false);
      SetFlags(*fade, false);
      fade->SetAlpha(0.0f);
    }
  }

  static void SetFlags(uikit::CanvasGroup& group, bool on) {
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
  }

 private:
  bool _isOpen = false;
  int _openCount = 0;
};

template <class T>
void UIBaseWindow<T>::OpenWindow() {
  _isOpen = true;
  ++_openCount;
  tween::Tweens& tweens = tween::Tweens::Current();
  if (uikit::CanvasGroup* back = BackMenu.Get()) {
    uikit::Fade(*back, 0.0f, 0.2f);
    SetFlags(*back, false);
  }
  this->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  if (engine::GameObject* box = MainBox.Get()) {
    engine::Transform& transform = box->GetTransform();
    transform.SetLocalScale({0.85f, 0.85f, 1.0f});
    tweens.NewSequence()
        .Append(tweens.Scale(transform, 1.07f, 0.25f))
        .Append(tweens.Scale(transform, 1.0f, 0.15f));
  }
  if (uikit::CanvasGroup* fade = ToFadeWindow.Get()) {
    fade->GetGameObject().SetActive(true);
    engine::Ref<uikit::CanvasGroup> ref(fade);
    uikit::Fade(*fade, 1.0f, 0.2f).OnComplete([ref] {
      if (uikit::CanvasGroup* live = ref.Get()) {
        SetFlags(*live, true);
      }
    });
  }
}

template <class T>
void UIBaseWindow<T>::CloseWindow() {
  _isOpen = false;
  tween::Tweens& tweens = tween::Tweens::Current();
  if (uikit::CanvasGroup* back = BackMenu.Get()) {
    engine::Ref<uikit::CanvasGroup> ref(back);
    tweens.NewSequence()
        .AppendInterval(0.05f)
        .Append(uikit::Fade(*back, 1.0f, 0.2f))
        .AppendCallback([ref] {
          if (uikit::CanvasGroup* live = ref.Get()) {
            SetFlags(*live, true);
          }
        });
  }
  if (engine::GameObject* box = MainBox.Get()) {
    tweens.Scale(box->GetTransform(), 0.85f, 0.25f);
  }
  if (uikit::CanvasGroup* fade = ToFadeWindow.Get()) {
    engine::Ref<uikit::CanvasGroup> ref(fade);
    uikit::Fade(*fade, 0.0f, 0.25f).OnComplete([ref] {
      if (uikit::CanvasGroup* live = ref.Get()) {
        SetFlags(*live, false);
        live->GetGameObject().SetActive(false);
      }
    });
  }
}

}  // namespace Game
