#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_backend.hpp"

namespace sdl_test {

// The OpenGL driver keeps some memory until the process ends; unloaded at SDL_Quit, that memory
// would read as leaked to the leak checker. Pinned, it stays reachable.
inline void PinOpenGlDriver() {
  for (const char* library :
       {"libEGL.so.1", "libEGL_mesa.so.0", "libGLdispatch.so.0", "libGL.so.1", "libGLX.so.0",
        "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
  }
  // CTest sets the driver; a direct run of the test binary gets it here.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// Channels 0 to 1 of the bound read framebuffer, origin at the bottom left.
inline glm::vec4 ReadPixel(int x, int y) {
  unsigned char rgba[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
}

// An engine drawn into a hidden window of SDL's offscreen driver, and pixel reads of the result.
class OffscreenWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 64;

  static void SetUpTestSuite() { PinOpenGlDriver(); }

  void SetUp() override {
    engine::EngineOptions options;
    options.seed = 7;
    engine = std::make_unique<engine::Engine>(std::move(options));
    std::string error;
    sdl::WindowOptions windowOptions;
    windowOptions.width = kWidth;
    windowOptions.height = kHeight;
    windowOptions.visible = false;
    window = sdl::SdlWindow::Create(windowOptions, error);
    ASSERT_NE(window, nullptr) << error;
    backend = std::make_unique<sdl::WindowBackend>(*engine, *window, FontFile());
  }

  void TearDown() override {
    backend.reset();
    engine.reset();
    window.reset();
  }

  static std::string FontFile() { return std::string(BELTSCAN_ASSETS) + "/fonts/DejaVuSans.ttf"; }

  // A camera at (0, 0, -10) looking along +z, clearing to black.
  engine::Camera& AddCamera(const std::string& name = "Camera") {
    auto& object = engine->CreateGameObject(name);
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object.AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    return *camera;
  }

  engine::MeshRenderer& AddBox(const std::string& name, const glm::vec3& position,
                               std::shared_ptr<engine::Material> material,
                               const glm::vec3& size = glm::vec3(2.0f)) {
    auto& object = engine->CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Primitives::Box(size));
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
  }

  static std::shared_ptr<engine::Material> Flat(
      const glm::vec4& color, engine::ShaderKind kind = engine::ShaderKind::Unlit) {
    auto material = std::make_shared<engine::Material>(kind);
    material->SetColor(color);
    return material;
  }

  void Frame() { ASSERT_TRUE(backend->RunFrame(1.0f / 60.0f)); }

  // Channels 0 to 1 of the drawn picture, origin at the bottom left.
  glm::vec4 Pixel(int x, int y) const { return ReadPixel(x, y); }
  glm::vec4 Center() const { return Pixel(kWidth / 2, kHeight / 2); }

  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::WindowBackend> backend;
};

// Colours compared channel by channel within a tolerance, for messages that show both.
inline ::testing::AssertionResult Near(const glm::vec4& actual, const glm::vec4& expected,
                                       float tolerance = 0.03f) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(actual[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure()
             << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not ("
             << expected.r << ", " << expected.g << ", " << expected.b << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sdl_test
