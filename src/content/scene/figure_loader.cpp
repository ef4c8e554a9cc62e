/*
 * Turns the JSON of a figure into plain data: a list of parts, and a list of states whose clips
 * are built on the way. ReadFigure reads the parts first, because ReadParts also hands back a map
 * from part name to path, and ReadClip needs that map to turn the part a curve names into a path.
 * A part's parent must come earlier in the array, while states may refer to later ones and are
 * therefore checked in a second pass. Bad input ends in JsonFile::Fail, which the code counts on
 * not to return.
 */
#include "content/scene/figure_loader.hpp"
#include "engine/quoted_text.hpp"

#include <algorithm>
#include <map>

namespace content {
namespace {

using nlohmann::json;

// Far above the shipped worker, and a bound on what the file makes the game hold.
constexpr size_t kMostFigureParts = 256;

// Reads one part by itself. What depends on the other parts, a unique name and an existing parent,
// is checked by ReadParts.
FigurePart ReadPart(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  // The list includes the fields that ReadSolidLook reads from this same object, since it does not
  // look for unknown ones itself. A new look field has to be added here too, or parts that use it
  // are refused.
  f.OnlyKnown(object, at,
              {"name", "parent", "shape", "size", "position", "rotation", "shader", "color",
               "emission", "metallic", "gloss", "block", "spin"});
  FigurePart part;
  part.name = f.String(f.Field(object, at, "name"), JsonFile::Join(at, "name"));
  part.parent = f.StringOr(object, at, "parent");
  part.shape = f.StringOr(object, at, "shape");
  if (!part.shape.empty() && part.shape != "box" && part.shape != "cylinder" &&
      part.shape != "sphere") {
    f.Fail(JsonFile::Join(at, "shape"), "expected \"box\", \"cylinder\" or \"sphere\"");
  }
  if (!part.shape.empty()) {
    part.size = f.Vec3(f.Field(object, at, "size"), JsonFile::Join(at, "size"));
  }
  part.position = f.Vec3Or(object, at, "position", part.position);
  part.rotation = f.Vec3Or(object, at, "rotation", part.rotation);
  part.look = ReadSolidLook(f, object, at);
  // An empty block still counts: {} gives the color (1, 1, 1, 1) and metallic 0, while a part with
  // no block at all keeps what FigurePart starts with.
  if (f.HasField(object, "block")) {
    const std::string blockAt = JsonFile::Join(at, "block");
    const json& block = f.Object(object["block"], blockAt);
    f.OnlyKnown(block, blockAt, {"color", "metallic"});
    part.blockColor = f.ColorOr(block, blockAt, "color", glm::vec4(1.0f));
    part.blockMetallic = f.FloatOr(block, blockAt, "metallic", 0.0f);
  }
  part.spin = f.Vec3Or(object, at, "spin", part.spin);
  return part;
}

engine::TransformProperty ReadProperty(const JsonFile& f, const json& object,
                                       const std::string& at) {
  const std::string path = JsonFile::Join(at, "property");
  const std::string name = f.String(f.Field(object, at, "property"), path);
  if (name == "position") {
    return engine::TransformProperty::LocalPosition;
  }
  if (name == "rotation") {
    return engine::TransformProperty::LocalRotation;
  }
  if (name == "scale") {
    return engine::TransformProperty::LocalScale;
  }
  // No return follows, so the function is sound only as long as Fail throws.
  f.Fail(path, "expected \"position\", \"rotation\" or \"scale\"");
}

// partPaths is the map made by ReadParts, and name is the state's name, which the clip takes over.
// The length is read first because the clip is constructed with it and event times are held
// against it.
std::shared_ptr<const engine::AnimationClip> ReadClip(
    const JsonFile& f, const json& value, const std::string& at, const std::string& name,
    const std::map<std::string, std::string>& partPaths) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(object, at, {"length", "loop", "curves", "events"});
  const float length = f.Float(f.Field(object, at, "length"), JsonFile::Join(at, "length"));
  if (length <= 0.0f) {
    f.Fail(JsonFile::Join(at, "length"), "expected a length above 0");
  }
  const bool loop =
      f.HasField(object, "loop") ? f.Bool(object["loop"], JsonFile::Join(at, "loop")) : false;
  auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
  if (f.HasField(object, "curves")) {
    const std::string curvesAt = JsonFile::Join(at, "curves");
    const json& curves = f.Array(object["curves"], curvesAt);
    for (size_t i = 0; i < curves.size(); ++i) {
      const std::string curveAt = JsonFile::Index(curvesAt, i);
      const json& c = f.Object(curves[i], curveAt);
      f.OnlyKnown(c, curveAt, {"part", "property", "keys"});
      engine::TransformCurve curve;
      const std::string part = f.String(f.Field(c, curveAt, "part"), curveAt + ".part");
      // The file gives a part's bare name and the curve stores its whole path: with arm under body
      // and hand under arm, "hand" becomes "body/arm/hand".
      auto found = partPaths.find(part);
      if (found == partPaths.end()) {
        f.Fail(curveAt + ".part", "no part is named " + engine::Quoted(part));
      }
      curve.path = found->second;
      curve.property = ReadProperty(f, c, curveAt);
      const std::string keysAt = curveAt + ".keys";
      const json& keys = f.Array(f.Field(c, curveAt, "keys"), keysAt);
      for (size_t k = 0; k < keys.size(); ++k) {
        const std::string keyAt = JsonFile::Index(keysAt, k);
        const json& key = f.Array(keys[k], keyAt);
        // A key such as [0.5, [0, 90, 0]] is the value (0, 90, 0) at time 0.5.
        if (key.size() != 2) {
          f.Fail(keyAt, "expected [time, [x, y, z]]");
        }
        engine::TransformKeyframe frame{f.Float(key[0], keyAt + "[0]"),
                                        f.Vec3(key[1], keyAt + "[1]")};
        // Equal times pass, so 0, 0.5, 0.5 is accepted and 0.5, 0.4 is not. The first key has
        // nothing to compare with, and back() on an empty list is undefined.
        if (!curve.keys.empty() && frame.time < curve.keys.back().time) {
          f.Fail(keyAt, "keys must be in time order");
        }
        curve.keys.push_back(frame);
      }
      clip->AddCurve(std::move(curve));
    }
  }
  if (f.HasField(object, "events")) {
    const std::string eventsAt = JsonFile::Join(at, "events");
    const json& events = f.Array(object["events"], eventsAt);
    for (size_t i = 0; i < events.size(); ++i) {
      const std::string eventAt = JsonFile::Index(eventsAt, i);
      const json& e = f.Object(events[i], eventAt);
      f.OnlyKnown(e, eventAt, {"time", "function", "int", "float", "string"});
      engine::AnimationEvent event;
      event.time = f.Float(f.Field(e, eventAt, "time"), eventAt + ".time");
      // Both ends count: in a clip of length 2, events at 0 and 2 pass and one at 2.1 fails.
      if (event.time < 0.0f || event.time > length) {
        f.Fail(eventAt + ".time", "expected a time within the clip's length");
      }
      event.functionName = f.String(f.Field(e, eventAt, "function"), eventAt + ".function");
      if (f.HasField(e, "int")) {
        event.intParameter = f.Int(e["int"], eventAt + ".int");
      }
      event.floatParameter = f.FloatOr(e, eventAt, "float", 0.0f);
      event.stringParameter = f.StringOr(e, eventAt, "string");
      clip->AddEvent(std::move(event));
    }
  }
  return clip;
}

}  // namespace

