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
  lamp.on = ReadSolidLook(f, f.Object(f.Field(object, at, "on"), at + ".on"), at + ".on");
  return lamp;
}

}  // namespace

ActorsDescription LoadActors(const std::filesystem::path& file, const StageDescription& stage) {
  JsonFile f(file);
  const json& root = f.Object(f.Root(), "");
  ActorsDescription actors;
  const json& lamps = f.Object(f.Field(root, "", "lamps"), "lamps");
  actors.greenLamp = ReadLamp(f, lamps, "green", stage);
  actors.redLamp = ReadLamp(f, lamps, "red", stage);
  actors.worker = ReadFigure(f, f.Field(root, "", "worker"), "worker");
  return actors;
}

}  // namespace content
