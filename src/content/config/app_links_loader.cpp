#include "content/config/app_links_loader.hpp"

#include "content/json_file.hpp"
#include "plugins/browser/system_browser.hpp"

namespace content {

AppLinks LoadAppLinks(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  AppLinks links;
  links.privacyPolicy = f.String(f.Field(root, "", "PrivacyPolicy"), "PrivacyPolicy");
  if (!plugins::IsWebAddress(links.privacyPolicy)) {
    f.Fail("PrivacyPolicy",
           "expected an http or https address, not \"" + links.privacyPolicy + "\"");
  }
  return links;
}

}  // namespace content
