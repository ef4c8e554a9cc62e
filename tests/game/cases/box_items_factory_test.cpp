/*
 * Fills one case over and over and checks which items the factory puts in, of what kind and
 * material, how many, and where they end up. A test calls Load with its item types, then
 * StartLevel with the level's rules, then NextCase for each trip through the scanner. Type numbers
 * given to StartLevel are positions in the list given to Load. SpawnCounter sits on the templates
 * and counts every spawn, so attempts that were refused for lack of room show up beside the items
 * that stayed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "game/cases/box_items_factory.hpp"
#include "game/cases/case_fixtures.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"
#include "game/test_config.hpp"

namespace {

using Game::LevelItemType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec3 kSmall{0.25f, 0.25f, 0.25f};
constexpr glm::vec3 kHuge{4.0f, 4.0f, 4.0f};  // never fits the case

// Counts how often the clones of a template are switched on: once per spawn.
class SpawnCounter : public engine::Component {
 public:
  using Component::Component;
  int* count = nullptr;

 protected:
  // Counts enabling rather than creation, since a view taken from its pool again is switched on
  // without being cloned again.
  void OnEnable() override { ++*count; }
  // The clone takes over the pointer, not a counter of its own, so all clones of a type's
  // templates add to the same number.
  engine::Component* CloneInto(engine::GameObject& target) const override {
    auto* clone = target.AddComponent<SpawnCounter>();
    clone->count = count;
    return clone;
  }
};

struct TypeSpec {
  std::string name;
  std::vector<glm::vec3> templates;  // sizes; template k is named "<name><k>"
};

// The match's singletons and the items factory in a scene; one case of a box whose inner space is
// 1.0 wide, 0.5 high and 1.0 long.
class BoxItemsFactoryTest : public ::testing::Test {
 protected:
  // The pool links and the update list are static and outlive a test's engine, so they are emptied
  // around each test; otherwise the next one would find entries of objects that are gone.
  void SetUp() override { OrbPoolObject::OrbPool::Links().Clear(); }
  void TearDown() override { UpdateManager::UpdateThis.Clear(); }

  void Load(const std::vector<TypeSpec>& types, const Game::CaseFillSetings& setings = {}) {
    auto itemTypes = std::make_shared<Game::ItemTypeStorage>();
    itemTypes->XRayMaterial = xray;
    itemTypes->XRayDenyMaterial = deny;
    for (const TypeSpec& typeCase : types) {
      Game::ItemTypeSettings type;
      type.Name = typeCase.name;
      spawns[typeCase.name] = 0;
      for (size_t k = 0; k < typeCase.templates.size(); ++k) {
        Game::BoxItemView& model = testing_support::MakeItemTemplate(
            store, typeCase.name + std::to_string(k), typeCase.templates[k]);
        // The counters hold addresses of map values. That works because std::map does not move its
        // entries when later types are added; a container that relocates them would leave these
        // pointers dangling.
        model.GetGameObject().AddComponent<SpawnCounter>()->count = &spawns[typeCase.name];
        type.Templates.emplace_back(&model);
      }
      itemTypes->ItemTypes.push_back(type);
    }
    // The lists are captured by value: the scene function is kept by the engine and must not refer
    // to Load's locals.
    engine.RegisterScene("Game", [itemTypes, setings](engine::Engine& e) {
      e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
      auto& settings = testing_support::AddSettings(e, testing_support::MakeLevels(1), itemTypes);
      *settings.caseFillSetings = setings;
      e.CreateGameObject("LevelController").AddComponent<Game::LevelController>();
      e.CreateGameObject("MatchManager").AddComponent<Game::MatchManager>();
      e.CreateGameObject("BoxItemsFactory").AddComponent<Game::BoxItemsFactory>();
    });
    // The managers and the factory are reached through Instance(), so the scene has to be loaded
    // and stepped before StartLevel or NextCase is called.
    engine.LoadScene("Game");
    engine.Step(kFrame);
    Game::BoxView& model = testing_support::MakeBoxTemplate(store, "boxes/case", {-0.5f, 0, -0.5f},
                                                            {0.5f, 0.5f, 0.5f});
    // The box stands away from the origin, so code that mixes up local and world positions fails
    // the packing test.
    box = engine::Instantiate(model, {1.0f, 0.0f, 2.0f}, glm::quat(1, 0, 0, 0));
    boxData.emplace(0, box, nullptr);
  }

  // Both ends of every range are equal, so whatever is drawn from it is the given value. A chance
  // of 0 leaves the forced run as the one source of outlawed items, and an interval of 1000 is too
  // long for these tests to reach.
  void StartLevel(float chance, int32_t interval, std::vector<int32_t> permitted,
                  std::vector<int32_t> outlaw) {
    Game::LevelSettings s;
    s.Time = {60.0f, 60.0f};
    s.OutlawChance = {chance, chance};
    s.OutlawMaxBoxInterval = {interval, interval};
    s.Speed = {1.0f, 1.0f};
    s.BoxDistance = {1.0f, 1.0f};
    auto level = std::make_shared<Game::LevelData>(s, 1);
    level->SetPermittedItems(std::move(permitted));
    level->SetOutlawItems(std::move(outlaw));
    Game::MatchManager::Instance()->OnLevelStarted(level);
  }

  // The case comes back from its last trip and enters the scanner again.
  const std::vector<Game::BoxItemData>& NextCase() {
    // Old items go back before the counters are cleared and the new ones are made, so the counts
    // cover this case alone. The returned reference is to boxData's own list: the next call
    // changes what it shows.
    Factory().DestroyItems(*boxData);
    for (auto& [name, count] : spawns) {
      count = 0;
    }
    Factory().CreateItems(*boxData);
    engine.Step(kFrame);
    return boxData->Items();
  }

  static int CountOf(const std::vector<Game::BoxItemData>& items, LevelItemType kind) {
    int n = 0;
    for (const Game::BoxItemData& item : items) {
      n += item.levelItemType() == kind;
    }
    return n;
  }

  Game::BoxItemsFactory& Factory() { return *Game::BoxItemsFactory::Instance(); }

  // Declared before the store, which keeps a reference to it; members are destroyed in reverse
  // order, so the store goes first.
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 7}};
  engine::TemplateStore store{engine};
  std::shared_ptr<engine::Material> xray =
      std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough, "xray");
  std::shared_ptr<engine::Material> deny =
      std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough, "deny");
  std::map<std::string, int> spawns;  // per type, during the last case
  Game::BoxView* box = nullptr;
  // Empty until Load, because the case data needs the box, which is cloned there.
  std::optional<Game::CaseData> boxData;
};

// --- Outlawed items ---

TEST_F(BoxItemsFactoryTest, AfterTheLongestRunACaseTriesOutlawedItemsUntilOneFits) {
  // With a chance of 0 and an interval of 3, three permitted cases bring the run to 3 and the
  // fourth is forced. The second round shows that the outlawed item started the run at 0 again.
  Load({{"small", {kSmall}}, {"huge", {kHuge}}, {"smallOutlaw", {kSmall}}});
  StartLevel(0.0f, 3, {0}, {1, 2});
  for (int round = 0; round < 2; ++round) {
    for (int n = 1; n <= 3; ++n) {
      const auto& items = NextCase();
      EXPECT_EQ(CountOf(items, LevelItemType::Outlaw), 0) << "case " << n;
      EXPECT_EQ(spawns["huge"] + spawns["smallOutlaw"], 0) << "case " << n;
      EXPECT_EQ(boxData->BoxType(), LevelItemType::Permitted);
    }
    const auto& items = NextCase();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].levelItemType(), LevelItemType::Outlaw) << "round " << round;
    EXPECT_EQ(CountOf(items, LevelItemType::Outlaw), 1) << "then permitted attempts again";
    EXPECT_EQ(spawns["smallOutlaw"], 1);
    // Every small item fits, so each permitted spawn is an item in the case; the one remaining
    // item is the outlawed one.
    EXPECT_EQ(spawns["small"], static_cast<int>(items.size()) - 1);
    EXPECT_EQ(boxData->BoxType(), LevelItemType::Outlaw);
  }
}

// The fourth case is forced and spends its ten attempts on the huge item, without falling back to
// permitted ones. It ends empty and counts as permitted, so the run does not shrink and the fifth
// case is forced too.
TEST_F(BoxItemsFactoryTest, ForcedCaseWithoutAFittingOutlawedItemUsesAllAttemptsAndForcesTheNext) {
  Load({{"small", {kSmall}}, {"huge", {kHuge}}});
  StartLevel(0.0f, 3, {0}, {1});
  for (int n = 1; n <= 3; ++n) {
    NextCase();
  }
  for (int n = 4; n <= 5; ++n) {
    const auto& items = NextCase();
    EXPECT_TRUE(items.empty()) << "case " << n;
    EXPECT_EQ(spawns["huge"], 10) << "case " << n;
    EXPECT_EQ(spawns["small"], 0) << "case " << n;
    EXPECT_EQ(boxData->BoxType(), LevelItemType::Permitted);
  }
}

struct NoRunCase {
  const char* name;
  int32_t interval;
  bool allOutlawed;
};
void PrintTo(const NoRunCase& c, std::ostream* out) {
  *out << c.name;
}
// An attempt is forced while the run is not below the interval. At interval 0 the first attempt is
// forced, since 0 is not below 0; the outlawed item then puts the run at -1, and the rest of the
// case is permitted.
class NoRunAllowedTest : public BoxItemsFactoryTest,
                         public ::testing::WithParamInterface<NoRunCase> {};

TEST_P(NoRunAllowedTest, EveryCaseStartsWithAForcedOutlawedAttempt) {
  Load({{"small", {kSmall}}, {"smallOutlaw", {kSmall}}});
  StartLevel(0.0f, GetParam().interval, {0}, {1});
  for (int n = 1; n <= 3; ++n) {
    const auto& items = NextCase();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].levelItemType(), LevelItemType::Outlaw) << "case " << n;
    const int expected = GetParam().allOutlawed ? static_cast<int>(items.size()) : 1;
    EXPECT_EQ(CountOf(items, LevelItemType::Outlaw), expected) << "case " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, NoRunAllowedTest,
    ::testing::Values(NoRunCase{"Zero", 0, false},
                      // Within a case that has an outlawed item the run stands at -1, which
                      // is still not below the interval: every attempt stays forced.
                      NoRunCase{"Negative", -1, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoxItemsFactoryTest, CaseWhereNothingFitsEndsEmptyPermittedAndLengthensTheRun) {
  Load({{"huge", {kHuge}}, {"hugeOutlaw", {kHuge}}});
  StartLevel(0.0f, 1, {0}, {1});
  // Starts from the opposite kind, so the Permitted expected below must have been written by
  // CreateItems and cannot be left over.
  boxData->SetBoxType(LevelItemType::Outlaw);
  EXPECT_TRUE(NextCase().empty());
  EXPECT_EQ(boxData->BoxType(), LevelItemType::Permitted);
  // Ten attempts, all permitted: the run is 0 at this point, still below the interval of 1.
  EXPECT_EQ(spawns["huge"], 10);
  EXPECT_EQ(spawns["hugeOutlaw"], 0);
  auto* pool = OrbPoolObject::OrbPoolSceneObject::FindPoolByTemplate(
      &Game::Settings::ItemTypes()[0].Templates[0]->GetGameObject());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Spawned(), 0) << "every refused view went back";
  // The run is now 1 long, which the level allows no more.
  NextCase();
  EXPECT_EQ(spawns["hugeOutlaw"], 10);
}

// A level that forbids no type (an OutlawTypesCount of 0, no forbiddable or no unlocked type)
// must not fill cases with "outlawed" items of some permitted-looking type: the player could not
// tell them apart. Neither the chance nor the forced run outlaws an attempt then.
TEST_F(BoxItemsFactoryTest, WithoutOutlawedTypesNoAttemptIsOutlawedAndNoCaseForced) {
  Load({{"small", {kSmall}}, {"other", {kSmall}}, {"last", {kSmall}}});
  // Chance 0 with interval 0 tries the forced path, chance 1 the random one. Types 1 and 2 are in
  // neither list, so a spawn of "other" or "last" would mean that an attempt picked a type the
  // level does not name.
  for (const float chance : {0.0f, 1.0f}) {
    StartLevel(chance, 0, {0}, {});
    for (int box = 0; box < 5; ++box) {
      const auto& items = NextCase();
      ASSERT_FALSE(items.empty());
      for (const Game::BoxItemData& item : items) {
        EXPECT_EQ(item.levelItemType(), LevelItemType::Permitted);
      }
      EXPECT_EQ(boxData->BoxType(), LevelItemType::Permitted);
      EXPECT_EQ(spawns["last"] + spawns["other"], 0);
    }
  }
}

// --- Kinds, materials, counts ---

struct KindCase {
  const char* name;
  float chance;
  LevelItemType kind;
  bool denyMaterial;
};
void PrintTo(const KindCase& c, std::ostream* out) {
  *out << c.name;
}
// The chance alone decides the kind here: 0 makes every attempt permitted, 1 makes every attempt
// outlawed.
class KindTest : public BoxItemsFactoryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, ItemsHangInTheBoxInTheXRayMaterialOfTheirKind) {
  Load({{"small", {kSmall}}, {"smallOutlaw", {kSmall}}});
  StartLevel(GetParam().chance, 1000, {0}, {1});
  const auto& items = NextCase();
  ASSERT_GE(items.size(), 2u);
  for (const Game::BoxItemData& item : items) {
    EXPECT_EQ(item.levelItemType(), GetParam().kind);
    // The item must hang under the box so that it travels with it.
    EXPECT_EQ(item.BoxItemView()->GetTransform().Parent(), &box->GetTransform());
    const engine::MeshRenderer* renderer = item.BoxItemView()->MeshRenderer();
    ASSERT_EQ(renderer->MaterialCount(), 2);
    for (int slot = 0; slot < 2; ++slot) {
      EXPECT_EQ(renderer->SharedMaterial(slot), GetParam().denyMaterial ? deny : xray);
    }
  }
  EXPECT_EQ(boxData->BoxType(), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindTest,
                         ::testing::Values(KindCase{"Permitted", 0.0f, LevelItemType::Permitted,
                                                    false},
                                           // Several outlawed items in one case.
                                           KindCase{"Outlawed", 1.0f, LevelItemType::Outlaw, true}),
                         [](const auto& info) { return info.param.name; });

// A type's weight is its number of templates: A has 3 of the 4, so it should give 3/4 = 0.75 of
// the items, and each single template 1/4.
TEST_F(BoxItemsFactoryTest, TypesAreDrawnByTheirNumberOfTemplates) {
  Load({{"A", {kSmall, kSmall, kSmall}}, {"B", {kSmall}}});
  StartLevel(0.0f, 1000, {0, 1}, {});
  std::map<std::string, int> byTemplate;
  int total = 0;
  for (int n = 0; n < 150; ++n) {
    for (const Game::BoxItemData& item : NextCase()) {
      ++byTemplate[item.BoxItemView()->GetGameObject().Name()];
      ++total;
    }
  }
  // More than two items per case on average; with fewer, the 0.06 tolerance would say little about
  // the shares.
  ASSERT_GT(total, 300);
  const int a = byTemplate["A0"] + byTemplate["A1"] + byTemplate["A2"];
  EXPECT_NEAR(static_cast<double>(a) / total, 0.75, 0.06) << "A three times as often as B";
  for (const char* name : {"A0", "A1", "A2", "B0"}) {
    EXPECT_NEAR(static_cast<double>(byTemplate[name]) / total, 0.25, 0.06) << name;
  }
}

// Sixty cases are enough for each count to turn up, and the set comparison also fails on a count
// outside 2 to 4. As small items all fit, the number of items equals the number aimed at.
TEST_F(BoxItemsFactoryTest, CaseAimsAtTwoToFourItems) {
  Load({{"small", {kSmall}}});
  StartLevel(0.0f, 1000, {0}, {});
  std::set<size_t> counts;
  for (int n = 0; n < 60; ++n) {
    counts.insert(NextCase().size());
    EXPECT_EQ(spawns["small"], static_cast<int>(boxData->Items().size())) << "all of them fit";
  }
  EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
}

// Turned items have wider bounds than upright ones, so the check uses world bounds after packing
// instead of the template sizes. The long piece, 0.75 in a space of 1.0, leaves little room to
// turn.
TEST_F(BoxItemsFactoryTest, PackedItemsEndInsideTheWallsAndUnderTheLid) {
  Game::CaseFillSetings setings;
  setings.DefaultRotation = {0.0f, 15.0f, 0.0f};
  setings.minRotation = {-20.0f, -180.0f, -20.0f};
  setings.maxRotation = {20.0f, 180.0f, 20.0f};
  Load({{"flat", {{0.5f, 0.125f, 0.25f}}},
        {"long", {{0.125f, 0.125f, 0.75f}}},
        {"cube", {{0.375f, 0.375f, 0.375f}}}},
       setings);
  StartLevel(0.3f, 3, {0, 1}, {2});
  const glm::vec3 min = box->GetMinPosition();
  const glm::vec3 max = box->GetMaxPosition();
  constexpr float kEps = 1e-4f;
  size_t packed = 0;
  for (int n = 0; n < 40; ++n) {
    for (const Game::BoxItemData& item : NextCase()) {
      const engine::Bounds bounds = item.BoxItemView()->MeshRenderer()->WorldBounds();
      EXPECT_GE(bounds.Min().x, min.x - kEps) << "case " << n;
      EXPECT_LE(bounds.Max().x, max.x + kEps) << "case " << n;
      EXPECT_GE(bounds.Min().z, min.z - kEps) << "case " << n;
      EXPECT_LE(bounds.Max().z, max.z + kEps) << "case " << n;
      EXPECT_LE(bounds.Max().y, max.y + kEps) << "case " << n;
      ++packed;
    }
  }
  // Guards the loop above, which would pass without checking anything if the cases came out empty:
  // 40 cases must hold more than two items each on average.
  EXPECT_GT(packed, 80u);
}

TEST_F(BoxItemsFactoryTest, DestroyItemsGivesEveryViewBackToItsPool) {
  Load({{"small", {kSmall}}});
  StartLevel(0.0f, 1000, {0}, {});
  // The views are noted first because DestroyItems empties the list. They remain valid afterwards,
  // as the pool keeps them, switched off and under its own transform.
  std::vector<Game::BoxItemView*> views;
  for (const Game::BoxItemData& item : NextCase()) {
    views.push_back(item.BoxItemView().Get());
  }
  ASSERT_FALSE(views.empty());
  Factory().DestroyItems(*boxData);
  EXPECT_TRUE(boxData->Items().empty());
  auto* pool = OrbPoolObject::OrbPoolSceneObject::FindPoolByTemplate(
      &Game::Settings::ItemTypes()[0].Templates[0]->GetGameObject());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Spawned(), 0);
  EXPECT_EQ(pool->Despawned(), static_cast<int32_t>(views.size()));
  for (Game::BoxItemView* view : views) {
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->GetTransform().Parent(), &pool->GetTransform());
  }
}

}  // namespace
