#include "engine/json_text.hpp"

#include <cstdio>
#include <limits>

namespace engine {
namespace {

class Parser {
 public:
  Parser(std::string_view text, std::string& error) : _text(text), _error(error) {}

  std::optional<std::map<std::string, std::variant<int32_t, std::string>>> Run() {
    std::map<std::string, std::variant<int32_t, std::string>> values;
    SkipSpace();
    if (!Expect('{', "'{' at the start of the object")) {
      return std::nullopt;
    }
    SkipSpace();
    if (Peek() == '}') {
      ++_pos;
    } else {
      for (;;) {
        SkipSpace();
        std::string key;
        if (Peek() != '"') {
          return Fail("a quoted key");
        }
        if (!ReadString(key)) {
          return std::nullopt;
        }
        SkipSpace();
        if (!Expect(':', "':' after the key")) {
          return std::nullopt;
        }
        SkipSpace();
        if (Peek() == '"') {
          std::string value;
          if (!ReadString(value)) {
            return std::nullopt;
          }
          values[key] = std::move(value);
        } else {
          int32_t number;
          if (!ReadInt(number)) {
            return std::nullopt;
          }
          values[key] = number;
        }
        SkipSpace();
        if (Peek() == ',') {
          ++_pos;
          continue;
        }
        if (!Expect('}', "',' or '}' after a value")) {
          return std::nullopt;
        }
        break;
      }
    }
    SkipSpace();
    if (_pos != _text.size()) {
      return Fail("the end of the file after the object");
    }
    return values;
  }

 private:
  char Peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }

  void SkipSpace() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\n' ||
                                   _text[_pos] == '\r' || _text[_pos] == '\t')) {
      ++_pos;
    }
  }

  std::nullopt_t Fail(const char* expected) {
    int line = 1;
    int column = 1;
    for (size_t i = 0; i < _pos && i < _text.size(); ++i) {
      if (_text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    _error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": expected " +
             expected;
    return std::nullopt;
  }

  bool Expect(char c, const char* expected) {
    if (Peek() != c) {
      Fail(expected);
      return false;
    }
    ++_pos;
    return true;
  }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  }

  bool ReadHex4(uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int v = HexValue(Peek());
      if (v < 0) {
        Fail("four hexadecimal digits after \\u");
        return false;
      }
      out = out * 16 + static_cast<uint32_t>(v);
      ++_pos;
    }
    return true;
  }

  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool ReadString(std::string& out) {
    ++_pos;  // opening quote
    for (;;) {
      if (_pos >= _text.size()) {
        Fail("a closing '\"'");
        return false;
      }
      const char c = _text[_pos++];
      if (c == '"') {
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) {
        --_pos;
        Fail("no control character inside a text");
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = Peek();
      ++_pos;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp;
          if (!ReadHex4(cp)) {
            return false;
          }
          if (cp >= 0xD800 && cp < 0xDC00 && Peek() == '\\' && _pos + 1 < _text.size() &&
              _text[_pos + 1] == 'u') {
            _pos += 2;
            uint32_t low;
            if (!ReadHex4(low)) {
              return false;
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          --_pos;
          Fail("a valid escape after '\\'");
          return false;
      }
    }
  }

  bool ReadInt(int32_t& out) {
    const size_t start = _pos;
    bool negative = false;
    if (Peek() == '-') {
      negative = true;
      ++_pos;
    }
    if (Peek() < '0' || Peek() > '9') {
      _pos = start;
      Fail("an integer or a quoted text as the value");
      return false;
    }
    int64_t value = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) {
        _pos = start;
        Fail("an integer that fits 32 bits");
        return false;
      }
      ++_pos;
    }
    if (Peek() == '.' || Peek() == 'e' || Peek() == 'E') {
      Fail("a whole number (no fraction or exponent)");
      return false;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max() ||
        value < std::numeric_limits<int32_t>::min()) {
      _pos = start;
      Fail("an integer that fits 32 bits");
      return false;
    }
    out = static_cast<int32_t>(value);
    return true;
  }

  std::string_view _text;
  std::string& _error;
  size_t _pos = 0;
};

}  // namespace

std::optional<std::map<std::string, std::variant<int32_t, std::string>>> ParseFlatJsonObject(
    std::string_view text, std::string& error) {
  return Parser(text, error).Run();
}

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string WriteFlatJsonObject(
    const std::map<std::string, std::variant<int32_t, std::string>>& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += JsonQuote(key);
    out += ": ";
    if (std::holds_alternative<int32_t>(value)) {
      out += std::to_string(std::get<int32_t>(value));
    } else {
      out += JsonQuote(std::get<std::string>(value));
    }
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

}  // namespace engine
