/*
 * Answers questions about files from a process-wide store while at least one hold is alive, and
 * from the file system otherwise. The public calls go through Answer, which picks the map for
 * their kind of question and runs the given lookup when no answer is kept. One mutex guards the
 * hold count and all the maps, and the end of the last hold empties them.
 */
#include "engine/held_files.hpp"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct Listing {
  std::vector<std::filesystem::path> entries;
  std::error_code ec;
};

struct Held {
  std::mutex mutex;
  // Holds may overlap: with two alive, ending one leaves 1 and the answers stay; ending the other
  // clears them.
  int holds = 0;
  std::map<std::string, FileText> texts;
  std::map<std::string, bool> names;
  std::map<std::string, std::optional<FileStat>> stats;
  std::map<std::string, std::pair<bool, std::error_code>> folders;
  std::map<std::string, Listing> listings;
};

// Made on first use, which the language keeps to a single construction even when threads race to
// it.
Held& State() {
  static Held held;
  return held;
}

// The answer kept for key while a hold lasts, else ask() afresh. Asked outside the lock, so that
// threads do not wait on one another's reads; two first askers both ask, and keep the same answer.
template <class T, class Ask>
T Answer(std::map<std::string, T> Held::*kept, const std::filesystem::path& path, Ask&& ask) {
  Held& held = State();
  {
    const std::lock_guard<std::mutex> lock(held.mutex);
    if (held.holds == 0) {
      return ask();
    }
    // The key is the path as spelled, so "a/b" and "a/./b" are asked and kept separately.
    const auto found = (held.*kept).find(path.string());
    if (found != (held.*kept).end()) {
      return found->second;
    }
  }
  T answer = ask();
  const std::lock_guard<std::mutex> lock(held.mutex);
  // The last hold may have ended while ask() ran; storing then would leave an answer behind after
  // the maps were cleared.
  if (held.holds > 0) {
    (held.*kept).emplace(path.string(), answer);
  }
  return answer;
}

}  // namespace

HeldFiles::HeldFiles() {
  Held& held = State();
  const std::lock_guard<std::mutex> lock(held.mutex);
  ++held.holds;
}

HeldFiles::~HeldFiles() {
  Held& held = State();
  const std::lock_guard<std::mutex> lock(held.mutex);
  if (--held.holds == 0) {
    held.texts.clear();
    held.names.clear();
    held.stats.clear();
    held.folders.clear();
    held.listings.clear();
  }
}

FileText HeldFiles::Read(const std::filesystem::path& file) {
  return Answer(&Held::texts, file, [&] { return ReadFileText(file); });
}

bool HeldFiles::NameExists(const std::filesystem::path& path) {
  return Answer(&Held::names, path, [&] {
    std::error_code ec;
    // symlink_status looks at the link itself, not its target. A lookup that fails counts as not
    // there.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
  });
}

std::optional<FileStat> HeldFiles::Stat(const std::filesystem::path& file) {
  return Answer(&Held::stats, file, [&]() -> std::optional<FileStat> {
    struct stat status {};
    // stat follows links, so a link to a regular file gives the size and time of its target.
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
      return std::nullopt;
    }
    return FileStat{static_cast<std::uintmax_t>(status.st_size),
                    static_cast<int64_t>(status.st_mtim.tv_sec),
                    static_cast<int64_t>(status.st_mtim.tv_nsec)};
  });
}

bool HeldFiles::IsDirectory(const std::filesystem::path& path, std::error_code& ec) {
  // The error is kept along with the answer, so a repeated call reports the same reason as the
  // first.
  const auto [is, why] = Answer(&Held::folders, path, [&] {
    std::error_code e;
    const bool folder = std::filesystem::is_directory(path, e);
    return std::pair{folder, e};
  });
  ec = why;
  return is;
}

std::vector<std::filesystem::path> HeldFiles::List(const std::filesystem::path& folder,
                                                   std::error_code& ec) {
  Listing listing = Answer(&Held::listings, folder, [&] {
    Listing l;
    // The error code is tested before the iterator is used, and entries gathered before a failure
    // stay in the list.
    for (std::filesystem::directory_iterator it(folder, l.ec), end; !l.ec && it != end;
         it.increment(l.ec)) {
      l.entries.push_back(it->path());
    }
    return l;
  });
  ec = listing.ec;
  // listing is this call's own copy, so moving from it leaves the kept one whole.
  return std::move(listing.entries);
}

}  // namespace engine
