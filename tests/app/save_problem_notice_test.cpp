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

}  // namespace
