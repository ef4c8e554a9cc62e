#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/update_notice.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/stored_settings.hpp"
#include "game/actors/worker_object.hpp"
#include "game/core/extensions.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/hint_panel.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/ui_draw_list.hpp"

namespace {

const std::filesystem::path kAssets(BELTSCAN_ASSETS);

// A rectangle on the screen in pixels, origin bottom left.
struct Box {
  std::string name;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.name << " (" << b.min.x << ", " << b.min.y << ")-(" << b.max.x << ", " << b.max.y
             << ")";
}

// Where the player stands: the level reached, and whether expert play is on. Expert play can be
// switched on before the first level is played, and then its records line shows with the help.
struct Progress {
  int level = 0;
  bool expert = false;
};

// The start menu of the first level and of a later one, at the shapes of phones held upright, a
// tablet either way round and a landscape window: no piece of the menu lies over another, over
// the worker, who stands in full view, or over the board of the forbidden items.
class StartMenuLayoutTest : public ::testing::TestWithParam<std::tuple<glm::ivec2, Progress>> {
 protected:
  void SetUp() override {
    LocalText::ResetLocalization();
    engine::EngineOptions options;
    options.seed = 5;
    options.resourcesRoot = kAssets / "Resources";
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(Size().x, Size().y);
    // A later level shows the records line where the first shows how to play.
    const Progress progress = std::get<1>(GetParam());
    engine::Prefs::SetInt("CurrentLevel", progress.level);
    if (progress.expert) {
      engine::Prefs::SetInt(Game::ExtraKeys::kExpertMode, 1);
      engine::Prefs::SetInt(Game::ExtraKeys::kExpertLongestRun, 12);
    }
    content::RegisterGameScene(*engine, content::LoadGameContent(*engine, kAssets));
    engine->LoadScene(content::kGameSceneName);
    for (int i = 0; i < 30; ++i) {
      for (engine::Camera* camera : engine::Camera::AllCameras()) {
        const glm::ivec4 rect = camera->ScreenRectPixels(Size());
        camera->SetPixelSize(rect.z, rect.w);
      }
      engine->Step(1.0f / 60.0f);
    }
  }
  void TearDown() override {
    engine.reset();
    LocalText::ResetLocalization();
  }

  static glm::ivec2 Size() { return std::get<0>(GetParam()); }

  // The menu's pieces that are shown, where the canvas lays them out.
  std::vector<Box> MenuPieces() const {
    uikit::UiDrawList list;
    for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
      canvas->Layout(Size(), &list, nullptr);
    }
    std::vector<Box> pieces;
    for (const char* name : {"SettingsButton", "StartButton", "Money", "Help", "Records"}) {
      for (uikit::RectTransform* rect : Extensions::FindObjectsOfTypeAll<uikit::RectTransform>()) {
        engine::GameObject& object = rect->GetGameObject();
        std::vector<uikit::Label*> labels;
        object.GetComponentsInChildren(labels);
        const bool shown = std::any_of(labels.begin(), labels.end(),
                                       [](const uikit::Label* l) { return !l->Text().empty(); });
        if (object.Name() == name && object.ActiveInHierarchy() && shown) {
          pieces.push_back({name, rect->ScreenMin(), rect->ScreenMax()});
        }
      }
    }
    return pieces;
  }

  // Everything drawn under object, as the main camera shows it.
  static Box Seen(const std::string& name, const engine::GameObject* object) {
    Box box{name, glm::vec2(1e9f), glm::vec2(-1e9f)};
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || object == nullptr) {
      return box;
    }
    std::vector<engine::MeshRenderer*> renderers;
    object->GetComponentsInChildren(renderers);
    for (const engine::MeshRenderer* renderer : renderers) {
      const engine::Camera::ScreenBox seen = camera->ScreenBoxOf(renderer->WorldBounds());
      box.min = glm::min(box.min, seen.min);
      box.max = glm::max(box.max, seen.max);
    }
    return box;
  }

  std::unique_ptr<engine::Engine> engine;
};

TEST_P(StartMenuLayoutTest, NoPieceOfTheMenuLiesOverAnotherOrOverTheWorker) {
  const std::vector<Box> pieces = MenuPieces();
  ASSERT_GE(pieces.size(), 4u);
  const auto* figure = engine::FindObjectOfType<Game::WorkerObject>();
  const auto* board = engine::FindObjectOfType<Game::HintPanel>();
  ASSERT_TRUE(figure != nullptr && board != nullptr);
  const Box worker = Seen("worker", &figure->GetGameObject());
  ASSERT_LT(worker.min.x, worker.max.x) << "the worker draws nothing";
  // The board of the forbidden items, at the top while the menu waits.
  const Box shownBoard =
      Seen("board",
           board->tabloMesh.Get() != nullptr ? &board->tabloMesh.Get()->GetGameObject() : nullptr);
  ASSERT_LT(shownBoard.min.x, shownBoard.max.x) << "the board draws nothing";
  EXPECT_GE(worker.min.x, 0.0f) << worker;
  EXPECT_LE(worker.max.x, static_cast<float>(Size().x)) << worker;
  EXPECT_GE(worker.min.y, 0.0f) << worker;
  // The line about a new build of the page, when one is waiting, below the worker.
  const app::UpdateNotice::Layout notice = app::UpdateNotice::LayoutFor(Size(), 0.0f);
  EXPECT_FALSE(worker.Overlaps({"update notice", notice.bandMin, notice.bandMax})) << worker;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_FALSE(pieces[i].Overlaps(worker)) << pieces[i] << " lies over " << worker;
    EXPECT_FALSE(pieces[i].Overlaps(shownBoard)) << pieces[i] << " lies over " << shownBoard;
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << pieces[i] << " lies over " << pieces[j];
    }
  }
}

std::string Name(const ::testing::TestParamInfo<std::tuple<glm::ivec2, Progress>>& info) {
  const glm::ivec2 size = std::get<0>(info.param);
  const Progress progress = std::get<1>(info.param);
  return std::to_string(size.x) + "x" + std::to_string(size.y) + "_level" +
         std::to_string(progress.level + 1) + (progress.expert ? "_expert" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, StartMenuLayoutTest,
    ::testing::Combine(::testing::Values(glm::ivec2(390, 844), glm::ivec2(360, 640),
                                         glm::ivec2(540, 960), glm::ivec2(300, 500),
                                         glm::ivec2(1170, 2532), glm::ivec2(430, 932),
                                         glm::ivec2(768, 1024), glm::ivec2(1024, 768),
                                         glm::ivec2(960, 540)),
                       ::testing::Values(Progress{0, false}, Progress{0, true}, Progress{4, true})),
    Name);

}  // namespace
