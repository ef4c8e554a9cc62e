#include <string>

#include <gtest/gtest.h>

#include "uikit/rich_text.hpp"
#include "uikit/text_layout.hpp"

namespace uikit_test {
namespace {

using uikit::TextRun;

std::string Describe(std::string_view text, const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    out += "[" + std::string(text.substr(run.begin, run.length)) + "@" +
           std::to_string(static_cast<int>(run.size)) + "]";
  }
  return out;
}

TEST(RichTextTest, SizeTagsSplitTheTextIntoRuns) {
  struct Case {
    const char* text;
    bool rich;
    const char* runs;
  };
  const Case cases[] = {
      {"<size=41>$</size>\xE2\x80\x8A"
       "0",
       true,
       "[$@41][\xE2\x80\x8A"
       "0@0]"},
      {"a<size=10>b<size=20>c</size>d</size>e", true, "[a@0][b@10][c@20][d@10][e@0]"},
      {"<size=41>$</size>", false, "[<size=41>$</size>@0]"},
      // Not tags: kept as text.
      {"<size=>x", true, "[<size=>x@0]"},
      {"<size=12x", true, "[<size=12x@0]"},
      {"x</size>", true, "[x</size>@0]"},
      {"<b>x</b>", true, "[<b>x</b>@0]"},
      // An unclosed tag holds to the end.
      {"<size=30>big", true, "[big@30]"},
      {"", true, ""},
  };
  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    uikit::ParseRichText(c.text, c.rich, runs);
    EXPECT_EQ(Describe(c.text, runs), c.runs) << c.text;
  }
}

TEST(TextLayoutTest, AlignsLinesAndSizesInTheBox) {
  const std::string text = "<size=20>$</size>12\nab";
  std::vector<TextRun> runs;
  uikit::ParseRichText(text, true, runs);
  uikit::TextBox box;
  box.min = {0.0f, 0.0f};
  box.max = {100.0f, 100.0f};
  box.fontSize = 10.0f;
  box.unitScale = 2.0f;
  box.horizontal = uikit::HorizontalAlign::Right;
  box.vertical = uikit::VerticalAlign::Top;
  // Every character is as wide as its pixel size.
  auto measure = [](std::string_view piece, float pixels) {
    return static_cast<float>(piece.size()) * pixels;
  };
  struct Piece {
    std::string text;
    glm::vec2 pen;
    float pixels;
  };
  std::vector<Piece> pieces;
  uikit::LayoutText(text, runs, box, measure, [&](std::string_view piece, glm::vec2 pen, float px) {
    pieces.push_back({std::string(piece), pen, px});
  });
  ASSERT_EQ(pieces.size(), 3u);
  // Line 1: "$" at 40 px and "12" at 20 px, 80 px wide, ending at the right edge.
  EXPECT_EQ(pieces[0].text, "$");
  EXPECT_FLOAT_EQ(pieces[0].pixels, 40.0f);
  EXPECT_FLOAT_EQ(pieces[0].pen.x, 20.0f);
  EXPECT_FLOAT_EQ(pieces[1].pen.x, 60.0f);
  EXPECT_FLOAT_EQ(pieces[1].pen.y, pieces[0].pen.y);
  // Line 2 under it, 40 px wide.
  EXPECT_EQ(pieces[2].text, "ab");
  EXPECT_FLOAT_EQ(pieces[2].pen.x, 60.0f);
  EXPECT_LT(pieces[2].pen.y, pieces[0].pen.y - 20.0f);
  // The top line's baseline sits inside the box, below its top.
  EXPECT_LT(pieces[0].pen.y, 100.0f - 30.0f);
}

}  // namespace
}  // namespace uikit_test
