/*
 * Measures a path once into a table of cumulative lengths, then turns a distance into a point by
 * searching that table. SetWaypoints comes first, with a placeholder for the start point; Build
 * fills that in and measures, after which PointAtDistance can walk the curve. Measuring and lookup
 * both go through SegmentPoint, so they agree on the shape.
 */
#include "tween/path_curve.hpp"

#include <algorithm>

namespace tween {

void PathCurve::SetWaypoints(std::span<const glm::vec3> waypoints, PathType type, int resolution) {
  _type = type;
  // At least one sample per segment, since the resolution is a divisor in Build and
  // PointAtDistance.
  _resolution = std::max(1, resolution);
  _points.clear();
  _points.reserve(waypoints.size() + 1);
  _points.push_back(glm::vec3(0.0f));
  _points.insert(_points.end(), waypoints.begin(), waypoints.end());
  _lengths.clear();
  _lengths.reserve(waypoints.size() * static_cast<size_t>(_resolution) + 1);
}

void PathCurve::Reserve(size_t waypoints, int resolution) {
  _points.reserve(waypoints + 1);
  _lengths.reserve(waypoints * static_cast<size_t>(std::max(1, resolution)) + 1);
}

void PathCurve::Clear() {
  _points.clear();
  _lengths.clear();
}

void PathCurve::Build(const glm::vec3& start) {
  if (_points.empty()) {
    _points.push_back(start);
  }
  _points[0] = start;
  // The table starts over, so building again from another start point leaves no stale lengths.
  _lengths.clear();
  _lengths.push_back(0.0f);
  const size_t segments = _points.size() - 1;
  glm::vec3 previous = start;
  for (size_t segment = 0; segment < segments; ++segment) {
    for (int k = 1; k <= _resolution; ++k) {
      const glm::vec3 p = SegmentPoint(segment, static_cast<float>(k) / _resolution);
      _lengths.push_back(_lengths.back() + glm::length(p - previous));
      previous = p;
    }
  }
}

glm::vec3 PathCurve::PointAtDistance(float distance) const {
  if (_points.empty()) {
    return glm::vec3(0.0f);
  }
  // Without a measured segment, as before Build or with no waypoints, the first point is the
  // answer for every distance.
  if (_lengths.size() < 2 || distance <= 0.0f) {
    return _points.front();
  }
  if (distance >= _lengths.back()) {
    return _points.back();
  }
  // Finds the last sample at or before the distance. With lengths 0, 1, 2, 3, 4 and resolution 2,
  // distance 2.5 gives sample 2 and f = 0.5, hence segment 1 and u = (0 + 0.5) / 2 = 0.25.
  const auto it = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
  const size_t sample = static_cast<size_t>(it - _lengths.begin()) - 1;
  const float span = _lengths[sample + 1] - _lengths[sample];
  const float f = span > 0.0f ? (distance - _lengths[sample]) / span : 0.0f;
  const size_t resolution = static_cast<size_t>(_resolution);
  const size_t segment = sample / resolution;
  const float u = (static_cast<float>(sample % resolution) + f) / static_cast<float>(resolution);
  return SegmentPoint(segment, u);
}

// Beyond the ends the curve is continued by mirroring the neighbouring point, so the first and
// last segments leave and reach their ends in a straight direction.
glm::vec3 PathCurve::Control(std::ptrdiff_t index) const {
  // Mirroring needs two points, which holds because SegmentPoint is only asked for segments that
  // exist.
  const auto n = static_cast<std::ptrdiff_t>(_points.size());
  if (index < 0) {
    return 2.0f * _points[0] - _points[1];
  }
  if (index >= n) {
    return 2.0f * _points[static_cast<size_t>(n - 1)] - _points[static_cast<size_t>(n - 2)];
  }
  return _points[static_cast<size_t>(index)];
}

glm::vec3 PathCurve::SegmentPoint(size_t segment, float u) const {
  const glm::vec3& p1 = _points[segment];
  const glm::vec3& p2 = _points[segment + 1];
  if (_type == PathType::Linear) {
    return p1 + (p2 - p1) * u;
  }
  const auto i = static_cast<std::ptrdiff_t>(segment);
  const glm::vec3 p0 = Control(i - 1);
  const glm::vec3 p3 = Control(i + 2);
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments join; p0 and p3 only
  // bend the curve between them.
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace tween
