#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/network/network_state.hpp"

namespace plugins {

// Reachability from the Linux kernel's tables: the internet is reachable when an IPv4 or IPv6
// default route that is up and not a reject route leaves through an interface that is up
// (operstate "up", or "unknown", as tunnels report, with the up flag and a carrier).
// A mobile broadband interface (DEVTYPE=wwan) counts as carrier data, anything else as a local
// network. Reads a few small files of /proc and /sys per call.
class LinuxNetworkState : public INetworkState {
 public:
  // root: where /proc and /sys are found ("/" on a real system; a folder in tests).
  explicit LinuxNetworkState(std::filesystem::path root = "/") : _root(std::move(root)) {}

  NetworkReachability InternetReachability() override;

  // The interfaces that carry a usable default route, in the tables' order, without repeats.
  static std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                         std::string_view ipv6Routes);

 private:
  bool InterfaceIsUp(const std::string& name) const;
  bool InterfaceIsMobile(const std::string& name) const;

  std::filesystem::path _root;
};

}  // namespace plugins
