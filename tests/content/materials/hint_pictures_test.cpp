#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/materials/hint_pictures.hpp"
#include "content/models/model_loader.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/template_store.hpp"
#include "support/temp_folder.hpp"

namespace {

// Pictures show an item as the scanner does: from above (the model's X right to left, its -Z at
// the top), every part in the look's colour rather than its own, see-through, on the screen's
// background.
enum class Seen { Screen, Look, Denser };

struct Probe {
  int x;
  int y;
  Seen seen;
};

struct PictureCase {
  const char* what;
  const char* parts;
  std::vector<Probe> probes;
};

constexpr glm::vec4 kScreen(0.0f, 0.0f, 0.2f, 1.0f);

TEST(HintPicturesTest, DrawTheModelFromAboveInTheScannersLook) {
  // Green parts in a red look: 128 pixels, 8 of margin.
  const std::vector<PictureCase> cases = {
      // A plate 0.2 by 0.1 with a taller block on its +X, -Z corner: 560 pixels a unit, the
      // plate over x 8..120 and y 36..92, the block at its left and top, where two bodies lie
      // over each other.
      {"a block on a plate",
       R"({"Solid": "box", "Size": [0.2, 0.01, 0.1], "Color": [0, 1, 0, 1]},
          {"Solid": "box", "Size": [0.04, 0.03, 0.04], "Position": [0.08, 0.01, -0.03],
           "Color": [0, 1, 0, 1]})",
       {{100, 81, Seen::Look},
        {19, 45, Seen::Look},
        {100, 45, Seen::Look},
        {64, 16, Seen::Screen},
        {64, 110, Seen::Screen},
        {19, 81, Seen::Denser}}},
      // Standing tall, an item shows only its footprint: 0.05 across and 0.1 up the picture.
      {"a standing column",
       R"({"Solid": "box", "Size": [0.05, 0.3, 0.1], "Color": [0, 1, 0, 1]})",
       {{64, 64, Seen::Look},
        {64, 16, Seen::Look},
        {20, 64, Seen::Screen},
        {108, 64, Seen::Screen}}},
  };
  auto look = std::make_shared<engine::Material>(engine::ShaderKind::SeeThrough, "look");
  look->SetColor({1.0f, 0.0f, 0.0f, 0.6f});
  for (const PictureCase& c : cases) {
    test_support::TempFolder folder("hint-pictures");
    std::ofstream(folder / "thing.json") << R"({"Name": "Thing", "Parts": [)" << c.parts << "]}";
    engine::Engine engine;
    engine::TemplateStore store{engine};
    content::ModelLoader loader{store};
    loader.LoadItem(folder / "thing.json", "items/thing");
    content::HintPictures pictures(loader);
    pictures.SetScreen(kScreen);
    const Game::HintImageDrawer draw = pictures.Drawer("hints/thing");
    ASSERT_TRUE(draw) << c.what;
    EXPECT_FALSE(pictures.Drawer("items/thing")) << "pictures are named hints/<model>";
    EXPECT_FALSE(pictures.Drawer("hints/other")) << "no item model of that name";
    const auto picture = draw(look);
    ASSERT_NE(picture, nullptr) << c.what;
    float single = 0.0f;
    for (const Probe& p : c.probes) {
      const glm::vec4 seen = picture->GetPixel(p.x, p.y);
      const std::string where =
          std::string(c.what) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y);
      EXPECT_EQ(seen.a, 1.0f) << where;
      if (p.seen == Seen::Screen) {
        EXPECT_EQ(seen, glm::vec4(glm::round(kScreen * 255.0f) / 255.0f)) << where;
        continue;
      }
      EXPECT_GT(seen.r, 0.5f) << where;
      EXPECT_LT(seen.g, 0.05f) << where;
      if (p.seen == Seen::Look) {
        single = seen.r;
      } else {
        EXPECT_GT(seen.r, single + 0.05f) << where << ": no denser than one body";
      }
    }
  }
}

}  // namespace
