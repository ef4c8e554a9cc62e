/*
 * Turns the arguments of the balance command into a BalanceOptions. One table pairs each option
 * with its help text and a small handler: parsing starts from the struct's defaults and lets the
 * handlers overwrite fields, and the help text is built from the same table, so a new row serves
 * both. Handlers check their values as they store them and report a bad one with a description of
 * what was expected.
 */
#include "app/balance/balance_options.hpp"

#include <sstream>

#include "app/lib/option_table.hpp"

namespace app::balance {

namespace {

using Given = GivenOption;

// "A-B" or "A", each read by parse.
template <class T, class Parse>
bool ParseRange(const std::string& text, T& low, T& high, Parse parse) {
  // The search starts at index 1, so a leading minus sign is not taken for the separator.
  // "0.4-1.2" splits at index 3 into 0.4 and 1.2, while "-3" has no separator and goes to parse
  // whole.
  const size_t dash = text.find('-', 1);
  if (dash == std::string::npos) {
    // A single value sets both ends: "5" gives 5 to 5. The comma expression makes the assignment
    // count as true, so the result depends on parse alone.
    return parse(text, low) && (high = low, true);
  }
  return parse(text.substr(0, dash), low) && parse(text.substr(dash + 1), high) && low <= high;
}

// Names must match exactly, including case. AcceptAll has no entry, so it cannot be chosen through
// --policy.
std::optional<Options::Policy> PolicyFromName(const std::string& name) {
  if (name == "perfect")
    return Options::Policy::Perfect;
  if (name == "random")
    return Options::Policy::Random;
  if (name == "human")
    return Options::Policy::Human;
  return std::nullopt;
}

// Upper limit shared by level numbers, runs and jobs.
constexpr int32_t kMaxCount = 100000;

void Help(BalanceOptions& o, const Given&) {
  o.help = true;
}
void NoPlots(BalanceOptions& o, const Given&) {
  o.noPlots = true;
}
void Assets(BalanceOptions& o, const Given& g) {
  o.assetsDir = g.Text();
}
void Out(BalanceOptions& o, const Given& g) {
  o.out = g.Text();
}
// Needs two values, the OLD and NEW of its table row. Setting compare is what makes RunBalance
// compare reports instead of simulating.
void Compare(BalanceOptions& o, const Given& g) {
  o.compare = std::make_pair(std::filesystem::path(g.values[0]), g.values[1]);
}
void Levels(BalanceOptions& o, const Given& g) {
  // Applied to each end of the range separately; ParseRange itself checks that the ends are in
  // order, so "7-3" is refused although both numbers are valid.
  auto level = [](const std::string& t, int32_t& out) {
    return ParseNumber(t, out) && out >= 1 && out <= kMaxCount;
  };
  if (!ParseRange(g.Text(), o.firstLevel, o.lastLevel, level)) {
    g.Bad("levels A-B from 1 to " + std::to_string(kMaxCount) + " with A <= B");
  }
}
void Runs(BalanceOptions& o, const Given& g) {
  o.runs = g.Number<int32_t>(1, kMaxCount);
}
// 0 is refused here. It remains the default in BalanceOptions, where it stands for one thread per
// core.
void Jobs(BalanceOptions& o, const Given& g) {
  o.jobs = g.Number<int32_t>(1, kMaxCount);
}
void Seed(BalanceOptions& o, const Given& g) {
  o.seed = g.Number<uint64_t>(0, std::numeric_limits<uint64_t>::max());
}
// The defaults are cleared first, so the list replaces them instead of adding to them. Order is
// kept, and PlanRuns follows it within each level.
void Policies(BalanceOptions& o, const Given& g) {
  o.policies.clear();
  std::stringstream list(g.Text());
  for (std::string name; std::getline(list, name, ',');) {
    const auto policy = PolicyFromName(name);
    if (!policy) {
      // This relies on Bad throwing, because policy is dereferenced right after the check. An
      // empty name, as in "perfect,,human", ends up here too.
      g.Bad("perfect, random or human, or a comma-separated list");
    }
    o.policies.push_back(*policy);
  }
  // An empty text yields no names at all, so the loop never gets to refuse it.
  if (o.policies.empty()) {
    g.Bad("perfect, random or human");
  }
}
// A single number gives a fixed reaction: "0.5" sets both the minimum and the maximum to 0.5 s.
void Reaction(BalanceOptions& o, const Given& g) {
  auto seconds = [](const std::string& t, float& out) {
    return ParseNumber(t, out) && out >= 0.0f && out <= 60.0f;
  };
  if (!ParseRange(g.Text(), o.reactionMin, o.reactionMax, seconds)) {
    g.Bad("seconds MIN-MAX from 0 to 60 with MIN <= MAX");
  }
}
void Mistakes(BalanceOptions& o, const Given& g) {
  o.mistakes = g.Number(0.0f, 1.0f, "a chance");
}

// clang-format off
const OptionRow<BalanceOptions> kBalanceOptions[] = {
    {"--assets", {}, "DIR", "the assets to balance (default: the shipped ones)", Assets},
    {"--levels", {}, "A-B",
     "the levels, numbered from 1 as the player sees them (default 1-20)", Levels},
    {"--runs", {}, "R", "runs of each level and policy (default 20)", Runs},
    {"--policy", {}, "P[,P...]",
     "perfect, random or human (default perfect,human):\n"
     "  perfect  every case judged right, after --reaction's lower end\n"
     "  random   accept or deny by a coin toss\n"
     "  human    a reaction drawn from --reaction for each case, and a\n"
     "           wrong swipe with the chance 1 - (1 - P)^n for a case\n"
     "           of n items, 1 - (1 - P)^(n k) for one that holds an\n"
     "           outlawed item while k types are forbidden, P given by\n"
     "           --mistakes",
     Policies},
    {"--reaction", {}, "MIN-MAX", "seconds from a case's arrival to the swipe (default 0.4-1.2)",
     Reaction},
    {"--mistakes", {}, "P", "the human policy's chance of a wrong swipe per item (default 0.03)",
     Mistakes},
    {"--seed", {}, "S", "the seed all runs' seeds come from (default 1)", Seed},
    {"--jobs", {}, "N", "worker threads (default: one per core); the output is the same\n"
                        "for any N", Jobs},
    {"--out", {}, "DIR", "the report folder (default balance)", Out},
    {"--compare", {}, "OLD NEW", "plots of two reports side by side, written to --out", Compare},
    {"--no-plots", {}, {}, "write the tables only", NoPlots},
    {"--help", "-h", {}, {}, Help},
};
// clang-format on

}  // namespace

// The first three names are the ones PolicyFromName reads back, so the two functions must stay in
// step. "?" covers a value outside the listed cases.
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

// An option that is not given keeps its default from BalanceOptions, since handlers run on an
// already initialised struct.
BalanceOptions ParseBalanceOptions(const std::vector<std::string>& args) {
  BalanceOptions o;
  ParseOptionTable<BalanceOptions>(kBalanceOptions, args, o);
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
         "\n" +
         OptionHelp<BalanceOptions>(kBalanceOptions);
}

}  // namespace app::balance
