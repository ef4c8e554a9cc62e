#pragma once

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace gl {

// Writes the current OpenGL back buffer as a PNG; false and a reason on failure.
bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size, std::string& error);

}  // namespace gl
