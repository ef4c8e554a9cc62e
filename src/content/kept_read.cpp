#include "content/kept_read.hpp"

#include <system_error>

namespace content {

namespace fs = std::filesystem;

std::optional<std::vector<FileStamp>> StampFiles(const std::vector<fs::path>& files) {
  std::vector<FileStamp> stamps(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    stamps[i].size = fs::file_size(files[i], ec);
    if (!ec) {
      stamps[i].written = fs::last_write_time(files[i], ec);
    }
    if (ec) {
      return std::nullopt;
    }
  }
  return stamps;
}

}  // namespace content
