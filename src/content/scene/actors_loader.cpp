#include "content/scene/actors_loader.hpp"

#include <algorithm>

#include "content/json_file.hpp"
#include "content/scene/figure_loader.hpp"

namespace content {
namespace {

using nlohmann::json;

LampDescription ReadLamp(const JsonFile& f, const json& lamps, const char* key,
                         const StageDescription& stage) {
  const std::string at = JsonFile::Join("lamps", key);
  const json& object = f.Object(f.Field(lamps, "lamps", key), at);
  f.OnlyKnown(object, at, {"body", "light", "on"});
  LampDescription lamp;
  lamp.body = f.String(f.Field(object, at, "body"), at + ".body");
  if (std::none_of(stage.decor.begin(), stage.decor.end(),
                   [&](const StageSolid& s) { return s.name == lamp.body; })) {
    f.Fail(at + ".body", "the stage has no solid named \"" + lamp.body + "\"");
  }
  lamp.light = f.String(f.Field(object, at, "light"), at + ".light");
  if (std::none_of(stage.lights.begin(), stage.lights.end(),
                   [&](const StageLight& l) { return l.name == lamp.light; })) {
    f.Fail(at + ".light", "the stage has no light named \"" + lamp.light + "\"");
  }
  const json& on = f.Object(f.Field(object, at, "on"), at + ".on");
  f.OnlyKnown(on, at + ".on", {"shader", "color", "emission", "metallic", "gloss"});
  lamp.on = ReadSolidLook(f, on, at + ".on");
  return lamp;
}

PropDescription ReadProp(const JsonFile& f, const json& value, const std::string& at) {
  const json& object = f.Object(value, at);
  f.OnlyKnown(
      object, at,
      {"name", "position", "rotation", "parts", "variants", "percentShow", "drawAfterTransparent"});
  PropDescription prop;
  prop.name = f.String(f.Field(object, at, "name"), at + ".name");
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
      variant.parts = ReadParts(f, f.Field(v, variantAt, "parts"), variantAt + ".parts");
      prop.variants.push_back(std::move(variant));
    }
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

}  // namespace

ActorsDescription LoadActors(const std::filesystem::path& file, const StageDescription& stage) {
  JsonFile f(file);
  const json& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"lamps", "worker", "props"});
  ActorsDescription actors;
  const json& lamps = f.Object(f.Field(root, "", "lamps"), "lamps");
  f.OnlyKnown(lamps, "lamps", {"green", "red"});
  actors.greenLamp = ReadLamp(f, lamps, "green", stage);
  actors.redLamp = ReadLamp(f, lamps, "red", stage);
  actors.worker = ReadFigure(f, f.Field(root, "", "worker"), "worker");
  if (f.HasField(root, "props")) {
    const json& props = f.Array(root["props"], "props");
    for (size_t i = 0; i < props.size(); ++i) {
      actors.props.push_back(ReadProp(f, props[i], JsonFile::Index("props", i)));
    }
  }
  return actors;
}

}  // namespace content
