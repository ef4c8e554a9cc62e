/*
 * Turns one JSON model file into a checked ModelDescription. ReadModel takes the name, then hands
 * the entries of Parts to ReadPart; an item is complete at that point, while a box goes on to its
 * instance point and its two corner lists through ReadPoints. The checks sit next to the reads and
 * report through Fail with the path of the field, so later steps may rely on earlier ones, such as
 * the minimum list lengths before corners are indexed.
 */
#include "content/models/model_reader.hpp"

#include <array>
#include <string>

#include "content/json_file.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

// Far above any model's needs (the shipped ones have up to 51 solids and 2 corners a list), and
// a bound on what one file makes the game hold: each solid is a mesh while the model is built,
// each corner an object in every case made of the model.
constexpr size_t kMostParts = 256;
// Applied to each corner list on its own, so a box may have 64 down corners and 64 up corners.
constexpr size_t kMostCorners = 64;
// Every case made of the model carries its name.
constexpr size_t kLongestName = 256;

// Names match exactly, in lower case. A new kind needs an entry here with the array size raised, a
// case in ReadPart's switch for its fields, and its name in the message there, which spells the
// list out by hand.
constexpr std::array<std::pair<const char*, SolidKind>, 6> kSolids = {{
    {"box", SolidKind::Box},
    {"cylinder", SolidKind::Cylinder},
    {"sphere", SolidKind::Sphere},
    {"capsule", SolidKind::Capsule},
    {"cone", SolidKind::Cone},
    {"torus", SolidKind::Torus},
}};

// Reads a required number and refuses 0 as well as negatives.
float Positive(const JsonFile& f, const nlohmann::json& object, const std::string& path,
               const char* key) {
  const std::string at = JsonFile::Join(path, key);
  const float value = f.Float(f.Field(object, path, key), at);
  if (value <= 0.0f) {
    f.Fail(at, "expected a number above 0");
  }
  return value;
}

// An absent field means zero: no offset or no turn.
glm::vec3 OptionalVec3(const JsonFile& f, const nlohmann::json& object, const std::string& path,
                       const char* key) {
  return f.HasField(object, key) ? f.Vec3(object.at(key), JsonFile::Join(path, key))
                                 : glm::vec3(0.0f);
}

// The kind is settled first because it decides which other fields are allowed and required.
SolidPart ReadPart(const JsonFile& f, const nlohmann::json& value, const std::string& path) {
  const auto& part = f.Object(value, path);
  SolidPart p;
  const std::string solidAt = JsonFile::Join(path, "Solid");
  const std::string solid = f.String(f.Field(part, path, "Solid"), solidAt);
  bool known = false;
  for (const auto& [name, kind] : kSolids) {
    if (solid == name) {
      p.kind = kind;
      known = true;
    }
  }
  if (!known) {
    f.Fail(solidAt, "expected one of box, cylinder, sphere, capsule, cone, torus, not " +
                        engine::Quoted(solid));
  }
  switch (p.kind) {
    case SolidKind::Box:
      // The allowed fields are listed per kind, so a Radius on a box is refused instead of being
      // silently ignored.
      f.OnlyKnown(part, path, {"Solid", "Size", "Position", "Rotation", "Color", "Metallic"});
      p.size = f.Vec3(f.Field(part, path, "Size"), JsonFile::Join(path, "Size"));
      // Checked axis by axis so that the error points at the bad one: a Size of 1, 0, 2 fails at
      // index 1.
      for (int axis = 0; axis < 3; ++axis) {
        if (p.size[axis] <= 0.0f) {
          f.Fail(JsonFile::Index(JsonFile::Join(path, "Size"), static_cast<size_t>(axis)),
                 "expected a number above 0");
        }
      }
      break;
    case SolidKind::Sphere:
      f.OnlyKnown(part, path, {"Solid", "Radius", "Position", "Rotation", "Color", "Metallic"});
      p.radius = Positive(f, part, path, "Radius");
      break;
    case SolidKind::Cylinder:
    case SolidKind::Capsule:
    case SolidKind::Cone:
      f.OnlyKnown(part, path,
                  {"Solid", "Radius", "Height", "Position", "Rotation", "Color", "Metallic"});
      p.radius = Positive(f, part, path, "Radius");
      p.height = Positive(f, part, path, "Height");
      // The height includes both round ends, each one radius long. With radius 0.5 a height of 1
      // passes and leaves a sphere; 0.9 is refused.
      if (p.kind == SolidKind::Capsule && p.height < 2.0f * p.radius) {
        f.Fail(JsonFile::Join(path, "Height"), "a capsule must be at least twice its radius long");
      }
      break;
    case SolidKind::Torus:
      f.OnlyKnown(part, path,
                  {"Solid", "Radius", "Thickness", "Position", "Rotation", "Color", "Metallic"});
      p.radius = Positive(f, part, path, "Radius");
      p.thickness = Positive(f, part, path, "Thickness");
      break;
  }
  p.position = OptionalVec3(f, part, path, "Position");
  p.rotation = OptionalVec3(f, part, path, "Rotation");
  const std::string colorAt = JsonFile::Join(path, "Color");
  p.color = f.Vec4(f.Field(part, path, "Color"), colorAt);
  // Alpha, the fourth number, is held to the same range as the colours.
  for (int c = 0; c < 4; ++c) {
    if (p.color[c] < 0.0f || p.color[c] > 1.0f) {
      f.Fail(JsonFile::Index(colorAt, static_cast<size_t>(c)), "expected a number from 0 to 1");
    }
  }
  if (f.HasField(part, "Metallic")) {
    const std::string at = JsonFile::Join(path, "Metallic");
    p.metallic = f.Float(part.at("Metallic"), at);
    if (p.metallic < 0.0f || p.metallic > 1.0f) {
      f.Fail(at, "expected a number from 0 to 1");
    }
  }
  return p;
}

