/*
 * Reads one JSON file into a read-only tree and hands out its values checked for type and range.
 * The constructor loads the text, then Parse either takes a tree from the process-wide store, when
 * name and text both match, or parses anew while DuplicateKeys follows the events. Getters with a
 * wrong type end in Fail, which throws at once; range checks and unknown keys go through Note and
 * wait in _problems until Fail or Finish throws them joined. The text is kept beside the tree
 * because Problem looks up line numbers in it.
 */
#include "content/json_file.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "content/content_error.hpp"
#include "content/json_locator.hpp"
#include "engine/file_text.hpp"
#include "engine/held_files.hpp"
#include "engine/quoted_text.hpp"

namespace content {
namespace {

std::string LineAndColumn(const std::string& text, size_t byte) {
  int line = 1;
  int column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Edits (insert, delete, replace) between two keys, ignoring case.
size_t Distance(std::string_view a, std::string_view b) {
  // A single row serves for the whole edit table: row[j] holds the result for the previous letter
  // of a until it is overwritten, and diagonal saves the old value one place to the left. "Sped"
  // against "Speed" ends at 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      // The cast matters: tolower is undefined for the negative values a plain char can hold in
      // UTF-8 text.
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Follows the parser's events to find the keys that stand twice in one object: the parsed tree
// keeps only the last of them, and a designer's first value would be lost without a word.
class DuplicateKeys {
 public:
  struct Found {
    std::string path;
    std::string key;
    int occurrence;  // 2 for the second time the key stands in its object
  };

  // Keeps _stack in step with the containers open at this moment. Returning true tells the parser
  // to keep the value, so the tree is the same as without the callback.
  bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // ValuePath runs before the push, while the top frame is still the enclosing container,
        // and so yields the path of the new one.
        _stack.push_back({event == Event::object_start, ValuePath(), 0, {}, {}});
        break;
      case Event::key: {
        Frame& top = _stack.back();
        top.key = parsed.get<std::string>();
        // Counted per frame, so the same key in two sibling objects is no duplicate. A key that
        // stands three times is reported twice, with counts 2 and 3.
        const int count = ++top.seen[top.key];
        if (count > 1) {
          found.push_back({JsonFile::Join(top.path, top.key.c_str()), top.key, count});
        }
        break;
      }
      case Event::object_end:
      case Event::array_end:
        // The pop comes first: ValueDone must advance the index of the array around the closed
        // container, not of the container itself.
        _stack.pop_back();
        ValueDone();
        break;
      case Event::value:
        ValueDone();
        break;
    }
    return true;
  }

  std::vector<Found> found;

 private:
  // One open container. An object uses key and seen, an array uses index, the position of the
  // element being read.
  struct Frame {
    bool object;
    std::string path;
    size_t index;
    std::string key;
    std::map<std::string, int> seen;
  };

  std::string ValuePath() const {
    if (_stack.empty()) {
      return "";
    }
    const Frame& top = _stack.back();
    return top.object ? JsonFile::Join(top.path, top.key.c_str())
                      : JsonFile::Index(top.path, top.index);
  }
  void ValueDone() {
    if (!_stack.empty() && !_stack.back().object) {
      ++_stack.back().index;
    }
  }

  std::vector<Frame> _stack;
};

// The parser's own description, with what it last read quoted as every text from a file is.
std::string ParserMessage(const std::string& what) {
  std::string message = what;
  // Keep the parser's own description, without its prefix and position.
  if (const auto colon = message.find(": "); colon != std::string::npos) {
    message = message.substr(colon + 2);
  }
  const std::string lastRead = "last read: '";
  if (const auto at = message.find(lastRead); at != std::string::npos) {
    const size_t start = at + lastRead.size();
    const size_t end = message.rfind('\'');
    // Without a closing quote rfind lands on the opening one, at start - 1, and the message is
    // left as it is.
    if (end != std::string::npos && end >= start) {
      message = message.substr(0, at) + "last read: " +
                engine::Quoted(std::string_view(message).substr(start, end - start)) +
                message.substr(end + 1);
    }
  }
  return message;
}

}  // namespace

JsonFile::JsonFile(std::filesystem::path file) : _name(file.string()) {
  engine::FileText read = engine::HeldFiles::Read(file);
  if (!read.ok) {
    throw ContentError(_name + ": " + read.error);
  }
  _text = std::move(read.text);
  Parse();
}

// An exception already passing through the reader excuses unreported problems, as Finish was then
// never reached. With NDEBUG defined the check is gone.
JsonFile::~JsonFile() {
  // Every problem noted must reach the reader's caller: a reader that forgot Finish would load
  // a file it had found broken.
  assert(_problems.empty() || _reported || std::uncaught_exceptions() > 0);
}

namespace {

// Parsed files by name and text, for the process: threads read the same trees.
struct ParsedFiles {
  struct Entry {
    std::string name;
    std::string text;
    std::shared_ptr<const nlohmann::json> root;
    std::vector<std::string> duplicates;  // the problems of keys that stand twice
  };
  // Guards entries only. The trees are const, so they are read without it.
  std::mutex mutex;
  std::vector<Entry> entries;
};

ParsedFiles& Parsed() {
  static ParsedFiles parsed;
  return parsed;
}

}  // namespace

// Runs once, from the constructor, after _name and _text are set. The lock is not held while
// parsing, so two threads may parse the same file at once; the later one replaces the entry, and
// the earlier tree lives on through its shared pointer.
void JsonFile::Parse() {
  ParsedFiles& parsed = Parsed();
  {
    const std::lock_guard<std::mutex> lock(parsed.mutex);
    for (const ParsedFiles::Entry& entry : parsed.entries) {
      if (entry.name == _name && entry.text == _text) {
        _root = entry.root;
        // The stored problems come along with the tree, so a second reader of the same text
        // reports its double keys too.
        _problems = entry.duplicates;
        return;
      }
    }
  }
  try {
    DuplicateKeys duplicates;
    // The callback holds duplicates by reference because the parser takes it by value; a copy
    // would collect the keys where the loop below could not see them.
    _root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        _text, [&duplicates](int depth, nlohmann::json::parse_event_t event,
                             nlohmann::json& parsed) { return duplicates(depth, event, parsed); }));
    for (const DuplicateKeys::Found& found : duplicates.found) {
      const JsonPlace second = LocateJsonPath(_text, found.path, found.occurrence);
      const JsonPlace first = LocateJsonPath(_text, found.path, 1);
      std::string what = "the key " + engine::Quoted(found.key) + " stands twice in one object";
      if (first.found) {
        what += ", first on line " + std::to_string(first.line);
      }
      _problems.push_back(_name + ": " + found.path + ": " + what +
                          (second.found ? " (line " + std::to_string(second.line) + ")" : ""));
    }
    const std::lock_guard<std::mutex> lock(parsed.mutex);
    // One entry a name: a file written anew replaces what was read from it before.
    std::erase_if(parsed.entries,
                  [&](const ParsedFiles::Entry& entry) { return entry.name == _name; });
    // Reached only when parsing succeeded, so a broken file is parsed and reported afresh each
    // time. At this point _problems holds nothing but the double keys.
    parsed.entries.push_back(ParsedFiles::Entry{_name, _text, _root, _problems});
  } catch (const nlohmann::json::parse_error& e) {
    _problems.clear();
    throw ContentError(_name + ": " + LineAndColumn(_text, e.byte) + ": " +
                       ParserMessage(e.what()));
  } catch (const nlohmann::json::exception&) {
    // The parser reports a number too large for a double without a place: find it.
    std::string path;
    const JsonPlace place = FindOverflowingNumber(_text, path);
    if (place.found) {
      throw ContentError(_name + ": line " + std::to_string(place.line) + ", column " +
                         std::to_string(place.column) + ": " + (path.empty() ? "top level" : path) +
                         ": a number too large for any field");
    }
    throw ContentError(_name + ": cannot be parsed as JSON");
  }
  _text.shrink_to_fit();
}

