/*
 * Builds the game's scene without a window, in several languages and sizes, and measures what
 * would be drawn. The fixture sets up the plugins, the engine and the stored records, then steps
 * frames and taps buttons to walk from the start menu through a level to the results and a
 * rewarded video. At each stop the canvases are laid out into a draw list whose texts are fitted
 * with the font, and the board's meshes are projected to pixels and compared with the interface.
 * The count of checked texts and the smallest picture build up over the walk and are used at its
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/lib/ad_video_overlay.hpp"
#include "app/lib/save_problem_notice.hpp"
#include "app/lib/update_notice.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/stored_settings.hpp"
#include "game/core/extensions.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/extras/swipe_hand_hint.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/hint_panel.hpp"
#include "game/ui/ui_level_results.hpp"
#include "platform/gl/font_atlas.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/text_layout.hpp"
#include "uikit/ui_draw_list.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets(BELTSCAN_ASSETS);
constexpr float kStep = 1.0f / 60.0f;
// The smallest a picture of the board may be drawn, in pixels on each side.
constexpr float kMinBoardPicture = 40.0f;

// The atlas is a function-local static, so the font file is loaded at the first measurement and
// shared by the test cases that follow in the process.
const gl::FontAtlas& Font() {
  static const gl::FontAtlas font(kAssets / "fonts" / "DejaVuSans.ttf");
  return font;
}

using Shape = glm::ivec2;

struct Box {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 Size() const { return max - min; }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y;
}

// The comparisons are strict, so boxes that merely touch do not overlap: spans of 0 to 10 and 10
// to 20 on one axis are clear of each other.
bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
using Param = std::tuple<engine::SystemLanguage, Shape>;

// Every screen of the game in one language at one window size, laid out as the window lays it
// out, with the window's font: each text must fit its box at a size the player can read, and
// each picture of the board must be large enough to tell.
class ScreensLayoutTest : public ::testing::TestWithParam<Param> {
 protected:
  ScreensLayoutTest() {
    // These flags and the chosen language outlive a fixture, so they are reset here and again in
    // the destructor to keep one case from leaking into the next.
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    LocalText::ResetLocalization();
    network->SetOnline(true);
    engine::EngineOptions options;
    options.seed = 3;
    options.resourcesRoot = kAssets / "Resources";
    options.systemLanguage = std::get<0>(GetParam());
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(Size().x, Size().y);
    // The longest the start menu's records line gets: expert records, a debt of four digits.
    engine::Prefs::SetInt(Game::ExtraKeys::kExpertMode, 1);
    // The records are written after the engine exists and before the scene loads, so the menu
    // finds them from its first frame.
    engine::Prefs::SetInt(Game::ExtraKeys::kExpertBestLevelMoney, -9999);
    engine::Prefs::SetInt(Game::ExtraKeys::kExpertLongestRun, 999);
    // The callback captures the fixture and reads its ad network when it runs, so the fixture must
    // outlive the scene.
    content::RegisterGameScene(
        *engine, content::LoadGameContent(*engine, kAssets), [this](engine::Engine& e) {
          e.CreateGameObject("Tools").AddComponent<app::AdVideoOverlay>(*ads);
        });
    engine->LoadScene(content::kGameSceneName);
    Frames(3);
  }
  ~ScreensLayoutTest() override {
    // The engine goes first, while both plugins still exist, and the shared state is reset once no
    // scene object is left to use it.
    engine.reset();
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    LocalText::ResetLocalization();
  }

  static Shape Size() { return std::get<1>(GetParam()); }

  // The step is game time in seconds: 60 frames at the default pass one second, and 60 frames at
  // 0.1 pass six.
  void Frames(int count, float step = kStep) {
    for (int i = 0; i < count; ++i) {
      // As the window does: cameras learn the picture's size before the frame.
      for (engine::Camera* camera : engine::Camera::AllCameras()) {
        // The rectangle holds x, y, width and height, so z and w are the size in pixels.
        const glm::ivec4 rect = camera->ScreenRectPixels(Size());
        camera->SetPixelSize(rect.z, rect.w);
      }
      engine->Step(step);
    }
  }

  // Frames until the first-swipe hand shows; false if it never does.
  bool RunUntilHand() {
    // The limit is 1200 frames, twenty seconds at the default step. The check comes before the
    // step, so a hand that already shows costs no frame.
    for (int i = 0; i < 60 * 20; ++i) {
      if (Game::SwipeHandHint::Instance()->IsShowing()) {
        return true;
      }
      Frames(1);
    }
    return false;
  }

  // A press and a release where the screen shows the button, each in a frame of its own.
  void Tap(const std::string& name) {
    for (uikit::Button* button : Extensions::FindObjectsOfTypeAll<uikit::Button>()) {
      // The name alone does not settle it: an inactive or disabled button is passed over, and the
      // first live one with that name is tapped.
      if (button->GetGameObject().Name() != name || !button->IsActiveAndEnabled()) {
        continue;
      }
      // The answer is dropped. The lookup is made for its effect on the router, before the
      // button's centre is read.
      uikit::PointerRouter::Current().ReceiverAt(glm::vec2(0.0f));
      const glm::vec2 at =
          button->GetGameObject().GetComponent<uikit::RectTransform>()->ScreenCenter();
      // A press goes to whatever receives the pointer at that point, so the button must be the
      // receiver at its own centre. A failed ASSERT returns from Tap alone; the calling test
      // carries on.
      ASSERT_EQ(uikit::PointerRouter::Current().ReceiverAt(at), button) << name << " is covered";
      engine->GetInput().PressPointer(at);
      Frames(1);
      engine->GetInput().ReleasePointer(at);
      Frames(1);
      return;
    }
    FAIL() << "no button " << name << " on screen";
  }

  // A text must pass two checks: it fits the box, and the smallest size used to make it fit is
  // still at least kMinTextPixels. The runs must come from the same text, since the fit takes
  // both. Each call raises the count that the long test checks at its end.
  void ExpectFits(const std::string& screen, const std::string& text,
                  const std::vector<uikit::TextRun>& runs, const uikit::TextBox& box) {
    const uikit::TextFit fit = uikit::FitText(
        text, runs, box,
        [](std::string_view piece, float pixels) { return Font().Measure(piece, pixels); });
    const glm::vec2 room = box.max - box.min;
    EXPECT_TRUE(fit.fits) << screen << ": \"" << text << "\" needs " << fit.size.x << " x "
                          << fit.size.y << " px in a box of " << room.x << " x " << room.y;
    EXPECT_GE(fit.smallest, uikit::kMinTextPixels) << screen << ": \"" << text << "\"";
    ++checked;
  }

  // Every text on every canvas as drawn now.
  void ExpectScreenFits(const std::string& screen) {
    uikit::UiDrawList list;
    for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
      // One list serves all canvases, so it is emptied first; otherwise the texts of an earlier
      // canvas would be checked again.
      list.Clear();
      canvas->Layout(Size(), &list, nullptr);
      for (const uikit::UiDrawItem& item : list.Items()) {
        // The kind is tested first, because item.label is read only for labels. Fully transparent
        // and empty texts are left out, since the player sees nothing of them.
        if (item.kind != uikit::UiDrawItem::Kind::Label || item.color.a <= 0.0f ||
            item.label->Text().empty()) {
          continue;
        }
        uikit::TextBox box;
        box.min = item.min;
        box.max = item.max;
        box.fontSize = item.label->FontSize();
        box.unitScale = item.unitScale;
        ExpectFits(screen, item.label->Text(), item.label->Runs(), box);
      }
    }
  }

  // A renderer's mesh as the main camera shows it, in pixels from the bottom left: the corners
  // of its own box, turned with it.
  static Box OnScreen(const engine::Camera& camera, const engine::MeshRenderer& renderer) {
    // The local box is projected with the mesh's own matrix. A world-aligned box around a tilted
    // mesh would be larger and overstate the size of the picture.
    const engine::Camera::ScreenBox seen = camera.ScreenBoxOf(
        renderer.GetMesh()->LocalBounds(), renderer.GetTransform().LocalToWorldMatrix());
    return Box{seen.min, seen.max};
  }

  // Every box the interface and the scanner's screen show now, the full-screen veils aside.
  std::vector<std::pair<std::string, Box>> ScreenBoxes() {
    std::vector<std::pair<std::string, Box>> boxes;
    const glm::vec2 screen(Size());
    uikit::UiDrawList list;
    for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
      list.Clear();
      canvas->Layout(Size(), &list, nullptr);
      for (const uikit::UiDrawItem& item : list.Items()) {
        const glm::vec2 size = item.max - item.min;
        // An item is a veil only if it covers the screen both ways. At 540 x 960 a band of 540 x
        // 100 stays in the list, and the board must keep clear of it.
        if (item.color.a <= 0.0f || (size.x >= screen.x && size.y >= screen.y) ||
            (item.kind == uikit::UiDrawItem::Kind::Label && item.label->Text().empty())) {
          continue;
        }
        const std::string what = item.kind == uikit::UiDrawItem::Kind::Label
                                     ? "\"" + item.label->Text() + "\""
                                     : item.picture->GetGameObject().Name();
        boxes.emplace_back(what, Box{item.min, item.max});
      }
    }
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
      // An active camera other than the main one draws into a rectangle of its own, which counts
      // as an obstacle. Position and size become corners: 10, 20, 100, 50 gives 10, 20 to 110, 70.
      if (camera != engine::Camera::Main() && camera->IsActiveAndEnabled()) {
        const glm::ivec4 rect = camera->ScreenRectPixels(Size());
        boxes.emplace_back(
            camera->GetGameObject().Name(),
            Box{glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y + rect.w)});
      }
    }
    return boxes;
  }

  // The board as the main camera shows it: whole on screen, clear of every box of the
  // interface and of the scanner's screen, each shown picture large enough to tell.
  void ExpectBoardReads(const std::string& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const std::vector<std::pair<std::string, Box>> boxes = ScreenBoxes();
    // Counts pictures over all panels, so that a board showing none cannot pass by having nothing
    // to measure.
    int shown = 0;
    for (Game::HintPanel* panel : Extensions::FindObjectsOfTypeAll<Game::HintPanel>()) {
      std::vector<engine::MeshRenderer*> parts;
      panel->GetGameObject().GetComponentsInChildren(parts);
      // The box starts inside out, so the first active part sets both corners. With no active part
      // it stays that way and passes the screen and overlap checks, which is one reason the
      // pictures are counted too.
      Box board{glm::vec2(1e9f), glm::vec2(-1e9f)};
      for (const engine::MeshRenderer* part : parts) {
        if (part->IsActiveAndEnabled()) {
          const Box box = OnScreen(*camera, *part);
          board = Box{glm::min(board.min, box.min), glm::max(board.max, box.max)};
        }
      }
      EXPECT_TRUE(board.min.x >= 0.0f && board.min.y >= 0.0f &&
                  board.max.x <= static_cast<float>(Size().x) &&
                  board.max.y <= static_cast<float>(Size().y))
          << screen << ": the board (" << board << ") leaves the screen";
      for (const auto& [what, box] : boxes) {
        EXPECT_FALSE(Overlap(board, box))
            << screen << ": the board (" << board << ") overlaps " << what << " (" << box << ")";
      }
      for (const auto& slot : panel->Hints()) {
        const engine::MeshRenderer* renderer = slot.Get();
        // A slot may be empty or its renderer switched off; neither counts as a shown picture.
        if (renderer == nullptr || !renderer->Enabled()) {
          continue;
        }
        const glm::vec2 side = OnScreen(*camera, *renderer).Size();
        // The shorter side decides: a picture of 60 x 38 px fails although it is wide enough.
        EXPECT_GE(std::min(side.x, side.y), kMinBoardPicture)
            << screen << ": a board picture is " << side.x << " x " << side.y << " px";
        smallestPicture = std::min({smallestPicture, side.x, side.y});
        ++shown;
      }
    }
    EXPECT_GT(shown, 0) << screen << ": the board shows no picture";
  }

  // Members are destroyed in reverse order, so the plugins are declared before the engine that
  // uses them. The constructor body also relies on both being there already.
  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::DesktopAdNetwork> ads;
  std::unique_ptr<engine::Engine> engine;
  int checked = 0;
  // Starts far above any real size, so the first picture measured replaces it.
  float smallestPicture = 1e9f;
};

TEST_P(ScreensLayoutTest, EveryTextFitsItsBoxAndEveryBoardPictureReads) {
  ExpectScreenFits("start");
  ExpectBoardReads("start");

  Tap("SettingsButton");
  // Half a second of game time lets the window settle before its boxes are measured; the same wait
  // follows its closing, before the next button is tapped.
  Frames(30);
  ExpectScreenFits("settings");
  Tap("CloseButton");
  Frames(30);

  Tap("StartButton");
  Frames(60);
  ExpectScreenFits("level");
  ExpectBoardReads("level");
  // The first case: the hand and its caption over the scanner.
  ASSERT_TRUE(RunUntilHand());
  ExpectScreenFits("first case");

  engine->GetPause().Pause();
  Frames(2);
  ExpectScreenFits("pause");
  // Play resumes before the next window opens, so the frames that follow do not run under the
  // pause.
  engine->GetPause().Resume();

  // The results window is opened directly, which spares playing the level to its end.
  MonoSingleton<Game::UIBaseWindow<Game::UILevelResults>>::Instance()->OpenWindow();
  Frames(30);
  ExpectScreenFits("results");

  ASSERT_TRUE(AdRewardController::Instance()->ShowRewardAd(ListRewardAds::FinishWindow));
  Frames(2);
  ExpectScreenFits("rewarded video");
  // The long step passes six seconds of video in 60 frames, enough to reach the text shown once
  // the reward is earned.
  Frames(60, 0.1f);
  ExpectScreenFits("rewarded video, reward earned");

  // The notices give their boxes through LayoutFor and not through a canvas, so ExpectScreenFits
  // does not cover them and they are fitted here by hand.
  const app::SaveProblemNotice::Layout notice = app::SaveProblemNotice::LayoutFor(Size());
  std::vector<uikit::TextRun> runs;
  // The first entry spells out its pair type because the element type of the braced list is
  // deduced from it; the bare braces after it are converted to that type.
  for (const auto& [text, box] : {
           std::pair<std::string, uikit::TextBox>{app::SaveProblemNotice::Headline(),
                                                  notice.headline},
           {"prefs.json: cannot write stored settings: No space left on device", notice.reason},
           {app::SaveProblemNotice::MovedHeadline(), notice.headline},
           {app::SaveProblemNotice::MovedReason("prefs.json.unreadable-1766650000-2"),
            notice.reason},
       }) {
    uikit::ParseRichText(text, false, runs);
    ExpectFits("save notice", text, runs, box);
  }
  const std::string update = app::UpdateNotice::Text();
  uikit::ParseRichText(update, false, runs);
  ExpectFits("update notice", update, runs, app::UpdateNotice::LayoutFor(Size(), 0.0f).text);
  // Guards against a walk that passes because the screens held hardly any text.
  EXPECT_GT(checked, 20);
  RecordProperty("smallest_board_picture_px", std::to_string(smallestPicture));
}

// Builds test names such as German_300x500, from letters, digits and underscores as GoogleTest
// requires. Names must be unique within a suite, so a language added to the values below needs a
// case here; the default would call it English and clash.
std::string Name(const ::testing::TestParamInfo<Param>& info) {
  const char* language = "";
  switch (std::get<0>(info.param)) {
    case engine::SystemLanguage::German:
      language = "German";
      break;
    case engine::SystemLanguage::French:
      language = "French";
      break;
    case engine::SystemLanguage::Spanish:
      language = "Spanish";
      break;
    default:
      language = "English";
  }
  const Shape shape = std::get<1>(info.param);
  return std::string(language) + "_" + std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

// Four languages at four shapes make 16 runs of the whole walk.
INSTANTIATE_TEST_SUITE_P(Screens, ScreensLayoutTest,
                         ::testing::Combine(::testing::Values(engine::SystemLanguage::English,
                                                              engine::SystemLanguage::German,
                                                              engine::SystemLanguage::French,
                                                              engine::SystemLanguage::Spanish),
                                            ::testing::Values(Shape(540, 960), Shape(300, 500),
                                                              Shape(960, 540), Shape(1170, 2532))),
                         Name);

// The board alone, at every shape a window or a browser opens: its title is the one text on it
// and has room in every language.
using BoardLayoutTest = ScreensLayoutTest;

// The alias makes a second suite on the same fixture, so this shorter test takes its own
// parameters and is not run for the ones above.
TEST_P(BoardLayoutTest, TheBoardReadsBeforeAndDuringTheLevel) {
  ExpectBoardReads("start");
  Tap("StartButton");
  Frames(60);
  ExpectBoardReads("level");
  RecordProperty("smallest_board_picture_px", std::to_string(smallestPicture));
}

// English alone at seven shapes, among them a phone on its side at 844 x 390, where height is
// scarce.
INSTANTIATE_TEST_SUITE_P(Shapes, BoardLayoutTest,
                         ::testing::Combine(::testing::Values(engine::SystemLanguage::English),
                                            ::testing::Values(Shape(540, 960), Shape(300, 500),
                                                              Shape(960, 540), Shape(1170, 2532),
                                                              Shape(844, 390), Shape(390, 844),
                                                              Shape(360, 640))),
                         Name);

}  // namespace
