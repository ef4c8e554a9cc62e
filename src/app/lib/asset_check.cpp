/*
 * Reads an assets folder through the game's own content reader and prints what it found.
 * RunAssetCheck fills CheckOptions from the option table, points an engine at the folder and lets
 * ReadGameContent gather the problems in one report. The report is then printed with errors first,
 * and it alone decides the closing line and the exit code once the options are accepted.
 */
#include "app/lib/asset_check.hpp"

#include <algorithm>
#include <filesystem>

#include "app/lib/asset_paths.hpp"
#include "app/lib/option_table.hpp"
#include "content/scene/game_content.hpp"
#include "engine/engine.hpp"
#include "engine/quoted_text.hpp"

namespace app {

namespace {

struct CheckOptions {
  bool help = false;
  std::filesystem::path assets;
};

void Help(CheckOptions& o, const GivenOption&) {
  o.help = true;
}

void Assets(CheckOptions& o, const GivenOption& g) {
  std::error_code ec;
  // The error code keeps this from throwing a filesystem error: a path that cannot be examined
  // counts as no folder and ends in the same OptionError.
  if (!std::filesystem::is_directory(g.Text(), ec)) {
    throw OptionError(std::string(g.name) + ": " + engine::Quoted(g.Text()) + " is not a folder");
  }
  o.assets = g.Text();
}

const OptionRow<CheckOptions> kCheckOptions[] = {
    {"--assets", {}, "DIR", {}, Assets},
    {"--help", "-h", {}, {}, Help},
};

}  // namespace

std::string AssetCheckHelpText() {
  return "usage: beltscan check [--assets DIR]\n"
         "\n"
         "Reads every file of an assets folder (the shipped one unless --assets gives a copy) as\n"
         "the game does, without playing, and prints each problem with its file and place:\n"
         "errors, any of which stops the game, then warnings, which the game plays with. Exits\n"
         "with 1 when there is an error, 0 otherwise, 2 for a bad option.\n";
}

int RunAssetCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CheckOptions given;
  try {
    // The handlers of the table run in here, so a bad folder is caught below and returns 2 before
    // the help flag is looked at.
    ParseOptionTable<CheckOptions>(kCheckOptions, args, given);
  } catch (const OptionError& e) {
    err << "beltscan check: " << e.what() << "\n(see beltscan check --help)\n";
    return 2;
  }
  if (given.help) {
    out << AssetCheckHelpText();
    return 0;
  }
  // Still empty when no folder was given, which AssetPaths takes to mean the shipped assets.
  const std::filesystem::path& assets = given.assets;
  const AssetPaths paths(assets);
  engine::EngineOptions options;
  options.resourcesRoot = paths.Resources();
  engine::Engine engine(std::move(options));
  content::ContentReport report;
  content::ReadGameContent(engine, paths.Root(), report);
  // A file's reader gives all of its problems in one message, one a line.
  std::vector<std::string> errors;
  for (const std::string& message : report.errors) {
    // Splits at line breaks: "a\nb" has size 3 and gives "a" from 0, then "b" from 2, and start
    // becomes 4 and ends the loop. Since start may equal the size, an empty message still gives
    // one line and is not lost from the count.
    for (size_t start = 0; start <= message.size();) {
      const size_t end = std::min(message.find('\n', start), message.size());
      errors.push_back(message.substr(start, end - start));
      start = end + 1;
    }
  }
  out << "beltscan check: " << paths.Root().string() << '\n';
  for (const std::string& error : errors) {
    out << "error: " << error << '\n';
  }
  for (const std::string& line : report.unchecked) {
    out << "not checked: " << line << '\n';
  }
  for (const std::string& warning : report.warnings) {
    out << "warning: " << warning << '\n';
  }
  for (const std::string& repeated : report.repeatedKeys) {
    out << "warning: " << repeated << '\n';
  }
  // Repeated keys are printed as warnings and so count as such; the lines marked as not checked
  // are in neither total.
  const size_t warnings = report.warnings.size() + report.repeatedKeys.size();
  out << "beltscan check: " << errors.size() << (errors.size() == 1 ? " error, " : " errors, ")
      << warnings << (warnings == 1 ? " warning" : " warnings")
      << (report.errors.empty() ? ": the game starts with these assets\n"
                                : ": the game would not start\n");
  // Only errors change the result. Warnings, repeated keys and unchecked entries still return 0.
  return report.errors.empty() ? 0 : 1;
}

}  // namespace app