// For a missing field the path has no place of its own, so the line is that of its nearest present
// ancestor: a missing Levels[2].Speed points at the start of Levels[2].
std::string JsonFile::Problem(const std::string& path, const std::string& what) const {
  const JsonPlace place = LocateJsonPath(_text, path);
  const std::string line = place.found ? " (line " + std::to_string(place.line) + ")" : "";
  // A path is made of the file's own keys: shown quoted when it holds anything a terminal
  // would act on.
  std::string shown = path.empty() ? "top level" : path;
  // Compares the path with what stands between the first and last character of its quoted form. If
  // they are equal, quoting changed nothing and the plain path is shown.
  if (const std::string quoted = engine::Quoted(shown, shown.size());
      quoted.compare(1, quoted.size() - 2, shown) != 0) {
    shown = quoted;
  }
  return _name + ": " + shown + ": " + what + line;
}

// Sets _reported before throwing, which satisfies the destructor's assert. _problems is not
// emptied, so a later throw from the same object repeats the earlier problems.
void JsonFile::Throw() const {
  std::string message;
  for (const std::string& problem : _problems) {
    message += (message.empty() ? "" : "\n") + problem;
  }
  _reported = true;
  throw ContentError(message);
}

void JsonFile::Fail(const std::string& path, const std::string& what) const {
  _problems.push_back(Problem(path, what));
  Throw();
}

