/*
 * Shows the ad network's video as a full-screen canvas built from plain rectangles and labels.
 * Awake builds the whole canvas once and leaves it switched off. From then on Update steps the
 * network on real time and hands its playback view to Show, which switches the canvas and moves
 * the parts to match. The close control takes the same path: it tells the network and then shows
 * the new view. The network holds the state of the video; the overlay remembers only its parts and
 * the second last written.
 */
#include "app/lib/ad_video_overlay.hpp"

#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "game/ui/ui_text.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/touch_input.hpp"

namespace app {

namespace {

// Each part gets its RectTransform here, which is why Awake uses GetComponent on parts without a
// null check.
engine::GameObject& Part(engine::GameObject& parent, const char* name) {
  engine::GameObject& object =
      engine::Engine::Current().CreateGameObject(name, &parent.GetTransform());
  object.AddComponent<uikit::RectTransform>();
  return object;
}

uikit::Label* Text(engine::GameObject& object, float size, const std::string& text) {
  auto* label = object.AddComponent<uikit::Label>();
  label->SetFontSize(size);
  label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  label->SetAlignment(uikit::HorizontalAlign::Center, uikit::VerticalAlign::Middle);
  // Labels take no presses, so the X leaves them to the close control it lies on.
  label->SetRaycastTarget(false);
  label->SetText(text);
  return label;
}

// "Reward in {0} s" of the player's language, with the seconds.
std::string CountdownText(int seconds) {
  std::string text = Game::UiText("video_countdown");
  const size_t at = text.find("{0}");
  // A translation without the placeholder is shown as it stands, without the seconds.
  if (at != std::string::npos) {
    text.replace(at, 3, std::to_string(seconds));
  }
  return text;
}

}  // namespace

void AdVideoOverlay::Awake() {
  // The canvas is an object of its own, apart from the component's owner. Switching it off
  // therefore leaves the owner active, and Update can go on stepping the network and notice the
  // next video.
  engine::GameObject& screen = engine::Engine::Current().CreateGameObject("AdVideoOverlay");
  screen.AddComponent<uikit::RectTransform>();
  screen.AddComponent<uikit::Canvas>()->SetSortingOrder(kSortingOrder);
  screen.AddComponent<uikit::TouchInput>();
  _screen = &screen;

  // Covers the whole canvas and catches every press that misses the close control.
  engine::GameObject& backdrop = Part(screen, "Backdrop");
  backdrop.GetComponent<uikit::RectTransform>()->Stretch();
  backdrop.AddComponent<uikit::Picture>()->SetColor({0.03f, 0.03f, 0.05f, 1.0f});

  engine::GameObject& film = Part(screen, "Film");
  film.GetComponent<uikit::RectTransform>()->Place({0.5f, 0.55f}, {0.5f, 0.5f}, {960, 540});
  film.AddComponent<uikit::Picture>()->SetColor({0.16f, 0.22f, 0.34f, 1.0f});
  // A light band sweeping across the picture, so the video is seen to play.
  engine::GameObject& sweep = Part(film, "Sweep");
  auto* sweepRect = sweep.GetComponent<uikit::RectTransform>();
  sweepRect->Place({0.0f, 0.5f}, {0.5f, 0.5f}, {60, 540});
  sweep.AddComponent<uikit::Picture>()->SetColor({0.3f, 0.4f, 0.58f, 1.0f});
  _sweep = sweepRect;
  engine::GameObject& title = Part(film, "Title");
  title.GetComponent<uikit::RectTransform>()->Stretch();
  Text(title, 64, Game::UiText("video_title"));

  engine::GameObject& track = Part(screen, "ProgressTrack");
  track.GetComponent<uikit::RectTransform>()->Place({0.5f, 0.55f}, {0.5f, 1.0f}, {960, 24});
  // The offset goes with the film's size: half of its height of 540 is 270, and 20 more leave a
  // gap below the picture. Change the two together.
  track.GetTransform().SetLocalPosition({0.0f, -290.0f, 0.0f});
  track.AddComponent<uikit::Picture>()->SetColor({0.25f, 0.25f, 0.28f, 1.0f});
  engine::GameObject& fill = Part(track, "Fill");
  auto* fillRect = fill.GetComponent<uikit::RectTransform>();
  // With both offsets at zero the anchors alone set the width. The fill starts with none, and Show
  // widens it by moving the right anchor.
  fillRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  fillRect->SetOffsetMin({0.0f, 0.0f});
  fillRect->SetOffsetMax({0.0f, 0.0f});
  fill.AddComponent<uikit::Picture>()->SetColor({0.95f, 0.75f, 0.2f, 1.0f});
  _progress = fillRect;

  engine::GameObject& countdown = Part(screen, "Countdown");
  countdown.GetComponent<uikit::RectTransform>()->Place({0.5f, 0.3f}, {0.5f, 0.5f}, {960, 140});
  _countdown = Text(countdown, 72, "");

  engine::GameObject& close = Part(screen, "Close");
  auto* closeRect = close.GetComponent<uikit::RectTransform>();
  closeRect->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {160, 160});
  closeRect->GetTransform().SetLocalPosition({-40.0f, -40.0f, 0.0f});
  close.AddComponent<uikit::Picture>()->SetColor({0.3f, 0.3f, 0.34f, 1.0f});
  // Hidden in the frame of the click, not one frame later.
  close.AddComponent<uikit::Button>()->AddBinding([this] {
    _network.Close();
    // Close changes only the network, so the view is read again for Show to act on.
    Show(_network.Playback(engine::Engine::Current().GetTime().realtimeSinceStartup));
  });
  engine::GameObject& cross = Part(close, "Label");
  cross.GetComponent<uikit::RectTransform>()->Stretch();
  Text(cross, 80, "X");
  _close = closeRect;

