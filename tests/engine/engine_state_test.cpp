#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/template_store.hpp"

namespace {

// A second engine made while the first still runs sees none of the first one's state, and the
// first finds its own again when the second is gone.
TEST(EngineStateTest, TwoEnginesShareNoCameraTemplateOrObject) {
  engine::Engine first;
  engine::Camera* camera = first.CreateGameObject("camera").AddComponent<engine::Camera>();
  engine::TemplateStore store{first};
  store.Create("models/box", "box");
  const engine::Ref<engine::Camera> cameraRef = camera;
  {
    engine::Engine second;
    EXPECT_TRUE(engine::Camera::AllCameras().empty());
    EXPECT_FALSE(engine::TemplateStore::HasCurrent());
    second.CreateGameObject("camera 2").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::AllCameras().size(), 1u);
    EXPECT_TRUE(cameraRef) << "the first engine's objects live on";
  }
  ASSERT_EQ(engine::Camera::AllCameras().size(), 1u);
  EXPECT_EQ(engine::Camera::AllCameras().front(), camera);
  EXPECT_NE(engine::TemplateStore::Current().Find("models/box"), nullptr);
}

TEST(EngineStateTest, AnEngineAfterAnotherStartsEmpty) {
  engine::Ref<engine::Camera> old;
  {
    engine::Engine first;
    old = first.CreateGameObject("camera").AddComponent<engine::Camera>();
    engine::TemplateStore store{first};
  }
  engine::Engine second;
  EXPECT_FALSE(old);
  EXPECT_TRUE(engine::Camera::AllCameras().empty());
  EXPECT_FALSE(engine::TemplateStore::HasCurrent());
}

// The log's capture belongs to its thread: an engine on another thread never writes into it.
TEST(EngineStateTest, EnginesOnTwoThreadsKeepTheirOwnLogAndCameras) {
  engine::LogCapture capture;
  engine::Engine here;
  here.CreateGameObject("camera").AddComponent<engine::Camera>();
  size_t camerasThere = 99;
  bool capturedThere = false;
  std::thread other([&] {
    engine::LogCapture theirs;
    engine::Engine there;
    camerasThere = engine::Camera::AllCameras().size();
    engine::Log::Error("from the other thread");
    capturedThere = theirs.Contains(engine::LogLevel::Error, "from the other thread");
  });
  other.join();
  EXPECT_EQ(camerasThere, 0u);
  EXPECT_TRUE(capturedThere);
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "from the other thread"));
  EXPECT_EQ(engine::Camera::AllCameras().size(), 1u);
}

}  // namespace
