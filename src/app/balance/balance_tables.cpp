/*
 * Turns the results of many runs into two CSV texts. RunsCsv writes the figures of each run as
 * they are, while LevelsCsv groups the runs by level and policy and reduces each figure to
 * percentiles. The Figures table ties a column name to the way its value is read, and drives both
 * the header and the rows of LevelsCsv. The small ratio functions are shared, so a share means the
 * same in both texts.
 */
#include "app/balance/balance_tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "app/balance/balance_options.hpp"

namespace app::balance {

namespace {

// Four decimals for each value, so 2.0 / 3 becomes 0.6667. A text longer than 31 characters is cut
// short and does not run past the buffer.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// A run with no decided case gives 0 here and in the two shares below. Dividing would give nan,
// which std::sort cannot order.
double ItemsPerCase(const AutoplayPlayer::LevelFigures& f) {
  return f.decided > 0 ? static_cast<double>(f.items) / f.decided : 0.0;
}

double OutlawedShare(const AutoplayPlayer::LevelFigures& f) {
  return f.decided > 0 ? static_cast<double>(f.outlawed) / f.decided : 0.0;
}

double Accuracy(const AutoplayPlayer::LevelFigures& f) {
  return f.decided > 0 ? static_cast<double>(f.correct) / f.decided : 0.0;
}

// Relative to the level's own length, so short and long levels compare: 15 s idle of 60 s gives
// 0.25.
double ScannerIdleShare(const AutoplayPlayer::LevelFigures& f) {
  return f.simSeconds > 0.0f ? f.scannerIdleSeconds / f.simSeconds : 0.0;
}

struct Figure {
  const char* name;
  std::function<double(const AutoplayPlayer::LevelFigures&)> value;
};

// The order here is the order of the columns in LevelsCsv. A new entry adds three columns to its
// header and its rows at once, but RunsCsv lists its columns by hand and has to be extended
// separately. The list is built on the first call and kept.
const std::vector<Figure>& Figures() {
  using F = AutoplayPlayer::LevelFigures;
  static const std::vector<Figure> figures = {
      {"levelTime", [](const F& f) { return f.simSeconds; }},
      {"speed", [](const F& f) { return f.speed; }},
      {"placed", [](const F& f) { return f.placed; }},
      {"decided", [](const F& f) { return f.decided; }},
      {"correct", [](const F& f) { return f.correct; }},
      {"failed", [](const F& f) { return f.failed; }},
      {"outlawed", [](const F& f) { return f.outlawed; }},
      {"outlawedShare", OutlawedShare},
      {"forcedAttempts", [](const F& f) { return f.forcedAttempts; }},
      {"itemsPerCase", ItemsPerCase},
      {"packingRefusals", [](const F& f) { return f.refusals; }},
      {"levelScore", [](const F& f) { return f.levelScore; }},
      {"money", [](const F& f) { return f.money; }},
      {"firstCaseTime", [](const F& f) { return f.firstCaseSeconds; }},
      {"scannerIdleShare", ScannerIdleShare},
      {"accuracy", Accuracy},
  };
  return figures;
}

}  // namespace

double Percentile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) {
    return 0.0;
  }
  // The place between two neighbours, counted from 0. For 10, 20, 30, 40 and q = 0.9 it is 2.7, so
  // the result is 30 + 10 * 0.7 = 37. The values must be sorted upwards and q must lie within 0 to
  // 1.
  const double at = q * static_cast<double>(sorted.size() - 1);
  const size_t low = static_cast<size_t>(std::floor(at));
  // At q = 1 the low index is already the last one, so the upper neighbour is held to it.
  const size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

// Rows keep the order of the input; nothing is sorted here, so the caller passes the runs in the
// order the file should have.
std::string RunsCsv(const std::vector<RunResult>& runs) {
  std::string csv =
      "level,seed,policy,run,levelTime,configuredTimeMin,configuredTimeMax,speed,placed,"
      "decided,correct,failed,outlawed,forcedAttempts,itemsPerCase,packingRefusals,levelScore,"
      "money,firstCaseTime,scannerIdleShare,accuracy\n";
  for (const RunResult& run : runs) {
    const auto& f = run.figures;
    // The fields match the header above by position alone: a column added or moved there needs the
    // same change here.
    csv += std::to_string(run.planned.level) + ',' + std::to_string(run.planned.seed) + ',' +
           PolicyName(run.planned.policy) + ',' + std::to_string(run.planned.index) + ',' +
           Number(f.simSeconds) + ',' + Number(run.timeMin) + ',' + Number(run.timeMax) + ',' +
           Number(f.speed) + ',' + std::to_string(f.placed) + ',' + std::to_string(f.decided) +
           ',' + std::to_string(f.correct) + ',' + std::to_string(f.failed) + ',' +
           std::to_string(f.outlawed) + ',' + std::to_string(f.forcedAttempts) + ',' +
           Number(ItemsPerCase(f)) + ',' + std::to_string(f.refusals) + ',' +
           std::to_string(f.levelScore) + ',' + std::to_string(f.money) + ',' +
           Number(f.firstCaseSeconds) + ',' + Number(ScannerIdleShare(f)) + ',' +
           Number(Accuracy(f)) + '\n';
  }
  return csv;
}

std::string LevelsCsv(const std::vector<RunResult>& runs) {
  std::string csv = "level,policy,runs,configuredTimeMin,configuredTimeMax";
  for (const Figure& figure : Figures()) {
    for (const char* suffix : {"P10", "Median", "P90"}) {
      csv += std::string(",") + figure.name + suffix;
    }
  }
  // Every decision of the level and policy counted once: steadier than a run's median.
  csv += ",accuracyOverall\n";
  // By level, then by policy in a fixed order.
  std::map<std::pair<int32_t, int>, std::vector<const RunResult*>> groups;
  for (const RunResult& run : runs) {
    // The map sorts by level and then by the policy's enum value, whatever order the runs came in.
    // The pointers refer into the caller's vector, which stays unchanged while they are used.
    groups[{run.planned.level, static_cast<int>(run.planned.policy)}].push_back(&run);
  }
  for (const auto& [key, group] : groups) {
    // A group comes into being with its first run, so it is not empty. The configured range
    // depends on the level alone, so the first run's range holds for the whole group.
    const RunResult& first = *group.front();
    csv += std::to_string(key.first) + ',' + PolicyName(first.planned.policy) + ',' +
           std::to_string(group.size()) + ',' + Number(first.timeMin) + ',' + Number(first.timeMax);
    std::vector<double> values;
    for (const Figure& figure : Figures()) {
      values.clear();
      for (const RunResult* run : group) {
        values.push_back(figure.value(run->figures));
      }
      // Each figure is sorted on its own, so the percentiles in one row may come from different
      // runs.
      std::sort(values.begin(), values.end());
      for (const double q : {0.1, 0.5, 0.9}) {
        csv += ',' + Number(Percentile(values, q));
      }
    }
    int64_t correct = 0;
    int64_t decided = 0;
    for (const RunResult* run : group) {
      // Summing first weighs each run by its decisions: 1 of 2 and 9 of 10 correct give 10 / 12 =
      // 0.8333, while the median of the two accuracies is 0.7.
      correct += run->figures.correct;
      decided += run->figures.decided;
    }
    csv += ',' + Number(decided > 0 ? static_cast<double>(correct) / decided : 0.0) + '\n';
  }
  return csv;
}

}  // namespace app::balance
