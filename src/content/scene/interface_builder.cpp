/*
 * Builds the player's interface as trees of objects: a main canvas with the level bar, the start
 * screen and the results window, a hint board and a floating text that stand in the world, and a
 * separate canvas for the pause screen. Each builder first makes its objects and then hands
 * pointers to them to the game component that drives them. BuildInterface fixes the order: the
 * canvas must have its components before the level bar is measured against it, and the level bar
 * must exist before the results window and the hint board, which both refer to it.
 */
#include "content/scene/interface_builder.hpp"

#include "content/scene/extras_builder.hpp"
#include "content/scene/settings_panel_builder.hpp"
#include "content/scene/ui_elements.hpp"
#include "content/scene/ui_palette.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/game_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "game/extras/start_records_view.hpp"
#include "game/levels/save_manager.hpp"
#include "game/services/localization/ui_localization.hpp"
#include "game/ui/floating_text_view.hpp"
#include "game/ui/hint_board_layout.hpp"
#include "game/ui/hint_panel.hpp"
#include "game/ui/mobile_safe_area.hpp"
#include "game/ui/pause_screen.hpp"
#include "game/ui/start_game.hpp"
#include "game/ui/start_menu_layout.hpp"
#include "game/ui/start_text_inside.hpp"
#include "game/ui/ui_level_bar.hpp"
#include "game/ui/ui_level_results.hpp"
#include "game/ui/ui_start_menu.hpp"
#include "game/ui/ui_text.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/slider.hpp"
#include "uikit/touch_input.hpp"
#include "uikit/world_label.hpp"

