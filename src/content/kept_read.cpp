#include "content/kept_read.hpp"

#include <sys/stat.h>

namespace content {

namespace fs = std::filesystem;

// One stat call a file: every session of a balancing report stamps every file it reads.
std::optional<std::vector<FileStamp>> StampFiles(const std::vector<fs::path>& files) {
  std::vector<FileStamp> stamps(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    struct stat status {};
    if (::stat(files[i].c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
      return std::nullopt;
    }
    stamps[i].size = static_cast<std::uintmax_t>(status.st_size);
    stamps[i].writtenSeconds = static_cast<int64_t>(status.st_mtim.tv_sec);
    stamps[i].writtenNanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
  }
  return stamps;
}

}  // namespace content
