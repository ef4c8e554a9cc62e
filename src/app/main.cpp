/*
 * Routes the command line to a balance run, an asset check, a window run or a headless run. The
 * first argument is compared with the subcommand names before ParseOptions sees it, and each
 * subcommand gets only the arguments after its name. Errors become a line on stderr and an exit
 * code: 2 for bad options or a bad script, 1 for bad content and other exceptions.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/balance/balance_command.hpp"
#include "app/lib/asset_check.hpp"
#include "app/lib/data_folder.hpp"
#include "app/lib/headless_run.hpp"
#include "app/lib/input_script.hpp"
#include "app/lib/options.hpp"
#include "app/lib/version.hpp"
#include "app/lib/window_run.hpp"
#include "content/content_error.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "balance") {
    app::balance::BalanceOptions balance;
    try {
      balance = app::balance::ParseBalanceOptions({args.begin() + 1, args.end()});
    } catch (const app::OptionError& e) {
      std::cerr << "beltscan balance: " << e.what() << "\n(see beltscan balance --help)\n";
      return 2;
    }
    if (balance.help) {
      std::cout << app::balance::BalanceHelpText();
      return 0;
    }
    return app::balance::RunBalance(balance, std::cout, std::cerr);
  }
  if (!args.empty() && args.front() == "check") {
    return app::RunAssetCheck({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  app::Options options;
  try {
    options = app::ParseOptions(args);
  } catch (const app::OptionError& e) {
    std::cerr << "beltscan: " << e.what() << "\n(see beltscan --help)\n";
    return 2;
  }
  if (options.help) {
    std::cout << app::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << "beltscan " << app::Version() << '\n';
    return 0;
  }
  // Handlers are tried from top to bottom, so std::exception has to stay last: placed earlier it
  // would catch the errors derived from it and lose their own exit codes, such as the one
  // DataFolderError carries.
  try {
    if (!options.headless) {
      return app::RunWindow(options, std::cout, std::cerr);
    }
    return app::RunHeadless(options, std::cout);
  } catch (const app::DataFolderError& e) {
    std::cerr << "beltscan: " << e.what() << '\n';
    return e.ExitCode();
  } catch (const app::ScriptError& e) {
    std::cerr << "beltscan: " << e.what() << '\n';
    return 2;
  } catch (const content::ContentError& e) {
    std::cerr << "beltscan: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "beltscan: " << e.what() << '\n';
    return 1;
  }
}
