/*
 * Tests a static cache of plain objects whose ownership moves in on Despawn and out on Spawn.
 * Spawn takes the newest object, or the first match from the front when given a predicate, and
 * returns null when it finds none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/pools/orb_pool/orb_pool_class.hpp"

namespace {

struct Note {
  std::string text;
};

using Notes = OrbPoolObject::OrbPoolClass<Note>;

class OrbPoolClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cache is static and outlives a test, so leftovers are drained before the next one.
    while (Notes::Spawn()) {
    }
  }
};

TEST_F(OrbPoolClassTest, EmptyCacheGivesNothingAndNeverMakesOne) {
  EXPECT_EQ(Notes::Spawn(), nullptr);
  int called = 0;
  EXPECT_EQ(Notes::Spawn([&](Note&) { ++called; }), nullptr);
  EXPECT_EQ(called, 0);
}

TEST_F(OrbPoolClassTest, LastPutBackComesOutFirst) {
  auto a = std::make_unique<Note>(Note{"A"});
  auto b = std::make_unique<Note>(Note{"B"});
  Note* bAddress = b.get();
  Notes::Despawn(std::move(a));
  Notes::Despawn(std::move(b), [](Note& n) { n.text += " back"; });
  // Null is not stored, so the count stays at 2.
  Notes::Despawn(nullptr);
  EXPECT_EQ(Notes::Count(), 2u);
  std::string seen;
  auto out = Notes::Spawn([&](Note& n) { seen = n.text; });
  EXPECT_EQ(out.get(), bAddress);
  EXPECT_EQ(seen, "B back");
}

TEST_F(OrbPoolClassTest, PredicatePicksTheFirstMatchFromTheFront) {
  for (const char* text : {"x1", "y1", "x2"}) {
    Notes::Despawn(std::make_unique<Note>(Note{text}));
  }
  auto x = Notes::Spawn([](const Note& n) { return n.text[0] == 'x'; });
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->text, "x1");
  EXPECT_EQ(Notes::Spawn([](const Note& n) { return n.text == "z"; }), nullptr);
  int called = 0;
  auto y = Notes::Spawn([](const Note& n) { return n.text[0] == 'y'; }, [&](Note&) { ++called; });
  EXPECT_EQ(y->text, "y1");
  EXPECT_EQ(called, 1);
  // Three went in and two matches came out; the failed search for "z" removed nothing.
  EXPECT_EQ(Notes::Count(), 1u);
}

}  // namespace
