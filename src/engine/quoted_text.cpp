/*
 * Turns arbitrary bytes into quoted, printable text for messages. Quoted walks the input one UTF-8
 * sequence at a time, and Decode reports a length of 0 for a bad one. A bad byte is escaped alone;
 * a decoded character is escaped or copied whole.
 */
#include "engine/quoted_text.hpp"

#include <cstdio>

namespace engine {
namespace {

// The code point of the UTF-8 sequence at pos and its length, or a length of 0 when the bytes
// there are no valid sequence.
struct CodePoint {
  unsigned value = 0;
  size_t length = 0;
};

CodePoint Decode(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    return {lead, 1};
  }
  size_t length = 0;
  unsigned value = 0;
  unsigned minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1Fu;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0Fu;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07u;
    minimum = 0x10000;
  } else {
    return {};
  }
  // Keeps the loop below from reading past a sequence that the end of the text cuts off.
  if (pos + length > text.size()) {
    return {};
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      return {};
    }
    value = (value << 6) | (byte(pos + i) & 0x3Fu);
  }
  // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 decodes to 0, below
  // the minimum of 0x80.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {};
  }
  return {value, length};
}

// Characters a terminal acts on or that show as nothing.
bool Unseen(unsigned c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xFEFF ||
         (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 || c == 0x00AD;
}

std::string Hex(const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::string Quoted(std::string_view text, size_t limit) {
  std::string out = "\"";
  size_t pos = 0;
  // The limit is tested between sequences, so a three-byte character starting at offset 119 is
  // still shown whole under a limit of 120.
  while (pos < text.size() && pos < limit) {
    const CodePoint c = Decode(text, pos);
    if (c.length == 0) {
      out += Hex("\\x%02X", static_cast<unsigned char>(text[pos]));
      // Only one byte is skipped: E2 41 comes out as \xE2 and then A.
      ++pos;
      continue;
    }
    switch (c.value) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (Unseen(c.value)) {
          // Unseen names nothing above 0xFEFF, so four digits are enough.
          out += Hex("\\u%04x", c.value);
        } else {
          out.append(text.substr(pos, c.length));
        }
    }
    pos += c.length;
  }
  out += '"';
  if (pos < text.size()) {
    // The dots go inside the closing quote, the byte count after it.
    out.insert(out.size() - 1, "...");
    out += " (" + std::to_string(text.size()) + " bytes)";
  }
  return out;
}

}  // namespace engine
