#include "app/lib/save_problem_notice.hpp"

#include <algorithm>
#include <filesystem>

namespace app {
namespace {

const glm::vec4 kPanel(0.45f, 0.08f, 0.06f, 0.85f);
const glm::vec4 kText(1.0f, 0.97f, 0.9f, 1.0f);

// The folder is the player's own; the file's name and the reason are what they need.
std::string WithoutFolder(std::string text) {
  const size_t colon = text.find(": ");
  const size_t slash = text.rfind('/', colon);
  if (slash != std::string::npos) {
    text.erase(0, slash + 1);
  }
  return text;
}

}  // namespace

std::string_view SaveProblemNotice::Once::At(const std::string& source, double now) {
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
  return text;
}

std::string_view SaveProblemNotice::Reason(const engine::SettingsStore& store, double now) {
  return _problem.At(store.Problem(), now);
}

std::string_view SaveProblemNotice::MovedAside(const engine::SettingsStore& store, double now) {
  return _moved.At(store.MovedAside(), now);
}

void SaveProblemNotice::Write(gl::GlOverlay& overlay, glm::ivec2 size,
                              const engine::SettingsStore& store, double now) {
  const std::string_view moved = MovedAside(store, now);
  const std::string_view reason = Reason(store, now);
  const glm::vec2 screen(size);
  const float unit = screen.y / 960.0f;
  const float margin = 18.0f * unit;
  const float width = screen.x - 2.0f * margin;
  float top = screen.y - 80.0f * unit;
  // One panel a message, the second below the first.
  const auto panel = [&](std::string_view headlineText, std::string_view detailText) {
    float headline = 24.0f * unit;
    float detail = 20.0f * unit;
    // Shrunk to fit the width rather than cut off.
    headline *= std::min(1.0f, width / std::max(1.0f, overlay.Measure(headlineText, headline)));
    detail *= std::min(1.0f, width / std::max(1.0f, overlay.Measure(detailText, detail)));
    overlay.AddRect({0.0f, top - 72.0f * unit}, {screen.x, top}, kPanel);
    overlay.AddText(headlineText, {screen.x * 0.5f, top - 30.0f * unit}, headline, kText,
                    gl::TextAlign::Center);
    overlay.AddText(detailText, {screen.x * 0.5f, top - 60.0f * unit}, detail, kText,
                    gl::TextAlign::Center);
    top -= 80.0f * unit;
  };
  if (!moved.empty()) {
    _detail.assign("kept as ").append(moved).append("; this run starts anew");
    panel(kMovedHeadline, _detail);
  }
  if (!reason.empty()) {
    panel(kHeadline, reason);
  }
}

}  // namespace app