namespace content {
namespace {

using uikit::HorizontalAlign;
using uikit::VerticalAlign;

using namespace palette;

// Declared ahead because KeyedText calls it. The default for align stands here only, as C++ does
// not let the definition repeat it.
uikit::Label& Text(engine::Engine& e, engine::GameObject& parent, const std::string& text,
                   float size, const glm::vec4& color,
                   HorizontalAlign align = HorizontalAlign::Center);

// A label of one of the interface's texts, kept in the player's language.
uikit::Label& KeyedText(engine::Engine& e, engine::GameObject& parent, const std::string& key,
                        float size, const glm::vec4& color,
                        HorizontalAlign align = HorizontalAlign::Center) {
  uikit::Label& label = Text(e, parent, Game::UiText(key), size, color, align);
  Localize(label, key);
  return label;
}

// Puts the label on a child object called "Text", not on parent itself. GetGameObject() of the
// returned label is therefore that child, which matters to code that looks for components beside
// the label.
uikit::Label& Text(engine::Engine& e, engine::GameObject& parent, const std::string& text,
                   float size, const glm::vec4& color, HorizontalAlign align) {
  auto& object = Stretched(e, "Text", parent);
  auto* label = object.AddComponent<uikit::Label>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(align, VerticalAlign::Middle);
  label->SetText(text);
  return *label;
}

// The button comes back with no binding; the caller adds what a press does. captionKey is a text
// key and not the caption itself, as it goes through KeyedText.
uikit::Button& MakeButton(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 position,
                          const glm::vec4& color, const std::string& captionKey, float fontSize) {
  auto& object = Element(e, name, parent, anchor, pivot, size, position);
  Fill(object, color);
  auto* button = object.AddComponent<uikit::Button>();
  KeyedText(e, object, captionKey, fontSize, kText);
  return *button;
}

// Level number and the time bar along the top; it fades while the results window is up.
uikit::CanvasGroup& BuildLevelBar(engine::Engine& e, engine::GameObject& canvas) {
  auto& bar = e.CreateGameObject("LevelBar", &canvas.GetTransform());
  auto* rect = bar.AddComponent<uikit::RectTransform>();
  // Both anchors lie on the top edge, from the left corner to the right, so the bar is as wide as
  // the canvas, and the offsets of -170 and 0 make it 170 units high.
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetOffsetMin({0.0f, -170.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  Fill(bar, kPanel);
  auto* group = bar.AddComponent<uikit::CanvasGroup>();
  // Where the safe area shows a cut-out at the left or the bottom edge, the bar moves down by the
  // screen's top inset (a notch), at least 40 units.
  const engine::InputState& input = e.GetInput();
  const engine::ScreenRect area = input.SafeArea();
  // The safe area is measured from the bottom, so what lies above its upper end is the inset. On a
  // screen 2400 pixels high with an area that ends at 2300, the inset is 100 pixels.
  const float topInset = static_cast<float>(input.ScreenHeight()) - (area.y + area.height);
  // Pixels per canvas unit, by which the inset is divided. The canvas must already have its Canvas
  // component, since the pointer is used without a test.
  const float unit = canvas.GetComponent<uikit::Canvas>()->ScaleFactor(
      {input.ScreenWidth(), input.ScreenHeight()});
  // Negative means down. An inset of 100 pixels at a scale of 2 gives -50, while one of 60 pixels
  // would be 30 units and is raised to 40, giving -40.
  bar.AddComponent<Game::MobileSafeArea>()->SaveAreaVetical = -std::max(40.0f, topInset / unit);

  auto& caption =
      Element(e, "Caption", bar, {0.0f, 0.5f}, {0.0f, 0.5f}, {200.0f, 60.0f}, {44.0f, 0.0f});
  KeyedText(e, caption, "level_prefix", 40.0f, kText, HorizontalAlign::Left);
  auto& number =
      Element(e, "Number", bar, {0.0f, 0.5f}, {0.0f, 0.5f}, {160.0f, 100.0f}, {200.0f, 0.0f});
  uikit::Label& numberLabel = Text(e, number, "", 76.0f, kGold, HorizontalAlign::Left);

  // Anchored at the bar's middle but with its pivot on its own left edge, so it runs from 130
  // units left of the middle to 290 right of it (-130 + 420).
  auto& track =
      Element(e, "TimeBar", bar, {0.5f, 0.5f}, {0.0f, 0.5f}, {420.0f, 44.0f}, {-130.0f, 0.0f});
  Fill(track, kTrack);
  auto* slider = track.AddComponent<uikit::Slider>();
  auto& fill = Stretched(e, "Fill", track);
  uikit::Picture& fillPicture = Fill(fill, kAccent);
  slider->SetFillRect(fill.GetComponent<uikit::RectTransform>());
  slider->SetValue(0.0f);
  BuildLastSeconds(e, bar, track, fillPicture);

  // Does what Escape does.
  uikit::Button& pause =
      MakeButton(e, "PauseButton", bar, {1.0f, 0.5f}, {1.0f, 0.5f}, {130.0f, 120.0f},
                 {-28.0f, 0.0f}, kQuiet, "pause_button", 60.0f);
  // Asks for the current engine at the time of the press, so the binding holds no reference from
  // this build.
  pause.AddBinding([] { engine::Engine::Current().GetPause().Pause(); });

  auto* levelBar = bar.AddComponent<Game::UILevelBar>();
  levelBar->slider = slider;
  levelBar->text = &numberLabel;
  return *group;
}

// Builds the overlay and the menu as two separate objects under the canvas. The help text belongs
// to the overlay but is still given to the menu's layout, because it stands in the same column as
// START, the money and the records.
engine::GameObject& BuildStartScreen(engine::Engine& e, engine::GameObject& canvas) {
  // The overlay: on the first level, how to play; a press on it puts it away.
  auto& inside = Stretched(e, "StartTextInside", canvas);
  auto* insideGroup = inside.AddComponent<uikit::CanvasGroup>();
  inside.AddComponent<Game::StartTextInside>()->CanvasGroupInside = insideGroup;
  // Stays null on later levels. The records builder and the layout below both go by this pointer
  // to know whether there is a help text.
  engine::GameObject* help = nullptr;
  if (Game::SaveManager::GetCurrentLevel() == 0) {
    help = &Element(e, "Help", inside, {0.5f, 0.0f}, {0.5f, 0.0f}, {1000.0f, 130.0f},
                    {0.0f, kStartMenuBottom + 540.0f});
    Fill(*help, kPanel);
    help->AddComponent<Game::StartGame>();
    KeyedText(e, *help, "start_help", 46.0f, kText);
  }

  auto& menu = Stretched(e, "StartMenu", canvas);
  auto* menuGroup = menu.AddComponent<uikit::CanvasGroup>();
  // The pieces stand on their lower edges, 30 units apart: START takes 160 to 350 above
  // kStartMenuBottom, the money 380 to 510 and the help 540 to 670. A change of one height means
  // moving those above it.
  auto& money = Element(e, "Money", menu, {0.5f, 0.0f}, {0.5f, 0.0f}, {560.0f, 130.0f},
                        {0.0f, kStartMenuBottom + 380.0f});
  Fill(money, kPanel);
  uikit::Label& moneyText = Text(e, money, "", 72.0f, kGold);
  uikit::Button& start =
      MakeButton(e, "StartButton", menu, {0.5f, 0.0f}, {0.5f, 0.0f}, {620.0f, 190.0f},
                 {0.0f, kStartMenuBottom + 160.0f}, kGo, "start_button", 90.0f);
  auto* startMenu = menu.AddComponent<Game::UIStartMenu>();
  startMenu->canvasGroup = menuGroup;
  startMenu->moneyText = &moneyText;
  startMenu->button = &start;
  engine::GameObject& records = BuildStartRecords(e, menu, help != nullptr);
  auto* layout = menu.AddComponent<Game::StartMenuLayout>();
  layout->menu = menu.GetComponent<uikit::RectTransform>();
  layout->canvas = canvas.GetComponent<uikit::Canvas>();
  // The index is the piece's slot in the layout: 1 for START, 2 for the money, 3 for the records
  // and 4 for the help text, which is set only where it exists.
  layout->pieces[1] = start.GetGameObject().GetComponent<uikit::RectTransform>();
  layout->pieces[2] = money.GetComponent<uikit::RectTransform>();
  layout->pieces[3] = records.GetComponent<uikit::RectTransform>();
  if (auto* view = records.GetComponent<Game::StartRecordsView>()) {
    view->layout = layout;
    // Has to match the slot given to the records in pieces above.
    view->layoutPiece = 3;
    // Known now, so the column's first layout is already its last: START must not move under
    // a finger that presses it on the first frame.
    view->Refresh();
  }
  if (help != nullptr) {
    layout->pieces[4] = help->GetComponent<uikit::RectTransform>();
  }
  // The binding keeps a Ref and not the bare pointer, so a press that comes after the component is
  // gone finds null and does nothing.
  start.AddBinding([ref = engine::Ref<Game::UIStartMenu>(startMenu)] {
    if (Game::UIStartMenu* live = ref.Get()) {
      live->StartMatch();
    }
  });
  return menu;
}

// back is the level bar's group, handed to the results component as its BackMenu. That is why
// BuildLevelBar has to run first.
void BuildResults(engine::Engine& e, engine::GameObject& canvas, uikit::CanvasGroup& back) {
  // Switched on at load, so that its creation step (which switches it off) runs then.
  auto& window = Stretched(e, "UILevelResults", canvas);
  Fill(window, kShade);
  auto* fade = window.AddComponent<uikit::CanvasGroup>();
  // The window covers the canvas and is active from the start. Until its creation step runs, these
  // three settings keep it unseen and let presses through to what lies beneath.
  fade->SetAlpha(0.0f);
  fade->SetInteractable(false);
  fade->SetBlocksRaycasts(false);

  // Measured from the bottom of the box's 860 units, the lower button takes 45 to 165, the upper
  // one 190 to 350, the points 400 to 600 and the title 690 to 820.
  auto& box = Element(e, "MainBox", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {880.0f, 860.0f});
  Fill(box, kPanel);
  auto& title =
      Element(e, "Title", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {820.0f, 130.0f}, {0.0f, -40.0f});
  KeyedText(e, title, "results_title", 66.0f, kText);
  auto& points =
      Element(e, "Points", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {820.0f, 200.0f}, {0.0f, 70.0f});
  uikit::Label& pointsText = Text(e, points, "0$", 150.0f, kGold);
  BuildResultsStats(e, box);

  auto* results = window.AddComponent<Game::UILevelResults>();
  results->MainBox = &box;
  results->ToFadeWindow = fade;
  results->BackMenu = &back;
  results->pointsText = &pointsText;
  // Each binding copies this Ref and tests it on the press, as the start button does.
  const engine::Ref<Game::UILevelResults> ref(results);
  uikit::Button& next = MakeButton(e, "NextLevelButton", box, {0.5f, 0.0f}, {0.5f, 0.0f},
                                   {660.0f, 160.0f}, {0.0f, 190.0f}, kGo, "results_next", 70.0f);
  next.AddBinding([ref] {
    if (Game::UILevelResults* live = ref.Get()) {
      live->NextLevel();
    }
  });
  results->nextLevelButton = &next;
  uikit::Button& retry =
      MakeButton(e, "ContinueButton", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {660.0f, 120.0f},
                 {0.0f, 45.0f}, kQuiet, "results_continue", 52.0f);
  // Calls RestartGame, where the button above calls NextLevel. Only that other button is handed to
  // the component.
  retry.AddBinding([ref] {
    if (Game::UILevelResults* live = ref.Get()) {
      live->RestartGame();
    }
  });
}

// Makes a new material on each call, so recoloring one object later leaves the others as they are.
std::shared_ptr<engine::Material> Flat(const glm::vec4& color, engine::ShaderKind kind,
                                       const std::string& name) {
  auto material = std::make_shared<engine::Material>(kind, name);
  material->SetColor(color);
  return material;
}

// Over everything while the game is paused; the backend takes the press that resumes.
void BuildPauseScreen(engine::Engine& e) {
  auto& canvas = e.CreateGameObject("PauseCanvas");
  canvas.AddComponent<uikit::RectTransform>();
  // Ordered above the main canvas by number, so it does not matter which of the two is created
  // first.
  canvas.AddComponent<uikit::Canvas>()->SetSortingOrder(100);
  auto& veil = Stretched(e, "Paused", canvas);
  Fill(veil, kShade);
  auto& band = e.CreateGameObject("Band", &veil.GetTransform());
  auto* bandRect = band.AddComponent<uikit::RectTransform>();
  // The anchors give the band the full width and no height of its own; the offsets of -150 and 150
  // make it 300 units high around the middle.
  bandRect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  bandRect->SetOffsetMin({0.0f, -150.0f});
  bandRect->SetOffsetMax({0.0f, 150.0f});
  Fill(band, kPanel);
  auto& title =
      Element(e, "Title", band, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 120.0f}, {0.0f, 40.0f});
  KeyedText(e, title, "pause_title", 96.0f, kText);
  auto& hint =
      Element(e, "Hint", band, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 120.0f}, {0.0f, -80.0f});
  uikit::Label& hintLabel = KeyedText(e, hint, Game::PauseScreen::kHintKey, 44.0f, kGold);
  // Sits on the canvas and not on the veil it is given, so that switching the veil off does not
  // switch the component off with it.
  auto* pause = canvas.AddComponent<Game::PauseScreen>();
  pause->screen = &veil;
  // Taken from the label's own "Text" object; the Hint object around it is only the frame.
  pause->hint = hintLabel.GetGameObject().GetComponent<UILocalization>();
}

void BuildHintPanel(engine::Engine& e, engine::GameObject& canvas, uikit::CanvasGroup& levelBar) {
  // A board high over the far end of the belt. The panel's object only rests and moves; its
  // board turns towards the camera and is fitted to the screen (HintBoardLayout): its front
  // (local -z) faces the player, and its local x runs left to right on screen.
  auto& panel = e.CreateGameObject("HintPanel");
  panel.GetTransform().SetPosition({0.0f, 2.9f, -3.8f});
  auto& board = e.CreateGameObject("Board", &panel.GetTransform());
  board.GetTransform().SetEulerAngles({25.0f, 180.0f, 0.0f});
  auto& face = e.CreateGameObject("Tablo", &board.GetTransform());
  auto* boardRenderer = face.AddComponent<engine::MeshRenderer>();
  // One unit wide and high, so that a scale set on the object is directly its size: a scale of 3
  // by 2 makes a board of 3 by 2 units. The frame's box below follows the same rule.
  boardRenderer->SetMesh(engine::Primitives::Box({1.0f, 1.0f, 0.08f}));
  boardRenderer->SetSharedMaterial(
      Flat({0.95f, 0.93f, 0.88f, 1.0f}, engine::ShaderKind::Unlit, "Tablo"));
  auto& frame = e.CreateGameObject("Frame", &board.GetTransform());
  // The front is towards -z. With boxes centered on their origins, the face reaches from -0.04 to
  // 0.04 and the frame from 0 to 0.06, so the frame's front stays behind the face's and the two do
  // not flicker.
  frame.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.03f});
  auto* frameRenderer = frame.AddComponent<engine::MeshRenderer>();
  frameRenderer->SetMesh(engine::Primitives::Box({1.0f, 1.0f, 0.06f}));
  frameRenderer->SetSharedMaterial(
      Flat({0.78f, 0.22f, 0.16f, 1.0f}, engine::ShaderKind::Standard, "TabloFrame"));
  auto& title = e.CreateGameObject("Title", &board.GetTransform());
  // 0.02 in front of the face, whose front is at -0.04. The slots below use the same depth, which
  // keeps pictures 0.01 thick clear of the face too.
  title.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.06f});
  auto* titleLabel = title.AddComponent<uikit::WorldLabel>();
  titleLabel->SetFontSize(0.22f);
  titleLabel->SetText(Game::UiText("hint_title"));
  // The table is read after the scene is built: the board's title follows it like every label.
  title.AddComponent<UILocalization>()->SetKey("hint_title");
  titleLabel->SetSharedMaterial(
      Flat({0.78f, 0.2f, 0.14f, 1.0f}, engine::ShaderKind::Unlit, "HintTitleFont"));

  // The picture template: a flat square whose renderer is off until a level shows it.
  auto& image = e.CreateGameObject("HintImage", &board.GetTransform());
  auto* imageRenderer = image.AddComponent<engine::MeshRenderer>();
  imageRenderer->SetMesh(engine::Primitives::Box(
      {Game::HintBoardLayout::kPicture, Game::HintBoardLayout::kPicture, 0.01f}));
  imageRenderer->SetSharedMaterial(
      Flat(glm::vec4(1.0f), engine::ShaderKind::Transparent, "HintImage"));
  imageRenderer->SetEnabled(false);

  auto& root = e.CreateGameObject("Slots", &board.GetTransform());
  root.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.06f});
  auto* layout = panel.AddComponent<Game::HintBoardLayout>();
  layout->board = &board;
  layout->tablo = &face;
  layout->frame = &frame;
  layout->title = &title;
  layout->slots = &root;
  // The board stands in the world and the bar on a canvas, so the layout gets the bar's rectangle
  // together with the canvas it is measured on.
  layout->levelBar = levelBar.GetGameObject().GetComponent<uikit::RectTransform>();
  layout->levelBarCanvas = canvas.GetComponent<uikit::Canvas>();
  auto* hints = panel.AddComponent<Game::HintPanel>();
  hints->imageTemplate = imageRenderer;
  // The same object as the layout's slots; the two components must be given the same one to work
  // on the same pictures.
  hints->root = &root;
  hints->tabloMesh = boardRenderer;
  // Called last, when the fields of hints are set.
  BuildExpertBoardLook(e, *hints);
}

