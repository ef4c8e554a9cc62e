/*
 * Checks which renderers a camera sees and where world points land on its screen, together with
 * the names and masks of layers and the list of enabled lights. The fixture places cameras and
 * unit boxes in a fresh engine. Most camera tests question the camera or renderer directly. The
 * visibility test instead installs a pass, steps the engine and reads the calls that reach a
 * component on the renderer's object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layers.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/visibility.hpp"
#include "support/layer_names.hpp"

namespace {

// Writes both hooks into one list, so their order can be checked and not just their number.
class Watcher : public engine::Component {
 public:
  using Component::Component;
  std::vector<std::string> seen;

 protected:
  void OnBecameVisible() override { seen.push_back("visible"); }
  void OnBecameInvisible() override { seen.push_back("invisible"); }
};

class CameraTest : public ::testing::Test {
 protected:
  // The default tag is the one Camera::Main looks for. A camera with another tag is listed in
  // AllCameras but is not found as the main one.
  engine::Camera& MakeCamera(const char* tag = "MainCamera") {
    auto& object = engine.CreateGameObject("camera");
    object.SetTag(tag);
    return *object.AddComponent<engine::Camera>();
  }
  engine::MeshRenderer& MakeBody(const glm::vec3& position) {
    auto& object = engine.CreateGameObject("body");
    object.GetTransform().SetPosition(position);
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box({1, 1, 1}));
    return *renderer;
  }
  engine::Engine engine;
};

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedSo) {
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  MakeCamera("Untagged");
  engine::Camera& main = MakeCamera();
  EXPECT_EQ(engine::Camera::Main(), &main);
  EXPECT_EQ(engine::Camera::AllCameras().size(), 2u);
  // Disabling is enough to lose the role, and the untagged camera does not step in for it.
  main.SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST_F(CameraTest, SeesWhatIsInFrontWithinItsMask) {
  const test_support::ScopedLayerNames layers{{5, "Overlay"}};
  engine::Camera& camera = MakeCamera();
  // The camera stands unmoved at the origin and looks along positive z. The box at z = 10 is
  // straight ahead, the one at -10 is behind, and the one at x = 100 lies about 84 degrees off the
  // axis, far outside the view.
  engine::MeshRenderer& ahead = MakeBody({0, 0, 10});
  engine::MeshRenderer& behind = MakeBody({0, 0, -10});
  engine::MeshRenderer& aside = MakeBody({100, 0, 10});
  EXPECT_TRUE(ahead.IsVisibleTo(camera));
  EXPECT_FALSE(behind.IsVisibleTo(camera));
  EXPECT_FALSE(aside.IsVisibleTo(camera));
  // A new camera's mask takes in the Overlay layer already, so the change of layer alone hides
  // nothing.
  ahead.GetGameObject().SetLayer(engine::Layers::NameToLayer("Overlay"));
  EXPECT_TRUE(ahead.IsVisibleTo(camera));
  camera.SetCullingMask(engine::Layers::GetMask({"Default"}));
  EXPECT_FALSE(ahead.IsVisibleTo(camera)) << "the Overlay layer is not in the mask";
  camera.SetCullingMask(engine::Layers::GetMask({"Default", "Overlay"}));
  EXPECT_TRUE(ahead.IsVisibleTo(camera));
  ahead.SetEnabled(false);
  EXPECT_FALSE(ahead.IsVisibleTo(camera));
}

TEST_F(CameraTest, ScreenPointsRoundTrip) {
  engine::Camera& camera = MakeCamera();
  camera.SetPixelSize(1080, 1920);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
  // A point on the view axis lands in the middle of the 1080 by 1920 screen, at 540 and 960. The z
  // of a screen point is not a pixel but the distance in front of the camera.
  const glm::vec3 center = camera.WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(center.x, 540, 1e-2);
  EXPECT_NEAR(center.y, 960, 1e-2);
  EXPECT_NEAR(center.z, 5, 1e-4);
  const glm::vec3 up = camera.WorldToScreenPoint({0, 1, 5});
  EXPECT_GT(up.y, 960) << "screen y grows upwards";
  // The way back needs a depth besides the pixel, since a pixel alone stands for a whole ray; here
  // it is 7.
  const glm::vec3 back = camera.ScreenToWorldPoint({200, 300, 7});
  const glm::vec3 again = camera.WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 200, 1e-2);
  EXPECT_NEAR(again.y, 300, 1e-2);
  EXPECT_NEAR(again.z, 7, 1e-3);
  camera.SetAspect(0.45f);
  // A square pixel size would give an aspect of 1 if it still had a say.
  camera.SetPixelSize(100, 100);
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.45f) << "an aspect set by hand stays";
}

TEST_F(CameraTest, ScreenBoxOfABoxSpansItsNearerFaceAndFollowsItsPlacing) {
  engine::Camera& camera = MakeCamera();
  camera.SetPixelSize(1000, 1000);
  // Centre 5 and size 2 put the faces at z = 4 and z = 6. In perspective the nearer face looks
  // larger, so its corners at z = 4 set the limits of the screen box.
  const engine::Bounds cube(glm::vec3(0, 0, 5), glm::vec3(2, 2, 2));
  const engine::Camera::ScreenBox box = camera.ScreenBoxOf(cube);
  const glm::vec2 a(camera.WorldToScreenPoint({1, 1, 4}));
  const glm::vec2 b(camera.WorldToScreenPoint({-1, -1, 4}));
  // min and max spare the test from assuming which corner lands on which side of the screen.
  EXPECT_NEAR(box.min.x, std::min(a.x, b.x), 1e-2);
  EXPECT_NEAR(box.max.x, std::max(a.x, b.x), 1e-2);
  EXPECT_NEAR(box.min.y, std::min(a.y, b.y), 1e-2);
  EXPECT_NEAR(box.max.y, std::max(a.y, b.y), 1e-2);
  // Moving the cube by a matrix must give the same box as a cube whose centre was already moved by
  // 1 along x.
  const engine::Camera::ScreenBox placed =
      camera.ScreenBoxOf(cube, glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)));
  const engine::Camera::ScreenBox there =
      camera.ScreenBoxOf(engine::Bounds(glm::vec3(1, 0, 5), glm::vec3(2, 2, 2)));
  EXPECT_NEAR(placed.min.x, there.min.x, 1e-2);
  EXPECT_NEAR(placed.max.x, there.max.x, 1e-2);
  // Guards against a matrix that is ignored.
  EXPECT_NE(placed.min.x, box.min.x);
}

TEST_F(CameraTest, VisibilityPassTellsTheRenderersObjectWhenThatChanges) {
  // The pass has to be installed before the steps, as it does its work within them.
  engine::Visibility::Install(engine);
  MakeCamera();
  engine::MeshRenderer& body = MakeBody({0, 0, 10});
  auto* watcher = body.GetGameObject().AddComponent<Watcher>();
  engine.Step(0.016f);
  EXPECT_TRUE(body.IsVisible());
  // Nothing has moved, so this step must report nothing; a repeated "visible" would make the final
  // list four entries long.
  engine.Step(0.016f);
  body.GetTransform().SetPosition({0, 0, -10});
  engine.Step(0.016f);
  EXPECT_FALSE(body.IsVisible());
  body.GetTransform().SetPosition({0, 0, 10});
  engine.Step(0.016f);
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST(LayersTest, NamedLayersAndMasks) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::Layers::LayerToName(1), "") << "the engine names its first layer alone";
  {
    // The names hold only as long as this object lives, so the inner block ends before the check
    // that Overlay is unknown again.
    const test_support::ScopedLayerNames layers{{5, "Overlay"}};
    EXPECT_EQ(engine::Layers::NameToLayer("Overlay"), 5);
    EXPECT_EQ(engine::Layers::LayerToName(5), "Overlay");
    EXPECT_EQ(engine::Layers::NameToLayer("nothing"), -1);
    // An unknown name adds no bit, so only bit 5 is set, which is 32.
    EXPECT_EQ(engine::Layers::GetMask({"Overlay", "nothing"}), 1u << 5);
  }
  EXPECT_EQ(engine::Layers::NameToLayer("Overlay"), -1) << "a test's names end with it";
  // Numbers out of range do not throw: reading gives an empty name, and setting returns false.
  EXPECT_EQ(engine::Layers::LayerToName(40), "");
  EXPECT_FALSE(engine::Layers::SetLayerName(32, "Overlay"));
}

TEST(LightTest, EnabledLightsAreListed) {
  engine::Engine engine;
  auto* light = engine.CreateGameObject("lamp").AddComponent<engine::Light>();
  light->SetKind(engine::LightKind::Spot);
  light->SetColor({1, 0, 0, 1});
  light->SetIntensity(2.0f);
  light->SetRange(4.0f);
  ASSERT_EQ(engine::Light::AllEnabled().size(), 1u);
  light->SetEnabled(false);
  EXPECT_TRUE(engine::Light::AllEnabled().empty());
  light->SetEnabled(true);
  // The light itself is enabled again here, so it is the inactive object that keeps it off the
  // list.
  light->GetGameObject().SetActive(false);
  EXPECT_TRUE(engine::Light::AllEnabled().empty());
}

}  // namespace
