/*
 * Runs page queries through app::QueryArguments and compares the outcome with a table: argument
 * lists for accepted queries, a piece of the reason for refused ones. The last test hands the
 * result on to app::ParseOptions, so the two stages are checked in the order a page start needs
 * them.
 */
#include "app/lib/query_options.hpp"

#include <gtest/gtest.h>

#include "app/lib/options.hpp"

namespace {

using Args = std::vector<std::string>;

TEST(QueryOptionsTest, TurnsAPageAddressIntoTheCommandLine) {
  struct Case {
    const char* query;
    Args args;
  };
  // The leading question mark is optional and empty pieces between ampersands are skipped. A flag
  // may carry an empty value, so "autoplay=&quiet" gives --autoplay and --quiet, while "seed="
  // keeps its empty string as an argument of its own.
  const Case cases[] = {
      {"", {}},
      {"?", {}},
      {"?autoplay&seed=7&levels=3", {"--autoplay", "--seed", "7", "--levels", "3"}},
      {"autoplay=&quiet", {"--autoplay", "--quiet"}},
      {"?policy=accept-all&&reaction=0.5", {"--policy", "accept-all", "--reaction", "0.5"}},
      {"?seed=%37", {"--seed", "7"}},
      {"?policy=a+b", {"--policy", "a b"}},
      {"?seed=", {"--seed", ""}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto args = app::QueryArguments(c.query, error);
    ASSERT_TRUE(args) << c.query << ": " << error;
    EXPECT_EQ(*args, c.args) << c.query;
  }
}

TEST(QueryOptionsTest, RefusesWhatAPageCannotAskForWithAClearReason) {
  struct Case {
    const char* query;
    const char* reason;
  };
  const Case cases[] = {
      {"?data-dir=/tmp", "\"data-dir\" is not known here"},
      {"?headless", "\"headless\" is not known here"},
      {"?seed", "\"seed\" needs a value"},
      {"?autoplay=yes", "\"autoplay\" takes no value"},
      {"?seed=1&seed=2", "gives \"seed\" twice"},
      {"?seed=%3", "broken %-escape"},
      {"?seed=%zz", "broken %-escape"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::QueryArguments(c.query, error)) << c.query;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.query << ": " << error;
  }
}

TEST(QueryOptionsTest, ValuesAreCheckedByTheCommandLineParser) {
  std::string error;
  // The word zero passes here as plain text. ParseOptions is what refuses it, and its message must
  // name --levels.
  const auto args = app::QueryArguments("?autoplay&levels=zero", error);
  ASSERT_TRUE(args);
  try {
    app::ParseOptions(*args);
    ADD_FAILURE() << "parsed";
  } catch (const app::OptionError& e) {
    EXPECT_NE(std::string(e.what()).find("--levels"), std::string::npos) << e.what();
  }
  const auto good = app::QueryArguments("?autoplay&seed=7&levels=3", error);
  ASSERT_TRUE(good) << error;
  const app::Options options = app::ParseOptions(*good);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.levels, 3);
}

}  // namespace
