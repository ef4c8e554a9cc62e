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
  void MoveAside(const std::string& where) { NoteMovedAside(where); }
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

// Progress that could not be read starts the run anew: the player learns it once, by the name
// of the copy that keeps the old progress, beside a save problem if there is one.
TEST(SaveProblemNoticeTest, MovedAsideProgressShowsOnceByTheNameOfItsCopy) {
  ProblemStore store;
  app::SaveProblemNotice notice;
  EXPECT_TRUE(notice.MovedAside(store, 0.0).empty());
  store.MoveAside("/home/player/.local/share/beltscan/prefs.json.unreadable-1766650000");
  store.next = "/home/player/.local/share/beltscan/prefs.json.tmp: cannot write stored settings";
  store.Flush();
  EXPECT_EQ(notice.MovedAside(store, 1.0), "prefs.json.unreadable-1766650000");
  EXPECT_EQ(notice.Reason(store, 1.0), "prefs.json.tmp: cannot write stored settings");
  EXPECT_EQ(notice.MovedAside(store, 1.0 + app::SaveProblemNotice::kSeconds),
            "prefs.json.unreadable-1766650000");
  EXPECT_TRUE(notice.MovedAside(store, 1.1 + app::SaveProblemNotice::kSeconds).empty());
  EXPECT_TRUE(notice.MovedAside(store, 100.0).empty());
}

}  // namespace
