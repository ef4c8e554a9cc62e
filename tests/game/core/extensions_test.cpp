/*
 * Checks a set of loose helpers: number texts, counting and pulsing labels, flying icons, searches
 * through the object tree and a turn in the plane. The plain number texts need no engine; the
 * other tests share a fixture with a seeded engine and one label. Effects that take time are
 * started by a call and then followed by stepping the engine, so what a test sees depends on how
 * many frames it has run. The searches are asked again after each change to the tree and must
 * answer at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/routine_scheduler.hpp"
#include "game/core/extensions.hpp"
#include "tween/tweens.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

namespace {

// "|" for each hair space, so the expected texts read as they are written down.
std::string Bars(std::string text) {
  const std::string hair = "\xE2\x80\x8A";
  // The search goes on from the same index, which ends well because the "|" put there cannot match
  // the hair space again.
  for (size_t at = text.find(hair); at != std::string::npos; at = text.find(hair, at)) {
    text.replace(at, hair.size(), "|");
  }
  return text;
}

TEST(ExtensionsTest, ThousandsAreGroupedWithHairSpacesAndBigNumbersCut) {
  struct Case {
    int64_t number;
    bool doobleSpace;
    const char* text;
  };
  // Numbers above ten million lose their last three digits, without rounding, until they are no
  // longer above it. 12345678 becomes 12345 with K, and 12345678901 goes through 12345678 to 12345
  // with M. Ten million itself is still written out, and doobleSpace doubles each separator.
  const Case cases[] = {
      {0, false, "0"},
      {999, false, "999"},
      {1000, false, "1|000"},
      {123456, false, "|123|456"},
      {1234567, true, "1||234||567"},
      {12345678, false, "12|345K"},
      {10000000, false, "10|000|000"},
      {-5000, false, "-5000"},
      {12345678901, false, "12|345M"},
      {12345678901234, false, "12|345B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bars(Extensions::GetThiusendString(c.number, c.doobleSpace)), c.text) << c.number;
  }
  EXPECT_EQ(Bars(Extensions::GetThiusendString(int32_t{1000}, false)), "1|000");
  // One above the limit is enough to be cut. CutNumber shortens the caller's variable and returns
  // the letter that belongs to it.
  int64_t number = 10'000'001;
  EXPECT_EQ(Extensions::CutNumber(number), "K");
  EXPECT_EQ(number, 10'000);
}

class ExtensionsSceneTest : public ::testing::Test {
 protected:
  // A fixed seed gives the engine's random numbers the same sequence in every run.
  static engine::EngineOptions Seeded() {
    engine::EngineOptions options;
    options.seed = 5;
    return options;
  }
  engine::Engine engine{Seeded()};
  engine::GameObject& object = engine.CreateGameObject("Money");
  uikit::Label* label = object.AddComponent<uikit::Label>();
};

TEST_F(ExtensionsSceneTest, StartNumberCountsInFifteenStepsOfSixThenLandsOnTheEnd) {
  std::vector<std::pair<double, std::string>> shown;
  Extensions::ChangeNumberIncrease(label, 0, 100, 1.4f);
  std::string last;
  for (int frame = 0; frame < 200; ++frame) {
    // Only changes are noted, with the time at which they were first seen. The 200 frames make 2
    // s, longer than the 1.5 s from the first value to the last.
    if (label->Text() != last) {
      last = label->Text();
      shown.emplace_back(engine::Time::Now(), last);
    }
    engine.Step(0.01f);
  }
  // 100 / 15 is cut to 6, so fifteen steps show 6 to 90 and a sixteenth value jumps to 100. The
  // starting 0 is never shown.
  ASSERT_EQ(shown.size(), 16u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(shown[static_cast<size_t>(i)].second, std::to_string(6 * (i + 1)));
  }
  EXPECT_EQ(shown.back().second, "100");
  // One value every 0.1 s (to the frame).
  for (size_t i = 1; i < shown.size(); ++i) {
    // A value can show up to one frame of 0.01 s off its due time, so the tolerance is a frame
    // plus a little for rounding.
    EXPECT_NEAR(shown[i].first - shown[i - 1].first, 0.1, 0.0101) << i;
  }
  EXPECT_FALSE(engine::Routines::IsRunning(*label, "StartNumber"));
}

TEST_F(ExtensionsSceneTest, StartNumberWithEqualEndsShowsTheEndOnceAfterAFrame) {
  Extensions::ChangeNumberIncrease(label, 5000, 5000, 1.0f, "$", "!", 15);
  EXPECT_EQ(label->Text(), "");
  engine.Step(0.01f);
  EXPECT_EQ(Bars(label->Text()), "$5|000!");
  // A new count stops the running one.
  Extensions::ChangeNumberIncrease(label, 0, 30, 1.0f);
  Extensions::ChangeNumberIncrease(label, 0, 2, 1.0f);
  // Three seconds outlast both counts of one second, so a first count that was still running would
  // have had time to write its own values over the 2.
  for (int i = 0; i < 300; ++i) {
    engine.Step(0.01f);
  }
  EXPECT_EQ(label->Text(), "2");
}

TEST_F(ExtensionsSceneTest, ChangeNumberOncePulsesAndARepeatStartsAnew) {
  tween::Tweens& tweens = tween::Tweens::Of(engine);
  Extensions::ChangeNumberOnce(label, 7, "$", "+");
  engine.Step(0.1f);
  EXPECT_GT(label->GetTransform().LocalScale().x, 1.0f);
  // The pulse has begun, but the number is not written yet. The repeat below therefore replaces
  // the 7 before it is ever seen.
  EXPECT_EQ(label->Text(), "");
  Extensions::ChangeNumberOnce(label, 9, "$", "+");
  EXPECT_EQ(tweens.ActiveCount(), 1) << "the first pulse is killed";
  for (int i = 0; i < 20; ++i) {
    engine.Step(0.1f);
  }
  // The first string follows the number here and the second leads it, the reverse of
  // ChangeNumberIncrease, where "$" and "!" gave "$5|000!".
  EXPECT_EQ(label->Text(), "+9$");
  EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(tweens.DefaultUnscaled());
  tweens.SetDefaultUnscaled(false);
}

TEST_F(ExtensionsSceneTest, FlyIconFliesEveryIconToTheEndAndGivesItBack) {
  auto& icon = engine.CreateGameObject("Icon");
  icon.AddComponent<uikit::Picture>()->SetAlpha(0.0f);
  icon.SetActive(false);
  auto& parent = engine.CreateGameObject("Icons");
  // A count of zero makes no icon but still returns the flight time, so a caller can wait for it
  // in either case. The child count of 3 below confirms that nothing was added here.
  EXPECT_FLOAT_EQ(Extensions::FlyIcon(nullptr, {}, {}, &icon, &parent.GetTransform(), 0, 1.0f, 1),
                  0.7f);
  const float flight = Extensions::FlyIcon(nullptr, {10.0f, 20.0f, 5.0f}, {300.0f, 400.0f, 9.0f},
                                           &icon, &parent.GetTransform(), 3, 1.0f, 1.5f);
  EXPECT_FLOAT_EQ(flight, 0.7f);
  ASSERT_EQ(parent.GetTransform().ChildCount(), 3);
  engine::Transform& first = *parent.GetTransform().GetChild(0);
  // The z of 5 in the start position is dropped, and the icon begins at z = 0.
  EXPECT_EQ(first.Position(), glm::vec3(10.0f, 20.0f, 0.0f));
  // 120 frames are 2 s, well past the flight of 0.7 s, so the icons have had time to land and
  // fade. They remain children of the parent, switched off.
  for (int i = 0; i < 120; ++i) {
    engine.Step(1.0f / 60.0f);
  }
  // Landed, faded and switched off on the way back to the pool.
  for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
    engine::GameObject& flown = parent.GetTransform().GetChild(i)->GetGameObject();
    EXPECT_FALSE(flown.ActiveSelf());
    EXPECT_NEAR(flown.GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(flown.GetComponent<uikit::Picture>()->Alpha(), 0.0f, 1e-5f);
  }
}

TEST_F(ExtensionsSceneTest, SearchesFindTheRightObject) {
  auto& a = engine.CreateGameObject("Hand", &object.GetTransform());
  auto& b = engine.CreateGameObject("Finger", &a.GetTransform());
  auto& c = engine.CreateGameObject("Finger", &object.GetTransform());
  // The object the search starts from counts as a match itself.
  EXPECT_EQ(Extensions::SearchChild(&b.GetTransform(), "Finger"), &b.GetTransform());
  // The nested finger is found before the direct child of the same name, because the whole branch
  // under "Hand" is searched first.
  EXPECT_EQ(Extensions::SearchChild(&object.GetTransform(), "Finger"), &b.GetTransform())
      << "depth first";
  EXPECT_EQ(Extensions::SearchChild(&object.GetTransform(), "Toe"), nullptr);
  (void)c;

  a.SetTag("Player");
  c.SetTag("Player");
  c.AddComponent<uikit::Label>();
  // The first tagged child decides, even without the component.
  EXPECT_EQ(Extensions::FindComponentInChildWithTag<uikit::Label>(&object.GetTransform(), "Player"),
            nullptr);
  // With the tag gone from "Hand", the other tagged child becomes the first one, and it has the
  // label.
  a.SetTag("Untagged");
  EXPECT_EQ(Extensions::FindComponentInChildWithTag<uikit::Label>(&object.GetTransform(), "Player"),
            c.GetComponent<uikit::Label>());

  std::vector<int> list = {1, 2, 3};
  Extensions::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST_F(ExtensionsSceneTest, LookAt2DTurnsTheEyeTowardsTheTarget) {
  engine::Transform& me = object.GetTransform();
  // The eye is the local x axis and the target lies straight up, so a quarter turn about z must
  // bring that axis onto world y.
  Extensions::LookAt2D(me, {1.0f, 0.0f}, glm::vec2(0.0f, 5.0f));
  const glm::vec3 eye = me.TransformDirection({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(eye.x, 0.0f, 1e-4f);
  EXPECT_NEAR(eye.y, 1.0f, 1e-4f);
}

// A search answers what a walk of the scenes would find now, whatever changed since the last.
TEST_F(ExtensionsSceneTest, FindObjectsOfTypeAllFollowsEveryChangeBetweenSearches) {
  using Found = std::vector<uikit::Label*>;
  auto find = [] { return Extensions::FindObjectsOfTypeAll<uikit::Label>(); };
  auto& box = engine.CreateGameObject("Box");
  auto& lid = engine.CreateGameObject("Lid", &box.GetTransform());
  uikit::Label* inLid = lid.AddComponent<uikit::Label>();
  auto& off = engine.CreateGameObject("Off");
  off.SetActive(false);
  uikit::Label* inOff = off.AddComponent<uikit::Label>();
  // The search also finds the label on the object that is switched off. Roots come in the order
  // they were made.
  EXPECT_EQ(find(), (Found{label, inLid, inOff}));
  EXPECT_EQ(find(), (Found{label, inLid, inOff})) << "nothing changed";
  uikit::Label* second = box.AddComponent<uikit::Label>();
  // An object comes before its children, so the new label on "Box" stands ahead of the older one
  // on "Lid".
  EXPECT_EQ(find(), (Found{label, second, inLid, inOff})) << "added";
  lid.GetTransform().SetParent(&off.GetTransform());
  EXPECT_EQ(find(), (Found{label, second, inOff, inLid})) << "moved under another parent";
  engine.Destroy(second);
  // The destroyed label is gone from the answer at once, before a frame has run.
  EXPECT_EQ(find(), (Found{label, inOff, inLid})) << "destroyed";
  auto& extra = engine.CreateGameObject("Extra", &off.GetTransform());
  uikit::Label* inExtra = extra.AddComponent<uikit::Label>();
  EXPECT_EQ(find(), (Found{label, inOff, inLid, inExtra})) << "made";
  // The first place among its siblings puts "Extra" ahead of "Lid", though both still follow their
  // parent.
  extra.GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(find(), (Found{label, inOff, inExtra, inLid})) << "reordered";
  engine.Step(0.016f);
  EXPECT_EQ(find(), (Found{label, inOff, inExtra, inLid})) << "after the frame";
  engine.Destroy(&off);
  // "Lid" and "Extra" were both under "Off" by now and go with it, and "Box" lost its label
  // earlier.
  EXPECT_EQ(find(), (Found{label})) << "a parent destroyed";
}

}  // namespace
