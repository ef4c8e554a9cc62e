#include "platform/gl/screenshot.hpp"

#include "platform/gl/gl_api.hpp"

#include <algorithm>
#include <vector>

#include <stb/stb_image_write.h>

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
  if (stbi_write_png(file.string().c_str(), size.x, size.y, 4, flipped.data(),
                     static_cast<int>(stride)) == 0) {
    error = file.string() + ": cannot write the screenshot";
    return false;
  }
  return true;
}

}  // namespace gl