void BuildFloatingText(engine::Engine& e) {
  auto& view = e.CreateGameObject("FloatingTextView");
  auto& text = e.CreateGameObject("FloatingText", &view.GetTransform());
  // From here to the target below it is 1.3 units up and 0.6 towards -z. The target is an empty
  // object that serves only as a position.
  text.GetTransform().SetPosition({0.0f, 1.6f, -0.3f});
  auto* label = text.AddComponent<uikit::WorldLabel>();
  label->SetFontSize(0.55f);
  // Invisible until the view shows it; the label has no text yet either.
  label->SetAlpha(0.0f);
  auto& target = e.CreateGameObject("FloatingTarget", &view.GetTransform());
  target.GetTransform().SetPosition({0.0f, 2.9f, -0.9f});
  auto* floating = view.AddComponent<Game::FloatingTextView>();
  floating->text = label;
  floating->textTransform = &text;
  floating->targetTransform = &target;
  floating->animationTime = 1.2f;
  floating->successMaterial =
      Flat({0.35f, 0.95f, 0.42f, 1.0f}, engine::ShaderKind::Unlit, "FloatingSuccessFont");
  floating->failMaterial =
      Flat({1.0f, 0.32f, 0.26f, 1.0f}, engine::ShaderKind::Unlit, "FloatingFailFont");
}

}  // namespace

// Returns the start menu because the scene builds the settings panel on it afterwards. The canvas
// gets its components before the first builder runs, as BuildLevelBar and others fetch its Canvas.
engine::GameObject& BuildInterface(engine::Engine& e) {
  auto& canvas = e.CreateGameObject("MainMenu");
  canvas.AddComponent<uikit::RectTransform>();
  canvas.AddComponent<uikit::Canvas>();
  canvas.AddComponent<uikit::TouchInput>();
  uikit::CanvasGroup& levelBar = BuildLevelBar(e, canvas);
  engine::GameObject& startMenu = BuildStartScreen(e, canvas);
  BuildResults(e, canvas, levelBar);
  BuildSwipeHand(e, canvas);
  BuildHintPanel(e, canvas, levelBar);
  BuildFloatingText(e);
  BuildPauseScreen(e);
  // Comes after the builders so that the canvas already holds the buttons they make.
  AddButtonFeedback(canvas);
  return startMenu;
}

}  // namespace content
