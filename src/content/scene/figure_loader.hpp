#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/json_file.hpp"
#include "content/scene/figure_description.hpp"

namespace content {

// Reads a figure at path of f (see assets/scene/actors.json): its parts, and its states with
// their clips, whose curves name parts and whose events name the receiving operation. Throws
// ContentError naming the file and the field, for unknown parts and states too.
FigureDescription ReadFigure(const JsonFile& f, const nlohmann::json& value,
                             const std::string& path);

// Reads an array of parts; paths (when given) receives each part's path from the root.
std::vector<FigurePart> ReadParts(const JsonFile& f, const nlohmann::json& value,
                                  const std::string& path,
                                  std::map<std::string, std::string>* paths = nullptr);

// The optional look fields of a solid: shader, color, emission, metallic, gloss.
StageLook ReadSolidLook(const JsonFile& f, const nlohmann::json& object, const std::string& path);

}  // namespace content
