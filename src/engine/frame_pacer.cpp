#include "engine/frame_pacer.hpp"

namespace engine {

void FramePacer::SetVSync(bool vSync) {
  _vSync = vSync;
  _vSyncHolds = false;
  _probed = 0;
  _deadline = -1.0;
}

double FramePacer::AfterFrame(double now, int targetFrameRate) {
  const double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
  if (_vSync && _probed <= kProbeFrames) {
    if (_probed == 0) {
      _probeStart = now;
    }
    if (_probed++ < kProbeFrames) {
      return 0.0;
    }
    const double measured = (now - _probeStart) / kProbeFrames;
    _vSyncHolds = measured * (1.0 + kTolerance) >= period;
  }
  if (TrustsVSync()) {
    return 0.0;
  }
  // Each frame is due one period after the last was due, so waits that end a little late do
  // not slow the rate down; a frame that came late starts the schedule afresh rather than
  // making up with a burst.
  _deadline = _deadline < 0.0 ? now + period : _deadline + period;
  if (_deadline < now) {
    _deadline = now;
  }
  return _deadline - now;
}

}  // namespace engine
