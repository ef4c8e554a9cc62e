/*
 * Finds the line and column of a value by scanning the JSON text again. Walk steps through the
 * values in document order and passes each one's path and byte offset to a visitor, which returns
 * true to stop. The lookups differ only in their visitor: one takes an exact path or else its
 * nearest ancestor, one counts repeats of a path, one looks for a number that overflows. PlaceOf
 * then turns the chosen offset into a position.
 */
#include "content/json_locator.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace content {
namespace {

// Calls visit(path, offset, numberText) for every value in document order; numberText is empty
// unless the value is a number. Stops when visit returns true or the text stops making sense.
void Walk(std::string_view text,
          const std::function<bool(const std::string&, size_t, std::string_view)>& visit) {
  // One open container; pathLength is the length of its own path, to which path is cut back before
  // each child.
  struct Frame {
    bool object;
    size_t pathLength;
    size_t index;
  };
  std::vector<Frame> stack;
  std::string path;
  size_t pos = 0;
  auto skipSpace = [&] {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t')) {
      ++pos;
    }
  };
  // Skips a string whose opening quote is at pos; fills out with its raw content.
  auto skipString = [&](std::string* out) {
    ++pos;
    while (pos < text.size() && text[pos] != '"') {
      // A backslash takes the next character with it, so an escaped quote does not end the string.
      if (text[pos] == '\\' && pos + 1 < text.size()) {
        if (out != nullptr) {
          *out += text[pos];
        }
        ++pos;
      }
      if (out != nullptr) {
        *out += text[pos];
      }
      ++pos;
    }
    // If the string never closes, pos ends one past the size, which is why the tests below use >=
    // for the end of the text.
    ++pos;
  };
  for (;;) {
    skipSpace();
    if (!stack.empty()) {
      Frame& top = stack.back();
      path.resize(top.pathLength);
      if (top.object) {
        if (pos >= text.size() || text[pos] != '"') {
          return;
        }
        std::string key;
        skipString(&key);
        skipSpace();
        if (pos >= text.size() || text[pos] != ':') {
          return;
        }
        ++pos;
        skipSpace();
        // Must build the same text as JsonFile::Join and Index, since the lookups compare paths as
        // strings.
        path += (top.pathLength == 0 ? "" : ".") + key;
      } else {
        path += "[" + std::to_string(top.index) + "]";
      }
    }
    if (pos >= text.size()) {
      return;
    }
    const size_t start = pos;
    const char c = text[pos];
    std::string_view number;
    bool opened = false;
    if (c == '{' || c == '[') {
      ++pos;
      stack.push_back({c == '{', path.size(), 0});
      opened = true;
    } else if (c == '"') {
      skipString(nullptr);
    } else {
      while (pos < text.size() && text[pos] != ',' && text[pos] != '}' && text[pos] != ']' &&
             text[pos] != ' ' && text[pos] != '\n' && text[pos] != '\r' && text[pos] != '\t') {
        ++pos;
      }
      if (c == '-' || (c >= '0' && c <= '9')) {
        number = text.substr(start, pos - start);
      }
    }
    // A container is visited when it opens, before its children, so ancestors reach the visitor
    // ahead of what they hold.
    if (visit(path, start, number)) {
      return;
    }
    if (opened) {
      skipSpace();
      // An empty container is closed here and then treated as a finished value; otherwise the
      // outer loop goes on to its first child.
      if (pos < text.size() && (text[pos] == '}' || text[pos] == ']')) {
        ++pos;
        stack.pop_back();
      } else {
        continue;
      }
    }
    // After a value: a comma goes on with its container, a closing bracket ends it.
    for (;;) {
      skipSpace();
      if (stack.empty() || pos >= text.size()) {
        return;
      }
      if (text[pos] == ',') {
        ++pos;
        // In [[1],2] the bracket after 1 pops the inner array, then the comma raises the outer
        // index to 1, so 2 is visited as [1].
        stack.back().index += 1;
        break;
      }
      if (text[pos] == '}' || text[pos] == ']') {
        ++pos;
        stack.pop_back();
        continue;
      }
      return;
    }
  }
}

// Here offset counts from 0, and the loop passes the bytes before it.
JsonPlace PlaceOf(std::string_view text, size_t offset) {
  JsonPlace place;
  place.found = true;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

// The character after the prefix must start a new step, so "Speed" is no ancestor of "SpeedMax".
// The empty path, the whole document, is above everything.
bool IsAncestor(const std::string& ancestor, const std::string& path) {
  if (ancestor.empty()) {
    return true;
  }
  return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
         (path[ancestor.size()] == '.' || path[ancestor.size()] == '[');
}

}  // namespace

JsonPlace LocateJsonPath(std::string_view text, const std::string& path) {
  size_t best = std::string::npos;
  size_t bestLength = 0;
  bool exact = false;
  Walk(text, [&](const std::string& at, size_t offset, std::string_view) {
    if (at == path) {
      best = offset;
      exact = true;
      return true;
    }
    // Keeps the longest ancestor met. At equal length the later one wins, which for a key that
    // stands twice is the one the parsed tree keeps.
    if (IsAncestor(at, path) && (best == std::string::npos || at.size() >= bestLength)) {
      best = offset;
      bestLength = at.size();
    }
    return false;
  });
  if (best == std::string::npos) {
    return JsonPlace{};
  }
  JsonPlace place = PlaceOf(text, best);
  place.found = exact || place.found;
  return place;
}

// Has no fallback to an ancestor: with fewer occurrences than asked for, found stays false.
JsonPlace LocateJsonPath(std::string_view text, const std::string& path, int occurrence) {
  JsonPlace place;
  int seen = 0;
  Walk(text, [&](const std::string& at, size_t offset, std::string_view) {
    if (at == path && ++seen == occurrence) {
      place = PlaceOf(text, offset);
      return true;
    }
    return false;
  });
  return place;
}

JsonPlace FindOverflowingNumber(std::string_view text, std::string& path) {
  JsonPlace place;
  Walk(text, [&](const std::string& at, size_t offset, std::string_view number) {
    if (number.empty()) {
      return false;
    }
    // strtod needs a terminated string, which a view into the text is not. It returns infinity for
    // 1e400, while a number too small comes back finite and is passed over. path is written only
    // on a find.
    const std::string copy(number);
    const double value = std::strtod(copy.c_str(), nullptr);
    if (std::isfinite(value)) {
      return false;
    }
    path = at;
    place = PlaceOf(text, offset);
    return true;
  });
  return place;
}

}  // namespace content