// Keeps the file's order, which matters because ReadModel picks corners by index.
std::vector<glm::vec3> ReadPoints(const JsonFile& f, const nlohmann::json& root, const char* key,
                                  size_t atLeast) {
  const auto& list = f.Array(f.Field(root, "", key), key, kMostCorners);
  if (list.size() < atLeast) {
    f.Fail(key, "expected at least " + std::to_string(atLeast) + " points");
  }
  std::vector<glm::vec3> points;
  for (size_t i = 0; i < list.size(); ++i) {
    points.push_back(f.Vec3(list[i], JsonFile::Index(key, i)));
  }
  return points;
}

}  // namespace

ModelDescription ReadModel(const std::filesystem::path& file, ModelKind kind) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  if (kind == ModelKind::Box) {
    f.OnlyKnown(root, "", {"Name", "Parts", "InstancePoint", "DownCorners", "UpCorners"});
  } else {
    f.OnlyKnown(root, "", {"Name", "Parts"});
  }
  ModelDescription model;
  model.name = f.String(f.Field(root, "", "Name"), "Name");
  // size() counts bytes, not letters: 200 letters of two bytes each in UTF-8 make 400 and are
  // refused.
  if (model.name.size() > kLongestName) {
    f.Fail("Name", "expected at most " + std::to_string(kLongestName) + " bytes, not " +
                       std::to_string(model.name.size()));
  }
  const auto& parts = f.Array(f.Field(root, "", "Parts"), "Parts", kMostParts);
  if (parts.empty()) {
    f.Fail("Parts", "expected at least one solid");
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    model.parts.push_back(ReadPart(f, parts[i], JsonFile::Index("Parts", i)));
  }
  if (kind == ModelKind::Item) {
    f.Finish();
    return model;
  }
  model.instancePoint = f.Vec3(f.Field(root, "", "InstancePoint"), "InstancePoint");
  // The minimums of 2 and 1 are what make the indexing below valid.
  model.downCorners = ReadPoints(f, root, "DownCorners", 2);
  model.upCorners = ReadPoints(f, root, "UpCorners", 1);
  // The packer reads the inner space from the first two down corners and the first up corner.
  const glm::vec3 min(model.downCorners[0].x, model.downCorners[0].y,
                      std::max(model.downCorners[0].z, model.downCorners[1].z));
  // For instance, down corners (-1, 0, -1) and (1, 0, -0.8) give min (-1, 0, -0.8). An up corner
  // (1, 2, 1) then passes on all axes, while one with z at -0.8 fails, since equal sides leave no
  // space.
  const glm::vec3 max = model.upCorners[0];
  if (!(min.x < max.x && min.y < max.y && min.z < max.z)) {
    f.Fail("UpCorners[0]",
           "expected above and beyond the down corners in x, y and z (x and y of DownCorners[0], "
           "the larger z of DownCorners[0] and [1]): the inner space is empty");
  }
  f.Finish();
  return model;
}

}  // namespace content
