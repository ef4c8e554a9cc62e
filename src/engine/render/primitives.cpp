/*
 * Generates solids as vertex grids, fans and single faces, collected in a Builder that turns the
 * triangles and hands the arrays to a new Mesh. Shapes supply outward normals with their
 * positions, and those normals decide the winding at the end, so a wrong normal can also flip
 * triangles. Grids that close on themselves repeat their first column, letting u reach 1 instead
 * of jumping back to 0.
 */
#include "engine/render/primitives.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Builder {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;

  // Grows three arrays in step, which gives the one normal and uv per vertex that SetGeometry
  // accepts.
  uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    vertices.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  // The corners must follow the outline, in either direction; the quad is cut from a to c.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  // Rows of (columns + 1) vertices, each row joined to the next by quads.
  void Grid(uint32_t first, int rows, int columns) {
    // Each row holds one vertex more than it has quads: with 24 columns and first 0, the stride is
    // 25 and the first quad joins 0, 1, 26 and 25.
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
        Quad(a, a + 1, a + stride + 1, a + stride);
      }
    }
  }
  // A flat disc at height y facing up or down.
  void Disc(float radius, float y, bool up, int segments) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const uint32_t center = Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
      const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
      Vertex({radius * std::cos(a), y, radius * std::sin(a)}, normal,
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
      indices.insert(indices.end(), {center, center + 1 + static_cast<uint32_t>(i),
                                     center + 2 + static_cast<uint32_t>(i)});
    }
  }

  // Generating code need not care about winding: each triangle is turned so that it winds
  // clockwise seen from the side its vertex normals point to.
  void OrientTriangles() {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const glm::vec3& a = vertices[indices[t]];
      const glm::vec3& b = vertices[indices[t + 1]];
      const glm::vec3& c = vertices[indices[t + 2]];
      // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1) here. With normals along +z the dot product
      // is positive, so two corners are swapped. A triangle without area gives 0 and stays as it
      // is.
      const glm::vec3 facing = glm::cross(b - a, c - a);
      const glm::vec3 outward =
          normals[indices[t]] + normals[indices[t + 1]] + normals[indices[t + 2]];
      if (glm::dot(facing, outward) > 0.0f) {
        std::swap(indices[t + 1], indices[t + 2]);
      }
    }
  }

  // Usable once, as the arrays are moved out; the triangles are turned first because that reads
  // them.
  std::shared_ptr<Mesh> Build(const char* name) {
    OrientTriangles();
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetGeometry(std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
    return mesh;
  }
};

float Angle(int i, int count) {
  return kTau * static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

// The faces share no vertices, since a corner needs a different normal on each: 6 faces of 4 make
// 24 vertices and 36 indices.
std::shared_ptr<Mesh> Primitives::Box(const glm::vec3& size) {
  Builder b;
  const glm::vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = sign;
      glm::vec3 u(0.0f);
      glm::vec3 v(0.0f);
      u[(axis + 1) % 3] = 1.0f;
      v[(axis + 2) % 3] = 1.0f;
      // For size (2, 4, 6) the +x face has its centre at (1, 0, 0), du (0, 2, 0) and dv (0, 0, 3),
      // so its first corner is (1, -2, -3).
      const glm::vec3 center = n * half;
      const glm::vec3 du = u * half;
      const glm::vec3 dv = v * half;
      const uint32_t first = b.Vertex(center - du - dv, n, {0, 0});
      b.Vertex(center + du - dv, n, {1, 0});
      b.Vertex(center + du + dv, n, {1, 1});
      b.Vertex(center - du + dv, n, {0, 1});
      b.Quad(first, first + 1, first + 2, first + 3);
    }
  }
  return b.Build("Box");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float half = height * 0.5f;
  const uint32_t first = static_cast<uint32_t>(b.vertices.size());
  for (int row = 0; row < 2; ++row) {
    const float y = row == 0 ? -half : half;
    for (int i = 0; i <= segments; ++i) {
      const float a = Angle(i, segments);
      const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
      b.Vertex({radius * n.x, y, radius * n.z}, n,
               {static_cast<float>(i) / static_cast<float>(segments), static_cast<float>(row)});
    }
  }
  // Two vertex rows make one band of quads. The discs bring their own rim vertices, because cap
  // normals run along y and side normals do not.
  b.Grid(first, 1, segments);
  b.Disc(radius, half, true, segments);
  b.Disc(radius, -half, false, segments);
  return b.Build("Cylinder");
}

