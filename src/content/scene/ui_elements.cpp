/*
 * Shorthands for building interface objects: Element and Stretched create a child with its
 * rectangle, and Fill and Localize add one more component to an object that already exists.
 */
#include "content/scene/ui_elements.hpp"

#include "game/services/localization/ui_localization.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"

namespace content {

// The position goes into the local transform with z at 0, while the anchor, pivot and size go to
// the RectTransform.
engine::GameObject& Element(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                            glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 position) {
  auto& object = e.CreateGameObject(name, &parent.GetTransform());
  object.AddComponent<uikit::RectTransform>()->Place(anchor, pivot, size);
  object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
  return object;
}

engine::GameObject& Stretched(engine::Engine& e, const std::string& name,
                              engine::GameObject& parent) {
  auto& object = e.CreateGameObject(name, &parent.GetTransform());
  object.AddComponent<uikit::RectTransform>()->Stretch();
  return object;
}

uikit::Picture& Fill(engine::GameObject& object, const glm::vec4& color) {
  auto* picture = object.AddComponent<uikit::Picture>();
  picture->SetColor(color);
  return *picture;
}

// The key goes on the label's own object, and each call adds another component, so call it once
// per label.
void Localize(uikit::Label& label, const std::string& key) {
  label.GetGameObject().AddComponent<UILocalization>()->SetKey(key);
}

}  // namespace content
