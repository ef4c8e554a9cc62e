#include "app/lib/save_problem_notice.hpp"

#include <algorithm>
#include <filesystem>

#include "game/ui/ui_text.hpp"

namespace app {
namespace {

const glm::vec4 kPanel(0.45f, 0.08f, 0.06f, 0.85f);
const glm::vec4 kText(1.0f, 0.97f, 0.9f, 1.0f);

}  // namespace

std::string SaveProblemNotice::Headline() {
  return Game::UiText("save_problem_title");
}

SaveProblemNotice::Layout SaveProblemNotice::LayoutFor(glm::ivec2 size) {
  const glm::vec2 screen(size);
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
  layout.bandMin = glm::vec2(0.0f, layout.reason.min.y - pad);
  layout.bandMax = glm::vec2(screen.x, top);
  return layout;
}

std::string_view SaveProblemNotice::Reason(const engine::SettingsStore& store, double now) {
  if (_shownAt < 0.0) {
    if (store.Problem().empty()) {
      return {};
    }
    _shownAt = now;
    // The folder is the player's own; the file's name and the reason are what they need.
    _reason = store.Problem();
    const size_t colon = _reason.find(": ");
    const size_t slash = colon == std::string::npos ? colon : _reason.rfind('/', colon);
    if (slash != std::string::npos) {
      _reason.erase(0, slash + 1);
    }
    _headline = Headline();
  }
  if (now - _shownAt > kSeconds) {
    return {};
  }
  return _reason;
}

void SaveProblemNotice::Write(gl::GlOverlay& overlay, glm::ivec2 size,
                              const engine::SettingsStore& store, double now) {
  const std::string_view reason = Reason(store, now);
  if (reason.empty()) {
    return;
  }
  const Layout layout = LayoutFor(size);
  overlay.AddRect(layout.bandMin, layout.bandMax, kPanel);
  auto measure = [&](std::string_view piece, float pixels) {
    return overlay.Measure(piece, pixels);
  };
  // Fitted to its box rather than cut off.
  for (const auto& [text, box] :
       {std::pair<std::string_view, const uikit::TextBox&>{_headline, layout.headline},
        {reason, layout.reason}}) {
    uikit::ParseRichText(text, false, _runs);
    uikit::LayoutText(text, _runs, box, measure,
                      [&](std::string_view piece, glm::vec2 pen, float pixels) {
                        overlay.AddText(piece, pen, pixels, kText, gl::TextAlign::Left);
                      });
  }
}

}  // namespace app
