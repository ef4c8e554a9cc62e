#pragma once

#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kAppLinksFile = "app_links.json";

// The web pages the app links to.
struct AppLinks {
  std::string privacyPolicy;
};

// Throws ContentError for a missing file or field, and for an address that is not http or https.
AppLinks LoadAppLinks(const std::filesystem::path& file);

}  // namespace content
