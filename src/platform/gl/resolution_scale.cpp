#include "platform/gl/resolution_scale.hpp"

#include <algorithm>
#include <cmath>

namespace gl {
namespace {

// A frame's figure is smoothed over about ten frames: one slow frame does not lower the scale.
constexpr double kSmoothing = 0.1;
// Late: above the budget by more than this share (the interval also carries the display's
// jitter).
constexpr double kLateWork = 0.95;
constexpr double kLateInterval = 1.2;
// Room: work below this share of the budget, or intervals on the display's beat.
constexpr double kRoomWork = 0.65;
constexpr double kRoomInterval = 1.05;
constexpr int kLateFrames = 8;
constexpr int kFirstPatience = 90;
constexpr int kMostPatience = 1920;

}  // namespace

ResolutionScale::ResolutionScale(Measure measure, float floor)
    : _measure(measure), _floor(std::clamp(floor, 0.05f, 1.0f)), _patience(kFirstPatience) {}

void ResolutionScale::SetFloor(float floor) {
  _floor = std::clamp(floor, 0.05f, 1.0f);
  if (_scale < _floor) {
    Set(_floor);
  }
}

void ResolutionScale::Set(float scale) {
  // Whole hundredths: the same steps give the same picture sizes.
  _scale = std::clamp(std::round(scale * 100.0f) / 100.0f, _floor, 1.0f);
  _lowest = std::min(_lowest, _scale);
  _highest = std::max(_highest, _scale);
  _average = -1.0;
  _late = 0;
  _roomy = 0;
}

void ResolutionScale::Update(double seconds, double budget) {
  if (budget <= 0.0 || !(seconds >= 0.0)) {
    return;
  }
  _average = _average < 0.0 ? seconds : _average + (seconds - _average) * kSmoothing;
  const bool work = _measure == Measure::Work;
  const bool late = _average > budget * (work ? kLateWork : kLateInterval);
  const bool roomy = _average < budget * (work ? kRoomWork : kRoomInterval);
  _late = late ? _late + 1 : 0;
  _roomy = roomy ? _roomy + 1 : 0;
  if (_late >= kLateFrames && _scale > _floor) {
    // A raise that made frames late is tried again only after twice the wait.
    if (_raised) {
      _patience = std::min(_patience * 2, kMostPatience);
    }
    _raised = false;
    Set(_scale - kStep);
  } else if (_roomy >= _patience && _scale < 1.0f) {
    _raised = true;
    Set(_scale + kStep * 0.5f);
  } else if (_roomy >= _patience) {
    _raised = false;
    _roomy = 0;
  }
}

}  // namespace gl
