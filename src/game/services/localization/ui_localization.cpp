/*
 * Looks up the key in LocalText and writes the result to whichever of the two label kinds sits on
 * the same object. The labels must be found first, since SetTextValue writes only to references
 * already filled and skips an empty one.
 */
#include "game/services/localization/ui_localization.hpp"

#include "engine/game_object.hpp"
#include "game/services/localization/local_text.hpp"

namespace {
const glm::vec4 kMissingColor(1.0f, 0.0f, 0.0f, 1.0f);
}

void UILocalization::FindOutputs() {
  UiText = GetGameObject().GetComponent<uikit::Label>();
  MeshText = GetGameObject().GetComponent<uikit::WorldLabel>();
}

void UILocalization::Initialize() {
  FindOutputs();
  Localize();
}

void UILocalization::Localize() {
  SetTextValue(LocalText::Instance()->GetTextByKey(_key));
}

std::string UILocalization::ParceText(const std::string& text) {
  if (text.empty()) {
    return {};
  }
  return LocalText::ReplaceLineBreaks(text);
}

void UILocalization::SetTextValue(const std::string& text) {
  const std::string shown = ParceText(text);
  uikit::Label* label = UiText.Get();
  uikit::WorldLabel* mesh = MeshText.Get();
  if (label != nullptr) {
    label->SetText(shown);
  }
  if (mesh != nullptr) {
    mesh->SetText(shown);
  }
  // These are the markers LocalText returns for an empty key and for a key not in its table. A key
  // whose cells are all empty never enters the table, so it gives the second one.
  if (shown == "[EMPTY]" || shown == "[ERROR KEY " + _key + "]") {
    if (label != nullptr) {
      label->SetColor(kMissingColor);
    }
    if (mesh != nullptr) {
      mesh->SetColor(kMissingColor);
    }
  }
}

bool UILocalization::IsHasOutputHelper() {
  FindOutputs();
  return UiText || MeshText;
}
