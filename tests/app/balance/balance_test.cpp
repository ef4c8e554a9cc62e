/*
 * Checks the balance report mainly from the outside: a test fills in a BalanceOptions, runs the
 * whole command in-process and reads back the CSV or HTML files it wrote, picking CSV columns by
 * header name. Tests that change the level data do so in a private copy of the assets and point
 * the options at that copy. Other tests skip the report and call PlayOneLevel, the option parser
 * or Percentile directly. Seeds are fixed, so the figures compared are repeatable.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance/balance_command.hpp"
#include "app/balance/balance_options.hpp"
#include "app/balance/balance_run.hpp"
#include "app/balance/balance_tables.hpp"

namespace {

namespace fs = std::filesystem;
using app::balance::BalanceOptions;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The values of one column of a CSV text, header excluded.
std::vector<std::string> Column(const std::string& csv, const std::string& name) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> header;
  std::istringstream cells(line);
  for (std::string cell; std::getline(cells, cell, ',');)
    header.push_back(cell);
  // The name has to be in the header: a miss gives header.size(), which is no column's index.
  const size_t at = std::find(header.begin(), header.end(), name) - header.begin();
  std::vector<std::string> values;
  while (std::getline(lines, line)) {
    std::istringstream row(line);
    std::string cell;
    // The loop does its work in its condition: each pass overwrites cell, so at + 1 reads leave
    // the wanted value there. Index 2 takes three reads. Rows are split at every comma, so a
    // quoted cell holding a comma would shift the columns after it.
    for (size_t i = 0; i <= at && std::getline(row, cell, ','); ++i) {
    }
    values.push_back(cell);
  }
  return values;
}

class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    dir = fs::temp_directory_path() /
          (std::string("beltscan-balance-") + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A small report: levels 1 and 2, three runs for each policy. The policies stay at their
  // default, which the tests count as two, giving 2 * 2 * 3 = 12 rows in runs.csv. The parameter
  // out is a folder name under dir and hides the stream of the same name.
  BalanceOptions Quick(const std::string& out, int32_t jobs) {
    BalanceOptions o;
    o.firstLevel = 1;
    o.lastLevel = 2;
    o.runs = 3;
    o.jobs = jobs;
    o.seed = 11;
    o.out = dir / out;
    o.noPlots = true;
    return o;
  }

  // Gives a test its own assets to edit, leaving the shipped ones alone. Call it once per test:
  // without an overwrite option, a second copy onto the same files throws.
  fs::path CopyAssets() {
    const fs::path assets = dir / "assets";
    fs::copy(BELTSCAN_ASSETS, assets, fs::copy_options::recursive);
    return assets;
  }

  int Run(const BalanceOptions& o) {
    // Emptied first, so a failure message shows the output of this run only.
    out.str("");
    err.str("");
    return app::balance::RunBalance(o, out, err);
  }

  fs::path dir;
  std::ostringstream out;
  std::ostringstream err;
};

// Both reports use seed 11 and differ only in jobs, 1 against 4. Runs on four threads may finish
// in any order, so equal bytes mean that neither the figures nor the order of rows depends on it.
TEST_F(BalanceTest, TheSameRunsGiveTheSameBytesWhateverTheNumberOfThreads) {
  ASSERT_EQ(Run(Quick("one", 1)), 0) << err.str();
  ASSERT_EQ(Run(Quick("four", 4)), 0) << err.str();
  const std::string runs = ReadAll(dir / "one" / "runs.csv");
  EXPECT_EQ(runs, ReadAll(dir / "four" / "runs.csv"));
  EXPECT_EQ(ReadAll(dir / "one" / "levels.csv"), ReadAll(dir / "four" / "levels.csv"));
  // Two levels, two policies, three runs each, and every run its own seed.
  const std::vector<std::string> seeds = Column(runs, "seed");
  ASSERT_EQ(seeds.size(), 12u);
  EXPECT_EQ(std::set<std::string>(seeds.begin(), seeds.end()).size(), 12u);
  // Rules out two reports that agree merely because nothing was played.
  for (const std::string& placed : Column(runs, "placed")) {
    EXPECT_GT(std::stoi(placed), 10);
  }
}

// What one run reads once for the process (the parsed levels, the models) leaves the next run
// as it found it: a level plays the same bytes first and after other levels and policies.
TEST_F(BalanceTest, ARunPlaysTheSameAloneAsAfterOtherRuns) {
  app::balance::RunSettings settings;
  settings.assetsDir = BELTSCAN_ASSETS;
  // The seed comes from the base 5, the level, the policy and the run number 0, so planning level
  // 3 twice gives the same run both times.
  auto planned = [](int32_t level, app::Options::Policy policy) {
    return app::balance::PlannedRun{level, policy, app::balance::RunSeed(5, level, policy, 0), 0};
  };
  const auto alone =
      app::balance::PlayOneLevel(planned(3, app::Options::Policy::Perfect), settings);
  app::balance::PlayOneLevel(planned(7, app::Options::Policy::Human), settings);
  app::balance::PlayOneLevel(planned(1, app::Options::Policy::Perfect), settings);
  const auto after =
      app::balance::PlayOneLevel(planned(3, app::Options::Policy::Perfect), settings);
  // Comparing the CSV text covers each column the report writes, without naming them here.
  EXPECT_EQ(app::balance::RunsCsv({alone}), app::balance::RunsCsv({after}));
}

TEST_F(BalanceTest, ALevelThatNeverOutlawsShowsNoOutlawedCases) {
  const fs::path assets = CopyAssets();
  nlohmann::json levels = nlohmann::json::parse(ReadAll(assets / "config" / "levels.json"));
  for (auto& level : levels["Levels"]) {
    level["OutlawChance"] = {{"Min", 0.0}, {"Max", 0.0}};
    // A chance of zero is not relied on alone: the interval is also put far beyond the number of
    // cases in a level, so that no outlawed case falls due through it.
    level["OutlawMaxBoxInterval"] = {{"Min", 100000}, {"Max", 100000}};
  }
  std::ofstream(assets / "config" / "levels.json") << levels.dump(2);
  BalanceOptions o = Quick("report", 2);
  o.assetsDir = assets;
  ASSERT_EQ(Run(o), 0) << err.str();
  const std::string runs = ReadAll(o.out / "runs.csv");
  for (const char* column : {"outlawed", "forcedAttempts"}) {
    for (const std::string& value : Column(runs, column)) {
      EXPECT_EQ(value, "0") << column;
    }
  }
  for (const std::string& value : Column(ReadAll(o.out / "levels.csv"), "outlawedShareP90")) {
    // Compared as text: shares are written with four decimals, the counts above as plain integers.
    EXPECT_EQ(value, "0.0000");
  }
}

// The shipped belt from a start point to the scanner's waiting point is 12 units long and moves
// twice Speed a second; a slower belt keeps the scanner empty longer.
TEST_F(BalanceTest, TheFirstCaseAndTheIdleScannerFollowTheBeltsSpeed) {
  const fs::path assets = CopyAssets();
  const fs::path file = assets / "config" / "levels.json";
  const nlohmann::json shipped = nlohmann::json::parse(ReadAll(file));
  // Above any possible share, so the first speed always passes the comparison below and sets the
  // mark for the next.
  double slowerIdle = 2.0;
  for (const double speed : {1.0, 2.0, 3.0}) {
    // Each speed starts again from the shipped levels, so no edit carries over from the one
    // before.
    nlohmann::json levels = shipped;
    for (auto& level : levels["Levels"]) {
      level["Speed"] = {{"Min", speed}, {"Max", speed}};
    }
    // The temporary stream closes at the end of this statement, so the file is complete before Run
    // reads it.
    std::ofstream(file) << levels.dump(2);
    BalanceOptions o = Quick("report", 2);
    o.assetsDir = assets;
    ASSERT_EQ(Run(o), 0) << err.str();
    const std::string runs = ReadAll(o.out / "runs.csv");
    const auto first = Column(runs, "firstCaseTime");
    const auto idle = Column(runs, "scannerIdleShare");
    const auto length = Column(runs, "levelTime");
    // The report folder is reused for each speed; 12 rows show that the new report replaced the
    // old one instead of adding to it.
    ASSERT_EQ(first.size(), 12u);
    double idleSum = 0.0;
    for (size_t i = 0; i < first.size(); ++i) {
      // 12 units at 2 * speed a second take 6 / speed seconds: 6, 3 and 2 for the three speeds.
      EXPECT_NEAR(std::stod(first[i]), 6.0 / speed, 0.1) << speed;
      // The wait for the first case is part of the scanner's idle time.
      EXPECT_GE(std::stod(idle[i]), std::stod(first[i]) / std::stod(length[i]) - 0.01) << speed;
      EXPECT_LT(std::stod(idle[i]), 1.0) << speed;
      idleSum += std::stod(idle[i]);
    }
    // The mean over the 12 runs is compared, as single runs may vary too much to fall strictly
    // with each speed.
    EXPECT_LT(idleSum / 12.0, slowerIdle) << speed;
    slowerIdle = idleSum / 12.0;
  }
}

// Every forbidden type is one more the human policy may fail to recognise in an outlawed case.
TEST_F(BalanceTest, TheHumanPolicyMissesMoreTheMoreTypesAreForbidden) {
  const fs::path assets = CopyAssets();
  const fs::path file = assets / "config" / "levels.json";
  const nlohmann::json shipped = nlohmann::json::parse(ReadAll(file));
  std::vector<double> accuracy;
  for (const int forbidden : {1, 3}) {
    nlohmann::json levels = shipped;
    // Entry 0 is level 1, the only level played here, so the other levels can stay as shipped.
    levels["Levels"][0]["OutlawTypesCount"] = {{"Min", forbidden}, {"Max", forbidden}};
    std::ofstream(file) << levels.dump(2);
    BalanceOptions o = Quick("report", 2);
    o.assetsDir = assets;
    o.lastLevel = 1;
    o.runs = 8;
    o.mistakes = 0.05f;
    o.policies = {app::Options::Policy::Human};
    ASSERT_EQ(Run(o), 0) << err.str();
    const std::string runs = ReadAll(o.out / "runs.csv");
    const auto correct = Column(runs, "correct");
    const auto decided = Column(runs, "decided");
    const auto perRun = Column(runs, "accuracy");
    double right = 0.0;
    double all = 0.0;
    for (size_t i = 0; i < correct.size(); ++i) {
      // The tolerance allows for the rounding of the printed figure.
      EXPECT_NEAR(std::stod(perRun[i]), std::stod(correct[i]) / std::stod(decided[i]), 1e-4);
      right += std::stod(correct[i]);
      all += std::stod(decided[i]);
    }
    // The runs are pooled, and accuracyOverall has to be formed the same way, not as the mean of
    // the runs' accuracies. With 9 right of 10 and 1 of 2, pooling gives 10 / 12 = 0.83, while the
    // mean would be 0.70.
    accuracy.push_back(right / all);
    const auto overall = Column(ReadAll(o.out / "levels.csv"), "accuracyOverall");
    // One level and one policy make a single row.
    ASSERT_EQ(overall.size(), 1u);
    EXPECT_NEAR(std::stod(overall[0]), right / all, 1e-4);
  }
  // About 0.86 with one type, 0.70 with three, for some three items a case.
  EXPECT_GT(accuracy[0] - accuracy[1], 0.08) << accuracy[0] << " " << accuracy[1];
}

TEST_F(BalanceTest, BrokenAssetsStopTheReportNamingTheFileAndWriteNothing) {
  const fs::path assets = CopyAssets();
  std::ofstream(assets / "config" / "levels.json") << "{\n  \"Levels\": [ }\n";
  BalanceOptions o = Quick("report", 3);
  o.assetsDir = assets;
  EXPECT_EQ(Run(o), 1);
  EXPECT_NE(err.str().find("levels.json"), std::string::npos) << err.str();
  EXPECT_TRUE(std::regex_search(err.str(), std::regex("line 2"))) << err.str();
  // Not even an empty report folder may be left behind.
  EXPECT_FALSE(fs::exists(o.out));
}

TEST_F(BalanceTest, TheHumanPolicyErrsAsOftenAsItsMistakeChanceSays) {
  app::balance::RunSettings settings;
  settings.reactionMin = 0.3f;
  settings.reactionMax = 1.5f;
  // Both plays use this one plan with seed 5, so only the chance of a mistake differs between
  // them.
  const app::balance::PlannedRun planned{3, app::Options::Policy::Human, 5, 0};
  settings.mistakes = 0.0f;
  const auto careful = app::balance::PlayOneLevel(planned, settings);
  EXPECT_GT(careful.figures.decided, 10);
  EXPECT_EQ(careful.figures.failed, 0);
  settings.mistakes = 1.0f;
  // Every case with an item in it is swiped the wrong way.
  const auto careless = app::balance::PlayOneLevel(planned, settings);
  // Four fifths, not all, because a case without items gives the policy nothing to get wrong. The
  // arithmetic is in integers: 23 decided cases ask for more than 18 failures.
  EXPECT_GT(careless.figures.failed, careless.figures.decided * 8 / 10);
  EXPECT_LT(careless.figures.levelScore, 0);
}

TEST_F(BalanceTest, ThePageHasEveryPlotAndTheAssetsHashAndComparesTwoReports) {
  // The command fails alike when Python or the library is missing, and either way the plots cannot
  // be drawn.
  if (::system("/usr/bin/python3 -c 'import matplotlib' 2>/dev/null") != 0) {
    GTEST_SKIP() << "the plotting library is not installed (scripts/install-deps installs it)";
  }
  BalanceOptions o = Quick("old", 2);
  o.runs = 2;
  o.noPlots = false;
  ASSERT_EQ(Run(o), 0) << err.str();
  const std::string page = ReadAll(o.out / "index.html");
  size_t plots = 0;
  for (size_t at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1)) {
    ++plots;
  }
  EXPECT_EQ(plots, 5u);
  // Sixty-four hex digits are the length of a 256-bit hash.
  EXPECT_TRUE(std::regex_search(page, std::regex("[0-9a-f]{64}")));
  EXPECT_NE(page.find(fs::canonical(BELTSCAN_ASSETS).string()), std::string::npos);

  BalanceOptions compare;
  // The report is compared with itself, which saves a second set of runs. Both folders are called
  // old, so the label new has to come from the place in the pair.
  compare.compare = std::make_pair(dir / "old", dir / "old");
  compare.out = dir / "compare";
  ASSERT_EQ(Run(compare), 0) << err.str();
  const std::string both = ReadAll(dir / "compare" / "index.html");
  EXPECT_NE(both.find("old: perfect"), std::string::npos);
  EXPECT_NE(both.find("new: perfect"), std::string::npos);
}

TEST(BalanceOptionsTest, BadValuesAreRefusedNamingTheOption) {
  // Each entry pairs the arguments with a text the error must contain. The seed is 2^64, one more
  // than 64 bits can hold. 0x1p-2 is 0.25 and within range, so it is the hexadecimal notation that
  // is refused.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--levels", "3-1"}, "--levels"},
      {{"--levels", "0-2"}, "--levels"},
      {{"--runs", "0"}, "--runs"},
      {{"--jobs", "x"}, "--jobs"},
      {{"--policy", "lazy"}, "--policy"},
      {{"--reaction", "2-1"}, "--reaction"},
      {{"--mistakes", "1.5"}, "--mistakes"},
      {{"--compare", "a"}, "--compare"},
      {{"--frames"}, "--frames"},
      {{"--out"}, "--out"},
      {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
      {{"--mistakes", "0x1p-2"}, "--mistakes: expected a chance from 0 to 1"},
      {{"--runs", "5", "--runs", "6"}, "--runs is given twice"},
  };
  for (const auto& [args, named] : cases) {
    try {
      app::balance::ParseBalanceOptions(args);
      // Records the failure without leaving the loop, so the remaining cases are still tried.
      ADD_FAILURE() << args[0] << ": parsed";
    } catch (const app::OptionError& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
  const auto o = app::balance::ParseBalanceOptions(
      {"--levels", "4-6", "--policy", "random,perfect", "--reaction", "0.5-2"});
  EXPECT_EQ(o.firstLevel, 4);
  EXPECT_EQ(o.lastLevel, 6);
  EXPECT_EQ(o.policies.size(), 2u);
  EXPECT_FLOAT_EQ(o.reactionMax, 2.0f);
}

TEST(BalancePercentileTest, InterpolatesBetweenTheSortedValues) {
  const std::vector<double> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // The rank is p * (n - 1): 0.5 * 10 = 5 picks the sixth value, and 0.1 * 10 = 1 the second.
  EXPECT_DOUBLE_EQ(app::balance::Percentile(values, 0.5), 6.0);
  EXPECT_DOUBLE_EQ(app::balance::Percentile(values, 0.1), 2.0);
  // Rank 0.25 lies a quarter of the way from 4 to 8, so 4 + 0.25 * 4 = 5.
  EXPECT_DOUBLE_EQ(app::balance::Percentile({4.0, 8.0}, 0.25), 5.0);
  EXPECT_DOUBLE_EQ(app::balance::Percentile({}, 0.5), 0.0);
}

}  // namespace
