#pragma once

namespace engine {

// How long a backend waits after showing a frame so that frames come no faster than the
// engine's target frame rate, wherever the display's vertical sync does not already hold them
// to it (a driver without vsync, software rendering, a display faster than the target).
//
// With vsync asked for and granted, the first frames are timed: if they come at the target rate
// or slower, vsync holds the pace and the pacer never waits; if faster, it paces them itself.
class FramePacer {
 public:
  // The cap while no target frame rate is set (a target of 0 or less).
  static constexpr int kDefaultFrameRate = 60;
  // Frames timed before trusting the display's vsync.
  static constexpr int kProbeFrames = 8;
  // Faster than the target by more than this share and vsync does not hold the pace.
  static constexpr double kTolerance = 0.05;
  // A hidden or minimised window wakes this often (seconds) when no event comes first.
  static constexpr double kHiddenWake = 0.25;

  // vSync: the driver accepted to wait for the display at each swap. Restarts the timing.
  void SetVSync(bool vSync);
  // After a frame was shown, at now (seconds on a steady clock): the seconds to wait before the
  // next frame starts.
  double AfterFrame(double now, int targetFrameRate);
  // The window was hidden or the run stalled: the next frame starts a fresh schedule.
  void Restart() { _deadline = -1.0; }
  bool TrustsVSync() const { return _vSync && _vSyncHolds; }

 private:
  bool _vSync = false;
  bool _vSyncHolds = false;
  int _probed = 0;
  double _probeStart = 0.0;
  double _deadline = -1.0;
};

}  // namespace engine
