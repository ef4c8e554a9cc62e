#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.hpp"

namespace content {

// Textures made in code, so the look needs no picture files. Each is made on first use and then
// shared by every engine of the process (threads included), so nothing may change one.
class ProceduralTextures {
 public:
  // Rubber belt with ribs across it, repeating along v (the direction of travel).
  static std::shared_ptr<engine::Texture> Belt();
  // Soft bright and dim bands along v, for the X-ray's "_MainTex".
  static std::shared_ptr<engine::Texture> XRayBands();
  // One bright scan band on clear, for the X-ray's "_AddTex".
  static std::shared_ptr<engine::Texture> XRayScan();
  // Bold diagonal hatching: what sets outlawed items apart by pattern, not colour alone.
  static std::shared_ptr<engine::Texture> DenyHatch();
  // Warm floor tiles with grout lines.
  static std::shared_ptr<engine::Texture> FloorTiles();
  // Diagonal warning stripes for the scanner's frame.
  static std::shared_ptr<engine::Texture> WarningStripes();
  // A pointing hand on clear, for the interface's swipe hint.
  static std::shared_ptr<engine::Texture> Hand();

  // By the names the stage file uses ("belt", "xray_bands", "xray_scan", "deny_hatch",
  // "floor_tiles", "warning_stripes"); nullptr for another name.
  static std::shared_ptr<engine::Texture> ByName(std::string_view name);
};

}  // namespace content
