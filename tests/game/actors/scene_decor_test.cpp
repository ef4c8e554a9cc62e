/*
 * Checks small scene components by stepping a real engine and reading the resulting state: camera
 * sizing and following, random decor, switching animators off out of view, rotation, and material
 * overrides. A common fixture supplies the engine, a material shared by several bodies, and
 * helpers for a main camera and a box. Components are configured after being added and take effect
 * on later frames, except where a test deliberately reads them at once. Expected values follow
 * from the frame lengths passed to Step, so changing those constants changes the sums in the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/visibility.hpp"
#include "game/actors/animator_visible_off.hpp"
#include "game/actors/camera_controller.hpp"
#include "game/actors/decor_random.hpp"
#include "game/actors/material_property_block.hpp"
#include "game/actors/rotate_animator.hpp"
#include "game/actors/x_ray_tool.hpp"
#include "game/core/update_manager.hpp"

namespace {

constexpr float kFrame = 0.25f;

class SceneDecorTest : public ::testing::Test {
 protected:
  // LateUpdateThis is static and outlives the fixture's engine. Clearing it keeps entries left by
  // one test from being called in the next, when their objects are gone.
  void TearDown() override { UpdateManager::LateUpdateThis.Clear(); }

  engine::Camera& MakeMainCamera(int width, int height, float fieldOfView) {
    auto& object = engine.CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    camera->SetPixelSize(width, height);
    camera->SetFieldOfView(fieldOfView);
    return *camera;
  }

  engine::MeshRenderer& MakeBody(const std::string& name, engine::Transform* parent = nullptr) {
    auto& object = engine.CreateGameObject(name, parent);
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({1, 1, 1}));
    renderer->SetSharedMaterial(shared);
    return *renderer;
  }

  engine::Engine engine{engine::EngineOptions{nullptr, {}, 11}};
  // One instance is given to each body made by MakeBody, so a component that changed the material
  // itself would be caught by checking this object afterwards.
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

struct Screen {
  int width;
  int height;
  float extra;
};

class CameraSizeTest : public SceneDecorTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(CameraSizeTest, NarrowScreensWidenTheFieldOfViewOnceAtCreation) {
  const Screen& s = GetParam();
  engine::Camera& camera = MakeMainCamera(s.width, s.height, 55.0f);
  camera.GetGameObject().AddComponent<Game::CameraController>();
  // Checked before the first Step, so the widening must already have happened while the component
  // was being added. The frames after it show that it does not pile up.
  EXPECT_NEAR(camera.FieldOfView(), 55.0f + s.extra, 0.01f);
  for (int i = 0; i < 3; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_NEAR(camera.FieldOfView(), 55.0f + s.extra, 0.01f) << "set once per scene load";
}

// A phone turned while the scene runs gets the view of its new shape in the next frame, from the
// camera's own field of view (the widening is never added twice).
TEST_F(SceneDecorTest, ATurnedScreenIsSizedAgainAtOnce) {
  engine.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
  engine::Camera& camera = MakeMainCamera(1080, 2400, 55.0f);
  camera.GetGameObject().AddComponent<Game::CameraController>();
  engine.Step(kFrame);
  // Goes from wide to narrow, to narrower, and back to a shape without widening. If each step
  // added to the current angle, 12.97 followed by 13.3 would give 81.27 degrees instead of 68.3.
  for (const Screen& s : {Screen{2400, 1080, 0.0f}, Screen{1080, 2400, 12.97f},
                          Screen{1080, 2520, 13.3f}, Screen{1080, 1920, 0.0f}}) {
    camera.SetPixelSize(s.width, s.height);
    engine.Step(kFrame);
    EXPECT_NEAR(camera.FieldOfView(), 55.0f + s.extra, 0.01f) << s.width << "x" << s.height;
  }
}

// 1080x1440 is wider in shape than 1080x1920, yet it also expects 0: wider screens do not narrow
// the view.
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeTest,
                         ::testing::Values(Screen{1080, 1920, 0.0f}, Screen{1080, 2400, 12.97f},
                                           Screen{1080, 2520, 13.3f}, Screen{1080, 1440, 0.0f}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           // Test names may not contain spaces or punctuation, so the sizes are
                           // joined by a letter, as in "1080x2400".
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(SceneDecorTest, TheCameraFollowStaysDormantUntilSwitchedOn) {
  engine.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
  engine::Camera& camera = MakeMainCamera(1080, 1920, 55.0f);
  auto* controller = camera.GetGameObject().AddComponent<Game::CameraController>();
  auto& target = engine.CreateGameObject("Target");
  target.GetTransform().SetPosition({10, 0, 0});
  controller->_target = &target;
  controller->_offset = {0, 2, 0};
  // Enabled without parentheses is a field of the controller itself. It is false by default, so
  // the camera stays at the origin although target and offset are set.
  EXPECT_FALSE(controller->Enabled);
  engine.Step(kFrame);
  EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0.0f));
  // Switched on, it closes dt x 14 of the gap per frame, all of it when that reaches 1.
  controller->Enabled = true;
  // 14 / 28 = 0.5, so the camera covers half the way from the origin to target plus offset, (10,
  // 2, 0), and stands at (5, 1, 0).
  engine.Step(1.0f / 28.0f);
  EXPECT_NEAR(camera.GetTransform().Position().x, 5.0f, 1e-4);
  EXPECT_NEAR(camera.GetTransform().Position().y, 1.0f, 1e-4);
  // 0.25 x 14 = 3.5 is more than 1, so the rest of the gap is closed without overshooting the
  // target.
  engine.Step(kFrame);
  EXPECT_NEAR(camera.GetTransform().Position().x, 10.0f, 1e-4);
}

// A decor chooser over three variants under its holder, switched off and on count times.
struct DecorRun {
  // The two flags start true and are only ever cleared, so they describe the whole run; they also
  // stay true if the holder never showed.
  int holderShown = 0;
  std::vector<int> variantShown = std::vector<int>(3, 0);
  bool oneVariantWhenShown = true;
  bool wholeDegreesKeepingTilt = true;
};

DecorRun RunDecor(engine::Engine& engine, int32_t percentShow, int count) {
  auto& spot = engine.CreateGameObject("Spot");
  // Switched off before the chooser is added, so that it does not choose until its percentage and
  // variants have been filled in.
  spot.SetActive(false);
  auto& holder = engine.CreateGameObject("Holder", &spot.GetTransform());
  auto* decor = spot.AddComponent<Game::DecorRandom>();
  decor->PercentShow = percentShow;
  for (int i = 0; i < 3; ++i) {
    auto& variant = engine.CreateGameObject("Variant", &holder.GetTransform());
    // A tilt about x that the random turn about y must leave alone; the loop below checks that it
    // is still 10 degrees.
    variant.GetTransform().SetLocalEulerAngles({10, 0, 0});
    decor->Decors.push_back(&variant);
  }
  DecorRun run;
  for (int n = 0; n < count; ++n) {
    spot.SetActive(true);
    // Reads the holder's own switch, which the chooser sets. The spot above it is on at this point
    // in each round.
    if (holder.ActiveSelf()) {
      ++run.holderShown;
      int active = 0;
      for (int i = 0; i < 3; ++i) {
        engine::GameObject& variant = *decor->Decors[static_cast<size_t>(i)];
        if (variant.ActiveSelf()) {
          ++active;
          ++run.variantShown[static_cast<size_t>(i)];
          const glm::vec3 angles = variant.GetTransform().LocalEulerAngles();
          // Brings a negative yaw into the range from 0 to 360, for example -90 to 270, before
          // checking that it is a whole number of degrees.
          const float yaw = std::fmod(angles.y + 360.0f, 360.0f);
          run.wholeDegreesKeepingTilt &= std::abs(yaw - std::round(yaw)) < 0.01f &&
                                         std::abs(angles.x - 10.0f) < 0.01f &&
                                         std::abs(angles.z) < 0.01f;
        }
      }
      run.oneVariantWhenShown &= active == 1;
    }
    // Switching off again is what makes the next SetActive(true) a fresh activation and so a fresh
    // choice.
    spot.SetActive(false);
  }
  return run;
}

TEST_F(SceneDecorTest, DecorWithPercentShowZeroNeverShows) {
  const DecorRun run = RunDecor(engine, 0, 200);
  EXPECT_EQ(run.holderShown, 0);
}

TEST_F(SceneDecorTest, DecorWithPercentShow101AlwaysShowsOneTurnedVariant) {
  const DecorRun run = RunDecor(engine, 101, 300);
  EXPECT_EQ(run.holderShown, 300);
  EXPECT_TRUE(run.oneVariantWhenShown);
  EXPECT_TRUE(run.wholeDegreesKeepingTilt);
  for (int shown : run.variantShown) {
    // With 300 shows over three variants each should come up about 100 times, so 50 leaves ample
    // room for chance.
    EXPECT_GT(shown, 50) << "every variant gets its turn";
  }
}

TEST_F(SceneDecorTest, DecorShowsAboutPercentShowOutOf101) {
  const DecorRun run = RunDecor(engine, 70, 2000);
  // 70 / 101 is about 0.693, or some 1386 shows out of 2000. The tolerance of 0.04 allows about 80
  // shows either way.
  EXPECT_NEAR(run.holderShown / 2000.0, 70.0 / 101.0, 0.04);
  EXPECT_TRUE(run.oneVariantWhenShown);
}

// An animated body in front of the camera, and where it goes to be off screen.
class AnimatorGuardTest : public SceneDecorTest {
 protected:
  // The camera is never moved, so it stands at the origin and sees the body at z = 10 but not at z
  // = -10. The tests switch between these two places to make the body seen or unseen.
  void SetUp() override {
    engine::Visibility::Install(engine);
    MakeMainCamera(100, 100, 60.0f);
    body = &MakeBody("Body");
    body->GetTransform().SetPosition(kSeen);
    animator = body->GetGameObject().AddComponent<engine::Animator>();
    guard = body->GetGameObject().AddComponent<Game::AnimatorVisibleOff>();
    guard->AnimatorComponent = animator;
  }
  void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) {
      engine.Step(dt);
    }
  }
  static constexpr glm::vec3 kSeen{0, 0, 10};
  static constexpr glm::vec3 kAway{0, 0, -10};
  engine::MeshRenderer* body = nullptr;
  engine::Animator* animator = nullptr;
  Game::AnimatorVisibleOff* guard = nullptr;
};

TEST_F(AnimatorGuardTest, TooShortDelaysAreRaisedTo02AtStart) {
  for (float delay : {0.05f, 0.0f}) {
    guard->TimeDelay = delay;
    // A new guard is needed for each delay because the raise happens when a component starts, in
    // the Step below, and a guard that has already started would not show it.
    auto* other = body->GetGameObject().AddComponent<Game::AnimatorVisibleOff>();
    other->TimeDelay = delay;
    engine.Step(0.05f);
    EXPECT_FLOAT_EQ(other->TimeDelay, 0.2f) << delay;
  }
}

TEST_F(AnimatorGuardTest, AnAnimatorOffScreenLongerThanTheDelayIsSwitchedOffAndBackOnWhenSeen) {
  Frames(10);
  EXPECT_TRUE(animator->Enabled());
  body->GetTransform().SetPosition(kAway);
  Frames(3);  // 0.15 s
  EXPECT_TRUE(animator->Enabled());
  // Six frames out of view make 0.3 s. The animator must still be on after 0.15 s and off by now.
  Frames(3);
  EXPECT_FALSE(animator->Enabled());
  body->GetTransform().SetPosition(kSeen);
  Frames(1);
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(AnimatorGuardTest, ALeaveShorterThanTheDelayNeverSwitchesTheAnimatorOff) {
  Frames(10);
  for (int round = 0; round < 5; ++round) {
    body->GetTransform().SetPosition(kAway);
    // Each leave lasts 0.1 s, but the five together last 0.5 s. The animator stays on only if
    // being seen again discards the time already counted.
    Frames(2);
    body->GetTransform().SetPosition(kSeen);
    Frames(2);
    ASSERT_TRUE(animator->Enabled()) << round;
  }
  // Stays in view for another 0.5 s, so a switch-off left pending from the last leave would have
  // time to strike.
  Frames(10);
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(AnimatorGuardTest, ABodyNeverDrawnHasItsAnimatorSwitchedOffAfterTheDelay) {
  // Moved away before the first frame, so the body never goes from seen to unseen. The delay must
  // count from the start and not only from such a change.
  body->GetTransform().SetPosition(kAway);
  Frames(3);
  EXPECT_TRUE(animator->Enabled());
  Frames(3);
  EXPECT_FALSE(animator->Enabled());
}

TEST_F(SceneDecorTest, RotatorTurnsByItsSpeedPerSecondOfFrameTime) {
  auto& spinner = engine.CreateGameObject("Spinner");
  auto& beacon = engine.CreateGameObject("Beacon");
  auto* rotator = spinner.AddComponent<Game::RotateAnimator>();
  // The component sits on one object and turns another, so the angle is read from the beacon.
  rotator->cashedTransform = &beacon;
  rotator->speed = {0, 90, 0};
  engine.Step(kFrame);  // starts
  // Taken after the first frame, so whatever that frame did is left out. The two frames that
  // follow give 2 x 0.25 s x 90 = 45 degrees.
  const float before = beacon.GetTransform().EulerAngles().y;
  for (int i = 0; i < 2; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_NEAR(beacon.GetTransform().EulerAngles().y - before, 45.0f, 0.01f);
}

TEST_F(SceneDecorTest, ColourSetterOverridesOnlyTheSlotsItHasEntriesFor) {
  engine::MeshRenderer& renderer = MakeBody("Bin");
  auto other = std::make_shared<engine::Material>();
  renderer.SetSharedMaterial(other, 1);
  renderer.SetSharedMaterial(other, 2);
  engine::MaterialPropertyBlock existing;
  existing.SetFloat("_Glossiness", 0.7f);
  // Slot 0 already carries an override for another property, so the setter has to add to the
  // existing block and not replace it.
  renderer.SetPropertyBlock(existing, 0);
  auto* setter = renderer.GetGameObject().AddComponent<Game::MaterialPropertyBlock>();
  // Each entry is a colour and a metallic value, matched to a slot by its index. Two entries for
  // three slots leave slot 2 without a block.
  setter->Materials = {{{1, 0, 0, 1}, 0.25f}, {{0, 0, 1, 1}, 0.75f}};
  engine.Step(kFrame);
  EXPECT_EQ(renderer.ResolvedColor(0), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(renderer.ResolvedFloat(0, "_Metallic"), 0.25f);
  EXPECT_FLOAT_EQ(renderer.ResolvedFloat(0, "_Glossiness"), 0.7f) << "earlier overrides stay";
  EXPECT_EQ(renderer.ResolvedColor(1), glm::vec4(0, 0, 1, 1));
  EXPECT_FALSE(renderer.HasPropertyBlock(2));
  EXPECT_EQ(shared->Color(), glm::vec4(1.0f)) << "shared materials are not changed";
  EXPECT_EQ(other->GetFloat("_Metallic"), 0.0f);
}

TEST_F(SceneDecorTest, RenderOrderToolMovesEveryRendererBelowItAfterTransparentGeometry) {
  auto& root = engine.CreateGameObject("Curtain");
  engine::MeshRenderer& own = MakeBody("Own", nullptr);
  engine::MeshRenderer& strip = MakeBody("Strip", &root.GetTransform());
  engine::MeshRenderer& hidden = MakeBody("Hidden", &strip.GetTransform());
  // Switched off to show that the search below the root also covers inactive objects.
  hidden.GetGameObject().SetActive(false);
  engine::MeshRenderer& outside = MakeBody("Outside");
  auto* rootRenderer = root.AddComponent<engine::MeshRenderer>();
  rootRenderer->SetSharedMaterial(shared);
  root.AddComponent<Game::XRayTool>();
  engine.Step(kFrame);
  // Each of these must own its material, since changing the queue on the shared one would move the
  // bodies outside the curtain too. That is why the shared material's queue is checked last.
  for (engine::Renderer* r : std::vector<engine::Renderer*>{rootRenderer, &strip, &hidden}) {
    EXPECT_TRUE(r->OwnsMaterial(0)) << r->GetGameObject().Name();
    EXPECT_EQ(r->GetMaterial(0)->RenderQueue(), 3002) << r->GetGameObject().Name();
  }
  EXPECT_FALSE(own.OwnsMaterial(0));
  EXPECT_FALSE(outside.OwnsMaterial(0));
  EXPECT_EQ(shared->RenderQueue(), engine::Material::DefaultQueue(engine::ShaderKind::Standard));
}

}  // namespace
