#include "platform/gl/screenshot.hpp"

#include "platform/gl/gl_api.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/file_write.hpp"

namespace gl {

bool WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size, std::string& error) {
  if (size.x <= 0 || size.y <= 0) {
    error = "nothing drawn yet";
    return false;
  }
  const size_t stride = static_cast<size_t>(size.x) * 4;
  std::vector<unsigned char> pixels(stride * static_cast<size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom; PNG's at the top.
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(
        pixels.begin() + static_cast<ptrdiff_t>(stride * static_cast<size_t>(y)), stride,
        flipped.begin() + static_cast<ptrdiff_t>(stride * static_cast<size_t>(size.y - 1 - y)));
  }
  for (size_t i = 3; i < flipped.size(); i += 4) {
    flipped[i] = 255;
  }
  // Encoded in memory, then written whole the way every file of the game is: a full disk leaves
  // no cut picture behind.
  std::string png;
  const auto append = [](void* context, void* data, int bytes) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(bytes));
  };
  if (stbi_write_png_to_func(append, &png, size.x, size.y, 4, flipped.data(),
                             static_cast<int>(stride)) == 0) {
    error = file.string() + ": cannot encode the screenshot";
    return false;
  }
  if (const std::string problem = engine::WriteFileWhole(file, png); !problem.empty()) {
    error = file.string() + ": cannot write the screenshot: " + problem;
    return false;
  }
  return true;
}

}  // namespace gl
