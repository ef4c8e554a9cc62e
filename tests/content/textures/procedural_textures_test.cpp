#include <gtest/gtest.h>

#include "content/textures/procedural_textures.hpp"

namespace {

using content::ProceduralTextures;

// How much a row's pixels differ from each other: 0 for a row of one colour.
float RowSpread(const engine::Texture& t, int y) {
  float low = 1.0f;
  float high = 0.0f;
  for (int x = 0; x < t.Width(); ++x) {
    const float g = t.GetPixel(x, y).g;
    low = std::min(low, g);
    high = std::max(high, g);
  }
  return high - low;
}

TEST(ProceduralTexturesTest, StageNamesMakeTexturesAndOtherNamesNothing) {
  for (const char* name :
       {"belt", "xray_bands", "xray_scan", "deny_hatch", "floor_tiles", "warning_stripes"}) {
    const auto texture = ProceduralTextures::ByName(name);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_EQ(texture->Name(), name);
  }
  EXPECT_EQ(ProceduralTextures::ByName("marble"), nullptr);
}

// The X-ray bands run across the picture, so scrolling along v moves them; the deny hatch
// runs diagonally, so it differs along every row: the two read apart without colour.
TEST(ProceduralTexturesTest, DenyHatchDiffersInPatternFromTheXRayBands) {
  const auto bands = ProceduralTextures::XRayBands();
  const auto hatch = ProceduralTextures::DenyHatch();
  for (int y = 0; y < bands->Height(); y += 7) {
    EXPECT_LT(RowSpread(*bands, y), 0.01f) << y;
  }
  for (int y = 0; y < hatch->Height(); y += 5) {
    EXPECT_GT(RowSpread(*hatch, y), 0.4f) << y;
  }
}

// A scrolling texture must join its ends: the first row continues the last one.
TEST(ProceduralTexturesTest, ScrollingTexturesRepeatWithoutASeam) {
  for (const auto& texture : {ProceduralTextures::Belt(), ProceduralTextures::XRayBands(),
                              ProceduralTextures::XRayScan()}) {
    const int last = texture->Height() - 1;
    const int x = texture->Width() / 2;
    const float seam = glm::length(texture->GetPixel(x, 0) - texture->GetPixel(x, last));
    const float step = glm::length(texture->GetPixel(x, 0) - texture->GetPixel(x, 1));
    EXPECT_LE(seam, step + 0.05f) << texture->Name();
    EXPECT_EQ(texture->Wrap(), engine::TextureWrap::Repeat) << texture->Name();
  }
}

}  // namespace
