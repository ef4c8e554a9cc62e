/*
 * Reads the lines and their roles from a scene file into a ConveyorLayout, then has the finished
 * layout checked as a whole. The readers each handle one level of the JSON and pass its path down,
 * so that a failure names the exact entry. They judge only the form of the values; whether names
 * refer to real lines is left to CheckConveyorLayout.
 */
#include "content/scene/conveyor_layout_loader.hpp"

#include <array>

#include "content/json_file.hpp"
#include "content/scene/conveyor_layout_checks.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

// ReadState casts an index in this array to the enum, so the order must match the enumerators:
// "AwaitPlayer" at index 2 becomes the value 2. The list in its error message has to follow
// changes here too.
constexpr std::array<const char*, 5> kStateNames = {"InQueue", "AwaitXRay", "AwaitPlayer", "Accept",
                                                    "Deny"};

// Names match exactly, including case. Nothing is returned after f.Fail, so this relies on Fail
// throwing.
Game::ConveyorObjectState ReadState(const JsonFile& f, const nlohmann::json& value,
                                    const std::string& path) {
  const std::string name = f.String(value, path);
  for (size_t i = 0; i < kStateNames.size(); ++i) {
    if (name == kStateNames[i]) {
      return static_cast<Game::ConveyorObjectState>(i);
    }
  }
  f.Fail(path, "expected one of InQueue, AwaitXRay, AwaitPlayer, Accept, Deny, not " +
                   engine::Quoted(name));
}

ConveyorLineLayout ReadLine(const JsonFile& f, const std::string& name, const nlohmann::json& value,
                            const std::string& path) {
  ConveyorLineLayout line;
  line.name = name;
  const std::string pointsAt = JsonFile::Join(path, "points");
  f.OnlyKnown(f.Object(value, path), path, {"points", "nextLine"});
  const auto& points = f.Array(f.Field(value, path, "points"), pointsAt);
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string at = JsonFile::Index(pointsAt, i);
    const auto& point = f.Object(points[i], at);
    f.OnlyKnown(point, at, {"position", "state"});
    PathPointLayout p;
    p.position = f.Vec3(f.Field(point, at, "position"), JsonFile::Join(at, "position"));
    p.state = ReadState(f, f.Field(point, at, "state"), JsonFile::Join(at, "state"));
    line.points.push_back(p);
  }
  // A missing key and an explicit null both leave nextLine empty, which means no successor.
  if (f.HasField(value, "nextLine") && !value.at("nextLine").is_null()) {
    line.nextLine = f.String(value.at("nextLine"), JsonFile::Join(path, "nextLine"));
  }
  return line;
}

std::vector<std::string> ReadNames(const JsonFile& f, const nlohmann::json& object,
                                   const std::string& path, const char* key) {
  const std::string at = JsonFile::Join(path, key);
  const auto& list = f.Array(f.Field(object, path, key), at);
  std::vector<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    names.push_back(f.String(list[i], JsonFile::Index(at, i)));
  }
  return names;
}

}  // namespace

ConveyorLayout LoadConveyorLayout(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"lines", "pathSettings"});
  ConveyorLayout layout;
  const auto& lines = f.Object(f.Field(root, "", "lines"), "lines");
  // Names come from object keys. The step order is not taken from this loop but from "Lines"
  // below.
  for (const auto& [name, value] : lines.items()) {
    layout.lines.push_back(ReadLine(f, name, value, JsonFile::Join("lines", name.c_str())));
  }
  const auto& paths = f.Object(f.Field(root, "", "pathSettings"), "pathSettings");
  f.OnlyKnown(paths, "pathSettings", {"XRayLine", "AcceptLine", "DenyLine", "StartLines", "Lines"});
  layout.xrayLine = f.String(f.Field(paths, "pathSettings", "XRayLine"), "pathSettings.XRayLine");
  layout.acceptLine =
      f.String(f.Field(paths, "pathSettings", "AcceptLine"), "pathSettings.AcceptLine");
  layout.denyLine = f.String(f.Field(paths, "pathSettings", "DenyLine"), "pathSettings.DenyLine");
  layout.startLines = ReadNames(f, paths, "pathSettings", "StartLines");
  layout.updateOrder = ReadNames(f, paths, "pathSettings", "Lines");
  f.Finish();
  // Waits until all fields are filled, because the rules relate lines to roles read after them.
  CheckConveyorLayout(f, layout);
  return layout;
}

}  // namespace content
