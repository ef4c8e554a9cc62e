/*
 * Reads the actors JSON into an ActorsDescription and checks it against a stage that is already
 * loaded. LoadActors walks the root and passes each section, with its path in the file, to the
 * reader for its kind. The readers refuse unknown fields, insist on the required ones and let the
 * optional ones overwrite the defaults of the description structs. Lamp names are matched to the
 * stage here, because the builder quietly leaves out a lamp whose solid it cannot find.
 */
#include "content/scene/actors_loader.hpp"

#include <algorithm>

#include "content/json_file.hpp"
#include "content/scene/figure_loader.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

using nlohmann::json;

// Far above the shipped scene, and a bound on what the file makes the game hold.
constexpr size_t kMostProps = 256;
constexpr size_t kMostVehicles = 64;

// key is both the field's name and the end of the path in errors, so a bad body of "green" is
// reported at lamps.green.body.
LampDescription ReadLamp(const JsonFile& f, const json& lamps, const char* key,
                         const StageDescription& stage) {
  const std::string at = JsonFile::Join("lamps", key);
  const json& object = f.Object(f.Field(lamps, "lamps", key), at);
  f.OnlyKnown(object, at, {"body", "light", "on"});
  LampDescription lamp;
  lamp.body = f.String(f.Field(object, at, "body"), at + ".body");
  // The name has to match a decor entry exactly; BuildLamp later searches the scene for the same
  // string.
  if (std::none_of(stage.decor.begin(), stage.decor.end(),
                   [&](const StageSolid& s) { return s.name == lamp.body; })) {
    f.Fail(at + ".body", "the stage has no solid named " + engine::Quoted(lamp.body));
  }
  lamp.light = f.String(f.Field(object, at, "light"), at + ".light");
  if (std::none_of(stage.lights.begin(), stage.lights.end(),
                   [&](const StageLight& l) { return l.name == lamp.light; })) {
    f.Fail(at + ".light", "the stage has no light named " + engine::Quoted(lamp.light));
  }
  const json& on = f.Object(f.Field(object, at, "on"), at + ".on");
  f.OnlyKnown(on, at + ".on", {"shader", "color", "emission", "metallic", "gloss"});
  lamp.on = ReadSolidLook(f, on, at + ".on");
  return lamp;
}

// Only the name is required. A prop may have fixed parts, variants, both or neither.
PropDescription ReadProp(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(
      object, at,
      {"name", "position", "rotation", "parts", "variants", "percentShow", "drawAfterTransparent"});
  PropDescription prop;
  prop.name = f.String(f.Field(object, at, "name"), at + ".name");
  // HasField comes before the brackets throughout: on a const nlohmann json, operator[] with a
  // missing key is undefined behaviour, not an insertion.
  if (f.HasField(object, "position")) {
    prop.position = f.Vec3(object["position"], at + ".position");
  }
  if (f.HasField(object, "rotation")) {
    prop.rotation = f.Vec3(object["rotation"], at + ".rotation");
  }
  if (f.HasField(object, "parts")) {
    prop.parts = ReadParts(f, object["parts"], at + ".parts");
  }
  if (f.HasField(object, "variants")) {
    const std::string variantsAt = at + ".variants";
    const json& variants = f.Array(object["variants"], variantsAt);
    // Leaving the field out is the way to have no variants; an empty list is refused.
    if (variants.empty()) {
      f.Fail(variantsAt, "expected at least one variant");
    }
    for (size_t i = 0; i < variants.size(); ++i) {
      const std::string variantAt = JsonFile::Index(variantsAt, i);
      const json& v = f.Object(variants[i], variantAt);
      f.OnlyKnown(v, variantAt, {"name", "rotation", "parts"});
      PropVariant variant;
      variant.name = f.String(f.Field(v, variantAt, "name"), variantAt + ".name");
      if (f.HasField(v, "rotation")) {
        variant.rotation = f.Vec3(v["rotation"], variantAt + ".rotation");
      }
      // Required here, unlike the prop's own parts.
      variant.parts = ReadParts(f, f.Field(v, variantAt, "parts"), variantAt + ".parts");
      prop.variants.push_back(std::move(variant));
    }
    // Read only along with variants, because BuildProp passes it on only to the chooser. Left out,
    // it stays at the struct's 70.
    if (f.HasField(object, "percentShow")) {
      prop.percentShow = f.Int(object["percentShow"], at + ".percentShow");
    }
  }
  if (f.HasField(object, "drawAfterTransparent")) {
    prop.drawAfterTransparent =
        f.Bool(object["drawAfterTransparent"], at + ".drawAfterTransparent");
  }
  return prop;
}

