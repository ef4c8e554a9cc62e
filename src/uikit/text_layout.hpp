#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "uikit/rich_text.hpp"
#include "uikit/text_align.hpp"

namespace uikit {

// Where the pieces of a text go inside a rectangle, for any drawer: it brings the font's
// measure (text, pixel size) → width in pixels, and receives each piece of one line and one
// size with where its baseline starts and its pixel size. Allocates nothing.
struct TextBox {
  glm::vec2 min{0.0f};  // pixels, origin bottom left
  glm::vec2 max{0.0f};
  float fontSize = 36.0f;  // size of untagged text, in font units
  float unitScale = 1.0f;  // pixels per font unit
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
};

inline constexpr size_t kMaxTextLines = 16;
// Line height and the baseline's depth below the line's top, as fractions of the pixel size.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kAscent = 0.9f;

namespace detail {

// Calls piece(line, text, pixelSize) for each stretch of one run on one line, in order.
template <class Piece>
void ForEachPiece(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                  Piece&& piece) {
  size_t line = 0;
  for (const TextRun& run : runs) {
    const float pixels = (run.size > 0.0f ? run.size : box.fontSize) * box.unitScale;
    std::string_view rest = text.substr(run.begin, run.length);
    while (true) {
      const size_t end = rest.find('\n');
      piece(line, rest.substr(0, end), pixels);
      if (end == std::string_view::npos) {
        break;
      }
      line = std::min(line + 1, kMaxTextLines - 1);
      rest.remove_prefix(end + 1);
    }
  }
}

}  // namespace detail

template <class Measure, class Emit>
void LayoutText(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                Measure&& measure, Emit&& emit) {
  struct Line {
    float width = 0.0f;
    float size = 0.0f;
  };
  std::array<Line, kMaxTextLines> lines{};
  size_t count = 0;
  detail::ForEachPiece(text, runs, box, [&](size_t line, std::string_view piece, float pixels) {
    lines[line].width += piece.empty() ? 0.0f : measure(piece, pixels);
    lines[line].size = std::max(lines[line].size, pixels);
    count = std::max(count, line + 1);
  });
  if (count == 0) {
    return;
  }
  float height = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    if (lines[i].size <= 0.0f) {
      lines[i].size = box.fontSize * box.unitScale;
    }
    height += lines[i].size * kLineHeight;
  }
  float top = box.max.y;
  if (box.vertical == VerticalAlign::Middle) {
    top = (box.min.y + box.max.y + height) * 0.5f;
  } else if (box.vertical == VerticalAlign::Bottom) {
    top = box.min.y + height;
  }
  // Each line's baseline and pen, then the pieces in order.
  std::array<glm::vec2, kMaxTextLines> pens{};
  float lineTop = top;
  for (size_t i = 0; i < count; ++i) {
    const float lineHeight = lines[i].size * kLineHeight;
    const float baseline = lineTop - (lineHeight - lines[i].size) * 0.5f - lines[i].size * kAscent;
    float x = box.min.x;
    if (box.horizontal == HorizontalAlign::Center) {
      x = (box.min.x + box.max.x - lines[i].width) * 0.5f;
    } else if (box.horizontal == HorizontalAlign::Right) {
      x = box.max.x - lines[i].width;
    }
    pens[i] = glm::vec2(x, baseline);
    lineTop -= lineHeight;
  }
  detail::ForEachPiece(text, runs, box, [&](size_t line, std::string_view piece, float pixels) {
    if (piece.empty()) {
      return;
    }
    emit(piece, pens[line], pixels);
    pens[line].x += measure(piece, pixels);
  });
}

}  // namespace uikit
