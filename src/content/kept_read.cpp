#include "content/kept_read.hpp"

#include "engine/held_files.hpp"

namespace content {

namespace fs = std::filesystem;

// One stat call a file, none while the files are held: every session of a balancing report
// stamps every file it reads.
std::optional<std::vector<FileStamp>> StampFiles(const std::vector<fs::path>& files) {
  std::vector<FileStamp> stamps(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    const std::optional<engine::FileStat> stat = engine::HeldFiles::Stat(files[i]);
    if (!stat) {
      return std::nullopt;
    }
    stamps[i].size = stat->size;
    stamps[i].writtenSeconds = stat->writtenSeconds;
    stamps[i].writtenNanoseconds = stat->writtenNanoseconds;
  }
  return stamps;
}

}  // namespace content
