#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "uikit/rich_text.hpp"
#include "uikit/text_align.hpp"

namespace uikit {

// The smallest text a player is asked to read, in pixels: a text in a box is never drawn
// smaller, however small the screen.
inline constexpr float kMinTextPixels = 12.0f;

// Where the pieces of a text go inside a rectangle, for any drawer: it brings the font's
// measure (text, pixel size) → width in pixels, and receives each piece of one line and one
// size with where its baseline starts and its pixel size. Allocates nothing.
//
// A text in a box (min below max) is fitted to it, as a toolkit's best fit does: drawn at its
// size when it fits, else shrunk as a whole down to kMinTextPixels, else broken into lines at
// spaces at the largest size whose lines fit. A box of no size (a point) draws the text as is.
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

// How a text is fitted into its box.
struct TextFit {
  float scale = 1.0f;                            // on every run's own pixel size
  float floor = 0.0f;                            // no run is drawn below this many pixels
  std::array<uint32_t, kMaxTextLines> breaks{};  // spaces that end a line, ascending offsets
  size_t breakCount = 0;
  glm::vec2 size{0.0f};   // of the whole text as drawn, pixels
  float smallest = 0.0f;  // the smallest pixel size drawn
  bool fits = true;       // within the box (always for a box of no size)
};

namespace detail {

inline float RunPixels(const TextRun& run, const TextBox& box, const TextFit& fit) {
  const float natural = (run.size > 0.0f ? run.size : box.fontSize) * box.unitScale;
  return std::max(natural * fit.scale, fit.floor);
}

// Calls piece(line, text, pixelSize) for each stretch of one run on one line, in order; lines
// end at '\n' and at the fit's breaks (whose spaces are not drawn).
template <class Piece>
void ForEachPiece(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                  const TextFit& fit, Piece&& piece) {
  size_t line = 0;
  size_t nextBreak = 0;
  for (const TextRun& run : runs) {
    const float pixels = RunPixels(run, box, fit);
    const size_t end = std::min<size_t>(run.begin + run.length, text.size());
    size_t at = std::min<size_t>(run.begin, end);
    while (true) {
      size_t cut = text.find('\n', at);
      if (cut == std::string_view::npos || cut >= end) {
        cut = end;
      }
      while (nextBreak < fit.breakCount && fit.breaks[nextBreak] < at) {
        ++nextBreak;
      }
      if (nextBreak < fit.breakCount && fit.breaks[nextBreak] < cut) {
        cut = fit.breaks[nextBreak];
      }
      piece(line, text.substr(at, cut - at), pixels);
      if (cut >= end) {
        break;
      }
      line = std::min(line + 1, kMaxTextLines - 1);
      at = cut + 1;
    }
  }
}

struct Line {
  float width = 0.0f;
  float size = 0.0f;
};
struct Lines {
  std::array<Line, kMaxTextLines> lines{};
  size_t count = 0;
  float width = 0.0f;
  float height = 0.0f;
};

template <class Measure>
Lines MeasureLines(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                   const TextFit& fit, Measure&& measure) {
  Lines out;
  ForEachPiece(text, runs, box, fit, [&](size_t line, std::string_view piece, float pixels) {
    out.lines[line].width += piece.empty() ? 0.0f : measure(piece, pixels);
    out.lines[line].size = std::max(out.lines[line].size, pixels);
    out.count = std::max(out.count, line + 1);
  });
  for (size_t i = 0; i < out.count; ++i) {
    if (out.lines[i].size <= 0.0f) {
      out.lines[i].size = std::max(box.fontSize * box.unitScale * fit.scale, fit.floor);
    }
    out.width = std::max(out.width, out.lines[i].width);
    out.height += out.lines[i].size * kLineHeight;
  }
  return out;
}

// Width of text[a, b) (on one line) at the fit's sizes.
template <class Measure>
float RangeWidth(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                 const TextFit& fit, size_t a, size_t b, Measure&& measure) {
  float width = 0.0f;
  for (const TextRun& run : runs) {
    const size_t from = std::max<size_t>(a, run.begin);
    const size_t to = std::min<size_t>({b, run.begin + run.length, text.size()});
    if (from < to) {
      width += measure(text.substr(from, to - from), RunPixels(run, box, fit));
    }
  }
  return width;
}

// Greedy breaks at spaces so each line stays within width where its words allow.
template <class Measure>
void BreakLines(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                TextFit& fit, float width, Measure&& measure) {
  fit.breakCount = 0;
  size_t lineStart = runs.empty() ? 0 : runs.front().begin;
  size_t space = std::string_view::npos;  // the last space after lineStart
  auto candidate = [&](size_t at, bool isSpace) {
    if (space != std::string_view::npos &&
        RangeWidth(text, runs, box, fit, lineStart, at, measure) > width &&
        fit.breakCount + 1 < kMaxTextLines) {
      fit.breaks[fit.breakCount++] = static_cast<uint32_t>(space);
      lineStart = space + 1;
      space = std::string_view::npos;
    }
    if (isSpace) {
      space = at;
    }
  };
  for (const TextRun& run : runs) {
    const size_t end = std::min<size_t>(run.begin + run.length, text.size());
    for (size_t i = run.begin; i < end; ++i) {
      if (text[i] == ' ') {
        candidate(i, true);
      } else if (text[i] == '\n') {
        candidate(i, false);
        lineStart = i + 1;
        space = std::string_view::npos;
      }
    }
  }
  candidate(text.size(), false);
}

}  // namespace detail

// Fits a text into its box (see TextBox).
template <class Measure>
TextFit FitText(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                Measure&& measure) {
  TextFit fit;
  const glm::vec2 room = box.max - box.min;
  const bool boxed = room.x > 0.0f && room.y > 0.0f;
  fit.floor = boxed ? kMinTextPixels : 0.0f;
  // Slack for rounding in the measure.
  auto within = [&](const detail::Lines& lines) {
    return lines.width <= room.x + 0.01f && lines.height <= room.y + 0.01f;
  };
  detail::Lines lines = detail::MeasureLines(text, runs, box, fit, measure);
  auto done = [&](bool fits) {
    fit.fits = fits || !boxed;
    fit.size = glm::vec2(lines.width, lines.height);
    fit.smallest = 0.0f;
    for (const TextRun& run : runs) {
      const float pixels = detail::RunPixels(run, box, fit);
      fit.smallest = fit.smallest > 0.0f ? std::min(fit.smallest, pixels) : pixels;
    }
    return fit;
  };
  if (!boxed || lines.count == 0 || within(lines)) {
    return done(true);
  }
  // Shrunk as a whole: exact while no run is held at the floor.
  fit.scale = 0.999f * std::min(room.x / std::max(lines.width, 1e-3f),
                                room.y / std::max(lines.height, 1e-3f));
  lines = detail::MeasureLines(text, runs, box, fit, measure);
  if (within(lines)) {
    return done(true);
  }
  // Broken into lines, at the largest size whose lines fit; at the floor if none does.
  for (float scale = 1.0f;; scale *= 0.92f) {
    fit.scale = scale;
    detail::BreakLines(text, runs, box, fit, room.x, measure);
    lines = detail::MeasureLines(text, runs, box, fit, measure);
    if (within(lines)) {
      return done(true);
    }
    bool allAtFloor = true;
    for (const TextRun& run : runs) {
      const float natural = (run.size > 0.0f ? run.size : box.fontSize) * box.unitScale;
      allAtFloor = allAtFloor && natural * scale <= fit.floor;
    }
    if (allAtFloor || scale < 1e-3f) {
      return done(false);
    }
  }
}

template <class Measure, class Emit>
void LayoutText(std::string_view text, const std::vector<TextRun>& runs, const TextBox& box,
                Measure&& measure, Emit&& emit) {
  const TextFit fit = FitText(text, runs, box, measure);
  const detail::Lines lines = detail::MeasureLines(text, runs, box, fit, measure);
  if (lines.count == 0) {
    return;
  }
  float top = box.max.y;
  if (box.vertical == VerticalAlign::Middle) {
    top = (box.min.y + box.max.y + lines.height) * 0.5f;
  } else if (box.vertical == VerticalAlign::Bottom) {
    top = box.min.y + lines.height;
  }
  // Each line's baseline and pen, then the pieces in order.
  std::array<glm::vec2, kMaxTextLines> pens{};
  float lineTop = top;
  for (size_t i = 0; i < lines.count; ++i) {
    const detail::Line& line = lines.lines[i];
    const float lineHeight = line.size * kLineHeight;
    const float baseline = lineTop - (lineHeight - line.size) * 0.5f - line.size * kAscent;
    float x = box.min.x;
    if (box.horizontal == HorizontalAlign::Center) {
      x = (box.min.x + box.max.x - line.width) * 0.5f;
    } else if (box.horizontal == HorizontalAlign::Right) {
      x = box.max.x - line.width;
    }
    pens[i] = glm::vec2(x, baseline);
    lineTop -= lineHeight;
  }
  detail::ForEachPiece(text, runs, box, fit,
                       [&](size_t line, std::string_view piece, float pixels) {
                         if (piece.empty()) {
                           return;
                         }
                         emit(piece, pens[line], pixels);
                         pens[line].x += measure(piece, pixels);
                       });
}

}  // namespace uikit
