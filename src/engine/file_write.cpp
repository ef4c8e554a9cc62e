#include "engine/file_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/file_text.hpp"

namespace engine {
namespace {

constexpr const char* kLink = "a link, which is never written through";

std::string Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// What lies at the name, when it is something the game must not write into; "" otherwise.
std::string Refusal(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) {
    return "";
  }
  if (S_ISLNK(info.st_mode)) {
    return kLink;
  }
  if (!S_ISREG(info.st_mode)) {
    return NotRegularFile(info.st_mode);
  }
  return "";
}

std::string WriteAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Errno("cannot write");
    }
    written += static_cast<size_t>(n);
  }
  return "";
}

}  // namespace

std::string AppendFileText(const std::filesystem::path& file, std::string_view text) {
  // O_NONBLOCK: a FIFO nobody reads fails at once instead of holding the game in open().
  const int fd =
      ::open(file.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int openError = errno;
    if (std::string refusal = Refusal(file); !refusal.empty()) {
      return refusal;
    }
    errno = openError;
    return Errno("cannot write");
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const std::string refusal = NotRegularFile(info.st_mode);
    ::close(fd);
    return refusal;
  }
  std::string error = WriteAll(fd, text);
  if (::close(fd) != 0 && error.empty()) {
    error = Errno("cannot write");
  }
  return error;
}

std::string WriteFileWhole(const std::filesystem::path& file, std::string_view bytes) {
  if (std::string refusal = Refusal(file); !refusal.empty()) {
    return refusal;
  }
  const std::string tmp = file.string() + ".tmp";
  // A killed run's leftover, a link or a pipe at the temporary name goes first: the bytes go
  // into a file made here.
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Errno(("cannot make " + tmp).c_str());
  }
  std::string error = WriteAll(fd, bytes);
  if (error.empty() && ::fsync(fd) != 0) {
    error = Errno("cannot write");
  }
  if (::close(fd) != 0 && error.empty()) {
    error = Errno("cannot write");
  }
  if (error.empty() && ::rename(tmp.c_str(), file.c_str()) != 0) {
    error = Errno(("cannot rename " + tmp + " to it").c_str());
  }
  if (!error.empty()) {
    ::unlink(tmp.c_str());
  }
  return error;
}

}  // namespace engine
