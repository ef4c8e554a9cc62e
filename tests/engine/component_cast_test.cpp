/*
 * Holds engine::ComponentCast to the answers of dynamic_cast over small class trees, some with a
 * second base. Objects are cast in two passes, so an answer is compared both when first worked out
 * and when asked for again. One test brings in many distinct types to crowd the cast's table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/component_cast.hpp"

namespace {

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Handler {
  virtual ~Handler() = default;
  int handler = 1;
};
struct Plain : Base {};
struct Derived : Base {
  int derived = 2;
};
struct MoreDerived : Derived {};
// Handler sits after Base's part, so a cast from Base to Handler moves the pointer.
struct WithHandler : Base, Handler {};
struct DerivedWithHandler : Derived, Handler {};

// Each N makes a separate type, which is how a test gets dozens of dynamic types without writing
// them out.
template <int N>
struct Many : Base {};

template <int... N>
void AddMany(std::vector<std::unique_ptr<Base>>& out, std::integer_sequence<int, N...>) {
  (out.push_back(std::make_unique<Many<N>>()), ...);
}

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Base>>& objects) {
  // Twice: the first pass fills the table, the second reads it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& object : objects) {
      EXPECT_EQ(engine::ComponentCast<T>(object.get()), dynamic_cast<T*>(object.get()))
          << "pass " << pass;
    }
  }
}

TEST(ComponentCastTest, GivesWhatDynamicCastGivesForEveryKindOfObject) {
  std::vector<std::unique_ptr<Base>> objects;
  // Three objects of each type, so an answer learned from one object must also hold for others at
  // different addresses.
  for (int copy = 0; copy < 3; ++copy) {
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Derived>());
    objects.push_back(std::make_unique<MoreDerived>());
    objects.push_back(std::make_unique<WithHandler>());
    objects.push_back(std::make_unique<DerivedWithHandler>());
  }
  ExpectSameAsDynamicCast<Derived>(objects);
  ExpectSameAsDynamicCast<MoreDerived>(objects);
  ExpectSameAsDynamicCast<Handler>(objects);
  ExpectSameAsDynamicCast<WithHandler>(objects);
  ExpectSameAsDynamicCast<Base>(objects);

  // Index 3 is the first WithHandler, after Plain, Derived and MoreDerived. The addresses are
  // compared as void* to show that the pointer really moved, and reading handler as 1 shows that
  // it landed on the right part.
  auto* crossed = engine::ComponentCast<Handler>(objects[3].get());
  ASSERT_NE(crossed, nullptr);
  EXPECT_NE(static_cast<void*>(crossed), static_cast<void*>(objects[3].get()));
  EXPECT_EQ(crossed->handler, 1);
  EXPECT_EQ(engine::ComponentCast<Handler>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(ComponentCastTest, MoreTypesThanTheTableHoldsStillCastRight) {
  std::vector<std::unique_ptr<Base>> objects;
  AddMany(objects, std::make_integer_sequence<int, 80>());
  objects.push_back(std::make_unique<DerivedWithHandler>());
  objects.push_back(std::make_unique<Derived>());
  ExpectSameAsDynamicCast<Derived>(objects);
  ExpectSameAsDynamicCast<Handler>(objects);
  // Matches just one of the 82 objects, so a wrong answer shared between types would show.
  ExpectSameAsDynamicCast<Many<79>>(objects);
}

}  // namespace