// Builds each path from the parent's finished path, which is why a parent must stand before its
// children. This also rules out cycles, as a part cannot find itself or a later part in the map.
std::vector<FigurePart> ReadParts(const JsonFile& f, const json& value, const std::string& at,
                                  std::map<std::string, std::string>* paths) {
  std::map<std::string, std::string> partPaths;
  std::vector<FigurePart> result;
  const json& parts = f.Array(value, at, kMostFigureParts);
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string partAt = JsonFile::Index(at, i);
    FigurePart part = ReadPart(f, parts[i], partAt);
    // Parents and curves find a part by name alone, so a second part of the same name would be
    // ambiguous.
    if (partPaths.count(part.name) != 0) {
      f.Fail(partAt + ".name", "a part named " + engine::Quoted(part.name) + " comes earlier");
    }
    // The slash separates the names in a path, so a part called "a/b" would read as b under a.
    if (part.name.find('/') != std::string::npos) {
      f.Fail(partAt + ".name", "a part's name cannot hold '/'");
    }
    std::string path = part.name;
    if (!part.parent.empty()) {
      auto parent = partPaths.find(part.parent);
      if (parent == partPaths.end()) {
        f.Fail(partAt + ".parent", "no earlier part is named " + engine::Quoted(part.parent));
      }
      path = parent->second + "/" + part.name;
    }
    // Added after the parent lookup, so that a part cannot be its own parent, and before the next
    // line moves the part away, since its name is the key.
    partPaths[part.name] = path;
    result.push_back(std::move(part));
  }
  // The caller's map is replaced, not added to, and only once every part has passed.
  if (paths != nullptr) {
    *paths = std::move(partPaths);
  }
  return result;
}

