/*
 * Draws the level number, time left, score, help line and paused message over the game. Write runs
 * once a frame and looks up the level, conveyor and score objects anew each time, leaving out the
 * parts whose object is absent. The fixed texts are fetched once and kept in _texts. Positions are
 * in pixels with y growing upwards, so the top bar hangs from screen.y.
 */
#include "app/lib/hud_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/score_controller.hpp"
#include "game/services/localization/local_text.hpp"

namespace app {
namespace {

const glm::vec4 kBar(0.08f, 0.07f, 0.06f, 0.55f);
const glm::vec4 kText(1.0f, 0.97f, 0.9f, 1.0f);
const glm::vec4 kMoney(1.0f, 0.84f, 0.3f, 1.0f);
// Dims the standing game behind the paused message.
const glm::vec4 kVeil(0.0f, 0.0f, 0.0f, 0.45f);

}  // namespace

void HudWriter::TakeTexts() const {
  LocalText* local = LocalText::FindInstance();
  // Leaves taken false, so the next frame tries again; once the texts are taken, a later change in
  // LocalText does not reach them.
  if (local == nullptr) {
    return;
  }
  _texts.taken = true;
  _texts.level = local->GetTextByKey("level_prefix");
  _texts.help = local->GetTextByKey("start_help");
  _texts.paused = local->GetTextByKey("pause_title");
  _texts.resume = local->GetTextByKey("pause_hint");
}

void HudWriter::Write(gl::GlOverlay& overlay, glm::ivec2 size) const {
  if (!engine::Engine::HasCurrent()) {
    return;
  }
  if (!_texts.taken) {
    TakeTexts();
  }
  // On a screen 1920 pixels high unit is 2, which makes the bar 112 pixels high and its text 56.
  const glm::vec2 screen(size);
  // Laid out for a 960-pixel-high portrait screen and scaled.
  const float unit = screen.y / 960.0f;
  const float barHeight = 56.0f * unit;
  const float text = 28.0f * unit;
  const float margin = 18.0f * unit;
  // Starts at the bar's middle and drops by about a third of the text size, since text is placed
  // by its baseline and would otherwise sit too high.
  const float baseline = screen.y - barHeight * 0.5f - text * 0.35f;
  overlay.AddRect({0.0f, screen.y - barHeight}, screen, kBar);

  // Fixed buffers: the overlay is written every frame and must not allocate.
  char line[64];
  const auto* levels = engine::FindObjectOfType<Game::LevelController>();
  if (levels != nullptr && levels->LevelData()) {
    // snprintf cuts the line to the buffer, so a long translated prefix is shortened and cannot
    // overrun it.
    std::snprintf(line, sizeof line, "%s %d", _texts.level.c_str(),
                  static_cast<int>(levels->LevelData()->LevelNumber()));
    overlay.AddText(line, {margin, baseline}, text, kText);
    const auto* conveyor = engine::FindObjectOfType<Game::ConveyorController>();
    if (conveyor != nullptr && conveyor->IsActive()) {
      // Rounded up, so 59.2 seconds left shows as 1:00 and 0:00 appears only when the time is used
      // up. The clamp keeps a level that runs past its time from showing a negative clock.
      const int left = static_cast<int>(
          std::ceil(std::max(0.0f, levels->LevelData()->Time() - levels->LevelTime())));
      std::snprintf(line, sizeof line, "%d:%02d", left / 60, left % 60);
      overlay.AddText(line, {screen.x * 0.5f, baseline}, text, kText, gl::TextAlign::Center);
    }
  }
  if (const auto* score = engine::FindObjectOfType<Game::ScoreController>()) {
    std::snprintf(line, sizeof line, "$ %d", static_cast<int>(score->GameScore()));
    overlay.AddText(line, {screen.x - margin, baseline}, text, kMoney, gl::TextAlign::Right);
  }

  const float hint = 22.0f * unit;
  overlay.AddRect({0.0f, 0.0f}, {screen.x, 52.0f * unit}, kBar);
  overlay.AddText(_texts.help, {screen.x * 0.5f, 19.0f * unit}, hint, kText, gl::TextAlign::Center);

  // Comes last, so that the veil and the message are added after everything else.
  if (engine::Engine::Current().GetPause().IsPaused()) {
    WritePaused(overlay, screen, unit);
  }
}

void HudWriter::WritePaused(gl::GlOverlay& overlay, glm::vec2 screen, float unit) const {
  overlay.AddRect({0.0f, 0.0f}, screen, kVeil);
  // The message band reaches 70 units either side of the middle: on a 960-pixel screen it spans
  // 410 to 550, with the title's baseline at 488 and the hint's at 440.
  const float middle = screen.y * 0.5f;
  overlay.AddRect({0.0f, middle - 70.0f * unit}, {screen.x, middle + 70.0f * unit}, kBar);
  overlay.AddText(_texts.paused, {screen.x * 0.5f, middle + 8.0f * unit}, 48.0f * unit, kText,
                  gl::TextAlign::Center);
  overlay.AddText(_texts.resume, {screen.x * 0.5f, middle - 40.0f * unit}, 22.0f * unit, kMoney,
                  gl::TextAlign::Center);
}

}  // namespace app
