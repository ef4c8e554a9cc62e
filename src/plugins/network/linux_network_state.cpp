#include "plugins/network/linux_network_state.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plugins {

namespace {

// Route flags of the kernel's tables.
constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;
// Interface flags.
constexpr unsigned long kInterfaceUp = 0x0001;

std::string ReadSmallFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) {
    text.pop_back();
  }
  return text;
}

bool ParseHex(const std::string& text, unsigned long& value) {
  if (text.empty() || text.size() > 16) {
    return false;
  }
  char* end = nullptr;
  value = std::strtoul(text.c_str(), &end, 16);
  return end == text.c_str() + text.size();
}

bool UsableRoute(const std::string& flagsText) {
  unsigned long flags = 0;
  return ParseHex(flagsText, flags) && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (name != "lo" && std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

}  // namespace

std::vector<std::string> LinuxNetworkState::DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                                   std::string_view ipv6Routes) {
  std::vector<std::string> names;
  // /proc/net/route: a header line, then "Iface Destination Gateway Flags ... Mask ...".
  std::istringstream v4{std::string(ipv4Routes)};
  std::string line;
  bool header = true;
  while (std::getline(v4, line)) {
    if (header) {
      header = false;
      continue;
    }
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags, refCount, use, metric, mask;
    if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >>
          mask)) {
      continue;
    }
    if (destination == "00000000" && mask == "00000000" && UsableRoute(flags)) {
      AddOnce(names, iface);
    }
  }
  // /proc/net/ipv6_route: "dest destPrefixLength source sourcePrefixLength nextHop metric
  // refCount use flags iface", no header.
  std::istringstream v6{std::string(ipv6Routes)};
  while (std::getline(v6, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags,
        iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >>
          refCount >> use >> flags >> iface)) {
      continue;
    }
    if (destination == std::string(32, '0') && prefix == "00" && UsableRoute(flags)) {
      AddOnce(names, iface);
    }
  }
  return names;
}

bool LinuxNetworkState::InterfaceIsUp(const std::string& name) const {
  const std::filesystem::path folder = _root / "sys/class/net" / name;
  const std::string state = Trimmed(ReadSmallFile(folder / "operstate"));
  if (state == "up") {
    return true;
  }
  if (state != "unknown") {
    return false;
  }
  unsigned long flags = 0;
  std::string flagsText = Trimmed(ReadSmallFile(folder / "flags"));
  if (flagsText.rfind("0x", 0) == 0) {
    flagsText.erase(0, 2);
  }
  // Switched on by the administrator, and a carrier (the sysfs flags never show "running").
  return ParseHex(flagsText, flags) && (flags & kInterfaceUp) != 0 &&
         Trimmed(ReadSmallFile(folder / "carrier")) == "1";
}

bool LinuxNetworkState::InterfaceIsMobile(const std::string& name) const {
  const std::string uevent = ReadSmallFile(_root / "sys/class/net" / name / "uevent");
  std::istringstream lines(uevent);
  std::string line;
  while (std::getline(lines, line)) {
    if (Trimmed(line) == "DEVTYPE=wwan") {
      return true;
    }
  }
  return false;
}

NetworkReachability LinuxNetworkState::InternetReachability() {
  const std::vector<std::string> interfaces = DefaultRouteInterfaces(
      ReadSmallFile(_root / "proc/net/route"), ReadSmallFile(_root / "proc/net/ipv6_route"));
  bool mobileOnly = false;
  for (const std::string& name : interfaces) {
    if (!InterfaceIsUp(name)) {
      continue;
    }
    if (!InterfaceIsMobile(name)) {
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