void JsonFile::Note(const std::string& path, const std::string& what) const {
  _problems.push_back(Problem(path, what));
}

void JsonFile::Finish() const {
  if (!_problems.empty()) {
    Throw();
  }
}

// Keys are compared exactly here but without case in Distance: "speed" is unknown where "Speed" is
// known, and gets it as the suggestion at distance 0. A value that is no object is passed over, as
// it has no keys to check.
void JsonFile::OnlyKnown(const nlohmann::json& object, const std::string& path,
                         std::initializer_list<std::string_view> known) const {
  if (!object.is_object()) {
    return;
  }
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) {
      continue;
    }
    std::string_view nearest;
    size_t best = std::numeric_limits<size_t>::max();
    for (std::string_view k : known) {
      const size_t d = Distance(key, k);
      // On a tie the key listed first wins. With an empty list best stays at its maximum and
      // nothing is suggested.
      if (d < best) {
        best = d;
        nearest = k;
      }
    }
    // A key far from every known one is no misspelling of any of them.
    const bool close = best <= std::max<size_t>(2, nearest.size() / 3);
    // The bound grows with the nearest key's length: 2 edits up to 8 letters, 3 from 9, 4 from 12.
    Note(Join(path, key.c_str()),
         close ? "unknown field; did you mean \"" + std::string(nearest) + "\"?" : "unknown field");
  }
}

// The result refers into the object passed in, so it must not outlive the tree. Fail does not
// return, so the end iterator is never dereferenced.
const nlohmann::json& JsonFile::Field(const nlohmann::json& object, const std::string& path,
                                      const char* key) const {
  if (!object.is_object()) {
    Fail(path, "expected an object");
  }
  const auto it = object.find(key);
  if (it == object.end()) {
    Fail(Join(path, key), "missing field");
  }
  return *it;
}

float JsonFile::Float(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_number()) {
    Fail(path, "expected a number");
  }
  const double d = value.get<double>();
  // Checked before the cast, since converting a double outside float's range is undefined: 1e39
  // fits a double but not a float.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
    Fail(path, "expected a finite number");
  }
  return static_cast<float>(d);
}

// Goes by how the number is written: 2 passes, while 2.0 and 1e3 are floating point to the parser
// and fail.
int32_t JsonFile::Int(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_number_integer()) {
    Fail(path, "expected a whole number");
  }
  // Large unsigned values must be caught before the signed read below: 18446744073709551615 would
  // turn into -1 there and pass the range test.
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    Fail(path, "expected a whole number that fits 32 bits");
  }
  const int64_t v = value.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    Fail(path, "expected a whole number that fits 32 bits");
  }
  return static_cast<int32_t>(v);
}

bool JsonFile::Bool(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_boolean()) {
    Fail(path, "expected true or false");
  }
  return value.get<bool>();
}

std::string JsonFile::String(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_string()) {
    Fail(path, "expected a text");
  }
  return value.get<std::string>();
}

const nlohmann::json& JsonFile::Array(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_array()) {
    Fail(path, "expected an array");
  }
  return value;
}

