#include "app/balance/balance_options.hpp"
#include "engine/quoted_text.hpp"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace app::balance {

namespace {

bool ParseInt(const std::string& text, int64_t min, int64_t max, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= min && value <= max;
}

// Floats through strtof: the browser build's library has no floating-point from_chars.
bool ParseFloat(const std::string& text, float min, float max, float& value) {
  if (text.empty()) {
    return false;
  }
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size() && value >= min && value <= max;
}

// "A-B" or "A".
template <class T, class Parse>
bool ParseRange(const std::string& text, T& low, T& high, Parse parse) {
  const size_t dash = text.find('-', 1);
  if (dash == std::string::npos) {
    return parse(text, low) && (high = low, true);
  }
  return parse(text.substr(0, dash), low) && parse(text.substr(dash + 1), high) && low <= high;
}

std::optional<Options::Policy> PolicyFromName(const std::string& name) {
  if (name == "perfect")
    return Options::Policy::Perfect;
  if (name == "random")
    return Options::Policy::Random;
  if (name == "human")
    return Options::Policy::Human;
  return std::nullopt;
}

}  // namespace

const char* PolicyName(Options::Policy policy) {
  switch (policy) {
    case Options::Policy::Perfect:
      return "perfect";
    case Options::Policy::Random:
      return "random";
    case Options::Policy::Human:
      return "human";
    case Options::Policy::AcceptAll:
      return "accept-all";
  }
  return "?";
}

std::optional<BalanceOptions> ParseBalanceOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
  BalanceOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = arg + ": expected a value";
        return std::nullopt;
      }
      return args[++i];
    };
    auto bad = [&](const std::string& v, const char* expected) {
      error = arg + ": expected " + expected + ", not " + engine::Quoted(v);
      return std::nullopt;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--no-plots") {
      o.noPlots = true;
    } else if (arg == "--assets" || arg == "--out") {
      auto v = value();
      if (!v)
        return std::nullopt;
      (arg == "--assets" ? o.assetsDir : o.out) = *v;
    } else if (arg == "--compare") {
      if (i + 2 >= args.size()) {
        error = "--compare: expected two report folders, OLD_DIR NEW_DIR";
        return std::nullopt;
      }
      o.compare =
          std::make_pair(std::filesystem::path(args[i + 1]), std::filesystem::path(args[i + 2]));
      i += 2;
    } else if (arg == "--levels") {
      auto v = value();
      if (!v)
        return std::nullopt;
      int64_t a = 0, b = 0;
      auto level = [](const std::string& t, int64_t& out) { return ParseInt(t, 1, 100000, out); };
      if (!ParseRange(*v, a, b, level))
        return bad(*v, "levels A-B from 1 with A <= B");
      o.firstLevel = static_cast<int32_t>(a);
      o.lastLevel = static_cast<int32_t>(b);
    } else if (arg == "--runs" || arg == "--jobs") {
      auto v = value();
      if (!v)
        return std::nullopt;
      int64_t n = 0;
      if (!ParseInt(*v, 1, 100000, n))
        return bad(*v, "a whole number from 1 to 100000");
      (arg == "--runs" ? o.runs : o.jobs) = static_cast<int32_t>(n);
    } else if (arg == "--seed") {
      auto v = value();
      if (!v)
        return std::nullopt;
      const char* end = v->data() + v->size();
      auto [ptr, ec] = std::from_chars(v->data(), end, o.seed);
      if (ec != std::errc() || ptr != end)
        return bad(*v, "a whole number");
    } else if (arg == "--policy") {
      auto v = value();
      if (!v)
        return std::nullopt;
      o.policies.clear();
      std::stringstream list(*v);
      for (std::string name; std::getline(list, name, ',');) {
        const auto policy = PolicyFromName(name);
        if (!policy)
          return bad(*v, "perfect, random or human, or a comma-separated list");
        o.policies.push_back(*policy);
      }
      if (o.policies.empty())
        return bad(*v, "perfect, random or human");
    } else if (arg == "--reaction") {
      auto v = value();
      if (!v)
        return std::nullopt;
      auto seconds = [](const std::string& t, float& out) {
        return ParseFloat(t, 0.0f, 60.0f, out);
      };
      if (!ParseRange(*v, o.reactionMin, o.reactionMax, seconds)) {
        return bad(*v, "seconds MIN-MAX from 0 to 60 with MIN <= MAX");
      }
    } else if (arg == "--mistakes") {
      auto v = value();
      if (!v)
        return std::nullopt;
      if (!ParseFloat(*v, 0.0f, 1.0f, o.mistakes))
        return bad(*v, "a chance from 0 to 1");
    } else {
      error = "unknown option " + engine::Quoted(arg);
      return std::nullopt;
    }
  }
  return o;
}

std::string BalanceHelpText() {
  return "usage: beltscan balance [options]\n"
         "       beltscan balance --compare OLD_DIR NEW_DIR [--out DIR]\n"
         "\n"
         "Plays each level of a range many times headless, each run in a fresh engine with its\n"
         "own seed, and writes a report for the level designer: DIR/runs.csv (one row a run),\n"
         "DIR/levels.csv (each level's median and 10th/90th percentiles) and DIR/index.html\n"
         "(plots, a table, the assets' folder and a hash of its files).\n"
         "\n"
         "  --assets DIR       the assets to balance (default: the shipped ones)\n"
         "  --levels A-B       the levels, numbered from 1 as the player sees them (default 1-20)\n"
         "  --runs R           runs of each level and policy (default 20)\n"
         "  --policy P[,P...]  perfect, random or human (default perfect,human):\n"
         "                       perfect  every case judged right, after --reaction's lower end\n"
         "                       random   accept or deny by a coin toss\n"
         "                       human    a reaction drawn from --reaction for each case, and a\n"
         "                                wrong swipe with the chance 1 - (1 - P)^n for a case\n"
         "                                of n items, P given by --mistakes\n"
         "  --reaction MIN-MAX seconds from a case's arrival to the swipe (default 0.4-1.2)\n"
         "  --mistakes P       the human policy's chance of a wrong swipe per item (default 0.03)\n"
         "  --seed S           the seed all runs' seeds come from (default 1)\n"
         "  --jobs N           worker threads (default: one per core); the output is the same\n"
         "                     for any N\n"
         "  --out DIR          the report folder (default balance)\n"
         "  --compare OLD NEW  plots of two reports side by side, written to --out\n"
         "  --no-plots         write the tables only\n";
}

}  // namespace app::balance
