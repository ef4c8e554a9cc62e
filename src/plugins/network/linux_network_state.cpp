/*
 * Works out from the kernel's text files whether and how the machine is online, without sending
 * anything. InternetReachability returns a held answer until it is too old; then ReadReachability
 * reads both route tables, collects the interfaces with a default route, and checks in sysfs which
 * are up and which are mobile. Parsed names are views into the member buffers, so a route buffer
 * must not be refilled while its names are in use. The interface files share one small buffer, and
 * each such read overwrites the last.
 */
#include "plugins/network/linux_network_state.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace plugins {

namespace {

// Route flags of the kernel's tables.
constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;
// Interface flags.
constexpr unsigned long kInterfaceUp = 0x0001;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

// Splits one line into whitespace-separated fields; false when it has fewer than wanted.
template <size_t N>
bool Fields(std::string_view line, std::array<std::string_view, N>& fields) {
  // Fields beyond the first N are ignored, so longer lines still pass.
  size_t count = 0;
  size_t i = 0;
  while (count < N) {
    while (i < line.size() && IsSpace(line[i])) {
      ++i;
    }
    if (i == line.size()) {
      return false;
    }
    const size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) {
      ++i;
    }
    fields[count++] = line.substr(start, i - start);
  }
  return true;
}

// The next line of text from position at, which moves past it.
std::string_view NextLine(std::string_view text, size_t& at) {
  // A last line without a newline ends at the text's end. at can then be size + 1, so callers must
  // loop on at < size and not test for equality.
  const size_t end = std::min(text.find('\n', at), text.size());
  const std::string_view line = text.substr(at, end - at);
  at = end + 1;
  return line;
}

bool ParseHex(std::string_view text, unsigned long& value) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  // Sixteen hex digits are 64 bits, which just fit unsigned long on 64-bit Linux.
  if (text.empty() || text.size() > 16) {
    return false;
  }
  value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return true;
}

// Flags "0003" have the up bit and no reject bit, so the route counts; "0201" is up but rejects
// its traffic, so it does not.
bool UsableRoute(std::string_view flagsText) {
  unsigned long flags = 0;
  return ParseHex(flagsText, flags) && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

bool AllZeros(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

// Loopback is left out because it leads nowhere outside. An interface found in both tables is kept
// once, and names beyond the array's size are dropped.
void AddOnce(LinuxNetworkState::RouteInterfaces& found, std::string_view name) {
  if (name == "lo" || found.count == found.names.size()) {
    return;
  }
  const auto end = found.names.begin() + static_cast<std::ptrdiff_t>(found.count);
  if (std::find(found.names.begin(), end, name) == end) {
    found.names[found.count++] = name;
  }
}

}  // namespace

LinuxNetworkState::LinuxNetworkState(const std::filesystem::path& root,
                                     std::chrono::steady_clock::duration hold)
    : _root(root.string()), _hold(hold) {
  // The root has to end in a slash because paths are appended directly: "/tmp/x" becomes
  // "/tmp/x/", and an empty root becomes "/".
  if (_root.empty() || _root.back() != '/') {
    _root += '/';
  }
}

void LinuxNetworkState::FindDefaultRouteInterfaces(std::string_view ipv4Routes,
                                                   std::string_view ipv6Routes,
                                                   RouteInterfaces& found) {
  found.count = 0;
  // /proc/net/route: a header line, then "Iface Destination Gateway Flags RefCnt Use Metric
  // Mask ...".
  size_t at = 0;
  NextLine(ipv4Routes, at);
  while (at < ipv4Routes.size()) {
    std::array<std::string_view, 8> f;
    if (Fields(NextLine(ipv4Routes, at), f) && f[1] == "00000000" && f[7] == "00000000" &&
        UsableRoute(f[3])) {
      AddOnce(found, f[0]);
    }
  }
  // /proc/net/ipv6_route, no header: "dest destPrefixLength source sourcePrefixLength nextHop
  // metric refCount use flags iface".
  at = 0;
  while (at < ipv6Routes.size()) {
    std::array<std::string_view, 10> f;
    if (Fields(NextLine(ipv6Routes, at), f) && f[0].size() == 32 && AllZeros(f[0]) &&
        f[1] == "00" && UsableRoute(f[8])) {
      AddOnce(found, f[9]);
    }
  }
}

// Copies the names into strings, so the result may outlive both texts.
std::vector<std::string> LinuxNetworkState::DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                                   std::string_view ipv6Routes) {
  RouteInterfaces found;
  FindDefaultRouteInterfaces(ipv4Routes, ipv6Routes, found);
  return std::vector<std::string>(found.names.begin(),
                                  found.names.begin() + static_cast<std::ptrdiff_t>(found.count));
}

