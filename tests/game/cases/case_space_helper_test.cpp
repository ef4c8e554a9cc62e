/*
 * Checks how CaseSpaceHelper accepts items into a case, lays them out in rows, spreads the rows
 * and pushes items back inside the walls. MakeCase comes first, because it creates the box that
 * Item hangs its items under and the packer that takes them. A test then offers items to
 * TryAddItem and runs SortItems, Stretch and CheckBorders one at a time to look at the state in
 * between, or Sort where the final placement matters. Sizes that must hit a limit exactly are
 * binary fractions such as 0.75 or 0.9375, so no rounding decides the outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/random.hpp"
#include "game/cases/case_fixtures.hpp"
#include "game/cases/case_space_helper.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEps = 1e-5f;

// A case placed away from the origin, its inner space centred on its pivot in x and z and
// standing on it in y; items hang under the box as the items factory hangs them.
class CaseSpaceHelperTest : public ::testing::Test {
 protected:
  // An inner size of 1.0 x 0.5 x 1.0 ends up between (1.5, 0.5, 2.5) and (2.5, 1.0, 3.5) in the
  // world, so a mix-up of local and world positions shows in the results.
  void MakeCase(const glm::vec3& inner, const Game::CaseFillSetings& setings = {}) {
    Game::BoxView& model = testing_support::MakeBoxTemplate(
        store, "boxes/case", {-inner.x * 0.5f, 0.0f, -inner.z * 0.5f},
        {inner.x * 0.5f, inner.y, inner.z * 0.5f});
    box = engine::Instantiate(model, {2.0f, 0.5f, 3.0f}, glm::quat(1, 0, 0, 0));
    packer.emplace(setings);
    engine.Step(kFrame);
    packer->SetCase(*box);
  }

  engine::Renderer& Item(const glm::vec3& size) {
    // The counter gives every item model its own path, so items of different sizes in one test do
    // not share a template.
    Game::BoxItemView& model =
        testing_support::MakeItemTemplate(store, "items/" + std::to_string(_items++), size);
    Game::BoxItemView* view = engine::Instantiate(model);
    view->GetTransform().SetParent(&box->GetTransform(), true);
    return *view->MeshRenderer();
  }

  glm::vec3 MinPoint() const { return box->GetMinPosition(); }
  glm::vec3 MaxPoint() const { return box->GetMaxPosition(); }

  // The store is constructed from the engine, so the engine has to be declared first. Members are
  // destroyed in reverse order, which lets the packer and the store go before the engine.
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 7}};
  engine::TemplateStore store{engine};
  Game::BoxView* box = nullptr;
  // Empty until MakeCase builds it with the test's settings; dereferencing it earlier is undefined
  // behaviour.
  std::optional<Game::CaseSpaceHelper> packer;

 private:
  int _items = 0;
};

// --- Acceptance ---

struct WidthCase {
  const char* name;
  float itemWidth;
  bool accepted;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << c.name;
}
class WidthTest : public CaseSpaceHelperTest, public ::testing::WithParamInterface<WidthCase> {};

// The floor is 1.0 x 2.0 and the item covers only about 0.25 of it, so a refusal here comes from
// the width alone. A width equal to the inner width still passes.
TEST_P(WidthTest, ItemWiderThanTheCaseIsRefusedWhateverTheFreeFloor) {
  MakeCase({1.0f, 0.5f, 2.0f});
  engine::Renderer& item = Item({GetParam().itemWidth, 0.25f, 0.25f});
  EXPECT_EQ(packer->TryAddItem(item), GetParam().accepted);
  EXPECT_EQ(packer->Items().size(), GetParam().accepted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthTest,
                         ::testing::Values(WidthCase{"ExactlyTheInnerWidth", 1.0f, true},
                                           WidthCase{"ABitWider", 1.001f, false}),
                         [](const auto& info) { return info.param.name; });

struct FootprintCase {
  const char* name;
  float secondLength;  // along z; the second item spans the whole width
  bool secondAccepted;
  bool tinyAccepted;  // a small item offered afterwards
};
void PrintTo(const FootprintCase& c, std::ostream* out) {
  *out << c.name;
}
class FootprintTest : public CaseSpaceHelperTest,
                      public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(FootprintTest, ItemIsAcceptedOnlyWhileMoreThanHalfItsFootprintIsFree) {
  MakeCase({1.0f, 0.5f, 1.0f});
  ASSERT_TRUE(packer->TryAddItem(Item({1.0f, 0.25f, 0.5f}))) << "leaves 0.5 of floor free";
  EXPECT_EQ(packer->TryAddItem(Item({1.0f, 0.25f, GetParam().secondLength})),
            GetParam().secondAccepted);
  // After an accepted second item the free floor is negative, so nothing more fits.
  EXPECT_EQ(packer->TryAddItem(Item({0.0625f, 0.0625f, 0.0625f})), GetParam().tinyAccepted);
}

INSTANTIATE_TEST_SUITE_P(
    Footprints, FootprintTest,
    ::testing::Values(FootprintCase{"ExactlyHalfFreeIsRefused", 1.0f, false, true},
                      FootprintCase{"MoreThanHalfFreeIsAccepted", 0.9375f, true, false}),
    [](const auto& info) { return info.param.name; });

struct TurnCase {
  const char* name;
  float caseWidth;  // the case is 1.0 long along z
  glm::vec3 itemSize;
  // Checked for refused items too, since an item keeps its turn after a refusal.
  bool turned;
  bool accepted;
};
void PrintTo(const TurnCase& c, std::ostream* out) {
  *out << c.name;
}
class TurnTest : public CaseSpaceHelperTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, ItemTooLongForTheCaseIsTurnedAQuarterWhenItsWidthFitsAcross) {
  const TurnCase& c = GetParam();
  MakeCase({c.caseWidth, 0.5f, 1.0f});
  engine::Renderer& item = Item(c.itemSize);
  EXPECT_EQ(packer->TryAddItem(item), c.accepted);
  const glm::vec3 size = item.WorldBounds().Size();
  // A quarter turn about y swaps the world extents on x and z and leaves the height alone.
  const glm::vec3 expected =
      c.turned ? glm::vec3(c.itemSize.z, c.itemSize.y, c.itemSize.x) : c.itemSize;
  EXPECT_NEAR(size.x, expected.x, kEps);
  EXPECT_NEAR(size.z, expected.z, kEps);
  EXPECT_NEAR(item.GetTransform().LocalEulerAngles().y, c.turned ? 90.0f : 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    ::testing::Values(
        TurnCase{"LongAndNarrowInAWideCase", 2.0f, {0.5f, 0.25f, 1.5f}, true, true},
        TurnCase{"NotTurnedWhenAsWideAsTheCase", 0.5f, {0.5f, 0.25f, 1.5f}, false, false},
        // The turn is not checked again: now too wide, the item is refused.
        TurnCase{"TurnedButThenTooWide", 1.25f, {0.5f, 0.25f, 1.5f}, true, false},
        TurnCase{"NotTurnedWhenWiderThanLong", 2.0f, {1.5f, 0.25f, 1.25f}, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CaseSpaceHelperTest, EveryCandidateGetsTheDefaultRotationPlusARolledOne) {
  Game::CaseFillSetings setings;
  setings.DefaultRotation = {0.0f, 10.0f, 0.0f};
  setings.minRotation = {0.0f, 5.0f, 0.0f};
  setings.maxRotation = {0.0f, 20.0f, 0.0f};
  MakeCase({1.0f, 0.5f, 1.0f}, setings);
  // Twice the width of the case, so it is refused whatever angle between 15 and 30 degrees it
  // gets.
  engine::Renderer& refused = Item({2.0f, 0.25f, 0.25f});
  engine::Random::InitState(5);
  EXPECT_FALSE(packer->TryAddItem(refused));
  // Restarting from the same seed replays the packer's draws, so the expected angle is computed
  // instead of written down.
  engine::Random::InitState(5);
  // The x angle is drawn before y even though its range is empty; without this call the next draw
  // would not match the packer's.
  engine::Random::Range(0.0f, 0.0f);
  const float y = 10.0f + engine::Random::Range(5.0f, 20.0f);
  const glm::vec3 angles = refused.GetTransform().LocalEulerAngles();
  EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
  EXPECT_NEAR(angles.y, y, 1e-3f) << "turned even though refused";
  EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

// --- Rows ---

TEST_F(CaseSpaceHelperTest, SortWithoutItemsMakesOneEmptyRowAtTheFrontCorner) {
  MakeCase({1.0f, 0.5f, 1.0f});
  packer->Sort();
  ASSERT_EQ(packer->Raws().size(), 1u);
  EXPECT_EQ(packer->Raws()[0].Position(), MinPoint());
  EXPECT_EQ(packer->Raws()[0].FreeSpace(), 1.0f);
  EXPECT_TRUE(packer->Raws()[0].Items().empty());
}

TEST_F(CaseSpaceHelperTest, OneRowIsCentredAlongTheCaseWithEqualGaps) {
  MakeCase({1.0f, 0.5f, 1.0f});
  engine::Renderer& item = Item({0.5f, 0.25f, 0.4f});
  ASSERT_TRUE(packer->TryAddItem(item));
  packer->Sort();
  const engine::Bounds bounds = item.WorldBounds();
  // The free length of 1.0 - 0.4 = 0.6 is split into two gaps of 0.3, one before the row and one
  // behind it.
  EXPECT_NEAR(bounds.Min().z - MinPoint().z, 0.3f, kEps);
  EXPECT_NEAR(MaxPoint().z - bounds.Max().z, 0.3f, kEps);
  EXPECT_NEAR(bounds.Min().y, MinPoint().y, kEps) << "on the floor";
  // The place across the case depends on random draws, so only the limits are checked here.
  EXPECT_GE(bounds.Min().x, MinPoint().x - kEps);
  EXPECT_LE(bounds.Max().x, MaxPoint().x + kEps);
}

// Three items 0.625 long in a case 1.0 long: the first two share a row, the third starts a second.
class TwoRowsTest : public CaseSpaceHelperTest {
 protected:
  // The widths of a and b fill the row, 0.5 + 0.5 = 1.0, so c finds no free width and opens a new
  // row. The footprints are 0.3125 each and leave 0.6875, 0.375 and 0.0625 of the floor, so all
  // three are accepted. Only SortItems runs here, which leaves Stretch and CheckBorders to the
  // tests.
  void SetUp() override {
    MakeCase({1.0f, 1.0f, 1.0f});
    a = &Item({0.5f, 0.25f, 0.625f});
    b = &Item({0.5f, 0.375f, 0.625f});
    c = &Item({0.5f, 0.25f, 0.625f});
    for (engine::Renderer* item : {a, b, c}) {
      ASSERT_TRUE(packer->TryAddItem(*item));
    }
    packer->SortItems();
  }
  engine::Renderer* a = nullptr;
  engine::Renderer* b = nullptr;
  engine::Renderer* c = nullptr;
};

TEST_F(TwoRowsTest, SecondRowLiesBehindTheFirstAndStandsOnItsTallestItem) {
  ASSERT_EQ(packer->Raws().size(), 2u);
  const Game::CaseRaw& first = packer->Raws()[0];
  const Game::CaseRaw& second = packer->Raws()[1];
  EXPECT_EQ(first.Items().size(), 2u);
  // Height is the row's extent along z, here the item length of 0.625, and Depth is its vertical
  // extent, here the 0.375 of b, the taller item. The next row is therefore offset by Depth on y
  // and by Height on z.
  EXPECT_FLOAT_EQ(first.Height(), 0.625f);
  EXPECT_FLOAT_EQ(first.Depth(), 0.375f);
  EXPECT_EQ(second.Position(), first.Position() + glm::vec3(0.0f, 0.375f, 0.625f));
  const glm::vec3 cornerOfC = c->WorldBounds().Min();
  EXPECT_NEAR(cornerOfC.x, second.Position().x, kEps);
  EXPECT_NEAR(cornerOfC.y, second.Position().y, kEps);
  EXPECT_NEAR(cornerOfC.z, second.Position().z, kEps);
  EXPECT_FLOAT_EQ(b->WorldBounds().Min().x, MinPoint().x + 0.5f) << "after the first item";
}

TEST_F(TwoRowsTest, RowsLongerThanTheCaseArePulledTogetherByANegativeStep) {
  packer->Stretch();
  // Free length 1.0 - 2 * 0.625 = -0.25, shared out over three gaps.
  const float step = -0.25f / 3.0f;
  // The first row moves by one step and the second by two: a starts at about -0.083, and c starts
  // at about 0.458 and ends at about 1.083, both outside the case.
  EXPECT_NEAR(a->WorldBounds().Min().z, MinPoint().z + step, kEps);
  EXPECT_NEAR(b->WorldBounds().Min().z, MinPoint().z + step, kEps);
  EXPECT_NEAR(c->WorldBounds().Min().z, MinPoint().z + 0.625f + 2.0f * step, kEps);
  packer->CheckBorders();
  EXPECT_NEAR(a->WorldBounds().Min().z, MinPoint().z, kEps) << "pushed behind the front wall";
  EXPECT_NEAR(c->WorldBounds().Max().z, MaxPoint().z, kEps) << "pushed before the back wall";
  // After the push a covers 0 to 0.625 and c covers 0.375 to 1.0 along z. They share 0.25 of the
  // length, but c stands 0.375 higher.
  EXPECT_LT(c->WorldBounds().Min().z, a->WorldBounds().Max().z) << "the rows overlap";
}

struct OverhangCase {
  const char* name;
  float firstWidth;  // in a row 1.0 wide, followed by an item 0.5 wide
  size_t rows;
};
void PrintTo(const OverhangCase& c, std::ostream* out) {
  *out << c.name;
}
class OverhangTest : public CaseSpaceHelperTest,
                     public ::testing::WithParamInterface<OverhangCase> {};

// A first width of 0.75 leaves 0.25, exactly half of the second item's 0.5, so it joins and
// reaches from 0.75 to 1.25. A first width of 0.8125 leaves only 0.1875, so the second item starts
// a new row.
TEST_P(OverhangTest, ItemJoinsTheRowUnlessLessThanHalfItsWidthIsFree) {
  MakeCase({1.0f, 0.5f, 1.0f});
  engine::Renderer& first = Item({GetParam().firstWidth, 0.25f, 0.25f});
  engine::Renderer& second = Item({0.5f, 0.25f, 0.25f});
  ASSERT_TRUE(packer->TryAddItem(first));
  ASSERT_TRUE(packer->TryAddItem(second));
  packer->SortItems();
  packer->Stretch();
  EXPECT_EQ(packer->Raws().size(), GetParam().rows);
  if (GetParam().rows == 1) {
    // A full row is not spread; the second item hangs over the right wall by half its width.
    EXPECT_FLOAT_EQ(second.WorldBounds().Max().x, MaxPoint().x + 0.25f);
    packer->CheckBorders();
    // The item now covers 0.5 to 1.0 while its neighbour still ends at 0.75: CheckBorders moves
    // items against the walls and does not resolve overlaps.
    EXPECT_FLOAT_EQ(second.WorldBounds().Max().x, MaxPoint().x);
    EXPECT_LT(second.WorldBounds().Min().x, first.WorldBounds().Max().x) << "over its neighbour";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, OverhangTest,
                         ::testing::Values(OverhangCase{"ExactlyHalfFreeKeepsTheRow", 0.75f, 1},
                                           OverhangCase{"LessThanHalfFreeStartsARow", 0.8125f, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CaseSpaceHelperTest, RowSpreadKeepsTheOrderAndStaysWithinItsFreeWidth) {
  MakeCase({1.0f, 0.5f, 1.0f});
  std::vector<engine::Renderer*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&Item({0.125f, 0.125f, 0.125f}));
  }
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // Setting the case again starts a new packing, so each seed works on the same three items.
    packer->SetCase(*box);
    for (engine::Renderer* item : items) {
      ASSERT_TRUE(packer->TryAddItem(*item));
    }
    packer->SortItems();
    std::vector<float> before;
    for (engine::Renderer* item : items) {
      // Taken after SortItems and before Stretch, so the difference measured later is the spread
      // alone.
      before.push_back(item->WorldBounds().Min().x);
    }
    // Seeded only now, so that draws made while adding items cannot change what Stretch gets.
    engine::Random::InitState(seed);
    packer->Stretch();
    // Free width 0.625 over four gaps: each item moves by the sum of its draws, at most k steps.
    const float step = 0.625f / 4.0f;
    float previousShift = 0.0f;
    for (size_t k = 0; k < items.size(); ++k) {
      const float shift = items[k]->WorldBounds().Min().x - before[k];
      // A shift that never falls from one item to the next means no gap shrinks, so the items keep
      // their order and do not overlap.
      EXPECT_GE(shift, previousShift - kEps) << "seed " << seed << " item " << k;
      EXPECT_LE(shift, static_cast<float>(k + 1) * step + kEps) << "seed " << seed;
      previousShift = shift;
    }
    // The last item starts at 0.25 and moves by at most three steps of 0.15625, so it ends no
    // further than 0.84375.
    EXPECT_LE(items.back()->WorldBounds().Max().x, MaxPoint().x + kEps) << "seed " << seed;
  }
}

// --- Borders ---

struct BorderCase {
  const char* name;
  glm::vec3 offset;  // of the item's centre from the middle of the inner space
  glm::vec3 shift;   // what CheckBorders moves it by
};
void PrintTo(const BorderCase& c, std::ostream* out) {
  *out << c.name;
}
class BorderTest : public CaseSpaceHelperTest, public ::testing::WithParamInterface<BorderCase> {};

// The item is 0.5 on each side in a case 1.0 wide, 0.5 high and 1.0 long.
TEST_P(BorderTest, ItemIsPushedInsideTheWallsAndUnderTheLidButNotUpThroughTheFloor) {
  MakeCase({1.0f, 0.5f, 1.0f});
  engine::Renderer& item = Item({0.5f, 0.5f, 0.5f});
  // The item is added only so that CheckBorders knows it; the test then places it by hand without
  // sorting.
  ASSERT_TRUE(packer->TryAddItem(item));
  const glm::vec3 start = (MinPoint() + MaxPoint()) * 0.5f + GetParam().offset;
  item.GetTransform().SetPosition(start);
  packer->CheckBorders();
  const glm::vec3 moved = item.GetTransform().Position() - start;
  EXPECT_NEAR(moved.x, GetParam().shift.x, kEps);
  EXPECT_NEAR(moved.y, GetParam().shift.y, kEps);
  EXPECT_NEAR(moved.z, GetParam().shift.z, kEps);
}

// The item reaches 0.25 from its centre and the inner space 0.5, 0.25 and 0.5 from its middle. An
// x offset of 0.5 puts the right side at 0.75, hence a shift of -0.25. The item is as high as the
// case, so any rise takes it above the lid, while a drop below the floor is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Borders, BorderTest,
    ::testing::Values(BorderCase{"Inside", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      BorderCase{"TopAboveTheLid", {0.0f, 0.05f, 0.0f}, {0.0f, -0.05f, 0.0f}},
                      BorderCase{"BelowTheFloor", {0.0f, -0.25f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      BorderCase{"PastTheRightWall", {0.5f, 0.0f, 0.0f}, {-0.25f, 0.0f, 0.0f}},
                      BorderCase{"PastTheLeftWall", {-0.375f, 0.0f, 0.0f}, {0.125f, 0.0f, 0.0f}},
                      BorderCase{"PastTheBackWall", {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, -0.25f}},
                      BorderCase{"BeforeTheFront", {0.0f, 0.0f, -0.3f}, {0.0f, 0.0f, 0.05f}},
                      BorderCase{"OutOnEverySide", {0.5f, 0.05f, -0.5f}, {-0.25f, -0.05f, 0.25f}}),
    [](const auto& info) { return info.param.name; });

// TryAddItem does not refuse an item for its height. CheckBorders corrects only the top, so the
// excess of 0.5625 - 0.5 = 0.0625 ends up below the floor.
TEST_F(CaseSpaceHelperTest, ItemTallerThanTheCaseEndsUnderTheLidAndBelowTheFloor) {
  MakeCase({1.0f, 0.5f, 1.0f});
  engine::Renderer& item = Item({0.5f, 0.5625f, 0.5f});
  ASSERT_TRUE(packer->TryAddItem(item));
  packer->Sort();
  EXPECT_NEAR(item.WorldBounds().Max().y, MaxPoint().y, kEps);
  EXPECT_NEAR(item.WorldBounds().Min().y, MinPoint().y - 0.0625f, kEps);
}

}  // namespace
