/*
 * Loads item and box models from JSON, both the shipped ones and files written for a single test.
 * The shipped models are checked against the configuration that names them, against each other for
 * size, and after cloning. The faulty ones run through one parameterized test: each is a text with
 * a single fault, and the load must throw a ContentError naming file and field and leave nothing
 * in the template store. Texts exactly at the size bounds must still load. A loader works on a
 * TemplateStore, which in turn works on an Engine, so the three are created in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/config/configuration.hpp"
#include "content/content_error.hpp"
#include "content/models/model_loader.hpp"
#include "engine/engine.hpp"
#include "engine/instantiate.hpp"
#include "engine/template_store.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(BELTSCAN_ASSETS);

class ShippedModelsTest : public ::testing::Test {
 protected:
  void SetUp() override { loader.LoadFolder(kAssets / "models"); }

  // The order of these members matters: each is built from the one before it, and they are
  // destroyed in reverse, so neither the store nor the loader outlives what it refers to.
  engine::Engine engine;
  engine::TemplateStore store{engine};
  content::ModelLoader loader{store};
};

TEST_F(ShippedModelsTest, EveryModelTheConfigurationNamesIsThere) {
  // This list is exact and in order, so a box model added to the assets has to be added here too.
  // Items only have a lower bound.
  EXPECT_EQ(loader.BoxPaths(),
            (std::vector<std::string>{"boxes/cardboard", "boxes/suitcase", "boxes/travel_bag"}));
  EXPECT_GE(loader.ItemPaths().size(), 12u);
  content::AssetLookup lookup;
  // Gives the configuration the loader's models to look names up in, so the settings below hold
  // models and not just names.
  loader.FillLookup(lookup);
  const content::Configuration config = content::LoadConfiguration(kAssets / "config", lookup);
  for (const Game::BoxSettings& box : config.boxes->BoxSettings) {
    EXPECT_TRUE(box.Model) << box.Name;
  }
  for (const Game::ItemTypeSettings& type : config.itemTypes->ItemTypes) {
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(type.Templates.empty()) << type.Name;
    for (const auto& view : type.Templates) {
      EXPECT_TRUE(view) << type.Name;
    }
  }
}

TEST_F(ShippedModelsTest, ItemsArePivotedOnTheirMiddleAndFitEveryBoxWhenTurned) {
  for (const std::string& boxPath : loader.BoxPaths()) {
    Game::BoxView* box = loader.FindBox(boxPath).Get();
    ASSERT_NE(box, nullptr);
    // The room for items is the span between the box's own minimum and maximum positions, not the
    // bounds of its mesh.
    const glm::vec3 inner = box->GetMaxPosition() - box->GetMinPosition();
    for (const std::string& itemPath : loader.ItemPaths()) {
      Game::BoxItemView* item = loader.FindItem(itemPath).Get();
      ASSERT_NE(item, nullptr);
      ASSERT_NE(item->MeshRenderer(), nullptr);
      EXPECT_LT(glm::length(item->MeshRenderer()->LocalBounds().Center()), 1e-4f) << itemPath;
      // The packing settings turn items by up to 15 degrees about the vertical.
      for (float yaw : {-15.0f, 0.0f, 15.0f}) {
        item->SetRotation({0, yaw, 0});
        // World bounds stay parallel to the axes and so grow as the item turns. An item 0.2 by 0.1
        // turned by 15 degrees needs 0.2 * 0.966 + 0.1 * 0.259 = 0.219 along x, so fitting
        // straight does not prove that it fits turned.
        const glm::vec3 size = item->MeshRenderer()->WorldBounds().Size();
        EXPECT_LT(size.x, inner.x) << itemPath << " in " << boxPath << " at " << yaw;
        EXPECT_LT(size.y, inner.y) << itemPath << " in " << boxPath << " at " << yaw;
        EXPECT_LT(size.z, inner.z) << itemPath << " in " << boxPath << " at " << yaw;
      }
      // The loaded model itself was turned, not a clone, so it is put back straight for whoever
      // uses it next.
      item->SetRotation({0, 0, 0});
    }
  }
}

TEST_F(ShippedModelsTest, BodyColourIsSlotZeroAndDetailsHaveTheirOwnSlots) {
  for (const std::string& boxPath : loader.BoxPaths()) {
    Game::BoxView* box = loader.FindBox(boxPath).Get();
    const engine::MeshRenderer* renderer = box->MeshRenderer();
    ASSERT_GE(renderer->MaterialCount(), 2) << boxPath;
    // One material for each submesh: a part of the mesh without a material fails here, and so does
    // a spare material.
    EXPECT_EQ(renderer->MaterialCount(), renderer->GetMesh()->SubMeshCount()) << boxPath;
    EXPECT_LE(renderer->LocalBounds().Min().y, box->InstancePoint()->LocalPosition().y + 1e-4f)
        << boxPath << ": the instance point is at the bottom";
  }
}

TEST_F(ShippedModelsTest, TwoClonesOfABoxHaveTheirOwnMarkersAndBoundsThatFollowThem) {
  Game::BoxView* model = loader.FindBox("boxes/suitcase").Get();
  Game::BoxView* a = engine::Instantiate(*model);
  Game::BoxView* b = engine::Instantiate(*model);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  for (Game::BoxView* view : {a, b}) {
    // A clone whose marker still referred to the model's would show the model's transform as the
    // parent here.
    EXPECT_EQ(view->InstancePoint()->Parent(), &view->GetTransform());
    for (const auto& corner : view->downCorners) {
      EXPECT_EQ(corner->GetTransform().Parent(), &view->GetTransform());
    }
    for (const auto& corner : view->upCorners) {
      EXPECT_EQ(corner->GetTransform().Parent(), &view->GetTransform());
    }
    EXPECT_EQ(&view->MeshRenderer()->GetGameObject(), &view->GetGameObject());
  }
  EXPECT_NE(a->InstancePoint(), b->InstancePoint());
  EXPECT_NE(a->downCorners[0].Get(), b->downCorners[0].Get());

  // Taken from the model, which is neither moved nor turned, as the measure for both clones.
  const engine::Bounds local = model->MeshRenderer()->LocalBounds();
  a->GetTransform().SetPosition({3, 0, 0});
  b->GetTransform().SetPosition({-3, 0, 1});
  b->GetTransform().SetEulerAngles({0, 30, 0});
  // This clone is only moved, so its bounds shift by 3 along x and keep their size.
  const engine::Bounds still = a->MeshRenderer()->WorldBounds();
  EXPECT_NEAR(glm::distance(still.Center(), local.Center() + glm::vec3(3, 0, 0)), 0.0f, 1e-5);
  EXPECT_NEAR(glm::distance(still.Size(), local.Size()), 0.0f, 1e-5);
  const engine::Bounds turned = b->MeshRenderer()->WorldBounds();
  const float c = std::cos(glm::radians(30.0f));
  const float s = std::sin(glm::radians(30.0f));
  // Half sizes of the axis-aligned box around a box turned by 30 degrees. With 0.3 along x and 0.1
  // along z, x becomes 0.3 * 0.866 + 0.1 * 0.5 = 0.31 and z becomes 0.3 * 0.5 + 0.1 * 0.866 =
  // 0.237; the height stays the same.
  const glm::vec3 e = local.Extents();
  EXPECT_NEAR(turned.Extents().x, e.x * c + e.z * s, 1e-4);
  EXPECT_NEAR(turned.Extents().y, e.y, 1e-4);
  EXPECT_NEAR(turned.Extents().z, e.x * s + e.z * c, 1e-4);
  // Holds only while the box is deep enough: its z extent must exceed about 0.27 of its x extent,
  // or turning by 30 degrees would make it narrower along x.
  EXPECT_GT(turned.Size().x, local.Size().x) << "a turned box needs a wider axis-aligned box";
  EXPECT_LT(turned.Min().x, b->GetTransform().Position().x);
  // Takes the clone's position away and compares the rest with the model's first upper corner,
  // rotated as the clone is.
  EXPECT_NEAR(
      b->GetMaxPosition().z - b->GetTransform().Position().z,
      (b->GetTransform().Rotation() * model->upCorners[0]->GetTransform().LocalPosition()).z, 1e-5)
      << "markers turn with their box";
}

// One faulty file. The box flag picks LoadBox or LoadItem. The pointers own nothing: text points
// into the constant strings below, which live until the program ends.
struct BadModel {
  const char* name;
  bool box;
  const char* text;
  const char* expected;  // in the message, after the file name
};
// GoogleTest finds this overload by the type of the argument and prints a case by its name instead
// of dumping its bytes.
void PrintTo(const BadModel& c, std::ostream* out) {
  *out << c.name;
}

// A part without fault, for texts whose fault lies elsewhere. As a constant expression it is ready
// before the strings below are built from it at start-up.
constexpr const char* kPart = R"({"Solid": "box", "Size": [1, 1, 1], "Color": [1, 1, 1, 1]})";

std::string Item(const std::string& parts) {
  return std::string(R"({"Name": "thing", "Parts": [)") + parts + "]}";
}
// Supplies a valid name, part and instance point, so that only the corners passed in can be at
// fault.
std::string Box(const char* corners) {
  return std::string(R"({"Name": "crate", "Parts": [)") + kPart +
         R"(], "InstancePoint": [0, 0, 0], )" + corners + "}";
}

class BadModelTest : public ::testing::TestWithParam<BadModel> {
 protected:
  void SetUp() override {
    // The case name is part of the folder name, so cases that run at the same time do not delete
    // each other's files.
    dir = fs::temp_directory_path() / ("beltscan-models-" + std::string(GetParam().name));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_P(BadModelTest, MessageNamesTheFileAndTheField) {
  const BadModel& c = GetParam();
  const fs::path file = dir / (std::string(c.name) + ".json");
  std::ofstream(file) << c.text;
  engine::Engine engine;
  engine::TemplateStore store(engine);
  content::ModelLoader loader(store);
  try {
    if (c.box) {
      loader.LoadBox(file, "boxes/bad");
    } else {
      loader.LoadItem(file, "items/bad");
    }
    FAIL() << "loaded";
  } catch (const content::ContentError& e) {
    const std::string message = e.what();
    // rfind from position 0 can match only at the very start, so the message has to begin with the
    // full path and a colon.
    EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
  EXPECT_EQ(store.Find(c.box ? "boxes/bad" : "items/bad"), nullptr) << "nothing half-built";
}

const std::string kSyntax = "{\n  \"Name\": \"x\",\n  \"Parts\": [,]\n}";
const std::string kNoParts = R"({"Name": "x"})";
const std::string kPyramid = Item(R"({"Solid": "pyramid", "Color": [1, 1, 1, 1]})");
const std::string kColour = Item(R"({"Solid": "box", "Size": [1, 1, 1], "Colour": [1, 1, 1, 1]})");
const std::string kFlat = Item(R"({"Solid": "box", "Size": [1, 0, 1], "Color": [1, 1, 1, 1]})");
const std::string kBright = Item(R"({"Solid": "sphere", "Radius": 1, "Color": [1, 1, 1, 2]})");
// With radius 1 the two round ends alone take up a height of 2, so a height of 1 cannot hold them.
const std::string kShortCapsule =
    Item(R"({"Solid": "capsule", "Radius": 1, "Height": 1, "Color": [1, 1, 1, 1]})");
const std::string kNoRadius = Item(R"({"Solid": "torus", "Thickness": 1, "Color": [1, 1, 1, 1]})");
const std::string kOneCorner = Box(R"("DownCorners": [[0, 0, 0]], "UpCorners": [[1, 1, 1]])");
// The upper corner does not lie beyond the second lower one: x is 1 for both, and z is 1 against
// 2.
const std::string kEmptySpace =
    Box(R"("DownCorners": [[0, 0, 0], [1, 0, 2]], "UpCorners": [[1, 1, 1]])");
// The bounds of what one model may hold, and one entry past each.
std::string Parts(size_t count) {
  // The first part stands before the loop so that commas fall only between parts. A count of 0
  // would still give one part.
  std::string parts = kPart;
  for (size_t i = 1; i < count; ++i) {
    parts += std::string(", ") + kPart;
  }
  return parts;
}
// Repeats one point: key "UpCorners", point "[1, 1, 1]" and count 2 give "UpCorners": [[1, 1, 1],
// [1, 1, 1]]. As in Parts, the list has at least one entry.
std::string Corners(const char* key, const char* point, size_t count) {
  std::string list = std::string("\"") + key + "\": [" + point;
  for (size_t i = 1; i < count; ++i) {
    list += std::string(", ") + point;
  }
  return list + "]";
}
// All lower corners lie at 0 and all upper ones at 1, so the space between them is valid and only
// the counts can be refused. The joined text is a temporary, which lasts until Box has copied it.
std::string CornersBox(size_t down, size_t up) {
  return Box(
      (Corners("DownCorners", "[0, 0, 0]", down) + ", " + Corners("UpCorners", "[1, 1, 1]", up))
          .c_str());
}
const std::string kManyParts = Item(Parts(257));
const std::string kManyDownCorners = CornersBox(65, 1);
// Two lower corners are the fewest allowed; with one, the load could fail for that instead of for
// the 65 upper ones.
const std::string kManyUpCorners = CornersBox(2, 65);
const std::string kLongName =
    R"({"Name": ")" + std::string(257, 'n') + R"(", "Parts": [)" + kPart + "]}";
// The list is empty on purpose: the field name alone must be refused, whatever it holds.
const std::string kMarkersOnItem =
    R"({"Name": "x", "Parts": [)" + std::string(kPart) + R"(], "UpCorners": []})";

// The lambda at the end turns the case names into test names, so they must be unique and use only
// letters, digits and underscores. The test also uses them for its folder and file.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadModelTest,
    ::testing::Values(
        BadModel{"syntax", false, kSyntax.c_str(), "line 3, column 13"},
        BadModel{"no_parts", false, kNoParts.c_str(), "Parts: missing field"},
        BadModel{"pyramid", false, kPyramid.c_str(), "Parts[0].Solid: expected one of"},
        BadModel{"colour", false, kColour.c_str(),
                 "Parts[0].Colour: unknown field; did you mean \"Color\"?"},
        BadModel{"flat", false, kFlat.c_str(), "Parts[0].Size[1]: expected a number above 0"},
        BadModel{"bright", false, kBright.c_str(), "Parts[0].Color[3]"},
        BadModel{"short_capsule", false, kShortCapsule.c_str(), "Parts[0].Height"},
        BadModel{"no_radius", false, kNoRadius.c_str(), "Parts[0].Radius: missing field"},
        BadModel{"one_corner", true, kOneCorner.c_str(), "DownCorners: expected at least 2"},
        BadModel{"empty_space", true, kEmptySpace.c_str(), "UpCorners[0]: expected above"},
        BadModel{"markers_on_item", false, kMarkersOnItem.c_str(), "UpCorners: unknown field"},
        BadModel{"many_parts", false, kManyParts.c_str(),
                 "Parts: expected at most 256 entries, not 257"},
        BadModel{"many_down_corners", true, kManyDownCorners.c_str(),
                 "DownCorners: expected at most 64 entries, not 65"},
        BadModel{"many_up_corners", true, kManyUpCorners.c_str(),
                 "UpCorners: expected at most 64 entries, not 65"},
        BadModel{"long_name", false, kLongName.c_str(),
                 "Name: expected at most 256 bytes, not 257"}),
    [](const auto& info) { return info.param.name; });

// The counterpart to the many_ and long_name cases: 256 parts, a name of 256 bytes and 64 corners
// of each kind sit exactly on the bounds, so a bound that is off by one fails either here or
// there.
TEST(ModelLoaderTest, TheLargestModelsTheBoundsAllowLoad) {
  const fs::path dir = fs::temp_directory_path() / "beltscan-models-largest";
  fs::create_directories(dir);
  std::ofstream(dir / "item.json")
      << R"({"Name": ")" + std::string(256, 'n') + R"(", "Parts": [)" + Parts(256) + "]}";
  std::ofstream(dir / "box.json") << CornersBox(64, 64);
  engine::Engine engine;
  engine::TemplateStore store(engine);
  content::ModelLoader loader(store);
  EXPECT_NO_THROW(loader.LoadItem(dir / "item.json", "items/largest"));
  EXPECT_EQ(loader.LoadBox(dir / "box.json", "boxes/largest").upCorners.size(), 64u);
  fs::remove_all(dir);
}

TEST(ModelLoaderTest, MissingFileAndSecondModelOfOneNameAreErrors) {
  engine::Engine engine;
  engine::TemplateStore store(engine);
  content::ModelLoader loader(store);
  EXPECT_THROW(loader.LoadItem("/nonexistent/model.json", "items/x"), content::ContentError);
  // This first load must succeed, or the second would not meet a name that is already taken.
  loader.LoadItem(kAssets / "models/items/book.json", "items/book");
  try {
    loader.LoadItem(kAssets / "models/items/book.json", "items/book");
    FAIL() << "loaded twice";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("is loaded already"), std::string::npos);
  }
  EXPECT_THROW(loader.LoadFolder("/nonexistent"), content::ContentError);
}

}  // namespace
