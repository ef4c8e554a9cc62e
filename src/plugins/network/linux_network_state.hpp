#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/network/network_state.hpp"

namespace plugins {

// Reachability from the Linux kernel's tables: the internet is reachable when an IPv4 or IPv6
// default route that is up and not a reject route leaves through an interface that is up
// (operstate "up", or "unknown", as tunnels report, with the up flag and a carrier). A mobile
// broadband interface (DEVTYPE=wwan) counts as carrier data, anything else as a local network.
//
// It reads a few small files of /proc and /sys into buffers of its own, so a call allocates
// nothing (the game asks every 1.5 s of game time, on the frame thread), and keeps the answer for
// a short while of real time: a run faster than real time asks many times a second.
class LinuxNetworkState : public INetworkState {
 public:
  static constexpr size_t kMaxInterfaces = 8;
  // Interfaces with a default route, as views into the text they were found in.
  struct RouteInterfaces {
    std::array<std::string_view, kMaxInterfaces> names;
    size_t count = 0;
  };

  // root: where /proc and /sys are found ("/" on a real system; a folder in tests); hold: how
  // long an answer is given again without reading the tables.
  explicit LinuxNetworkState(const std::filesystem::path& root = "/",
                             std::chrono::steady_clock::duration hold = std::chrono::seconds(1));

  NetworkReachability InternetReachability() override;

  // The interfaces that carry a usable default route, in the tables' order, without repeats
  // (at most kMaxInterfaces).
  static void FindDefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                         RouteInterfaces& found);
  static std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                         std::string_view ipv6Routes);

 private:
  // A file's text in buffer (cut to its size), or empty.
  template <size_t N>
  std::string_view Read(const char* path, std::array<char, N>& buffer) const;
  std::string_view ReadInterfaceFile(std::string_view name, const char* file);
  bool InterfaceIsUp(std::string_view name);
  bool InterfaceIsMobile(std::string_view name);

  NetworkReachability ReadReachability();

  std::string _root;  // with a trailing slash
  std::chrono::steady_clock::duration _hold;
  std::chrono::steady_clock::time_point _readAt;
  NetworkReachability _answer = NetworkReachability::NotReachable;
  bool _read = false;
  std::array<char, 16 * 1024> _ipv4;
  std::array<char, 64 * 1024> _ipv6;
  std::array<char, 512> _small;
};

}  // namespace plugins
