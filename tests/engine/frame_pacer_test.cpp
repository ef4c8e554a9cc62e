#include <gtest/gtest.h>

#include "engine/frame_pacer.hpp"

namespace {

using engine::FramePacer;

// Runs frames that each take work seconds plus whatever the pacer asks to wait; the number of
// frames shown in one second.
int FramesInASecond(FramePacer& pacer, double work, int targetFrameRate) {
  double now = 0.0;
  int frames = 0;
  while (now < 1.0) {
    now += work;
    ++frames;
    now += pacer.AfterFrame(now, targetFrameRate);
  }
  return frames;
}

TEST(FramePacerTest, WithoutVSyncFramesComeAtTheTargetRateHoweverFastTheyAreDrawn) {
  struct Row {
    int target;
    double work;
    int frames;
  };
  for (const Row& row : {Row{60, 0.001, 60}, Row{30, 0.0, 30}, Row{-1, 0.002, 60}, Row{0, 0.0, 60},
                         Row{120, 0.02, 50}}) {
    SCOPED_TRACE("target " + std::to_string(row.target) + ", work " + std::to_string(row.work));
    FramePacer pacer;
    EXPECT_NEAR(FramesInASecond(pacer, row.work, row.target), row.frames, 1);
  }
}

TEST(FramePacerTest, WaitsThatEndLateAreMadeUpAndALongStallStartsAfresh) {
  FramePacer pacer;
  const double period = 1.0 / 60.0;
  EXPECT_NEAR(pacer.AfterFrame(0.0, 60), period, 1e-9);
  // The wait ended 2 ms late: the next frame is still due on the schedule.
  EXPECT_NEAR(pacer.AfterFrame(period + 0.002, 60), period - 0.002, 1e-9);
  // A frame half a second late waits nothing and does not bring a burst after it.
  EXPECT_EQ(pacer.AfterFrame(0.5 + 2 * period, 60), 0.0);
  EXPECT_NEAR(pacer.AfterFrame(0.5 + 2 * period, 60), period, 1e-9);
}

TEST(FramePacerTest, VSyncThatHoldsThePaceIsTrustedAndOneThatRunsFasterIsNot) {
  FramePacer holds;
  holds.SetVSync(true);
  // The swap waits for a 60 Hz display: frames take a sixtieth of a second by themselves.
  double now = 0.0;
  double waited = 0.0;
  for (int i = 0; i < 60; ++i) {
    now += 1.0 / 60.0;
    waited += holds.AfterFrame(now, 60);
  }
  EXPECT_TRUE(holds.TrustsVSync());
  EXPECT_EQ(waited, 0.0);

  // Granted but not kept (software rendering): the pacer caps the frames itself.
  FramePacer ignored;
  ignored.SetVSync(true);
  EXPECT_NEAR(FramesInASecond(ignored, 0.002, 60), 60 + FramePacer::kProbeFrames, 2);
  EXPECT_FALSE(ignored.TrustsVSync());

  // A display faster than the target: vsync does not hold the target either.
  FramePacer fast;
  fast.SetVSync(true);
  EXPECT_LE(FramesInASecond(fast, 1.0 / 144.0, 60), 60 + FramePacer::kProbeFrames);
  EXPECT_FALSE(fast.TrustsVSync());
}

}  // namespace
