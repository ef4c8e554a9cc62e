#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kAppLinksFile = "app_links.json";
// Far above any real address, far below what a command line holds.
inline constexpr size_t kMaxAddressBytes = 4096;

// The web pages the app links to.
struct AppLinks {
  std::string privacyPolicy;
};

// Throws ContentError for a missing file or field, an unknown key, and for an address that is not
// http or https or longer than kMaxAddressBytes.
AppLinks LoadAppLinks(const std::filesystem::path& file);

}  // namespace content
