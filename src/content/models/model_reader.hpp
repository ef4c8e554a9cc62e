#pragma once

#include <filesystem>

#include "content/models/model_description.hpp"

namespace content {

enum class ModelKind { Box, Item };

// Reads a model file. Throws ContentError naming the file and the field for a missing file, a
// syntax error (with line and column), a missing, unknown or mistyped field, a size that is not
// above 0, and, for a box, marker corners that leave no inner space.
ModelDescription ReadModel(const std::filesystem::path& file, ModelKind kind);

}  // namespace content
