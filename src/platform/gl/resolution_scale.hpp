#pragma once

namespace gl {

// The share of the picture's resolution the 3D scene is drawn at, chosen to hold the frame
// rate: lowered while frames run late, raised again while they have room, never below a floor
// nor above 1. The interface is always drawn at full resolution.
//
// Two ways to tell a late frame: by the work a frame took (the desktop, where the wait for the
// next frame is the game's own and can be left out), or by the time from one shown frame to the
// next (the browser, whose frames come on the display's beat whatever the work).
class ResolutionScale {
 public:
  enum class Measure { Work, Interval };

  static constexpr float kStep = 0.1f;

  explicit ResolutionScale(Measure measure = Measure::Work, float floor = 0.5f);

  // One frame: seconds of work (or between shown frames) against the frame's budget.
  void Update(double seconds, double budget);
  void SetFloor(float floor);

  float Scale() const { return _scale; }
  // The range the scale has taken since the start.
  float Lowest() const { return _lowest; }
  float Highest() const { return _highest; }

 private:
  void Set(float scale);

  Measure _measure;
  float _floor;
  float _scale = 1.0f;
  float _lowest = 1.0f;
  float _highest = 1.0f;
  double _average = -1.0;
  int _late = 0;
  int _roomy = 0;
  // Frames with room needed before the next raise; doubled after a raise that made frames late.
  int _patience = 0;
  bool _raised = false;
};

}  // namespace gl
