#pragma once

#include <string>
#include <vector>

#include "uikit/graphic.hpp"
#include "uikit/rich_text.hpp"
#include "uikit/text_align.hpp"

namespace uikit {

// A line (or lines, split at '\n') of text in its rectangle, in the canvas's font. The font
// size is in canvas units; with rich text on, <size=N> tags change the size of what they hold.
class Label : public Graphic {
 public:
  explicit Label(engine::GameObject& owner);

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  bool RichText() const { return _richText; }
  void SetRichText(bool richText);
  HorizontalAlign Horizontal() const { return _horizontal; }
  VerticalAlign Vertical() const { return _vertical; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
  }
  // The text without its tags, in runs of one size each.
  const std::vector<TextRun>& Runs() const { return _runs; }
  // Changes with every new text, so a drawer can keep measurements.
  uint64_t Version() const { return _version; }

 private:
  std::string _text;
  std::vector<TextRun> _runs;
  float _fontSize = 36.0f;
  bool _richText = true;
  HorizontalAlign _horizontal = HorizontalAlign::Center;
  VerticalAlign _vertical = VerticalAlign::Middle;
  uint64_t _version = 0;
};

}  // namespace uikit
