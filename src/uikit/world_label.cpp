#include "uikit/world_label.hpp"

#include <algorithm>

#include "uikit/uikit_state.hpp"

namespace uikit {
namespace {

std::vector<WorldLabel*>& Registry() {
  return UikitState::Current().worldLabels;
}

}  // namespace

WorldLabel::WorldLabel(engine::GameObject& owner) : Component(owner) {
  // Room for the runs of a text with a few size tags, so changing the text allocates nothing.
  _runs.reserve(kRunRoom);
}

const std::vector<WorldLabel*>& WorldLabel::AllLabels() {
  return Registry();
}

void WorldLabel::SetText(std::string text) {
  _text = std::move(text);
  ParseRichText(_text, _richText, _runs);
}

void WorldLabel::SetRichText(bool richText) {
  _richText = richText;
  ParseRichText(_text, _richText, _runs);
}

glm::vec4 WorldLabel::FaceColor() const {
  const glm::vec4 face = _material ? _material->Color() : glm::vec4(1.0f);
  return face * _color;
}

void WorldLabel::OnEnable() {
  Registry().push_back(this);
}

void WorldLabel::OnDisable() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace uikit
