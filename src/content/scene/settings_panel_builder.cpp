/*
 * Builds the settings canvas, its window and the controls in it, with helpers that make a label, a
 * button and a toggle row. BuildSettingsPanel makes the opening button first and the window after
 * it, then binds the buttons to the panel's methods. The panel component is handed the labels and
 * pictures of the sound and haptic toggles, while the expert toggle has a view component of its
 * own. The window is switched off at the end, once everything in it exists.
 */
#include "content/scene/settings_panel_builder.hpp"

#include <vector>

#include "content/scene/ui_elements.hpp"
#include "content/scene/ui_palette.hpp"
#include "engine/game_object.hpp"
#include "game/extras/expert_switch_view.hpp"
#include "game/services/localization/ui_localization.hpp"
#include "game/services/settings/button_haptick.hpp"
#include "game/services/settings/setting_manager.hpp"
#include "game/services/settings/sound_on_button.hpp"
#include "game/services/settings/ui_settings_opener.hpp"
#include "game/services/settings/ui_settings_panel.hpp"
#include "game/ui/start_menu_layout.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/touch_input.hpp"

namespace content {
namespace {

using uikit::HorizontalAlign;
using uikit::VerticalAlign;

using palette::kLink;
using palette::kQuiet;
using palette::kRow;
using palette::kText;
const glm::vec4& kPanel = palette::kPanelOverInterface;
const glm::vec4& kShade = palette::kShadeOverInterface;
const glm::vec4& kToggle = palette::kGo;

// Draws over the interface canvas ("MainMenu") and takes presses before it.
constexpr int kSortingOrder = 40;

// The label goes on a child of parent, so parent can have a picture and a button of its own. With
// an empty key Localize isn't called, which suits text that a component sets later.
uikit::Label& Text(engine::Engine& e, engine::GameObject& parent, const std::string& key,
                   float size, const glm::vec4& color,
                   HorizontalAlign align = HorizontalAlign::Center) {
  auto& object = e.CreateGameObject("Text", &parent.GetTransform());
  object.AddComponent<uikit::RectTransform>()->Stretch({24.0f, 0.0f}, {24.0f, 0.0f});
  auto* label = object.AddComponent<uikit::Label>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(align, VerticalAlign::Middle);
  if (!key.empty()) {
    Localize(*label, key);
  }
  return *label;
}

// The picture sits on the button's own object; BuildSettingsPanel looks it up there again for the
// toggles' faces.
uikit::Button& MakeButton(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 position,
                          const glm::vec4& color) {
  auto& object = Element(e, name, parent, anchor, pivot, size, position);
  object.AddComponent<uikit::Picture>()->SetColor(color);
  return *object.AddComponent<uikit::Button>();
}

// The binding holds a Ref and asks it at each press, so nothing is called once Get gives null. The
// action gets the target as an argument and needn't capture it.
template <class T, class F>
void Bind(uikit::Button& button, T* target, F action) {
  button.AddBinding([ref = engine::Ref<T>(target), action] {
    if (T* live = ref.Get()) {
      action(*live);
    }
  });
}

// A row of the panel: its name at the left, a toggle showing ON or OFF at the right.
uikit::Label& ToggleRow(engine::Engine& e, engine::GameObject& box, const std::string& name,
                        const std::string& key, float y, uikit::Button*& toggle) {
  auto& row =
      Element(e, name + "Row", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {780.0f, 150.0f}, {0.0f, y});
  row.AddComponent<uikit::Picture>()->SetColor(kRow);
  auto& caption = Element(e, "Caption", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {460.0f, 150.0f});
  Text(e, caption, key, 58.0f, kText, HorizontalAlign::Left);
  // The caption takes 460 from the left and the toggle 240 from the right with a margin of 20,
  // which leaves 60 of the row's 780 between them. The caller gets the button through toggle and
  // the state label as the result.
  toggle = &MakeButton(e, name + "Toggle", row, {1.0f, 0.5f}, {1.0f, 0.5f}, {240.0f, 110.0f},
                       {-20.0f, 0.0f}, kToggle);
  toggle->GetGameObject().AddComponent<ButtonHaptick>();
  return Text(e, toggle->GetGameObject(), "", 54.0f, kText);
}

}  // namespace

// A component already there is kept and not doubled, so root may hold buttons that have had their
// feedback before. BuildSettingsPanel passes a button's own object, so the search has to take in
// root itself.
void AddButtonFeedback(engine::GameObject& root) {
  std::vector<uikit::Button*> buttons;
  root.GetComponentsInChildren(buttons, true);
  for (uikit::Button* button : buttons) {
    engine::GameObject& object = button->GetGameObject();
    if (object.GetComponent<SoundOnButton>() == nullptr) {
      object.AddComponent<SoundOnButton>();
    }
    if (object.GetComponent<ButtonHaptick>() == nullptr) {
      object.AddComponent<ButtonHaptick>();
    }
  }
}

void BuildSettingsPanel(engine::Engine& e, engine::GameObject* startMenu) {
  auto& canvasObject = e.CreateGameObject("SettingsCanvas");
  canvasObject.AddComponent<uikit::RectTransform>();
  canvasObject.AddComponent<uikit::Canvas>()->SetSortingOrder(kSortingOrder);
  canvasObject.AddComponent<uikit::TouchInput>();

  // Made first, so that the open panel's shade covers it when it sits on this canvas.
  uikit::Button& open =
      MakeButton(e, "SettingsButton", startMenu != nullptr ? *startMenu : canvasObject,
                 {0.5f, 0.0f}, {0.5f, 0.0f}, {460.0f, 120.0f}, {0.0f, kStartMenuBottom}, kQuiet);
  Text(e, open.GetGameObject(), "settings_button", 54.0f, kText);
  AddButtonFeedback(open.GetGameObject());
  open.GetGameObject().AddComponent<UISettingsOpener>();
  if (auto* layout =
          startMenu != nullptr ? startMenu->GetComponent<Game::StartMenuLayout>() : nullptr) {
    // The settings button fills slot 0 of the layout's pieces; a start menu without a
    // StartMenuLayout skips this step.
    layout->pieces[0] = open.GetGameObject().GetComponent<uikit::RectTransform>();
  }

  // The shade over everything catches the presses meant for what lies below.
  auto& window = e.CreateGameObject("UISettingsPanel", &canvasObject.GetTransform());
  window.AddComponent<uikit::RectTransform>()->Stretch();
  window.AddComponent<uikit::Picture>()->SetColor(kShade);
  auto* panel = window.AddComponent<UISettingsPanel>();
  // Bound here and not where the button is made, because the panel has to exist first.
  Bind(open, panel, [](UISettingsPanel& p) { p.Open(); });

  auto& box = Element(e, "MainBox", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {880.0f, 1120.0f});
  box.AddComponent<uikit::Picture>()->SetColor(kPanel);
  auto& title =
      Element(e, "Title", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {820.0f, 130.0f}, {0.0f, -40.0f});
  Text(e, title, "settings_title", 72.0f, kText);

  uikit::Button* sound = nullptr;
  uikit::Button* haptic = nullptr;
  // The rows are 150 high and 180 apart: the first spans 210 to 360 below the box's top and the
  // next starts at 390, a gap of 30.
  panel->soundState = &ToggleRow(e, box, "Sound", "settings_sound", -210.0f, sound);
  panel->hapticState = &ToggleRow(e, box, "Haptic", "settings_haptics", -390.0f, haptic);
  panel->soundFace = sound->GetGameObject().GetComponent<uikit::Picture>();
  panel->hapticFace = haptic->GetGameObject().GetComponent<uikit::Picture>();
  Bind(*sound, panel, [](UISettingsPanel& p) { p.ToggleSound(); });
  Bind(*haptic, panel, [](UISettingsPanel& p) { p.ToggleHaptic(); });

  uikit::Button* expert = nullptr;
  uikit::Label& expertState = ToggleRow(e, box, "Expert", "settings_expert", -570.0f, expert);
  auto* expertView = expert->GetGameObject().AddComponent<Game::ExpertSwitchView>();
  expertView->state = &expertState;
  expertView->face = expert->GetGameObject().GetComponent<uikit::Picture>();
  Bind(*expert, expertView, [](Game::ExpertSwitchView& v) { v.Toggle(); });

  // The link clicks by itself, more quietly than a button.
  uikit::Button& privacy = MakeButton(e, "PrivacyLink", box, {0.5f, 0.0f}, {0.5f, 0.0f},
                                      {780.0f, 110.0f}, {0.0f, 230.0f}, glm::vec4(0.0f));
  Text(e, privacy.GetGameObject(), "settings_privacy", 50.0f, kLink);
  privacy.GetGameObject().AddComponent<ButtonHaptick>();
  // The manager is looked up at the press and not while building, so no pointer to it is kept
  // here.
  privacy.AddBinding([] { SettingManager::Instance()->OpenPP(); });

  uikit::Button& close = MakeButton(e, "CloseButton", box, {0.5f, 0.0f}, {0.5f, 0.0f},
                                    {520.0f, 140.0f}, {0.0f, 50.0f}, kQuiet);
  Text(e, close.GetGameObject(), "settings_close", 60.0f, kText);
  AddButtonFeedback(close.GetGameObject());
  Bind(close, panel, [](UISettingsPanel& p) { p.Close(); });

  // The opening button lies outside the window, so switching the window off leaves it in place.
  window.SetActive(false);
}

}  // namespace content
