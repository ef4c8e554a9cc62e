/*
 * Turns a text of timed input events into a sorted list and replays it against the engine's input
 * state, one frame at a time. Load reads the file and hands its text to Parse, which throws
 * ScriptError at the first bad line, so a caller gets a whole script or none. Apply then walks the
 * list with a cursor that only moves forward, so frames must be passed in increasing order and a
 * script object plays once.
 */
#include "app/lib/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/file_text.hpp"
#include "engine/number_text.hpp"
#include "engine/quoted_text.hpp"

namespace app {

InputScript InputScript::Load(const std::filesystem::path& file) {
  const engine::FileText read = engine::ReadFileText(file);
  if (!read.ok) {
    throw ScriptError(file.string() + ": " + read.error);
  }
  return Parse(read.text, file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The line was counted before this cut, so blank and comment lines keep the numbers in
    // messages true to the file.
    if (const auto hash = line.find('#'); hash != std::string::npos) {
      line.erase(hash);
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) {
      w.push_back(word);
    }
    if (w.empty()) {
      continue;
    }
    auto fail = [&](const std::string& what) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + what);
    };
    ScriptEvent e;
    const char* end = w[0].data() + w[0].size();
    auto [ptr, ec] = std::from_chars(w[0].data(), end, e.frame);
    // The number must use up the whole word: "12a" stops at the "a" and is refused, as are "0" and
    // a number too large for int64_t.
    if (ec != std::errc() || ptr != end || e.frame < 1) {
      fail("expected a frame number (1 or more) first, not " + engine::Quoted(w[0]));
    }
    if (w.size() < 2) {
      fail("expected an event after the frame number");
    }
    const std::string& verb = w[1];
    if (verb == "press" || verb == "move" || verb == "release") {
      // The word count is tested first, so w[2] and w[3] are read only when they exist.
      if (w.size() != 4 || !engine::ParseFloat(w[2], e.position.x) ||
          !engine::ParseFloat(w[3], e.position.y)) {
        fail("expected \"" + verb + " X Y\" with two numbers (pixels from the bottom left)");
      }
      e.kind = verb == "press"  ? ScriptEvent::Kind::Press
               : verb == "move" ? ScriptEvent::Kind::Move
                                : ScriptEvent::Kind::Release;
    } else if (verb == "key") {
      if (w.size() != 3) {
        fail("expected \"key left|right|up|down\"");
      }
      e.kind = ScriptEvent::Kind::Key;
      if (w[2] == "left") {
        e.key = engine::KeyCode::LeftArrow;
      } else if (w[2] == "right") {
        e.key = engine::KeyCode::RightArrow;
      } else if (w[2] == "up") {
        e.key = engine::KeyCode::UpArrow;
      } else if (w[2] == "down") {
        e.key = engine::KeyCode::DownArrow;
      } else {
        fail("expected left, right, up or down after \"key\", not " + engine::Quoted(w[2]));
      }
    } else if (verb == "start") {
      if (w.size() != 2) {
        fail("expected nothing after \"start\"");
      }
      e.kind = ScriptEvent::Kind::Start;
    } else {
      fail("unknown event " + engine::Quoted(verb) + " (press, move, release, key or start)");
    }
    script._events.push_back(e);
  }
  // Lines may stand in any frame order; the stable sort keeps file order within a frame, so a
  // press written before its release is still applied first.
  std::stable_sort(script._events.begin(), script._events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

bool InputScript::Apply(int64_t frame, engine::InputState& input) {
  bool start = false;
  while (_next < _events.size() && _events[_next].frame <= frame) {
    const ScriptEvent& e = _events[_next++];
    // With events at frames 1, 3 and 3 and a first call for frame 3, the first is dropped and the
    // other two are applied.
    if (e.frame < frame) {
      continue;  // a frame already past when the script began
    }
    switch (e.kind) {
      case ScriptEvent::Kind::Press:
        input.PressPointer(e.position);
        break;
      case ScriptEvent::Kind::Move:
        input.MovePointer(e.position);
        break;
      case ScriptEvent::Kind::Release:
        input.ReleasePointer(e.position);
        break;
      case ScriptEvent::Kind::Key:
        // The script has no event for letting a key go, so both halves are sent in the same frame.
        input.PressKey(e.key);
        input.ReleaseKey(e.key);
        break;
      case ScriptEvent::Kind::Start:
        // Start is not written to the input state but reported to the caller; several in one frame
        // still give a single true.
        start = true;
        break;
    }
  }
  return start;
}

}  // namespace app
