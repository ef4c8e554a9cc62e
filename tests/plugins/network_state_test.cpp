/*
 * Checks how LinuxNetworkState turns the kernel's route tables and interface files into a
 * reachability answer. The first test passes table text straight to the parser; the others build a
 * small copy of /proc/net and /sys/class/net under a temporary root and ask for the answer. A
 * route alone is not enough there: the interface it names must be working too, and its kind
 * decides between local network and carrier data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plugins/network/linux_network_state.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string V4(const std::string& iface, const std::string& destination, const std::string& flags,
               const std::string& mask) {
  return iface + "\t" + destination + "\t010200C0\t" + flags + "\t0\t0\t0\t" + mask + "\t0\t0\t0\n";
}

// Builds one row of the IPv6 table, which has no header line. The prefix length is hex as well, so
// "40" means 64 bits, and "00" with an all-zero destination is the default route.
std::string V6(const std::string& destination, const std::string& prefix, const std::string& flags,
               const std::string& iface) {
  return destination + " " + prefix + " " + std::string(32, '0') + " 00 " + std::string(32, '0') +
         " 00000400 00000002 00000000 " + flags + "     " + iface + "\n";
}

TEST(LinuxNetworkStateTest, OnlyUsableDefaultRoutesCount) {
  const std::string zeros(32, '0');
  struct Case {
    const char* what;
    std::string v4;
    std::string v6;
    std::vector<std::string> expected;
  };
  // Flags are hex, and their lowest bit means the route is up: 0003 has it and 0002 does not. The
  // reject route 00000201 has that bit too, so being up can't be the only test. In the case with
  // both tables eth0 is found twice but listed once, with the IPv4 table's interfaces first.
  const std::vector<Case> cases = {
      {"no routes at all", kHeader, "", {}},
      {"IPv4 default route up",
       std::string(kHeader) + V4("eth0", "00000000", "0003", "00000000"),
       "",
       {"eth0"}},
      {"IPv4 route to a subnet only",
       std::string(kHeader) + V4("eth0", "000200C0", "0001", "00FFFFFF"),
       "",
       {}},
      {"IPv4 default route not up",
       std::string(kHeader) + V4("eth0", "00000000", "0002", "00000000"),
       "",
       {}},
      {"IPv6 default route", kHeader, V6(zeros, "00", "00000003", "wlan0"), {"wlan0"}},
      {"IPv6 unreachable default on lo", kHeader, V6(zeros, "00", "00200200", "lo"), {}},
      {"IPv6 reject route", kHeader, V6(zeros, "00", "00000201", "eth1"), {}},
      {"IPv6 prefix route", kHeader, V6("fd" + std::string(30, '0'), "40", "00000001", "eth0"), {}},
      {"both tables, one interface",
       std::string(kHeader) + V4("eth0", "00000000", "0003", "00000000"),
       V6(zeros, "00", "00000003", "eth0") + V6(zeros, "00", "00000003", "wwan0"),
       {"eth0", "wwan0"}},
      {"broken lines are skipped",
       std::string(kHeader) + "eth0 00000000\n\n",
       "garbage\n" + V6(zeros, "00", "zz", "eth0"),
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plugins::LinuxNetworkState::DefaultRouteInterfaces(c.v4, c.v6), c.expected) << c.what;
  }
}

class LinuxNetworkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("beltscan-net-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "proc/net");
    // Both tables exist but hold no routes, so each test starts out not reachable and adds only
    // what it is about.
    Write("proc/net/route", kHeader);
    Write("proc/net/ipv6_route", "");
  }
  void TearDown() override { fs::remove_all(root); }

  // Replaces what the file held before, so writing the same path again plays a change in the
  // system's state.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  // Writes the files that describe one interface. The lowest bit of flags tells whether it is up,
  // as in 0x1003 against 0x1002, and uevent takes extra lines such as DEVTYPE=wwan.
  void Interface(const std::string& name, const std::string& state, const std::string& flags,
                 const std::string& uevent = "", const std::string& carrier = "1") {
    Write("sys/class/net/" + name + "/carrier", carrier + "\n");
    Write("sys/class/net/" + name + "/operstate", state + "\n");
    Write("sys/class/net/" + name + "/flags", flags + "\n");
    Write("sys/class/net/" + name + "/uevent", "INTERFACE=" + name + "\n" + uevent);
  }
  // Builds a new object for each question, so an answer kept by an earlier one can't hide files
  // changed since.
  plugins::NetworkReachability Reach() {
    return plugins::LinuxNetworkState(root).InternetReachability();
  }
  void LanRoute() {
    Write("proc/net/route", std::string(kHeader) + V4("eth0", "00000000", "0003", "00000000"));
  }
  fs::path root;
};

TEST_F(LinuxNetworkFolderTest, ADefaultRouteNeedsAnInterfaceThatIsUp) {
  using R = plugins::NetworkReachability;
  EXPECT_EQ(Reach(), R::NotReachable);
  Write("proc/net/route", std::string(kHeader) + V4("eth0", "00000000", "0003", "00000000"));
  // The default route is there now, but its interface is down, so the answer must not change.
  Interface("eth0", "down", "0x1002");
  EXPECT_EQ(Reach(), R::NotReachable);
  Interface("eth0", "up", "0x1003");
  EXPECT_EQ(Reach(), R::ReachableViaLocalAreaNetwork);
  // The cable is pulled: the route may stay while the interface goes down.
  Interface("eth0", "lowerlayerdown", "0x1003");
  // The flags still say up here, so operstate alone has to turn the answer.
  EXPECT_EQ(Reach(), R::NotReachable);
}

TEST_F(LinuxNetworkFolderTest, TunnelsInUnknownStateCountWhenUpWithACarrier) {
  using R = plugins::NetworkReachability;
  Write("proc/net/route", std::string(kHeader) + V4("tun0", "00000000", "0001", "00000000"));
  // With operstate unknown the answer rests on flags and carrier. The three steps try them in
  // turn: 0x1090 lacks the up bit, 0x1091 has it but without a carrier, and only both together
  // count.
  Interface("tun0", "unknown", "0x1090");
  EXPECT_EQ(Reach(), R::NotReachable);
  Interface("tun0", "unknown", "0x1091", "", "0");
  EXPECT_EQ(Reach(), R::NotReachable);
  Interface("tun0", "unknown", "0x1091");
  EXPECT_EQ(Reach(), R::ReachableViaLocalAreaNetwork);
}

TEST_F(LinuxNetworkFolderTest, MobileBroadbandIsCarrierDataUnlessALocalNetworkIsUpToo) {
  using R = plugins::NetworkReachability;
  const std::string zeros(32, '0');
  Write("proc/net/ipv6_route", V6(zeros, "00", "00000003", "wwan0"));
  Interface("wwan0", "up", "0x1003", "DEVTYPE=wwan\n");
  EXPECT_EQ(Reach(), R::ReachableViaCarrierDataNetwork);
  // The wwan0 route stays in the IPv6 table, so both kinds of network are up at once and the local
  // one must win.
  Write("proc/net/route", std::string(kHeader) + V4("wlan0", "00000000", "0003", "00000000"));
  Interface("wlan0", "up", "0x1003", "DEVTYPE=wlan\n");
  EXPECT_EQ(Reach(), R::ReachableViaLocalAreaNetwork);
}

TEST_F(LinuxNetworkFolderTest, MissingTablesMeanNotReachable) {
  // Takes away the files themselves, where the other tests start from tables that are merely
  // empty.
  fs::remove_all(root / "proc");
  EXPECT_EQ(Reach(), plugins::NetworkReachability::NotReachable);
}

}  // namespace

TEST_F(LinuxNetworkFolderTest, AnAnswerIsKeptForItsHoldAndReadAnewAfterIt) {
  using R = plugins::NetworkReachability;
  // Two objects watch the same folder: one may reuse its answer for an hour, the other has to read
  // again on each call.
  plugins::LinuxNetworkState held(root, std::chrono::hours(1));
  plugins::LinuxNetworkState fresh(root, std::chrono::steady_clock::duration::zero());
  // Both must answer before the files change, since this first call is what fills the answer being
  // held.
  EXPECT_EQ(held.InternetReachability(), R::NotReachable);
  EXPECT_EQ(fresh.InternetReachability(), R::NotReachable);
  LanRoute();
  Interface("eth0", "up", "0x1003");
  EXPECT_EQ(held.InternetReachability(), R::NotReachable) << "the tables were read within the hold";
  EXPECT_EQ(fresh.InternetReachability(), R::ReachableViaLocalAreaNetwork);
}
