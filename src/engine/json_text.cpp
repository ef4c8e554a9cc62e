#include "engine/json_text.hpp"

#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Values = std::map<std::string, std::variant<int32_t, std::string>>;

// "line L, column C" of the character before offset, counted as the JSON library counts them,
// so its own syntax errors and ours read alike.
std::string Place(std::string_view text, size_t offset) {
  int line = 1;
  size_t column = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Hands the parser the text one character at a time and keeps count, so the reader knows where
// the parser stands when a value is not one the store can hold.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  size_t* read;

  reference operator*() const { return *at; }
  CountingIterator& operator++() {
    ++at;
    ++*read;
    return *this;
  }
  bool operator==(const CountingIterator& other) const { return at == other.at; }
  bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// One object of 32-bit whole numbers and texts, each key once.
class FlatObjectReader : public nlohmann::json::json_sax_t {
 public:
  FlatObjectReader(std::string_view text, const size_t& read) : _text(text), _read(read) {}

  Values& Result() { return _values; }
  const std::string& Error() const { return _error; }

  bool start_object(std::size_t) override {
    return ++_depth == 1 || Fail("a whole number or a text as " + Quoted() + "'s value");
  }
  bool end_object() override {
    --_depth;
    return true;
  }
  bool key(string_t& name) override {
    if (_values.count(name) != 0) {
      return Fail("each key once, but " + JsonQuote(name) + " is there twice");
    }
    _key = name;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      return Fail("a whole number that fits 32 bits as " + Quoted() + "'s value");
    }
    return Store(static_cast<int32_t>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max())) {
      return Fail("a whole number that fits 32 bits as " + Quoted() + "'s value");
    }
    return Store(static_cast<int32_t>(value));
  }
  bool number_float(number_float_t, const string_t&) override {
    return Fail("a whole number (no fraction or exponent) as " + Quoted() + "'s value");
  }
  bool string(string_t& value) override { return Store(std::move(value)); }
  bool null() override { return Unheld(); }
  bool boolean(bool) override { return Unheld(); }
  bool binary(binary_t&) override { return Unheld(); }
  bool start_array(std::size_t) override { return Unheld(); }
  bool end_array() override { return true; }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& error) override {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 1,
    // column 9: syntax error while parsing ...": keep it from the place on.
    const std::string what = error.what();
    const size_t at = what.find(" at line ");
    _error = at != std::string::npos ? what.substr(at + 4) : Place(_text, position) + ": " + what;
    return false;
  }

 private:
  std::string Quoted() const { return _depth == 0 ? "the file" : JsonQuote(_key); }

  bool Unheld() {
    return _depth == 0 ? Fail("'{' at the start of the object")
                       : Fail("a whole number or a text as " + Quoted() + "'s value");
  }

  template <typename T>
  bool Store(T value) {
    if (_depth != 1) {
      return Unheld();
    }
    _values[_key] = std::move(value);
    return true;
  }

  bool Fail(const std::string& expected) {
    _error = Place(_text, _read) + ": expected " + expected;
    return false;
  }

  std::string_view _text;
  const size_t& _read;
  Values _values;
  std::string _key;
  std::string _error;
  int _depth = 0;
};

}  // namespace

std::optional<Values> ParseFlatJsonObject(std::string_view text, std::string& error) {
  // The library would pass over a byte-order mark; the stored file has never had one.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    error = "line 1, column 1: expected '{' at the start of the object";
    return std::nullopt;
  }
  size_t read = 0;
  FlatObjectReader reader(text, read);
  const CountingIterator first{text.data(), &read};
  const CountingIterator last{text.data() + text.size(), &read};
  if (!nlohmann::json::sax_parse(first, last, &reader)) {
    error = reader.Error();
    return std::nullopt;
  }
  return std::move(reader.Result());
}

std::string JsonQuote(std::string_view text) {
  // Bytes that are not UTF-8 become U+FFFD: what is written always reads back.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteFlatJsonObject(const Values& values) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
  }
  return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
