#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app::balance {

// Runs the plotting script with these arguments, without a shell, and waits for it. The
// interpreter is $BELTSCAN_PYTHON, else the system's /usr/bin/python3 (where Debian's plotting
// library lives), else python3 on the PATH; the script is $BELTSCAN_REPORT_SCRIPT, else the
// installed copy, else the one of the source tree. Returns the script's exit code, or sets error
// and returns -1 when it could not be started.
int RunReportScript(const std::vector<std::string>& args, std::string& error);

}  // namespace app::balance
