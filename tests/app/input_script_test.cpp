/*
 * Feeds script text to the parser and checks both what a good script does to the engine's input
 * and how a bad one is refused. Apply is called once per frame with the frame number, passes
 * pointer and key events to the input, and returns whether the start control is asked for. Step
 * follows, and the input state is read after it.
 */
#include <gtest/gtest.h>

#include "app/lib/input_script.hpp"
#include "engine/engine.hpp"

namespace {

TEST(InputScriptTest, EventsArriveAtTheStartOfTheirFrame) {
  // The line for frame 2 stands after the one for frame 5: lines need not be in frame order.
  app::InputScript script = app::InputScript::Parse(
      "# a swipe to the left\n"
      "5 press 600 900   # finger down\n"
      "2 start\n"
      "\n"
      "6 move 400 900\n"
      "7 release 300 900\n"
      "7 key right\n",
      "swipe.txt");
  engine::Engine engine;
  bool started = false;
  for (int64_t frame = 1; frame <= 7; ++frame) {
    const bool start = script.Apply(frame, engine.GetInput());
    EXPECT_EQ(start, frame == 2) << frame;
    started = started || start;
    engine.Step(1.0f / 60);
    const engine::InputState& input = engine.GetInput();
    if (frame == 5) {
      EXPECT_TRUE(input.PointerDown());
      EXPECT_EQ(input.PointerPosition(), glm::vec2(600, 900));
    }
    // Both events of frame 7 must show in the same frame.
    if (frame == 7) {
      EXPECT_TRUE(input.PointerUp());
      EXPECT_TRUE(input.KeyDown(engine::KeyCode::RightArrow));
    }
  }
  EXPECT_TRUE(started);
}

TEST(InputScriptTest, BadLinesNameTheFileAndTheLine) {
  // Each expected text is a part of the message. Lines count from 1, so the bad second line of the
  // first case is reported as s.txt:2.
  const std::pair<const char*, const char*> cases[] = {
      {"1 start\nx press 1 2\n", "s.txt:2: expected a frame number"},
      {"0 start\n", "s.txt:1: expected a frame number"},
      {"3 press 1\n", "s.txt:1: expected \"press X Y\""},
      {"3 move a b\n", "s.txt:1: expected \"move X Y\""},
      {"3 key diagonal\n", "s.txt:1: expected left, right, up or down"},
      {"3 jump\n", "s.txt:1: unknown event \"jump\""},
      {"3\n", "s.txt:1: expected an event"},
      {"3 start now\n", "s.txt:1: expected nothing after"},
      // What a terminal would act on or not show is escaped.
      {"\xEF\xBB\xBF"
       "2 start\n",
       "s.txt:1: expected a frame number (1 or more) first, not "
       "\"\\ufeff2\""},
      {"4\x1b[2J start\n", "not \"4\\u001b[2J\""},
  };
  for (const auto& [text, expected] : cases) {
    try {
      app::InputScript::Parse(text, "s.txt");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const app::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