  screen.SetActive(false);
}

void AdVideoOverlay::Update() {
  const double now = engine::Engine::Current().GetTime().realtimeSinceStartup;
  // The network is stepped before its view is read, and both use the same time, so the screen
  // shows the state just reached and not that of the frame before.
  _network.Update(now);
  Show(_network.Playback(now));
}

void AdVideoOverlay::Show(const plugins::DesktopAdNetwork::PlaybackView& view) {
  // The canvas and its moving parts are held by Ref and tested before use, so Show passes over one
  // that no longer exists.
  engine::GameObject* screen = _screen.Get();
  if (screen == nullptr) {
    return;
  }
  if (screen->ActiveSelf() != view.showing) {
    screen->SetActive(view.showing);
    // Forgets the last second written, so a new video gets its text even when it starts on the
    // number where the last one stopped.
    _shownSeconds = -1;
  }
  if (!view.showing) {
    return;
  }
  const float length = _network.VideoSeconds();
  if (uikit::RectTransform* sweep = _sweep.Get()) {
    const float elapsed = length - view.secondsLeft;
    // The fraction of the current second, so the band crosses once a second. After the reward is
    // approved it rests at the left edge.
    const float phase = view.rewardApproved ? 0.0f : elapsed - std::floor(elapsed);
    // Kept inside the picture: the band is 60 of its 960 units wide.
    const float x = 30.0f / 960.0f + phase * (900.0f / 960.0f);
    // Both anchors share one x, so the band moves without changing its width. At 2.25 s the phase
    // is 0.25 and x is 0.265625, which is 255 of 960 units; the band then covers 225 to 285.
    sweep->SetAnchors({x, 0.5f}, {x, 0.5f});
  }
  if (uikit::RectTransform* progress = _progress.Get()) {
    // The part already played: with 12 s left of 30 the bar stands at 0.6. A video of no length
    // counts as played, which also avoids dividing by zero.
    const float done = length > 0.0f ? 1.0f - view.secondsLeft / length : 1.0f;
    progress->SetAnchorMax({view.rewardApproved ? 1.0f : done, 1.0f});
  }
  // The text changes once a second, not every frame.
  const int seconds = view.rewardApproved ? 0 : static_cast<int>(std::ceil(view.secondsLeft));
  if (seconds != _shownSeconds) {
    _shownSeconds = seconds;
    if (uikit::Label* countdown = _countdown.Get()) {
      countdown->SetText(view.rewardApproved ? Game::UiText("video_earned")
                                             : CountdownText(seconds));
    }
  }
}

void AdVideoOverlay::OnDestroy() {
  // The canvas was created without the owner as its parent, so it has to be destroyed explicitly.
  if (engine::GameObject* screen = _screen.Get()) {
    engine::Destroy(screen);
  }
}

}  // namespace app
