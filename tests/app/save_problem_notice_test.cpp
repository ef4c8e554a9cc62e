#include <gtest/gtest.h>

#include <string>

#include "app/lib/save_problem_notice.hpp"

namespace {

class ProblemStore : public engine::SettingsStore {
 public:
  bool Flush() override {
    NoteProblem(next);
    return next.empty();
  }
  std::string next;
};

// The player learns once why nothing is stored: the first problem shows for a while, by the
// file's name and the reason, and neither it nor a later one comes back.
TEST(SaveProblemNoticeTest, TheFirstProblemShowsOnceForAWhile) {
  ProblemStore store;
  app::SaveProblemNotice notice;
  EXPECT_TRUE(notice.Reason(store, 0.0).empty());
  store.next = "/home/player/.local/share/beltscan/prefs.json: cannot read: Permission denied";
  store.Flush();
  EXPECT_EQ(notice.Reason(store, 2.0), "prefs.json: cannot read: Permission denied");
  store.next = "/elsewhere/prefs.json.tmp: cannot write stored settings: No space left on device";
  store.Flush();
  EXPECT_EQ(notice.Reason(store, 2.0 + app::SaveProblemNotice::kSeconds),
            "prefs.json: cannot read: Permission denied");
  EXPECT_TRUE(notice.Reason(store, 2.1 + app::SaveProblemNotice::kSeconds).empty());
  EXPECT_TRUE(notice.Reason(store, 100.0).empty());
}

// A long reason keeps its size and wraps at spaces within the width (ten units a letter here);
// beyond the last line it ends in "...".
TEST(SaveProblemNoticeTest, ALongReasonWrapsAtSpacesWithinTheWidth) {
  const auto measure = [](std::string_view text) {
    return 10.0f * static_cast<float>(text.size());
  };
  struct Case {
    std::string text;
    size_t maxLines;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"short", 4, {"short"}},
      {"the browser's storage for this page is full",
       4,
       {"the browser's", "storage for", "this page is", "full"}},
      {"a unbreakablewordlongerthanwidth here", 4, {"a", "unbreakablewordlongerthanwidth", "here"}},
      {"one two three four five six seven", 2, {"one two three", "four five..."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::SaveProblemNotice::WrapLines(c.text, 130.0f, measure, c.maxLines), c.lines)
        << c.text;
  }
}

}  // namespace
