/*
 * Walks the bytes of a TrueType font and gives the first reason not to let stb_truetype bake the
 * wanted characters. One FontWalk reads the table directory, the headers and the character map, in
 * that order because each step uses what the earlier ones stored. It then follows each character
 * to its glyph, its metrics and its outline, where composite glyphs recurse into their parts.
 * Reads are checked against the table or glyph that holds them. The first problem throws Refused,
 * which ends the walk from any depth and becomes the returned text.
 */
#include "platform/gl/font_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace gl {
namespace {

// The reads below follow stb_truetype's own, in its order and with its integer types, so that
// what passes here is exactly what it will read.

constexpr int kDeepestComponent = 8;
// The depth limit alone would not bound the work: if every glyph held two parts, their number
// would double at each level. So the whole tree of parts is counted.
constexpr int kMostComponents = 64;    // per baked glyph, nested ones included
constexpr int64_t kMostPoints = 4096;  // per baked glyph, every component's included
// stb_truetype scales by pixel height over this height, so baking 48 pixels from 16 units gives 3
// pixels per unit, the largest scale let through.
constexpr int kLeastHeight = 16;       // ascent minus descent, in font units
// At a baked height of 48 pixels this keeps an outline within 4 * 48 = 192 pixels of the origin.
constexpr int kReach = 4;              // how many heights an outline may reach from the origin

struct Refused {
  std::string why;
};

[[noreturn]] void Refuse(std::string why) {
  throw Refused{std::move(why)};
}

// A part of the file, [begin, end).
struct Span {
  // Positions have 64 bits, so adding a 32-bit length to a 32-bit offset cannot wrap before it is
  // compared with the end.
  uint64_t begin = 0;
  uint64_t end = 0;
};

// The extent of an outline as stb_truetype will compute its vertices.
struct Extent {
  // False until the first point, so an outline without vertices is not taken for one lying at the
  // origin.
  bool any = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  void Add(double x, double y) {
    if (!any) {
      minX = maxX = x;
      minY = maxY = y;
      any = true;
      return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  void Add(const Extent& other) {
    if (other.any) {
      Add(other.minX, other.minY);
      Add(other.maxX, other.maxY);
    }
  }
};

// Holds only a view of the font, so the bytes must outlive the walk. The fields at the end carry
// results from one step to the next.
class FontWalk {
 public:
  explicit FontWalk(std::string_view font) : _font(font) {}

  void Run(const std::vector<CharacterRange>& ranges) {
    ReadDirectory();
    ReadHeaders();
    FindCharacterMap();
    for (const CharacterRange& range : ranges) {
      for (uint32_t code = range.first; code < range.first + range.count; ++code) {
        CheckCharacter(code);
      }
    }
  }

 private:
  // Reads are checked against the span that holds them (a table, or the whole file).
  uint64_t Need(const Span& in, uint64_t at, uint64_t bytes, const char* what) const {
    // The order of the tests matters: once at is known not to pass the end, the subtraction cannot
    // wrap. In a span from 0 to 100, two bytes at 98 pass and two at 99 are refused.
    if (at < in.begin || at > in.end || bytes > in.end - at) {
      Refuse(std::string(what) + " reaches past the end of its table (at byte " +
             std::to_string(at) + ")");
    }
    return at;
  }
  uint8_t U8(const Span& in, uint64_t at, const char* what) const {
    return static_cast<uint8_t>(_font[Need(in, at, 1, what)]);
  }
  uint16_t U16(const Span& in, uint64_t at, const char* what) const {
    Need(in, at, 2, what);
    // TrueType numbers have the high byte first: the bytes 01 02 give 258 on any machine.
    return static_cast<uint16_t>((static_cast<uint8_t>(_font[at]) << 8) |
                                 static_cast<uint8_t>(_font[at + 1]));
  }
  int16_t S16(const Span& in, uint64_t at, const char* what) const {
    return static_cast<int16_t>(U16(in, at, what));
  }
  uint32_t U32(const Span& in, uint64_t at, const char* what) const {
    return (static_cast<uint32_t>(U16(in, at, what)) << 16) | U16(in, at + 2, what);
  }

  void ReadDirectory() {
    const Span file{0, _font.size()};
    if (_font.size() < 12) {
      Refuse("not a TrueType font (too short)");
    }
    const uint32_t version = U32(file, 0, "the header");
    if (version != 0x00010000u && version != 0x74727565u /* true */) {
      Refuse(
          "not a TrueType font with TrueType outlines (a collection, CFF or Type 1 font "
          "cannot be used)");
    }
    const uint16_t tables = U16(file, 4, "the header");
    // A 12-byte header and 16 bytes per table: 10 tables need 172 bytes. This check also covers
    // the tag below, which is taken straight from the view.
    Need(file, 12, uint64_t{16} * tables, "the table directory");
    std::array<bool, 7> seen{};
    for (uint16_t i = 0; i < tables; ++i) {
      const uint64_t record = 12 + uint64_t{16} * i;
      const std::string tag = std::string(_font.substr(record, 4));
      const uint32_t offset = U32(file, record + 8, "the table directory");
      const uint32_t length = U32(file, record + 12, "the table directory");
      // This applies to every record, even for a table the walk does not use. In 64 bits, offset
      // 0xFFFFFFF0 plus length 0x20 stays above the file size instead of wrapping to 0x10.
      if (uint64_t{offset} + length > _font.size()) {
        Refuse("the table '" + tag + "' lies outside the file");
      }
      // The first record of a tag is the one read; one at offset 0 counts as missing.
      for (size_t t = 0; t < _tables.size(); ++t) {
        if (tag == _tables[t].first && !seen[t]) {
          seen[t] = true;
          if (offset != 0) {
            _tables[t].second = Span{offset, uint64_t{offset} + length};
          }
        }
      }
    }
    for (const auto& [name, span] : _tables) {
      // A table that was found has an offset above 0 and so an end above 0; an end of 0 marks a
      // missing one.
      if (span.end == 0) {
        Refuse(std::string("the font has no '") + name + "' table");
      }
    }
  }

  const Span& Table(const char* name) const {
    for (const auto& [tag, span] : _tables) {
      if (std::string_view(tag) == name) {
        return span;
      }
    }
    Refuse(std::string("the font has no '") + name + "' table");
  }

  void ReadHeaders() {
    const Span& head = Table("head");
    const uint16_t locFormat = U16(head, head.begin + 50, "the 'head' table");
    if (locFormat > 1) {
      Refuse("the glyph locations have an unknown format (" + std::to_string(locFormat) + ")");
    }
    _longLocations = locFormat == 1;
    const Span& maxp = Table("maxp");
    _glyphs = U16(maxp, maxp.begin + 4, "the 'maxp' table");
    if (_glyphs == 0) {
      Refuse("the font has no glyphs");
    }
    const Span& loca = Table("loca");
    // There is one entry more than there are glyphs, since a glyph ends where the next begins: 100
    // glyphs take 202 bytes in the short form and 404 in the long one.
    Need(loca, loca.begin, (static_cast<uint64_t>(_glyphs) + 1) * (_longLocations ? 4 : 2),
         "the glyph locations");
    const Span& hhea = Table("hhea");
    // Descent is normally negative: 800 and -200 give a height of 1000 and, below, a reach of 4000
    // units.
    const int height = S16(hhea, hhea.begin + 4, "the 'hhea' table") -
                       S16(hhea, hhea.begin + 6, "the 'hhea' table");
    if (height < kLeastHeight) {
      Refuse("the font's height (ascent minus descent) is " + std::to_string(height) +
             " units, below " + std::to_string(kLeastHeight));
    }
    _reach = double{kReach} * height;
    _longMetrics = U16(hhea, hhea.begin + 34, "the 'hhea' table");
    // Glyphs beyond the long metrics use the last long record, so CheckCharacter subtracts 1 from
    // this count and needs at least one.
    if (_longMetrics == 0) {
      Refuse("the font has no horizontal metrics");
    }
  }

  // The encoding record stb_truetype picks: the last Unicode one.
  void FindCharacterMap() {
    const Span& cmap = Table("cmap");
    const uint16_t records = U16(cmap, cmap.begin + 2, "the character map");
    uint32_t map = 0;
    for (uint16_t i = 0; i < records; ++i) {
      const uint64_t record = cmap.begin + 4 + uint64_t{8} * i;
      const uint16_t platform = U16(cmap, record, "the character map");
      const uint16_t encoding = U16(cmap, record + 2, "the character map");
      // Platform 0 is Unicode; platform 3 is Windows, whose encodings 1 and 10 are Unicode too.
      // The loop does not stop at a match, so a later record replaces an earlier one.
      if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) {
        map = static_cast<uint32_t>(cmap.begin) + U32(cmap, record + 4, "the character map");
      }
    }
    if (map == 0) {
      Refuse("the font has no Unicode character map");
    }
    _map = map;
    _format = U16(cmap, map, "the character map");
    if (_format != 0 && _format != 4 && _format != 6 && _format != 12 && _format != 13) {
      Refuse("the character map's format " + std::to_string(_format) + " is not supported");
    }
    if (_format == 12 || _format == 13) {
      // Each group takes 12 bytes after a 16-byte header, so 50 groups need 600 bytes from map +
      // 16 on.
      const uint32_t groups = U32(cmap, uint64_t{map} + 12, "the character map");
      Need(cmap, uint64_t{map} + 16, uint64_t{groups} * 12, "the character map's groups");
    }
  }

  // As stbtt_FindGlyphIndex.
  int GlyphOf(uint32_t code) const {
    const Span& cmap = Table("cmap");
    const uint64_t map = _map;
    const char* what = "the character map";
    if (_format == 0) {
      // The length includes a 6-byte header: 262 bytes hold the glyphs of codes 0 to 255.
      const int32_t bytes = U16(cmap, map + 2, what);
      if (static_cast<int64_t>(code) < bytes - 6) {
        return U8(cmap, map + 6 + code, what);
      }
      return 0;
    }
    if (_format == 6) {
      const uint32_t first = U16(cmap, map + 6, what);
      const uint32_t count = U16(cmap, map + 8, what);
      if (code >= first && code < first + count) {
        return U16(cmap, map + 10 + uint64_t{code - first} * 2, what);
      }
      return 0;
    }
    if (_format == 4) {
      // The file stores this as a byte count, two per segment, so halving it gives the number of
      // segments.
      const uint16_t segments = U16(cmap, map + 6, what) >> 1;
      uint16_t searchRange = U16(cmap, map + 8, what) >> 1;
      uint16_t entrySelector = U16(cmap, map + 10, what);
      const uint16_t rangeShift = U16(cmap, map + 12, what) >> 1;
      const uint32_t endCount = static_cast<uint32_t>(map) + 14;
      uint32_t search = endCount;
      if (code > 0xffff) {
        return 0;
      }
      if (code >= U16(cmap, uint64_t{search} + rangeShift * 2u, what)) {
        search += rangeShift * 2u;
      }
      // The search starts one entry before the array and steps over end codes below the character;
      // the 2 added after the loop moves to the next entry. With end codes 100, 200 and 65535,
      // code 150 steps over 100 and ends at item 1.
      search -= 2;
      while (entrySelector) {
        searchRange >>= 1;
        const uint16_t end = U16(cmap, uint64_t{search} + searchRange * 2u, what);
        if (code > end) {
          search += searchRange * 2u;
        }
        --entrySelector;
      }
      search += 2;
      const auto item = static_cast<uint16_t>((search - endCount) >> 1);
      // The end codes are followed by 2 bytes of padding, then start codes, deltas and offsets,
      // each with 2 bytes per segment. Hence the factors 2, 4 and 6 here and below.
      const uint16_t start = U16(cmap, map + 14 + segments * 2u + 2 + 2u * item, what);
      const uint16_t last = U16(cmap, uint64_t{endCount} + 2u * item, what);
      if (code < start || code > last) {
        return 0;
      }
      const uint64_t offsetAt = map + 14 + segments * 6u + 2 + 2u * item;
      const uint16_t offset = U16(cmap, offsetAt, what);
      // Offset 0 means that the glyph is the code plus a delta, modulo 65536: code 65 with delta
      // -29 gives glyph 36.
      if (offset == 0) {
        return static_cast<uint16_t>(code +
                                     S16(cmap, map + 14 + segments * 4u + 2 + 2u * item, what));
      }
      // A non-zero offset counts from the place where it is itself stored, so offsetAt is part of
      // the sum.
      return U16(cmap, offset + uint64_t{code - start} * 2 + offsetAt, what);
    }
    // Formats 12 and 13: every group was found inside the table.
    const uint32_t groups = U32(cmap, map + 12, what);
    int64_t low = 0;
    int64_t high = groups;
    // low is inside the range and high is outside, so each step shrinks it and a character in no
    // group ends with glyph 0.
    while (low < high) {
      const int64_t mid = low + ((high - low) >> 1);
      const uint64_t group = map + 16 + static_cast<uint64_t>(mid) * 12;
      const uint32_t startChar = U32(cmap, group, what);
      const uint32_t endChar = U32(cmap, group + 4, what);
      if (code < startChar) {
        high = mid;
      } else if (code > endChar) {
        low = mid + 1;
      } else {
        const uint32_t startGlyph = U32(cmap, group + 8, what);
        // In format 12 the glyphs count up with the characters: a group from 0x41 with glyph 10
        // gives 12 for 0x43. Format 13 gives its whole group one glyph. A huge number can turn
        // negative here, which CheckCharacter refuses.
        return static_cast<int>(_format == 12 ? startGlyph + code - startChar : startGlyph);
      }
    }
    return 0;
  }

  // Where a glyph's outline lies in 'glyf'; empty (begin == end) for a glyph without one.
  Span GlyphData(int glyph) const {
    const Span& loca = Table("loca");
    const Span& glyf = Table("glyf");
    uint64_t from = 0;
    uint64_t to = 0;
    if (_longLocations) {
      from = U32(loca, loca.begin + uint64_t(glyph) * 4, "the glyph locations");
      to = U32(loca, loca.begin + uint64_t(glyph) * 4 + 4, "the glyph locations");
    } else {
      // Short entries count in units of two bytes: a stored 150 means byte 300 of 'glyf'.
      from = uint64_t{U16(loca, loca.begin + uint64_t(glyph) * 2, "the glyph locations")} * 2;
      to = uint64_t{U16(loca, loca.begin + uint64_t(glyph) * 2 + 2, "the glyph locations")} * 2;
    }
    if (from > to || to > glyf.end - glyf.begin) {
      Refuse("glyph " + std::to_string(glyph) + " lies outside the 'glyf' table");
    }
    return Span{glyf.begin + from, glyf.begin + to};
  }

  void CheckCharacter(uint32_t code) {
    // A character the map lacks gives glyph 0, which is checked like the others because
    // stb_truetype bakes it in that character's place.
    const int glyph = GlyphOf(code);
    if (glyph < 0 || glyph >= _glyphs) {
      Refuse("character U+" + Hex(code) + " maps to glyph " + std::to_string(glyph) +
             ", which the font does not have");
    }
    // As stbtt_GetGlyphHMetrics.
    const Span& hmtx = Table("hmtx");
    const uint64_t g = static_cast<uint64_t>(glyph);
    // A long record holds an advance and a bearing; later glyphs store only a bearing and share
    // the last advance. With 10 long records, glyph 12 reads at offsets 36 and 44.
    if (g < _longMetrics) {
      Need(hmtx, hmtx.begin + 4 * g, 4, "the horizontal metrics");
    } else {
      Need(hmtx, hmtx.begin + 4 * (uint64_t{_longMetrics} - 1), 2, "the horizontal metrics");
      Need(hmtx, hmtx.begin + 4 * uint64_t{_longMetrics} + 2 * (g - _longMetrics), 2,
           "the horizontal metrics");
    }
    const Span data = GlyphData(glyph);
    // A space usually has metrics but no outline, so this exit comes after the metrics check.
    if (data.begin == data.end) {
      return;
    }
    // The glyph's box sets the size of its picture.
    const int16_t x0 = S16(data, data.begin + 2, "a glyph's box");
    const int16_t y0 = S16(data, data.begin + 4, "a glyph's box");
    const int16_t x1 = S16(data, data.begin + 6, "a glyph's box");
    const int16_t y1 = S16(data, data.begin + 8, "a glyph's box");
    if (x0 > x1 || y0 > y1) {
      Refuse("glyph " + std::to_string(glyph) + " has an inverted box");
    }
    // Both counts start anew here, so their limits apply to one character with all its parts.
    _components = 0;
    _points = 0;
    const Extent extent = Outline(glyph, 0);
    if (extent.any && (std::max({-extent.minX, extent.maxX, -extent.minY, extent.maxY}) > _reach)) {
      Refuse("the outline of glyph " + std::to_string(glyph) +
             " reaches far outside the font's height");
    }
  }

  // As stbtt__GetGlyphShapeTT: the extent of the vertices it makes.
  Extent Outline(int glyph, int depth) {
    Extent extent;
    // Only a component can bring such a number, as CheckCharacter refuses it for the character
    // itself. GlyphData must not get it: its entries lie beyond the locations checked in
    // ReadHeaders.
    if (glyph >= _glyphs) {
      return extent;  // no outline: stb_truetype makes no vertices
    }
    const Span data = GlyphData(glyph);
    if (data.begin == data.end) {
      return extent;
    }
    const int16_t contours = S16(data, data.begin, "a glyph");
    if (contours > 0) {
      return Simple(glyph, data, contours);
    }
    if (contours == 0) {
      return extent;
    }
    // Composites are followed at depths 0 to 7, and a simple glyph may still sit at depth 8.
    if (depth >= kDeepestComponent) {
      Refuse("glyph " + std::to_string(glyph) + " nests its components too deep (or in a loop)");
    }
    // The contour count and the box take the first 10 bytes.
    uint64_t at = data.begin + 10;
    for (bool more = true; more;) {
      if (++_components > kMostComponents) {
        Refuse("glyph " + std::to_string(glyph) + " is made of too many components");
      }
      const uint16_t flags = U16(data, at, "a composite glyph");
      const uint16_t part = U16(data, at + 2, "a composite glyph");
      at += 4;
      if ((flags & 2) == 0) {
        Refuse("glyph " + std::to_string(glyph) + " places a component by matching points");
      }
      // Starts as the identity: m[0] to m[3] are the 2 by 2 matrix, m[4] and m[5] the offset.
      std::array<double, 6> m = {1, 0, 0, 1, 0, 0};
      if (flags & 1) {
        m[4] = S16(data, at, "a composite glyph");
        m[5] = S16(data, at + 2, "a composite glyph");
        at += 4;
      } else {
        m[4] = static_cast<int8_t>(U8(data, at, "a composite glyph"));
        m[5] = static_cast<int8_t>(U8(data, at + 1, "a composite glyph"));
        at += 2;
      }
      const auto scale = [&](uint64_t where) {
        // Factors are fixed-point numbers with 14 fraction bits: 8192 is 0.5 and 16384 is 1.
        return static_cast<float>(S16(data, where, "a composite glyph")) / 16384.0f;
      };
      if (flags & (1 << 3)) {
        m[0] = m[3] = scale(at);
        m[1] = m[2] = 0;
        at += 2;
      } else if (flags & (1 << 6)) {
        m[0] = scale(at);
        m[1] = m[2] = 0;
        m[3] = scale(at + 2);
        at += 4;
      } else if (flags & (1 << 7)) {
        m[0] = scale(at);
        m[1] = scale(at + 2);
        m[2] = scale(at + 4);
        m[3] = scale(at + 6);
        at += 8;
      }
      // These lengths multiply the offset as well as the points, as in stb_truetype: with a plain
      // scale of 0.5, an offset of 100 moves the part by 50.
      const double sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
      const double sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
      const Extent inner = Outline(part, depth + 1);
      if (!inner.any) {
        // continue jumps to the loop's test, so more has to be updated first.
        more = (flags & (1 << 5)) != 0;
        continue;
      }
      // The transform is linear, so the corners of the inner extent bound what it makes; each
      // result must fit the 16-bit vertex it is stored in.
      Extent placed;
      for (const double x : {inner.minX, inner.maxX}) {
        for (const double y : {inner.minY, inner.maxY}) {
          placed.Add(sx * (m[0] * x + m[2] * y + m[4]), sy * (m[1] * x + m[3] * y + m[5]));
        }
      }
      // (A unit of margin covers the rasteriser's float arithmetic.)
      if (placed.minX <= -32767.0 || placed.maxX >= 32767.0 || placed.minY <= -32767.0 ||
          placed.maxY >= 32767.0) {
        Refuse("a component of glyph " + std::to_string(glyph) + " is placed out of range");
      }
      // Storing a vertex as an integer drops its fraction toward zero: 10.7 becomes 10 and -10.7
      // becomes -10.
      extent.Add(std::trunc(placed.minX), std::trunc(placed.minY));
      extent.Add(std::trunc(placed.maxX), std::trunc(placed.maxY));
      more = (flags & (1 << 5)) != 0;
    }
    return extent;
  }

  Extent Simple(int glyph, const Span& data, int16_t contours) {
    const uint64_t ends = data.begin + 10;
    const uint16_t instructions = U16(data, ends + 2 * uint64_t(contours), "a glyph");
    uint64_t at = ends + 2 * uint64_t(contours) + 2 + instructions;
    // The last contour's end index is the last point's number: ends of 3 and 7 mean 8 points.
    const int32_t points = 1 + U16(data, ends + 2 * uint64_t(contours) - 2, "a glyph");
    _points += points;
    // Tested before the arrays below are sized from the file's number.
    if (_points > kMostPoints) {
      Refuse("glyph " + std::to_string(glyph) + " has more than " + std::to_string(kMostPoints) +
             " points");
    }
    std::vector<uint8_t> flags(static_cast<size_t>(points));
    uint8_t flag = 0;
    uint8_t repeat = 0;
    for (int32_t i = 0; i < points; ++i) {
      if (repeat == 0) {
        flag = U8(data, at++, "a glyph's flags");
        // This bit says that the next byte is a repeat count: a flag with count 3 serves 4 points
        // in all.
        if (flag & 8) {
          repeat = U8(data, at++, "a glyph's flags");
        }
      } else {
        --repeat;
      }
      flags[static_cast<size_t>(i)] = flag;
    }
    std::vector<int16_t> xs(flags.size());
    std::vector<int16_t> ys(flags.size());
    // All x values come before the y values, so at runs on from the first pass into the second.
    // Each value is a difference from the previous point.
    for (int axis = 0; axis < 2; ++axis) {
      const uint8_t shortBit = axis == 0 ? 2 : 4;
      const uint8_t sameBit = axis == 0 ? 16 : 32;
      std::vector<int16_t>& out = axis == 0 ? xs : ys;
      int32_t value = 0;
      for (size_t i = 0; i < flags.size(); ++i) {
        // A short value is one byte whose sign is in the other bit: 5 means +5 with it and -5
        // without. When the short bit is clear, that other bit means "unchanged" and no byte is
        // read.
        if (flags[i] & shortBit) {
          const int16_t d = U8(data, at++, "a glyph's points");
          value += (flags[i] & sameBit) ? d : -d;
        } else if (!(flags[i] & sameBit)) {
          value += S16(data, at, "a glyph's points");
          at += 2;
        }
        // Cut to 16 bits like the stored vertex, while value itself runs on uncut.
        out[i] = static_cast<int16_t>(value);
      }
    }
    // The contour walk: a contour that starts off the curve looks at the point after it, which
    // must exist.
    int32_t nextMove = 0;
    int32_t contour = 0;
    for (int32_t i = 0; i < points; ++i) {
      if (nextMove != i) {
        continue;
      }
      if (contour >= contours) {
        Refuse("glyph " + std::to_string(glyph) + " has inconsistent contours");
      }
      if (!(flags[static_cast<size_t>(i)] & 1)) {
        if (i + 1 >= points) {
          Refuse("glyph " + std::to_string(glyph) + " ends with a contour of one curve point");
        }
        // A second point on the curve becomes the contour's start and is used up, so the walk
        // steps past it.
        if (flags[static_cast<size_t>(i) + 1] & 1) {
          ++i;
        }
      }
      nextMove = 1 + U16(data, ends + 2 * uint64_t(contour), "a glyph");
      ++contour;
    }
    // Vertices are points, midpoints between them, and control points of 0 for straight lines.
    Extent extent;
    extent.Add(0, 0);
    for (size_t i = 0; i < flags.size(); ++i) {
      extent.Add(xs[i], ys[i]);
    }
    return extent;
  }

  static std::string Hex(uint32_t code) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) {
      text += digits[(code >> shift) & 0xF];
    }
    return text;
  }

  std::string_view _font;
  std::array<std::pair<const char*, Span>, 7> _tables = {{{"cmap", {}},
                                                          {"head", {}},
                                                          {"hhea", {}},
                                                          {"hmtx", {}},
                                                          {"loca", {}},
                                                          {"glyf", {}},
                                                          {"maxp", {}}}};
  bool _longLocations = false;
  int32_t _glyphs = 0;
  uint16_t _longMetrics = 0;
  double _reach = 0;
  // Counted from the start of the file, not of 'cmap'.
  uint32_t _map = 0;
  uint16_t _format = 0;
  int _components = 0;
  int64_t _points = 0;
};

}  // namespace

std::string CheckFontForBaking(std::string_view font, const std::vector<CharacterRange>& ranges) {
  try {
    FontWalk(font).Run(ranges);
  } catch (const Refused& refused) {
    return refused.why;
  }
  return "";
}

}  // namespace gl