template <size_t N>
std::string_view LinuxNetworkState::Read(const char* path, std::array<char, N>& buffer) const {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return {};
  }
  size_t size = 0;
  // One read may return only part of the file, so reading goes on until the end, an error or a
  // full buffer; what arrived before an error is kept.
  while (size < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
    if (got <= 0) {
      break;
    }
    size += static_cast<size_t>(got);
  }
  ::close(fd);
  // A table longer than the buffer is read up to its last whole line.
  std::string_view text(buffer.data(), size);
  // An exactly full buffer is treated as cut off, since a partial last line could yield a
  // shortened interface name.
  if (size == buffer.size()) {
    const size_t lastLine = text.rfind('\n');
    text = lastLine == std::string_view::npos ? std::string_view() : text.substr(0, lastLine + 1);
  }
  return text;
}

std::string_view LinuxNetworkState::ReadInterfaceFile(std::string_view name, const char* file) {
  // Interface names are at most 15 characters and never hold a slash; anything else is not one.
  if (name.empty() || name.size() > 15 || name.find('/') != std::string_view::npos || name == "." ||
      name == "..") {
    return {};
  }
  char path[4096];
  // The name is a view without a terminating zero, hence the explicit length. With root "/" and
  // name "eth0" this gives "/sys/class/net/eth0/operstate".
  const int length = std::snprintf(path, sizeof path, "%ssys/class/net/%.*s/%s", _root.c_str(),
                                   static_cast<int>(name.size()), name.data(), file);
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
    return {};
  }
  return Read(path, _small);
}

bool LinuxNetworkState::InterfaceIsUp(std::string_view name) {
  const std::string_view state = Trimmed(ReadInterfaceFile(name, "operstate"));
  if (state == "up") {
    return true;
  }
  // Some drivers, such as those of tunnels, report "unknown" while working, so flags and carrier
  // decide for them. state is not used after this test, because the next read overwrites its
  // buffer.
  if (state != "unknown") {
    return false;
  }
  unsigned long flags = 0;
  if (!ParseHex(Trimmed(ReadInterfaceFile(name, "flags")), flags) || (flags & kInterfaceUp) == 0) {
    return false;
  }
  // Switched on by the administrator, and a carrier (the sysfs flags never show "running").
  return Trimmed(ReadInterfaceFile(name, "carrier")) == "1";
}

bool LinuxNetworkState::InterfaceIsMobile(std::string_view name) {
  const std::string_view uevent = ReadInterfaceFile(name, "uevent");
  size_t at = 0;
  while (at < uevent.size()) {
    // The whole line has to match; a missing or unreadable file therefore counts as not mobile.
    if (Trimmed(NextLine(uevent, at)) == "DEVTYPE=wwan") {
      return true;
    }
  }
  return false;
}

NetworkReachability LinuxNetworkState::InternetReachability() {
  const auto now = std::chrono::steady_clock::now();
  // _read forces the first reading, when _readAt holds no real time yet. A hold of zero reads the
  // files on every call.
  if (!_read || now - _readAt >= _hold) {
    _answer = ReadReachability();
    _readAt = now;
    _read = true;
  }
  return _answer;
}

NetworkReachability LinuxNetworkState::ReadReachability() {
  char path[4096];
  std::snprintf(path, sizeof path, "%sproc/net/route", _root.c_str());
  const std::string_view ipv4 = Read(path, _ipv4);
  std::snprintf(path, sizeof path, "%sproc/net/ipv6_route", _root.c_str());
  const std::string_view ipv6 = Read(path, _ipv6);
  RouteInterfaces found;
  FindDefaultRouteInterfaces(ipv4, ipv6, found);
  bool mobileOnly = false;
  // The first interface that is up and not mobile settles the answer, so Wi-Fi and a modem both up
  // give the local network. Unreadable route tables leave the list empty, which ends as
  // NotReachable.
  for (size_t i = 0; i < found.count; ++i) {
    if (!InterfaceIsUp(found.names[i])) {
      continue;
    }
    if (!InterfaceIsMobile(found.names[i])) {
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    mobileOnly = true;
  }
  return mobileOnly ? NetworkReachability::ReachableViaCarrierDataNetwork
                    : NetworkReachability::NotReachable;
}

std::shared_ptr<INetworkState> INetworkState::MakeFallback() {
  return std::make_shared<LinuxNetworkState>();
}

}  // namespace plugins
