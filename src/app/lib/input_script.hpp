#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input_state.hpp"

namespace app {

// One scripted event, written at the start of its frame.
struct ScriptEvent {
  enum class Kind { Press, Move, Release, Key, Start };
  int64_t frame = 0;
  Kind kind = Kind::Move;
  glm::vec2 position{0.0f};
  engine::KeyCode key = engine::KeyCode::LeftArrow;
};

// Input by frame, one event a line ("F press X Y", "F move X Y", "F release X Y",
// "F key left|right|up|down", "F start"); '#' starts a comment.
class InputScript {
 public:
  // Throws ScriptError naming the file and the line.
  static InputScript Load(const std::filesystem::path& file);
  static InputScript Parse(const std::string& text, const std::string& name);

  // Writes the pointer and key events of a frame; true when the start control is pressed in it.
  bool Apply(int64_t frame, engine::InputState& input);
  const std::vector<ScriptEvent>& Events() const { return _events; }

 private:
  std::vector<ScriptEvent> _events;  // by frame, then file order
  size_t _next = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
