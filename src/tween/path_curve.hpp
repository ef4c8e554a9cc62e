#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace tween {

enum class PathType : uint8_t {
  Linear,      // straight lines between the points
  CatmullRom,  // a smooth curve through every point
};

// A curve from a start point through waypoints, walked by arc length so that a tween along it
// moves at an even speed. The length is measured with `resolution` samples per segment.
class PathCurve {
 public:
  // Keeps the waypoints and makes room for the start point and the length table, so that
  // Build, which runs when the tween starts, allocates nothing.
  void SetWaypoints(std::span<const glm::vec3> waypoints, PathType type, int resolution);
  // Fixes the start point and measures the curve.
  void Build(const glm::vec3& start);
  // Forgets the points; keeps the storage for the next curve.
  void Clear();
  // Room for a path of that many waypoints at that resolution, so setting one allocates nothing.
  void Reserve(size_t waypoints, int resolution);

  float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
  // The point at a distance along the curve; the ends for distances outside it.
  glm::vec3 PointAtDistance(float distance) const;

 private:
  glm::vec3 SegmentPoint(size_t segment, float u) const;
  glm::vec3 Control(std::ptrdiff_t index) const;

  std::vector<glm::vec3> _points;  // the start point, then the waypoints
  std::vector<float> _lengths;     // arc length at each sample, from 0 to the whole length
  PathType _type = PathType::CatmullRom;
  int _resolution = 10;
};

}  // namespace tween
