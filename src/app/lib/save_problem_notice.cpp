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

std::vector<std::string> SaveProblemNotice::WrapLines(
    std::string_view text, float width, const std::function<float(std::string_view)>& measure,
    size_t maxLines) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) {
      continue;
    }
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (line.empty() || measure(joined) <= width) {
      line = joined;
      continue;
    }
    lines.push_back(std::move(line));
    line = std::string(word);
  }
  if (!line.empty()) {
    lines.push_back(std::move(line));
  }
  if (lines.size() > maxLines) {
    lines.resize(maxLines);
    std::string& last = lines.back();
    while (!last.empty() && measure(last + "...") > width) {
      const size_t space = last.rfind(' ');
      last.erase(space == std::string::npos ? last.size() - 1 : space);
    }
    last += "...";
  }
  return lines;
}

void SaveProblemNotice::Write(gl::GlOverlay& overlay, glm::ivec2 size,
                              const engine::SettingsStore& store, double now) {
  const std::string_view reason = Reason(store, now);
  if (reason.empty()) {
    return;
  }
  const glm::vec2 screen(size);
  // Sized by the shorter side, so a landscape window reads as well as a portrait one.
  const float unit = std::min(screen.y / 960.0f, screen.x / 540.0f);
  const float margin = 18.0f * unit;
  const float width = screen.x - 2.0f * margin;
  const float top = screen.y - 80.0f * unit;
  float headline = 24.0f * unit;
  const float detail = 20.0f * unit;
  headline *= std::min(1.0f, width / std::max(1.0f, overlay.Measure(kHeadline, headline)));
  // The reason keeps its size and wraps: shrunk to one line, a long one could not be read.
  const std::vector<std::string> lines = WrapLines(
      reason, width, [&](std::string_view text) { return overlay.Measure(text, detail); });
  const float lineHeight = detail * 1.3f;
  const float bottom = top - 44.0f * unit - lineHeight * static_cast<float>(lines.size());
  overlay.AddRect({0.0f, bottom - 12.0f * unit}, {screen.x, top}, kPanel);
  overlay.AddText(kHeadline, {screen.x * 0.5f, top - 30.0f * unit}, headline, kText,
                  gl::TextAlign::Center);
  float baseline = top - 44.0f * unit - lineHeight + detail * 0.3f;
  for (const std::string& line : lines) {
    overlay.AddText(line, {screen.x * 0.5f, baseline}, detail, kText, gl::TextAlign::Center);
    baseline -= lineHeight;
  }
}

}  // namespace app
