/*
 * Checks movement along waypoints, both as a tween that moves a transform frame by frame and as a
 * bare PathCurve asked for points by distance. The tween tests sample the transform after engine
 * steps, so they compare within a tolerance except at the very end.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "tween_fixture.hpp"

namespace {

using tween::Ease;
using tween_test::ExpectNear;
using tween_test::TweenFixture;

class PathTest : public TweenFixture {};

TEST_F(PathTest, ACatmullRomPathPassesThroughItsWaypointsAndEndsOnTheLast) {
  const std::array<glm::vec3, 3> waypoints = {glm::vec3(2, 1, 2), glm::vec3(4, 0, 0),
                                              glm::vec3(6, 2, 3)};
  transform.SetPosition({0, 0, 0});
  tween::Tween t = tweens.Path(transform, waypoints, 2.0f).SetEase(Ease::Linear);
  std::array<float, 3> closest;
  closest.fill(std::numeric_limits<float>::max());
  bool leftTheStraightLine = false;
  // 410 frames of 1/200 s make 2.05 s, just enough for the two-second tween to finish, and the
  // bound ends the loop if it never does.
  for (int frame = 0; frame < 410 && t.IsActive(); ++frame) {
    engine.Step(1.0f / 200.0f);
    const glm::vec3 p = transform.Position();
    for (size_t i = 0; i < waypoints.size(); ++i) {
      closest[i] = std::min(closest[i], glm::length(p - waypoints[i]));
    }
    // A straight run from the start to the first waypoint keeps x == z; the curve does not.
    leftTheStraightLine = leftTheStraightLine || (p.x < 2.0f && std::abs(p.x - p.z) > 0.05f);
  }
  // The straight legs add up to about 10.1 units over 400 frames, some 0.025 a frame, so a sample
  // should fall within 0.03 of each waypoint.
  for (size_t i = 0; i < waypoints.size(); ++i) {
    EXPECT_LT(closest[i], 0.03f) << "waypoint " << i;
  }
  EXPECT_TRUE(leftTheStraightLine);
  EXPECT_FALSE(t.IsActive());
  // Compared exactly: the tween must end on the waypoint itself, not close to it.
  EXPECT_EQ(transform.Position(), waypoints.back());
}

TEST_F(PathTest, LookingAlongThePathTurnsTheTargetWithTheCurve) {
  const std::array<glm::vec3, 2> waypoints = {glm::vec3(0, 0, 4), glm::vec3(4, 0, 4)};
  tween::PathOptions options;
  options.lookAtPath = true;
  options.lookAhead = 0.0001f;
  tweens.Path(transform, waypoints, 1.0f, options).SetEase(Ease::Linear);
  // One hundredth of the way in, the target is still heading for the first waypoint, along z.
  engine.Step(0.01f);
  EXPECT_GT(transform.Forward().z, 0.95f);
  Frames(4);
  ExpectNear(transform.Position(), {4, 0, 4});
  EXPECT_GT(transform.Forward().x, 0.95f);
}

TEST(PathCurveTest, ALinearPathIsWalkedAtAnEvenSpeed) {
  const std::array<glm::vec3, 2> waypoints = {glm::vec3(3, 0, 0), glm::vec3(3, 4, 0)};
  tween::PathCurve curve;
  curve.SetWaypoints(waypoints, tween::PathType::Linear, 4);
  curve.Build({0, 0, 0});
  // Legs of 3 and 4. Distance 5 below is the whole first leg plus 2 up the second, which gives (3,
  // 2, 0); distances outside 0 to 7 are held at the ends.
  EXPECT_FLOAT_EQ(curve.Length(), 7.0f);
  ExpectNear(curve.PointAtDistance(1.5f), {1.5f, 0, 0});
  ExpectNear(curve.PointAtDistance(5.0f), {3, 2, 0});
  ExpectNear(curve.PointAtDistance(-1.0f), {0, 0, 0});
  ExpectNear(curve.PointAtDistance(9.0f), {3, 4, 0});
}

}  // namespace
