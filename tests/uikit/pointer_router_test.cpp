/*
 * Checks which object a screen press reaches and what buttons make of it. Presses go into the
 * engine's input state and are acted on when a frame is stepped, so a tap takes one frame for the
 * press and another for the release. The router tests stack pictures, buttons and groups on
 * canvases, tap the centre, and count clicks or recorded events. The slider test at the end needs
 * no frames, because setting a value takes effect at once.
 */
#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "tween/tweens.hpp"
#include "ui_fixture.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/picture.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/slider.hpp"
#include "uikit/ui_tweens.hpp"

namespace uikit_test {
namespace {

using uikit::Button;
using uikit::PointerRouter;

// Records what reaches it.
class Recorder : public uikit::PointerHandler {
 public:
  using PointerHandler::PointerHandler;
  void OnPointerDown(const uikit::PointerEventData&) override { ++downs; }
  void OnPointerUp(const uikit::PointerEventData&) override { ++ups; }
  int downs = 0;
  int ups = 0;
};

class PointerRouterTest : public UiFixture {
 protected:
  // A button of 200 × 100 units at the canvas centre: pixels 220..320 × 455..505.
  Button* MakeButton(const std::string& name, int& clicks, engine::Transform* parent = nullptr) {
    engine::GameObject& object = Element(name, parent, {0.5f, 0.5f}, {200.0f, 100.0f});
    // The picture gives the press something to hit; the button on the same object then receives
    // it.
    object.AddComponent<uikit::Picture>();
    auto* button = object.AddComponent<Button>();
    // The counter is held by reference, so the caller's variable must outlive any click on this
    // button.
    button->AddBinding([&clicks] { ++clicks; });
    return button;
  }
  const glm::vec2 center{270.0f, 480.0f};
};

TEST_F(PointerRouterTest, ClickOnAButtonCallsItsBindingsOnce) {
  int clicks = 0;
  MakeButton("start", clicks);
  Tap(center);
  EXPECT_EQ(clicks, 1);
  Tap({10.0f, 10.0f});  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ReleaseAwayFromTheButtonIsNoClick) {
  int clicks = 0;
  Button* button = MakeButton("start", clicks);
  // Press and release are sent by hand instead of through Tap, so the pressed state can be checked
  // between the two frames.
  engine.GetInput().PressPointer(center);
  Frames(1);
  EXPECT_TRUE(button->IsPressed());
  engine.GetInput().MovePointer({10.0f, 10.0f});
  // The release lands off the button, yet the button must still hear of it, or it would stay
  // pressed.
  engine.GetInput().ReleasePointer({10.0f, 10.0f});
  Frames(1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, TopmostPictureTakesThePressEvenWithoutAReceiver) {
  int below = 0;
  int above = 0;
  MakeButton("below", below);
  // Both buttons cover the same pixels; the one created later lies on top and takes the press.
  MakeButton("above", above);
  Tap(center);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
  // A plain picture over both catches the press: nothing below hears it.
  Element("cover", nullptr, {0.5f, 0.5f}, {1080.0f, 1920.0f}).AddComponent<uikit::Picture>();
  Tap(center);
  EXPECT_EQ(above, 1);
  EXPECT_TRUE(PointerRouter::Current().IsOverUi(center));
  // Being over the interface and having a receiver are separate answers: the cover blocks the
  // point but has no handler, so the receiver is null.
  EXPECT_EQ(PointerRouter::Current().ReceiverAt(center), nullptr);
}

TEST_F(PointerRouterTest, ReceiversBesideTheButtonHearTheSamePressAndRelease) {
  int clicks = 0;
  Button* button = MakeButton("start", clicks);
  // Sits on the button's own object, so one press has two receivers.
  auto* beside = button->GetGameObject().AddComponent<Recorder>();
  Tap(center);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(beside->downs, 1);
  EXPECT_EQ(beside->ups, 1);
  // A button that does not react takes its neighbours with it.
  button->SetInteractable(false);
  Tap(center);
  EXPECT_EQ(beside->downs, 1);
}

TEST_F(PointerRouterTest, GroupFlagsAndTouchInputDecideWhoHearsThePress) {
  int clicks = 0;
  engine::GameObject& window = Element("window", nullptr, {0.5f, 0.5f}, {600.0f, 600.0f});
  auto* group = window.AddComponent<uikit::CanvasGroup>();
  Button* button = MakeButton("ok", clicks, &window.GetTransform());

  group->SetInteractable(false);  // shown, catches the press, does not react
  Tap(center);
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  // The group's flag and the button's own flag are tested one at a time; either of them alone is
  // enough to stop the click.
  button->SetInteractable(false);
  Tap(center);
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  Tap(center);
  EXPECT_EQ(clicks, 1);

  // Not blocking: the press goes through to what lies below, on this canvas or another.
  engine::GameObject& back = engine.CreateGameObject("BackCanvas");
  back.AddComponent<uikit::RectTransform>();
  // The negative order puts this canvas behind the fixture's, so it hears a press only when the
  // front one lets it through.
  back.AddComponent<uikit::Canvas>()->SetSortingOrder(-1);
  back.AddComponent<uikit::TouchInput>();
  engine::GameObject& floor = engine.CreateGameObject("floor", &back.GetTransform());
  // Stretched over the whole canvas, so the centre tap is sure to fall on it.
  floor.AddComponent<uikit::RectTransform>()->Stretch();
  floor.AddComponent<uikit::Picture>();
  auto* recorder = floor.AddComponent<Recorder>();
  group->SetBlocksRaycasts(false);
  Tap(center);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder->downs, 1);
  EXPECT_EQ(recorder->ups, 1);

  // The front canvas's touch input switched off: it is passed by as well.
  group->SetBlocksRaycasts(true);
  touch->SetEnabled(false);
  Tap(center);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder->downs, 2);
}

TEST_F(PointerRouterTest, ButtonFadingInReactsOnlyOnceItsGroupAllowsIt) {
  int clicks = 0;
  engine::GameObject& window = Element("window", nullptr, {0.5f, 0.5f}, {600.0f, 600.0f});
  auto* group = window.AddComponent<uikit::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  MakeButton("ok", clicks, &window.GetTransform());
  // The group turns interactable only in the completion callback, so a visible but unfinished
  // window ignores taps.
  uikit::Fade(*group, 1.0f, 0.2f).OnComplete([group] { group->SetInteractable(true); });
  Tap(center);
  EXPECT_EQ(clicks, 0);
  // Shows that the fade was already under way when the tap was ignored.
  EXPECT_GT(group->Alpha(), 0.0f);
  // With the tap's two frames this makes 14 frames of 1/60 s, about 0.233 s, which is past the 0.2
  // s fade.
  Frames(12);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  Tap(center);
  EXPECT_EQ(clicks, 1);
}

TEST(SliderTest, ValueStaysWithinItsRangeAndMovesTheFill) {
  engine::Engine engine;
  engine::GameObject& object = engine.CreateGameObject("bar");
  auto* slider = object.AddComponent<uikit::Slider>();
  auto* fill =
      engine.CreateGameObject("fill", &object.GetTransform()).AddComponent<uikit::RectTransform>();
  // Starts the fill at the full width of the bar, after which its right anchor follows the
  // normalized value: 7.5 of 30 puts it at 0.25.
  fill->Stretch();
  slider->SetFillRect(fill);
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(30.0f);
  slider->SetValue(0.0f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.0f);
  slider->SetValue(7.5f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
  // Values outside the range are held at the nearer end: 31 becomes 30 and -1 becomes 0.
  slider->SetValue(31.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 30.0f);
  slider->SetValue(-1.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  slider->SetValue(20.0f);
  slider->SetMaxValue(10.0f);  // a smaller range pulls the value in
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

}  // namespace
}  // namespace uikit_test
