/*
 * Builds an ad button as a child of a given host: a tag object with two alternative looks, on and
 * off, and a controller that is given both. Look makes one of them from a filled picture with a
 * centred, localized text on top. The objects are created in the current engine, so there has to
 * be one before the call.
 */
#include "content/scene/ad_button_builder.hpp"

#include <string>

#include "content/scene/ui_elements.hpp"
#include "engine/engine.hpp"
#include "game/services/ads/ad_button_controller.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"

namespace content {

namespace {

engine::GameObject& Look(engine::GameObject& parent, const char* name, const glm::vec4& fill,
                         const glm::vec4& ink, const std::string& key) {
  engine::Engine& e = engine::Engine::Current();
  engine::GameObject& look = e.CreateGameObject(name, &parent.GetTransform());
  // The look and its text both stretch, so the tag's size sets theirs.
  look.AddComponent<uikit::RectTransform>()->Stretch();
  auto* picture = look.AddComponent<uikit::Picture>();
  picture->SetColor(fill);
  // Neither the picture nor the label is a target for pointer hits.
  picture->SetRaycastTarget(false);
  engine::GameObject& text = e.CreateGameObject("Text", &look.GetTransform());
  text.AddComponent<uikit::RectTransform>()->Stretch();
  auto* label = text.AddComponent<uikit::Label>();
  label->SetFontSize(32.0f);
  label->SetColor(ink);
  label->SetAlignment(uikit::HorizontalAlign::Center, uikit::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  Localize(*label, key);
  return look;
}

}  // namespace

AdButtonController& BuildAdButton(engine::GameObject& host) {
  engine::Engine& e = engine::Engine::Current();
  engine::GameObject& tag = e.CreateGameObject("AdButton", &host.GetTransform());
  // Across the host's top edge, near its right end, like a sticker.
  tag.AddComponent<uikit::RectTransform>()->Place({1.0f, 1.0f}, {1.0f, 0.5f}, {260.0f, 60.0f});
  // 24 units in from the host's right end. y stays 0, so the tag's middle lies on the top edge,
  // with 30 of its 60 units above and 30 below.
  tag.GetTransform().SetLocalPosition({-24.0f, 0.0f, 0.0f});
  engine::GameObject& on = Look(tag, "OnButton", {0.98f, 0.78f, 0.22f, 1.0f},
                                {0.12f, 0.1f, 0.08f, 1.0f}, "results_video");
  engine::GameObject& off = Look(tag, "OffButton", {0.36f, 0.37f, 0.4f, 1.0f},
                                 {0.85f, 0.86f, 0.88f, 1.0f}, "results_no_video");
  // Added once both looks exist, since it needs references to them. The component belongs to the
  // tag object, and the caller gets a reference to it.
  auto* button = tag.AddComponent<AdButtonController>();
  button->TypeAds = ListRewardAds::FinishWindow;
  button->OnButton = &on;
  button->OffButton = &off;
  return *button;
}

}  // namespace content
