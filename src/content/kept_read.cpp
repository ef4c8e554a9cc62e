#include "content/kept_read.hpp"

namespace content {

namespace fs = std::filesystem;

// One stat call a file, none while the files are held: every session of a balancing report
// stamps every file it reads.
std::optional<std::vector<FileStamp>> StampFiles(const std::vector<fs::path>& files) {
  std::vector<FileStamp> stamps(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<FileStamp> stat = engine::HeldFiles::Stat(files[i]);
    if (!stat) {
      return std::nullopt;
    }
    stamps[i] = *stat;
  }
  return stamps;
}

}  // namespace content