// Only targets is required. The rest falls back to StretchDescription: zero rotation, 3 for the
// move, 1 for the turn, no look-at and linear easing.
StretchDescription ReadStretch(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(object, at,
              {"targets", "rotation", "moveTime", "rotationTime", "lookAtMode", "ease"});
  StretchDescription stretch;
  const json& targets = f.Array(f.Field(object, at, "targets"), at + ".targets");
  if (targets.empty()) {
    f.Fail(at + ".targets", "expected at least one waypoint");
  }
  // The file's order is kept and becomes the order of the waypoints.
  for (size_t i = 0; i < targets.size(); ++i) {
    stretch.targets.push_back(f.Vec3(targets[i], JsonFile::Index(at + ".targets", i)));
  }
  if (f.HasField(object, "rotation")) {
    stretch.rotation = f.Vec3(object["rotation"], at + ".rotation");
  }
  if (f.HasField(object, "moveTime")) {
    stretch.moveTime = f.Float(object["moveTime"], at + ".moveTime");
  }
  if (f.HasField(object, "rotationTime")) {
    stretch.rotationTime = f.Float(object["rotationTime"], at + ".rotationTime");
  }
  // Tested after both reads, so defaults and given values go through one check. A moveTime of 0
  // fails even with rotationTime left at 1. The error names the stretch, not the field, since
  // either time may be the cause.
  if (stretch.moveTime <= 0.0f || stretch.rotationTime <= 0.0f) {
    f.Fail(at, "expected times above 0");
  }
  if (f.HasField(object, "lookAtMode")) {
    stretch.lookAtMode = f.Bool(object["lookAtMode"], at + ".lookAtMode");
  }
  if (f.HasField(object, "ease")) {
    const std::string ease = f.String(object["ease"], at + ".ease");
    // On success the parsed easing lands in stretch.ease; an unknown name stops the load instead
    // of falling back to linear.
    if (!tween::TryParseEase(ease, stretch.ease)) {
      f.Fail(at + ".ease", "no easing is named " + engine::Quoted(ease));
    }
  }
  return stretch;
}

// Figure, style, start position and stretches are required; the start rotation defaults to zero
// and pauseOffScreen to false.
VehicleDescription ReadVehicle(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  VehicleDescription vehicle;
  f.OnlyKnown(object, at, {"figure", "style", "start", "stretches", "pauseOffScreen"});
  vehicle.figure = ReadFigure(f, f.Field(object, at, "figure"), at + ".figure");
  vehicle.style = f.Int(f.Field(object, at, "style"), at + ".style");
  const std::string startAt = at + ".start";
  const json& start = f.Object(f.Field(object, at, "start"), startAt);
  f.OnlyKnown(start, startAt, {"position", "rotation"});
  vehicle.startPosition = f.Vec3(f.Field(start, startAt, "position"), startAt + ".position");
  if (f.HasField(start, "rotation")) {
    vehicle.startRotation = f.Vec3(start["rotation"], startAt + ".rotation");
  }
  const json& stretches = f.Array(f.Field(object, at, "stretches"), at + ".stretches");
  // Both sequences name three stretches (the harbour vehicle drives the first and the third).
  if (stretches.size() != 3) {
    f.Fail(at + ".stretches", "expected three stretches");
  }
  // The index goes into the path, so a fault in the last stretch of the first vehicle is reported
  // under vehicles[0].stretches[2].
  for (size_t i = 0; i < stretches.size(); ++i) {
    vehicle.stretches.push_back(
        ReadStretch(f, stretches[i], JsonFile::Index(at + ".stretches", i)));
  }
  if (f.HasField(object, "pauseOffScreen")) {
    vehicle.pauseOffScreen = f.Bool(object["pauseOffScreen"], at + ".pauseOffScreen");
  }
  return vehicle;
}

}  // namespace

// stage is only read, and only for the lamp names, so its decor and lights have to be filled in
// before this call.
ActorsDescription LoadActors(const std::filesystem::path& file, const StageDescription& stage) {
  JsonFile f(file);
  const json& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"lamps", "worker", "props", "vehicles"});
  ActorsDescription actors;
  // Both lamps and the worker are required, as BuildActors builds them unconditionally. Props and
  // vehicles may be left out, which gives empty lists.
  const json& lamps = f.Object(f.Field(root, "", "lamps"), "lamps");
  f.OnlyKnown(lamps, "lamps", {"green", "red"});
  actors.greenLamp = ReadLamp(f, lamps, "green", stage);
  actors.redLamp = ReadLamp(f, lamps, "red", stage);
  actors.worker = ReadFigure(f, f.Field(root, "", "worker"), "worker");
  if (f.HasField(root, "props")) {
    const json& props = f.Array(root["props"], "props", kMostProps);
    for (size_t i = 0; i < props.size(); ++i) {
      actors.props.push_back(ReadProp(f, props[i], JsonFile::Index("props", i)));
    }
  }
  if (f.HasField(root, "vehicles")) {
    const json& vehicles = f.Array(root["vehicles"], "vehicles", kMostVehicles);
    for (size_t i = 0; i < vehicles.size(); ++i) {
      actors.vehicles.push_back(ReadVehicle(f, vehicles[i], JsonFile::Index("vehicles", i)));
    }
  }
  f.Finish();
  return actors;
}

}  // namespace content
