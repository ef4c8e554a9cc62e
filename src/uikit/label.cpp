#include "uikit/label.hpp"

namespace uikit {

Label::Label(engine::GameObject& owner) : Graphic(owner) {
  // Labels show; they do not catch presses unless asked to.
  SetRaycastTarget(false);
  // Room for the runs of a text with a few size tags, so changing the text allocates nothing.
  _runs.reserve(kRunRoom);
}

void Label::SetText(std::string text) {
  if (text == _text) {
    return;
  }
  _text = std::move(text);
  ParseRichText(_text, _richText, _runs);
  ++_version;
}

void Label::SetRichText(bool richText) {
  _richText = richText;
  ParseRichText(_text, _richText, _runs);
  ++_version;
}

}  // namespace uikit
