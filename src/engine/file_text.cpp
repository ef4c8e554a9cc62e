/*
 * Reads a whole regular file into memory under a size limit, and turns each failure into words for
 * the caller. The path is opened once and the type and size checks run on that descriptor, so the
 * file checked is the file read. Text is handed over with ok set; on a failed read it is emptied
 * first, so half a file never passes for content.
 */
#include "engine/file_text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "a folder";
  }
  if (S_ISFIFO(mode)) {
    return "a FIFO";
  }
  if (S_ISCHR(mode)) {
    return "a character device";
  }
  if (S_ISBLK(mode)) {
    return "a block device";
  }
  if (S_ISSOCK(mode)) {
    return "a socket";
  }
  return "not a plain file";
}

// Whole mebibytes read as MB, anything else as an exact count: 4194304 gives "4 MB", 1500 gives
// "1500 bytes".
std::string Megabytes(size_t bytes) {
  if (bytes % (size_t{1} << 20) == 0) {
    return std::to_string(bytes >> 20) + " MB";
  }
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string NotRegularFile(unsigned mode) {
  return std::string("not a regular file (") + KindOf(static_cast<mode_t>(mode)) + ")";
}

FileText ReadFileText(const std::filesystem::path& file, size_t limit) {
  FileText result;
  // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Saved at once, since the lstat below may overwrite errno.
    const int error = errno;
    struct stat link {};
    if (error == ELOOP) {
      result.error = "cannot read: a link loop (links that lead to each other)";
    } else if (error == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      result.error = "cannot read: a link to a file that does not exist";
    } else {
      // Stays false for other failures, such as a denied permission, so they don't look like a
      // fresh install.
      result.missing = error == ENOENT;
      result.error = std::string("cannot read: ") + std::strerror(error);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = std::string("cannot read: ") + std::strerror(errno);
    ::close(fd);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = NotRegularFile(info.st_mode);
    ::close(fd);
    return result;
  }
  if (static_cast<uint64_t>(info.st_size) > limit) {
    result.error = "larger than the limit of " + Megabytes(limit) + " (" +
                   std::to_string(info.st_size) + " bytes)";
    ::close(fd);
    return result;
  }
  // The size can change while we read (a file being written); the limit holds regardless.
  result.text.resize(static_cast<size_t>(info.st_size));
  size_t have = 0;
  for (;;) {
    // A full buffer grows before the next read, because a read of length 0 returns 0 and would
    // look like the end of the file. With a limit of 10 and a file of 10 bytes it grows to 11: a
    // read of 0 then proves the end, while an eleventh byte proves the file too large.
    if (have == result.text.size()) {
      if (result.text.size() > limit) {
        break;
      }
      result.text.resize(std::min(limit + 1, result.text.size() + 4096));
    }
    const ssize_t n = ::read(fd, result.text.data() + have, result.text.size() - have);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      result.error = std::string("cannot read: ") + std::strerror(errno);
      ::close(fd);
      result.text.clear();
      return result;
    }
    if (n == 0) {
      break;
    }
    have += static_cast<size_t>(n);
  }
  ::close(fd);
  if (have > limit) {
    result.text.clear();
    result.error = "larger than the limit of " + Megabytes(limit);
    return result;
  }
  // Drops the zero-filled tail that the last growth left unread.
  result.text.resize(have);
  result.ok = true;
  return result;
}

}  // namespace engine