// Rows go from the top pole to the bottom one. A pole is a whole row of vertices at one point, so
// each keeps its own u; one triangle of each quad there collapses.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    const float phi = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    for (int i = 0; i <= segments; ++i) {
      const float a = Angle(i, segments);
      const glm::vec3 n(std::sin(phi) * std::cos(a), std::cos(phi), std::sin(phi) * std::sin(a));
      b.Vertex(n * radius, n,
               {static_cast<float>(i) / static_cast<float>(segments),
                1.0f - static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  b.Grid(0, rings, segments);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments,
                                          int ringsPerCap) {
  segments = std::max(segments, 3);
  ringsPerCap = std::max(ringsPerCap, 1);
  Builder b;
  // Distance from the middle to each cap's centre: height 2 and radius 0.5 give 0.5. A height
  // under twice the radius gives 0, which leaves a plain sphere.
  const float shaft = std::max(0.0f, height * 0.5f - radius);
  const float quarter = std::numbers::pi_v<float> * 0.5f;
  // The upper cap from its pole down to the equator, then the lower cap from the equator down;
  // the two equator rows are joined by the straight shaft.
  int rows = 0;
  for (int cap = 0; cap < 2; ++cap) {
    for (int r = 0; r <= ringsPerCap; ++r) {
      // phi runs on across both caps, from 0 to half a turn: with 6 rings, row 3 of the lower cap
      // is at 90 * 1.5 = 135 degrees.
      const float phi = quarter * (static_cast<float>(cap) +
                                   static_cast<float>(r) / static_cast<float>(ringsPerCap));
      const float offset = cap == 0 ? shaft : -shaft;
      for (int i = 0; i <= segments; ++i) {
        const float a = Angle(i, segments);
        const glm::vec3 n(std::sin(phi) * std::cos(a), std::cos(phi), std::sin(phi) * std::sin(a));
        const glm::vec3 p = n * radius + glm::vec3(0.0f, offset, 0.0f);
        // v follows the real height, so the shaft gets its share; the lower limit avoids dividing
        // by zero.
        b.Vertex(p, n,
                 {static_cast<float>(i) / static_cast<float>(segments),
                  0.5f + p.y / std::max(height, 1e-6f)});
      }
      ++rows;
    }
  }
  // Both caps include the equator, so 6 rings per cap make 14 rows and 13 bands, the seventh being
  // the shaft.
  b.Grid(0, rows - 1, segments);
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float half = height * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = Angle(i, segments);
    const float a1 = Angle(i + 1, segments);
    const float mid = 0.5f * (a0 + a1);
    // Perpendicular to the slope from base to tip: radius 3 and height 4 at angle 0 give (4, 3, 0)
    // / 5, whose dot product with the slope (-3, 4, 0) is 0.
    auto sideNormal = [&](float a) {
      return glm::normalize(glm::vec3(height * std::cos(a), radius, height * std::sin(a)));
    };
    const uint32_t base0 = b.Vertex({radius * std::cos(a0), -half, radius * std::sin(a0)},
                                    sideNormal(a0), {static_cast<float>(i) / segments, 0.0f});
    const uint32_t base1 = b.Vertex({radius * std::cos(a1), -half, radius * std::sin(a1)},
                                    sideNormal(a1), {static_cast<float>(i + 1) / segments, 0.0f});
    // Each segment has its own tip vertex, since one shared normal could not suit all sides.
    const uint32_t tip = b.Vertex({0.0f, half, 0.0f}, sideNormal(mid),
                                  {(static_cast<float>(i) + 0.5f) / segments, 1.0f});
    b.indices.insert(b.indices.end(), {base0, base1, tip});
  }
  b.Disc(radius, -half, false, segments);
  return b.Build("Cone");
}

std::shared_ptr<Mesh> Primitives::Torus(float majorRadius, float minorRadius, int majorSegments,
                                        int minorSegments) {
  majorSegments = std::max(majorSegments, 3);
  minorSegments = std::max(minorSegments, 3);
  Builder b;
  for (int j = 0; j <= minorSegments; ++j) {
    const float phi = Angle(j, minorSegments);
    for (int i = 0; i <= majorSegments; ++i) {
      const float theta = Angle(i, majorSegments);
      // phi goes around the tube, theta around the y axis. With radii 2 and 0.5, phi 0 lies 2.5
      // from the axis and half a turn 1.5.
      const glm::vec3 n(std::cos(phi) * std::cos(theta), std::sin(phi),
                        std::cos(phi) * std::sin(theta));
      const glm::vec3 ring(majorRadius * std::cos(theta), 0.0f, majorRadius * std::sin(theta));
      b.Vertex(ring + n * minorRadius, n,
               {static_cast<float>(i) / static_cast<float>(majorSegments),
                static_cast<float>(j) / static_cast<float>(minorSegments)});
    }
  }
  b.Grid(0, minorSegments, majorSegments);
  return b.Build("Torus");
}

}  // namespace engine