const nlohmann::json& JsonFile::Array(const nlohmann::json& value, const std::string& path,
                                      size_t atMost) const {
  // The type is checked first because size() also answers for other values, such as the number of
  // keys of an object.
  const nlohmann::json& array = Array(value, path);
  if (array.size() > atMost) {
    Fail(path, "expected at most " + std::to_string(atMost) + " entries, not " +
                   std::to_string(array.size()));
  }
  return array;
}

const nlohmann::json& JsonFile::Object(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_object()) {
    Fail(path, "expected an object");
  }
  return value;
}

// Demands exactly N entries. A bad component fails under its own path, such as Position[1], so a
// half-filled vector is never returned.
template <int N>
glm::vec<N, float> JsonFile::Vector(const nlohmann::json& value, const std::string& path) const {
  if (!value.is_array() || value.size() != N) {
    Fail(path, "expected an array of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) {
    out[i] = Float(value[static_cast<size_t>(i)], Index(path, static_cast<size_t>(i)));
  }
  return out;
}

// A wrong shape throws, but a component out of range is only noted and still returned as read;
// Finish is what stops such a colour from being used.
glm::vec4 JsonFile::Color(const nlohmann::json& value, const std::string& path) const {
  const glm::vec4 color = Vec4(value, path);
  for (int i = 0; i < 4; ++i) {
    Within(color[i], Index(path, static_cast<size_t>(i)), 0.0f, 1.0f);
  }
  return color;
}

void JsonFile::Within(float value, const std::string& path, float lo, float hi) const {
  // Written as a negated test so that NaN, for which both comparisons are false, is noted as well.
  if (!(value >= lo && value <= hi)) {
    auto text = [](float v) {
      std::string t = std::to_string(v);
      // Trims the six decimals of to_string: 3600.000000 becomes "3600." and then "3600". The
      // point stops the trimming before the zeros of the whole part.
      t.erase(t.find_last_not_of('0') + 1);
      if (!t.empty() && t.back() == '.') {
        t.pop_back();
      }
      return t;
    };
    Note(path, "expected a number from " + text(lo) + " to " + text(hi));
  }
}

glm::vec2 JsonFile::Vec2(const nlohmann::json& v, const std::string& p) const {
  return Vector<2>(v, p);
}
glm::vec3 JsonFile::Vec3(const nlohmann::json& v, const std::string& p) const {
  return Vector<3>(v, p);
}
glm::vec4 JsonFile::Vec4(const nlohmann::json& v, const std::string& p) const {
  return Vector<4>(v, p);
}

// Only an absent key, or an object that is none, gives the fallback; a present value of the wrong
// type, null included, fails. HasField must come first, as the const operator[] requires the key
// to exist.
float JsonFile::FloatOr(const nlohmann::json& object, const std::string& path, const char* key,
                        float fallback) const {
  return HasField(object, key) ? Float(object[key], Join(path, key)) : fallback;
}

glm::vec3 JsonFile::Vec3Or(const nlohmann::json& object, const std::string& path, const char* key,
                           const glm::vec3& fallback) const {
  return HasField(object, key) ? Vec3(object[key], Join(path, key)) : fallback;
}

// An absent key and an empty text give the same result, so callers cannot tell them apart.
std::string JsonFile::StringOr(const nlohmann::json& object, const std::string& path,
                               const char* key) const {
  return HasField(object, key) ? String(object[key], Join(path, key)) : std::string();
}

glm::vec4 JsonFile::ColorOr(const nlohmann::json& object, const std::string& path, const char* key,
                            const glm::vec4& fallback) const {
  if (!HasField(object, key)) {
    return fallback;
  }
  const nlohmann::json& value = object[key];
  const std::string at = Join(path, key);
  // [1, 0.5, 0] becomes (1, 0.5, 0, 1). Any other shape goes to Color, so an array of two is
  // reported as needing 4 numbers.
  if (value.is_array() && value.size() == 3) {
    const glm::vec3 rgb = Vec3(value, at);
    for (int i = 0; i < 3; ++i) {
      Within(rgb[i], Index(at, static_cast<size_t>(i)), 0.0f, 1.0f);
    }
    return glm::vec4(rgb, 1.0f);
  }
  return Color(value, at);
}

}  // namespace content
