/*
 * Reads the privacy policy address from a JSON file and checks its length and scheme before
 * handing it out.
 */
#include "content/config/app_links_loader.hpp"

#include "content/json_file.hpp"
#include "engine/quoted_text.hpp"
#include "plugins/browser/system_browser.hpp"

namespace content {

AppLinks LoadAppLinks(const std::filesystem::path& file) {
  const JsonFile f(file);
  const auto& root = f.Object(f.Root(), "");
  f.OnlyKnown(root, "", {"PrivacyPolicy"});
  AppLinks links;
  links.privacyPolicy = f.String(f.Field(root, "", "PrivacyPolicy"), "PrivacyPolicy");
  // The length goes first, so an overlong address is reported by its size and never quoted whole
  // in the message. An address of exactly 4096 bytes passes this test, one of 4097 does not.
  if (links.privacyPolicy.size() > kMaxAddressBytes) {
    f.Note("PrivacyPolicy", "the address is " + std::to_string(links.privacyPolicy.size()) +
                                " bytes long; a browser is handed at most " +
                                std::to_string(kMaxAddressBytes));
  } else if (!plugins::IsWebAddress(links.privacyPolicy)) {
    f.Note("PrivacyPolicy",
           "expected an http or https address, not " + engine::Quoted(links.privacyPolicy));
  }
  f.Finish();
  return links;
}

}  // namespace content
