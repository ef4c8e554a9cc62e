/*
 * Draws a band near the top of the screen for a limited time when the settings store reports a
 * problem or a file moved aside. On each call Write asks both notices for their current text; Once
 * starts a clock at the first non-empty report and keeps its own copy, so the message stays up
 * even if the store's report changes. LayoutFor places the first band, Below the one under it, and
 * WriteBand fills one with its headline and reason.
 */
#include "app/lib/save_problem_notice.hpp"

#include <algorithm>
#include <filesystem>

#include "game/ui/ui_text.hpp"

namespace app {
namespace {

const glm::vec4 kPanel(0.45f, 0.08f, 0.06f, 0.85f);
const glm::vec4 kText(1.0f, 0.97f, 0.9f, 1.0f);

// The folder is the player's own; the file's name and the reason are what they need.
std::string WithoutFolder(std::string text) {
  // The backward search starts at the colon, so slashes in the reason are left alone:
  // "/data/prefs.json: read/write failed" becomes "prefs.json: read/write failed". Without a colon
  // it starts at the end of the text.
  const size_t colon = text.find(": ");
  const size_t slash = text.rfind('/', colon);
  if (slash != std::string::npos) {
    text.erase(0, slash + 1);
  }
  return text;
}

}  // namespace

std::string SaveProblemNotice::Headline() {
  return Game::UiText("save_problem_title");
}

std::string SaveProblemNotice::MovedHeadline() {
  return Game::UiText("progress_moved_title");
}

std::string SaveProblemNotice::MovedReason(std::string_view copy) {
  std::string text = Game::UiText("progress_moved_reason");
  const size_t at = text.find("{0}");
  // A translation without the placeholder is shown as it stands, without the copy's name.
  if (at != std::string::npos) {
    text.replace(at, 3, copy);
  }
  return text;
}

SaveProblemNotice::Layout SaveProblemNotice::LayoutFor(glm::ivec2 size) {
  const glm::vec2 screen(size);
  // The sizes are laid out for a screen 960 pixels high and y grows upwards. At a height of 1920
  // the unit is 2, the margin 36 and the top 1760.
  const float unit = screen.y / 960.0f;
  const float margin = 18.0f * unit;
  const float top = screen.y - 80.0f * unit;
  Layout layout;
  // Each text has room for two lines at a size the player can read, however small the screen.
  const float headline = std::max(24.0f * unit, uikit::kMinTextPixels);
  const float reason = std::max(20.0f * unit, uikit::kMinTextPixels);
  const float headlineHeight = 2.0f * headline * uikit::kLineHeight;
  const float reasonHeight = 2.0f * reason * uikit::kLineHeight;
  const float pad = 6.0f * unit;
  auto box = [&](float pixels, float boxTop, float height) {
    uikit::TextBox b;
    b.min = glm::vec2(margin, boxTop - height);
    b.max = glm::vec2(screen.x - margin, boxTop);
    b.fontSize = pixels;
    b.unitScale = 1.0f;
    return b;
  };
  layout.headline = box(headline, top - pad, headlineHeight);
  layout.reason = box(reason, layout.headline.min.y, reasonHeight);
  // The band is measured from the finished boxes, so it grows with them when the minimum text size
  // takes over.
  layout.bandMin = glm::vec2(0.0f, layout.reason.min.y - pad);
  layout.bandMax = glm::vec2(screen.x, top);
  return layout;
}

SaveProblemNotice::Layout SaveProblemNotice::Below(const Layout& above) {
  // Moving every corner by the band's height keeps all sizes and puts the new band's top edge on
  // the old one's bottom edge.
  const glm::vec2 down(0.0f, above.bandMax.y - above.bandMin.y);
  Layout layout = above;
  for (glm::vec2* corner : {&layout.bandMin, &layout.bandMax, &layout.headline.min,
                            &layout.headline.max, &layout.reason.min, &layout.reason.max}) {
    *corner -= down;
  }
  return layout;
}

std::string_view SaveProblemNotice::Once::At(const std::string& source, double now) {
  // A negative shownAt means nothing has been shown yet, so now must not be negative. Once it is
  // set, the source is no longer read.
  if (shownAt < 0.0) {
    if (source.empty()) {
      return {};
    }
    shownAt = now;
    text = WithoutFolder(source);
  }
  if (now - shownAt > kSeconds) {
    return {};
  }
  // The view points into this object's text, so it must not outlive the object.
  return text;
}

std::string_view SaveProblemNotice::Reason(const engine::SettingsStore& store, double now) {
  // This has to be read before At, which sets shownAt; it limits the headline's lookup to the call
  // that first shows the notice.
  const bool first = _problem.shownAt < 0.0;
  const std::string_view reason = _problem.At(store.Problem(), now);
  if (first && !reason.empty()) {
    _problem.headline = Headline();
  }
  return reason;
}

std::string_view SaveProblemNotice::MovedAside(const engine::SettingsStore& store, double now) {
  const bool first = _moved.shownAt < 0.0;
  const std::string_view copy = _moved.At(store.MovedAside(), now);
  if (first && !copy.empty()) {
    _moved.headline = MovedHeadline();
    _movedReason = MovedReason(copy);
  }
  return copy;
}

void SaveProblemNotice::WriteBand(gl::GlOverlay& overlay, const Layout& layout,
                                  std::string_view headline, std::string_view reason) {
  overlay.AddRect(layout.bandMin, layout.bandMax, kPanel);
  auto measure = [&](std::string_view piece, float pixels) {
    return overlay.Measure(piece, pixels);
  };
  // Fitted to its box rather than cut off.
  for (const auto& [text, box] :
       {std::pair<std::string_view, const uikit::TextBox&>{headline, layout.headline},
        {reason, layout.reason}}) {
    // Both texts share _runs, so each one is laid out before the next is parsed.
    uikit::ParseRichText(text, false, _runs);
    uikit::LayoutText(text, _runs, box, measure,
                      [&](std::string_view piece, glm::vec2 pen, float pixels) {
                        overlay.AddText(piece, pen, pixels, kText, gl::TextAlign::Left);
                      });
  }
}

void SaveProblemNotice::Write(gl::GlOverlay& overlay, glm::ivec2 size,
                              const engine::SettingsStore& store, double now) {
  // Both notices are asked before anything is drawn, so their clocks run side by side.
  const bool moved = !MovedAside(store, now).empty();
  const std::string_view reason = Reason(store, now);
  Layout layout = LayoutFor(size);
  if (moved) {
    WriteBand(overlay, layout, _moved.headline, _movedReason);
    // The layout moves down only while the first band is shown; when that one expires, the problem
    // band takes the top place.
    layout = Below(layout);
  }
  if (!reason.empty()) {
    WriteBand(overlay, layout, _problem.headline, reason);
  }
}

}  // namespace app
