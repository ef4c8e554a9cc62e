#include "app/lib/save_problem_notice.hpp"

#include <algorithm>
#include <filesystem>

namespace app {
namespace {

const glm::vec4 kPanel(0.45f, 0.08f, 0.06f, 0.85f);
const glm::vec4 kText(1.0f, 0.97f, 0.9f, 1.0f);

}  // namespace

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
  const glm::vec2 screen(size);
  const float unit = screen.y / 960.0f;
  const float margin = 18.0f * unit;
  const float width = screen.x - 2.0f * margin;
  const float top = screen.y - 80.0f * unit;
  float headline = 24.0f * unit;
  float detail = 20.0f * unit;
  // Shrunk to fit the width rather than cut off.
  headline *= std::min(1.0f, width / std::max(1.0f, overlay.Measure(kHeadline, headline)));
  detail *= std::min(1.0f, width / std::max(1.0f, overlay.Measure(reason, detail)));
  overlay.AddRect({0.0f, top - 72.0f * unit}, {screen.x, top}, kPanel);
  overlay.AddText(kHeadline, {screen.x * 0.5f, top - 30.0f * unit}, headline, kText,
                  gl::TextAlign::Center);
  overlay.AddText(reason, {screen.x * 0.5f, top - 60.0f * unit}, detail, kText,
                  gl::TextAlign::Center);
}

}  // namespace app
