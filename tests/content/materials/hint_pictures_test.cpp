#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/materials/hint_pictures.hpp"
#include "content/models/model_loader.hpp"
#include "engine/engine.hpp"
#include "engine/render/texture.hpp"
#include "engine/template_store.hpp"
#include "support/temp_folder.hpp"

namespace {

// Pictures show an item from above, as the scanner does: the model's X runs right to left, its Z
// from bottom to top, and the highest part covers what lies under it.
struct Probe {
  int x;
  int y;
  glm::vec4 color;
};

struct PictureCase {
  const char* what;
  const char* parts;
  std::vector<Probe> probes;
};

constexpr glm::vec4 kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);
constexpr glm::vec4 kClear(0.0f);

TEST(HintPicturesTest, DrawTheModelFromAboveAsTheScannerShowsIt) {
  const std::vector<PictureCase> cases = {
      // A plate 0.2 by 0.1 with a taller block on its +X, -Z corner: 280 pixels a unit, the
      // plate over x 4..60 and y 18..46, the block at its left and top.
      {"a block on a plate",
       R"({"Solid": "box", "Size": [0.2, 0.01, 0.1], "Color": [1, 0, 0, 1]},
          {"Solid": "box", "Size": [0.04, 0.03, 0.04], "Position": [0.08, 0.01, -0.03],
           "Color": [0, 1, 0, 1]})",
       {{9, 40, kGreen}, {54, 40, kRed}, {9, 23, kRed}, {50, 25, kRed}, {32, 8, kClear}}},
      // Standing tall, an item shows only its footprint: 0.05 across and 0.1 up the picture.
      {"a standing column",
       R"({"Solid": "box", "Size": [0.05, 0.3, 0.1], "Color": [1, 0, 0, 1]})",
       {{32, 32, kRed}, {32, 8, kRed}, {10, 32, kClear}, {54, 32, kClear}}},
  };
  for (const PictureCase& c : cases) {
    test_support::TempFolder folder("hint-pictures");
    std::ofstream(folder / "thing.json") << R"({"Name": "Thing", "Parts": [)" << c.parts << "]}";
    engine::Engine engine;
    engine::TemplateStore store{engine};
    content::ModelLoader loader{store};
    loader.LoadItem(folder / "thing.json", "items/thing");
    content::HintPictures pictures(loader);
    const auto picture = pictures.Find("hints/thing");
    ASSERT_NE(picture, nullptr) << c.what;
    for (const Probe& p : c.probes) {
      EXPECT_EQ(picture->GetPixel(p.x, p.y), p.color) << c.what << " at " << p.x << ", " << p.y;
    }
  }
}

}  // namespace
