/*
 * Turns the stage's JSON into a StageDescription. LoadStage walks the root object section by
 * section, and for each object it first gives the list of known keys, then reads the fields and
 * checks their ranges. The small readers above it take an object and its path in the file, so that
 * an error can name the exact field. A fresh description struct supplies the fallbacks of optional
 * fields, so the defaults live in the structs and not here. The belts' segments are the exception:
 * they are derived from the conveyor layout after the file has been read.
 */
#include "content/scene/stage_loader.hpp"

#include <string>

#include "content/json_file.hpp"
#include "content/scene/conveyor_layout_loader.hpp"

namespace content {
namespace {

using nlohmann::json;

// Far above the shipped hall (15 decor solids, no styles), and a bound on what the file makes
// the game hold.
constexpr size_t kMostSolids = 256;
// Each style list has its own limit of kMostSolids, so with the decor the whole stage is bounded
// at 16 * 256 + 256 = 4352 solids.
constexpr size_t kMostStyles = 16;

// The range check runs on the fallback too, so a default passed here must itself lie in 0 to 1, as
// the metallic 0 and the gloss 0.3 of StageLook do.
float UnitOr(const JsonFile& f, const json& object, const std::string& at, const char* key,
             float fallback) {
  const float value = f.FloatOr(object, at, key, fallback);
  f.Within(value, JsonFile::Join(at, key), 0.0f, 1.0f);
  return value;
}

// A missing field means no rotation; the fallback is fixed at zero, whatever the struct's own
// default says.
glm::vec3 DegreesOr(const JsonFile& f, const json& object, const std::string& at, const char* key) {
  const glm::vec3 angles = f.Vec3Or(object, at, key, glm::vec3(0.0f));
  f.Degrees(angles, JsonFile::Join(at, key));
  return angles;
}

// The look's fields sit directly in the solid's or the belt's object, not in one of their own, so
// this does not call OnlyKnown itself. A key added here must also be added to the lists in
// ReadSolid and in LoadStage's belt section.
StageLook ReadLook(const JsonFile& f, const json& object, const std::string& at) {
  StageLook look;
  // The test must come before object["shader"]: on a const json, operator[] with a missing key is
  // undefined behaviour. The other optional fields read this way follow the same pattern.
  if (f.HasField(object, "shader")) {
    look.shader = f.String(object["shader"], JsonFile::Join(at, "shader"));
    if (look.shader != "standard" && look.shader != "unlit") {
      f.Fail(JsonFile::Join(at, "shader"), "expected \"standard\" or \"unlit\"");
    }
  }
  look.color = f.ColorOr(object, at, "color", look.color);
  look.emission = f.ColorOr(object, at, "emission", look.emission);
  look.metallic = UnitOr(f, object, at, "metallic", look.metallic);
  look.gloss = UnitOr(f, object, at, "gloss", look.gloss);
  if (f.HasField(object, "texture")) {
    // Any string is accepted at this point; the name is not looked up among the code-made textures
    // here.
    look.texture = f.String(object["texture"], JsonFile::Join(at, "texture"));
  }
  if (f.HasField(object, "tiling")) {
    look.tiling = f.Vec2(object["tiling"], JsonFile::Join(at, "tiling"));
  }
  return look;
}

// Name and kind are required; the rest falls back to the values of a default StageLight. The kind
// has to be spelled out even for a point light, although that is the struct's default.
StageLight ReadLight(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(object, at,
              {"name", "kind", "position", "rotation", "color", "intensity", "range", "enabled"});
  StageLight light;
  light.name = f.String(f.Field(object, at, "name"), JsonFile::Join(at, "name"));
  const std::string kind = f.String(f.Field(object, at, "kind"), JsonFile::Join(at, "kind"));
  if (kind == "directional") {
    light.kind = engine::LightKind::Directional;
  } else if (kind == "point") {
    light.kind = engine::LightKind::Point;
  } else {
    f.Fail(JsonFile::Join(at, "kind"), "expected \"directional\" or \"point\"");
  }
  light.position = f.Vec3Or(object, at, "position", light.position);
  light.rotation = DegreesOr(f, object, at, "rotation");
  light.color = f.ColorOr(object, at, "color", light.color);
  light.intensity = f.FloatOr(object, at, "intensity", light.intensity);
  light.range = f.FloatOr(object, at, "range", light.range);
  if (f.HasField(object, "enabled")) {
    light.enabled = f.Bool(object["enabled"], JsonFile::Join(at, "enabled"));
  }
  return light;
}

// Name and size are required, while a missing shape leaves a box. The shape's name is stored as
// text, so a new shape has to be added to the comparison here as well as to whatever builds it.
StageSolid ReadSolid(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(object, at,
              {"name", "shape", "size", "position", "rotation", "shader", "color", "emission",
               "metallic", "gloss", "texture", "tiling"});
  StageSolid solid;
  solid.name = f.String(f.Field(object, at, "name"), JsonFile::Join(at, "name"));
  if (f.HasField(object, "shape")) {
    solid.shape = f.String(object["shape"], JsonFile::Join(at, "shape"));
    if (solid.shape != "box" && solid.shape != "cylinder" && solid.shape != "sphere") {
      f.Fail(JsonFile::Join(at, "shape"), "expected \"box\", \"cylinder\" or \"sphere\"");
    }
  }
  solid.size = f.Vec3(f.Field(object, at, "size"), JsonFile::Join(at, "size"));
  solid.position = f.Vec3Or(object, at, "position", solid.position);
  solid.rotation = DegreesOr(f, object, at, "rotation");
  solid.look = ReadLook(f, object, at);
  return solid;
}

// Straight runs between the points of each line, and from a line's last point to the first
// point of the line it hands its cases to.
void LayBelts(const ConveyorLayout& layout, StageBelt& belt) {
  // A line of n points gives n - 1 runs, plus one more when it hands over to a line that has
  // points. Three points and a next line give 2 + 1 = 3 segments. Only the direct successor is
  // looked up, so lines that lead back to each other do not loop here.
  for (const ConveyorLineLayout& line : layout.lines) {
    // Starting at 1 and looking back keeps an empty line out of the loop without computing size()
    // - 1, which would wrap around for an unsigned size of 0.
    for (size_t i = 1; i < line.points.size(); ++i) {
      belt.segments.emplace_back(line.points[i - 1].position, line.points[i].position);
    }
    const ConveyorLineLayout* next = line.nextLine.empty() ? nullptr : layout.Find(line.nextLine);
    if (!line.points.empty() && next != nullptr && !next->points.empty()) {
      belt.segments.emplace_back(line.points.back().position, next->points.front().position);
    }
  }
}

}  // namespace

// Each section is required except "styles". The layout is taken as already checked and is used
// only for the belts, at the end.
StageDescription LoadStage(const std::filesystem::path& stageFile, const ConveyorLayout& layout) {
  const JsonFile f(stageFile);
  const json& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"ambient", "camera", "xRayScreen", "lights", "belt", "decor", "styles"});
  StageDescription stage;

  const json& ambient = f.Object(f.Field(root, "", "ambient"), "ambient");
  f.OnlyKnown(ambient, "ambient", {"sky", "ground"});
  stage.renderSettings.ambientSky = f.Vec3(f.Field(ambient, "ambient", "sky"), "ambient.sky");
  stage.renderSettings.ambientGround =
      f.Vec3(f.Field(ambient, "ambient", "ground"), "ambient.ground");

  const json& camera = f.Object(f.Field(root, "", "camera"), "camera");
  f.OnlyKnown(camera, "camera", {"position", "lookAt", "fieldOfView", "near", "far", "background"});
  stage.camera.position = f.Vec3(f.Field(camera, "camera", "position"), "camera.position");
  stage.camera.lookAt = f.Vec3(f.Field(camera, "camera", "lookAt"), "camera.lookAt");
  // The view direction is the difference of the two points, so points that coincide give none. A
  // small tolerance is used because nearly equal points leave a direction made of rounding error.
  if (glm::length(stage.camera.lookAt - stage.camera.position) < 1e-4f) {
    f.Fail("camera.lookAt", "expected a point away from camera.position");
  }
  stage.camera.fieldOfView =
      f.Float(f.Field(camera, "camera", "fieldOfView"), "camera.fieldOfView");
  // Written as a negated "in range" so that a NaN, for which each comparison is false, fails as
  // well.
  if (!(stage.camera.fieldOfView > 0.0f && stage.camera.fieldOfView < 180.0f)) {
    f.Fail("camera.fieldOfView", "expected degrees above 0 and below 180");
  }
  stage.camera.nearClip = f.FloatOr(camera, "camera", "near", stage.camera.nearClip);
  stage.camera.farClip = f.FloatOr(camera, "camera", "far", stage.camera.farClip);
  // Both distances are optional, so one given alone is checked against the other's default: near
  // 150 without a far fails against 100. Either mistake is reported at camera.far.
  if (!(stage.camera.nearClip > 0.0f && stage.camera.farClip > stage.camera.nearClip)) {
    f.Fail("camera.far", "expected 0 < near < far");
  }
  stage.camera.background = f.ColorOr(camera, "camera", "background", stage.camera.background);

  const json& xRay = f.Object(f.Field(root, "", "xRayScreen"), "xRayScreen");
  f.OnlyKnown(xRay, "xRayScreen",
              {"center", "size", "focus", "height", "view", "panel", "background"});
  stage.xRay.screen =
      engine::Bounds(f.Vec3(f.Field(xRay, "xRayScreen", "center"), "xRayScreen.center"),
                     f.Vec3(f.Field(xRay, "xRayScreen", "size"), "xRayScreen.size"));
  {
    // A flat screen is fine; one without an area shows nothing of the scanner's view.
    const glm::vec3 size = stage.xRay.screen.Size();
    // Each comparison counts as 0 or 1, so this is the number of axes with an extent. A size of
    // (2, 0, 1) gives 2 and passes as a flat screen; (2, 0, 0) gives 1, a mere line, and fails.
    const int positive = (size.x > 0.0f) + (size.y > 0.0f) + (size.z > 0.0f);
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f || positive < 2) {
      f.Fail("xRayScreen.size", "expected sizes of 0 or more, above 0 in at least two axes");
    }
  }
  stage.xRay.background = f.ColorOr(xRay, "xRayScreen", "background", stage.xRay.background);
  stage.xRay.focus = f.Vec3(f.Field(xRay, "xRayScreen", "focus"), "xRayScreen.focus");
  stage.xRay.height = f.Float(f.Field(xRay, "xRayScreen", "height"), "xRayScreen.height");
  if (stage.xRay.height <= 0.0f) {
    f.Fail("xRayScreen.height", "expected a height above the focus (greater than 0)");
  }
  stage.xRay.view = f.Vec2(f.Field(xRay, "xRayScreen", "view"), "xRayScreen.view");
  if (!(stage.xRay.view.x > 0.0f && stage.xRay.view.y > 0.0f)) {
    f.Fail("xRayScreen.view", "expected a width and a depth above 0");
  }
  const json& panel = f.Object(f.Field(xRay, "xRayScreen", "panel"), "xRayScreen.panel");
  f.OnlyKnown(panel, "xRayScreen.panel", {"center", "maxSize"});
  stage.xRay.panelCenter =
      f.Vec2(f.Field(panel, "xRayScreen.panel", "center"), "xRayScreen.panel.center");
  stage.xRay.panelMaxSize =
      f.Vec2(f.Field(panel, "xRayScreen.panel", "maxSize"), "xRayScreen.panel.maxSize");
  const glm::vec2 c = stage.xRay.panelCenter;
  const glm::vec2 m = stage.xRay.panelMaxSize;
  // The centre may lie on the screen's very edge, so 0 and 1 are both allowed. The size below
  // excludes 0, since a panel without width or height would show nothing: (0.9, 0) fails there,
  // while (0.9, 1) passes.
  if (!(c.x >= 0.0f && c.x <= 1.0f && c.y >= 0.0f && c.y <= 1.0f)) {
    f.Fail("xRayScreen.panel.center", "expected shares of the screen from 0 to 1");
  }
  if (!(m.x > 0.0f && m.x <= 1.0f && m.y > 0.0f && m.y <= 1.0f)) {
    f.Fail("xRayScreen.panel.maxSize", "expected shares of the screen above 0, at most 1");
  }

  const json& lights = f.Array(f.Field(root, "", "lights"), "lights");
  for (size_t i = 0; i < lights.size(); ++i) {
    stage.lights.push_back(ReadLight(f, lights[i], JsonFile::Index("lights", i)));
  }

  const json& belt = f.Object(f.Field(root, "", "belt"), "belt");
  f.OnlyKnown(belt, "belt",
              {"width", "thickness", "tile", "shader", "color", "emission", "metallic", "gloss",
               "texture", "tiling"});
  stage.belt.width = f.Float(f.Field(belt, "belt", "width"), "belt.width");
  stage.belt.thickness = f.Float(f.Field(belt, "belt", "thickness"), "belt.thickness");
  stage.belt.tile = f.Float(f.Field(belt, "belt", "tile"), "belt.tile");
  // One error at the path "belt" covers all three fields, so the message does not tell which of
  // them was wrong.
  if (stage.belt.width <= 0.0f || stage.belt.thickness <= 0.0f || stage.belt.tile <= 0.0f) {
    f.Fail("belt", "expected a positive width, thickness and tile");
  }
  stage.belt.look = ReadLook(f, belt, "belt");

  const json& decor = f.Array(f.Field(root, "", "decor"), "decor", kMostSolids);
  for (size_t i = 0; i < decor.size(); ++i) {
    stage.decor.push_back(ReadSolid(f, decor[i], JsonFile::Index("decor", i)));
  }

  // Alternative looks of the hall, one list of solids each; the level picks one.
  if (f.HasField(root, "styles")) {
    const json& styles = f.Array(root["styles"], "styles", kMostStyles);
    // Leaving the field out is how a stage says it has no styles. An empty list fails just like a
    // list of one, since there would be nothing to choose between.
    if (styles.size() < 2) {
      f.Fail("styles", "expected at least two looks");
    }
    for (size_t i = 0; i < styles.size(); ++i) {
      const std::string at = JsonFile::Index("styles", i);
      const json& solids = f.Array(styles[i], at, kMostSolids);
      // This reference points into stage.styles and holds only until the next emplace_back there;
      // the inner loop grows the look itself, never the outer list.
      std::vector<StageSolid>& look = stage.styles.emplace_back();
      for (size_t j = 0; j < solids.size(); ++j) {
        look.push_back(ReadSolid(f, solids[j], JsonFile::Index(at, j)));
      }
    }
  }

  f.Finish();
  // The segments come from the layout alone: they are not among the keys listed for the belt in
  // the stage file.
  LayBelts(layout, stage.belt);
  return stage;
}

// The layout is loaded as an argument, before the stage file is opened, so when both files are
// faulty the layout's error is the one thrown.
StageDescription LoadStage(const std::filesystem::path& stageFile,
                           const std::filesystem::path& layoutFile) {
  return LoadStage(stageFile, LoadConveyorLayout(layoutFile));
}

}  // namespace content
