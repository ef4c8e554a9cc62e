/*
 * Describes the game's command line as one table and turns arguments into an Options value. Each
 * row pairs its texts with a function that checks the given value and stores it in a field; most
 * of these functions are made by Set or Flag from a member pointer. ParseOptions runs the shared
 * parser over the table, then refuses a pair of options that both drive the input. HelpText prints
 * from the same table, so a new row reaches the parser and the help together.
 */
#include "app/lib/options.hpp"

#include <limits>
#include <string_view>
#include <system_error>
#include "engine/quoted_text.hpp"

namespace app {
namespace {

using Given = GivenOption;

// "WIDTHxHEIGHT", each from 1 to 16384.
bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
  // The test for npos must come first, since npos + 1 wraps to 0 and would read the whole text as
  // the height. "540x960" gives 540 and 960; "540x" fails because ParseNumber refuses an empty
  // text. Either number may already be written when this returns false, so callers must not go on
  // with them.
  const auto x = text.find('x');
  return x != std::string::npos && ParseNumber(std::string_view(text).substr(0, x), width) &&
         ParseNumber(std::string_view(text).substr(x + 1), height) && width > 0 && height > 0 &&
         width <= 16384 && height <= 16384;
}

template <class T>
T Positive(const Given& g) {
  // The range starts at 1, so the 0 that stands for "no count given" in the fields cannot be
  // typed.
  return g.Number<T>(1, std::numeric_limits<T>::max());
}

uint64_t Seed(const Given& g) {
  // An unsigned type makes from_chars refuse a minus sign, so "-1" is an error rather than a huge
  // seed.
  return g.Number<uint64_t>(0, std::numeric_limits<uint64_t>::max());
}

std::string Text(const Given& g) {
  return g.Text();
}

std::string NotEmpty(const Given& g, const char* what) {
  // An empty path is the default of the fields this fills, so storing one would look as if the
  // option had not been given.
  if (g.Text().empty()) {
    throw OptionError(std::string(g.name) + ": expected " + what + ", not an empty text");
  }
  return g.Text();
}
std::string NotEmptyFolder(const Given& g) {
  return NotEmpty(g, "a folder");
}
std::string NotEmptyFile(const Given& g) {
  return NotEmpty(g, "a file");
}

std::string Folder(const Given& g) {
  std::error_code ec;
  // With the error_code overload a path that cannot be examined counts as "not a folder" instead
  // of throwing a filesystem error, so the user still gets a message naming the option.
  if (!std::filesystem::is_directory(g.Text(), ec)) {
    throw OptionError(std::string(g.name) + ": " + engine::Quoted(g.Text()) + " is not a folder");
  }
  return g.Text();
}

engine::SystemLanguage LanguageNamed(const Given& g) {
  const auto language = engine::LanguageFromName(g.Text());
  if (!language) {
    // Bad does not return, so the dereference below is reached only with a language found.
    g.Bad("one of " + std::string(engine::LanguageNames()));
  }
  return *language;
}

// Policy::Human has no name here, so "human" is refused like any unknown word.
Options::Policy PolicyNamed(const Given& g) {
  if (g.Text() == "perfect") {
    return Options::Policy::Perfect;
  }
  if (g.Text() == "random") {
    return Options::Policy::Random;
  }
  if (g.Text() == "accept-all") {
    return Options::Policy::AcceptAll;
  }
  g.Bad("perfect, random or accept-all");
}

float Reaction(const Given& g) {
  // The float bounds choose the type read. 0 is allowed, and NaN is refused because it fails both
  // range comparisons.
  return g.Number(0.0f, 60.0f, "seconds");
}

void WindowSize(Options& o, const Given& g) {
  // ParseSize writes straight into the options; on a bad size the throw makes ParseOptions drop
  // its half-filled value.
  if (!ParseSize(g.Text(), o.windowWidth, o.windowHeight)) {
    g.Bad("WIDTHxHEIGHT (1 to 16384)");
  }
}

void ScreenSize(Options& o, const Given& g) {
  if (!ParseSize(g.Text(), o.screenWidth, o.screenHeight)) {
    g.Bad("WIDTHxHEIGHT in pixels (1 to 16384)");
  }
}

// The field is a template argument, so each option gets a plain function of its own that fits the
// row's apply pointer, which could not hold a capture.
template <auto Field>
void Flag(Options& o, const Given&) {
  o.*Field = true;
}

// Read checks the value and throws OptionError naming the option.
template <auto Field, auto Read>
void Set(Options& o, const Given& g) {
  o.*Field = Read(g);
}

// These must equal the rows' names exactly, since the parser looks required and refused flags up
// among the names given.
constexpr std::string_view kAutoplay = "--autoplay";
constexpr std::string_view kHeadless = "--headless";

// clang-format off
const OptionRow<Options> kGameOptions[] = {
    {"--headless", {}, {}, "run without a window (fixed 1/60 s frames, nothing drawn)",
     Flag<&Options::headless>},
    {"--frames", {}, "N", "run N frames, then stop (default: until the first level ends)",
     Set<&Options::frames, Positive<int64_t>>},
    {"--seed", {}, "S", "seed the random generator (an unsigned integer) to repeat a run",
     Set<&Options::seed, Seed>, {}, {}, {}, true},
    {"--data-dir", {}, "DIR", "keep stored progress in DIR/prefs.json\n"
                              "(default: $XDG_DATA_HOME/beltscan or ~/.local/share/beltscan)",
     Set<&Options::dataDir, NotEmptyFolder>},
    {"--assets", {}, "DIR", "read every asset from DIR, laid out like the shipped assets/",
     Set<&Options::assetsDir, Folder>},
    {"--script", {}, "FILE",
     "feed input by frame from FILE, one event a line:\n"
     "  F press X Y | F move X Y | F release X Y   (pixels, origin bottom left)\n"
     "  F key left|right|up|down | F start         ('#' starts a comment)\n"
     "without a script the level starts in frame 2",
     Set<&Options::script, Text>},
    {"--screen", {}, "WxH", "headless screen size in pixels (default 1080x1920)", ScreenSize},
    {"--window", {}, "WxH", "window size (default 540x960; resizable)", WindowSize,
     "the window", {}, kHeadless},
    {"--screenshot", {}, "FILE", "draw fixed 1/60 s frames (--frames N, default 1), write the\n"
                                 "last one as a PNG and exit; works with SDL_VIDEODRIVER=offscreen",
     Set<&Options::screenshot, NotEmptyFile>, "the window", {}, kHeadless},
    {"--autoplay", {}, {}, "the game plays itself: starts levels, swipes cases, restarts",
     Flag<&Options::autoplay>, {}, {}, {}, true},
    {"--levels", {}, "N", "with --autoplay: stop after N levels",
     Set<&Options::levels, Positive<int32_t>>, kAutoplay, kAutoplay, {}, true},
    {"--policy", {}, "P", "with --autoplay: perfect (default), random or accept-all",
     Set<&Options::policy, PolicyNamed>, kAutoplay, kAutoplay, {}, true},
    {"--reaction", {}, "S", "with --autoplay: seconds before each swipe (default 0.25)",
     Set<&Options::reaction, Reaction>, kAutoplay, kAutoplay, {}, true},
    {"--quiet", {}, {}, "print only one summary line per level", Flag<&Options::quiet>,
     {}, {}, {}, true},
    {"--stats", {}, {}, "window: at a clean exit print one JSON line of frames drawn,\n"
                        "seconds, mean and worst frame time",
     Flag<&Options::stats>, "the window", {}, kHeadless},
    {"--lang", {}, "NAME", "play in NAME (English, German, French, ...) whatever the\n"
                           "desktop's locale (LC_ALL, LC_MESSAGES, LANG) says",
     Set<&Options::language, LanguageNamed>},
    {"--audio", {}, {}, "headless: play sound too (the window always does)",
     Flag<&Options::audio>},
    {"--help", "-h", {}, "show this text", Flag<&Options::help>},
    {"--version", {}, {}, "print the version and exit", Flag<&Options::version>},
};
// clang-format on

}  // namespace

std::span<const OptionRow<Options>> GameOptionTable() {
  // The span views a table that lives as long as the program, so callers may keep pointers to its
  // rows.
  return kGameOptions;
}

std::string HelpText() {
  return "Usage: beltscan [options]\n"
         "\n" +
         OptionHelp(GameOptionTable()) +
         "\n"
         "Without --headless the game opens a window (it needs a display). Both print one\n"
         "JSON line per game event to standard output;\n"
         "diagnostics go to standard error.\n"
         "\n"
         "  beltscan balance ...           play the levels many times and write a report\n"
         "  beltscan check [--assets DIR]  check every asset file without playing\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  // The pair is checked only after every argument has been applied, so the order in which the two
  // are given does not matter.
  ParseOptionTable(GameOptionTable(), args, o);
  if (o.autoplay && !o.script.empty()) {
    throw OptionError("--autoplay and --script both drive the input; give one of them");
  }
  return o;
}

}  // namespace app