// Leaves unknown fields to the caller, as the object holds more than the look when it comes from
// ReadPart.
StageLook ReadSolidLook(const JsonFile& f, const json& object, const std::string& at) {
  StageLook look;
  look.shader = f.HasField(object, "shader") ? f.StringOr(object, at, "shader") : look.shader;
  // The default goes through this check as well, so the shader StageLook starts with has to be one
  // of the three.
  if (look.shader != "standard" && look.shader != "unlit" && look.shader != "transparent") {
    f.Fail(JsonFile::Join(at, "shader"), "expected \"standard\", \"unlit\" or \"transparent\"");
  }
  look.color = f.ColorOr(object, at, "color", look.color);
  look.emission = f.ColorOr(object, at, "emission", look.emission);
  look.metallic = f.FloatOr(object, at, "metallic", look.metallic);
  look.gloss = f.FloatOr(object, at, "gloss", look.gloss);
  return look;
}

FigureDescription ReadFigure(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(object, at, {"name", "position", "rotation", "parts", "states"});
  FigureDescription figure;
  figure.name = f.String(f.Field(object, at, "name"), JsonFile::Join(at, "name"));
  figure.position = f.Vec3Or(object, at, "position", figure.position);
  figure.rotation = f.Vec3Or(object, at, "rotation", figure.rotation);

  std::map<std::string, std::string> partPaths;
  figure.parts =
      ReadParts(f, f.Field(object, at, "parts"), JsonFile::Join(at, "parts"), &partPaths);

  const std::string statesAt = JsonFile::Join(at, "states");
  const json& states = f.Array(f.Field(object, at, "states"), statesAt);
  if (states.empty()) {
    f.Fail(statesAt, "expected at least one state");
  }
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string stateAt = JsonFile::Index(statesAt, i);
    const json& s = f.Object(states[i], stateAt);
    f.OnlyKnown(s, stateAt, {"name", "clip", "then", "trigger", "from"});
    FigureState state;
    state.name = f.String(f.Field(s, stateAt, "name"), stateAt + ".name");
    if (f.HasField(s, "clip")) {
      state.clip = ReadClip(f, s["clip"], stateAt + ".clip", state.name, partPaths);
    }
    state.then = f.StringOr(s, stateAt, "then");
    state.trigger = f.StringOr(s, stateAt, "trigger");
    if (f.HasField(s, "from")) {
      const json& from = f.Array(s["from"], stateAt + ".from");
      for (size_t k = 0; k < from.size(); ++k) {
        state.from.push_back(f.String(from[k], JsonFile::Index(stateAt + ".from", k)));
      }
    }
    figure.states.push_back(std::move(state));
  }
  // Names that states refer to must exist.
  auto known = [&](const std::string& name) {
    return std::any_of(figure.states.begin(), figure.states.end(),
                       [&](const FigureState& s) { return s.name == name; });
  };
  // Runs once the states are all in, so a state may name a later one or itself: the first of three
  // can have the third as its "then".
  for (size_t i = 0; i < figure.states.size(); ++i) {
    const FigureState& state = figure.states[i];
    const std::string stateAt = JsonFile::Index(statesAt, i);
    if (!state.then.empty() && !known(state.then)) {
      f.Fail(stateAt + ".then", "no state is named " + engine::Quoted(state.then));
    }
    for (size_t k = 0; k < state.from.size(); ++k) {
      if (!known(state.from[k])) {
        f.Fail(JsonFile::Index(stateAt + ".from", k),
               "no state is named " + engine::Quoted(state.from[k]));
      }
    }
    // The reverse is allowed: a trigger without "from" passes.
    if (!state.from.empty() && state.trigger.empty()) {
      f.Fail(stateAt + ".from", "a state entered from others needs a trigger");
    }
  }
  return figure;
}

}  // namespace content
