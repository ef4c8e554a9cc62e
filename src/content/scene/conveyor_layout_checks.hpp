#pragma once

#include "content/json_file.hpp"
#include "content/scene/conveyor_layout.hpp"

namespace content {

// Everything the conveyor takes for granted of its layout; the first broken rule throws through
// f.Fail with the line and point it concerns.
void CheckConveyorLayout(const JsonFile& f, const ConveyorLayout& layout);

}  // namespace content
