#include "app/lib/options.hpp"

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/number_text.hpp"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // Floating-point from_chars is missing from one of the standard libraries the game builds with.
  if constexpr (std::is_floating_point_v<T>) {
    return engine::ParseFloat(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
  }
}

// "WIDTHxHEIGHT", each from 1 to 16384.
bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
  const auto x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
         ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 && width <= 16384 &&
         height <= 16384;
}

// An option as given, its value (a flag's is its own name) and what that value must be.
struct Arg {
  const std::string& option;
  const std::string& text;
  const char* what;
};

[[noreturn]] void Bad(const Arg& a, const std::string& expected) {
  throw OptionError(a.option + ": expected " + expected + ", not \"" + a.text + "\"");
}

template <class T>
T Positive(const Arg& a) {
  T value = 0;
  if (!ParseNumber(a.text, value) || value <= 0) {
    Bad(a, "a positive whole number");
  }
  return value;
}

uint64_t Seed(const Arg& a) {
  uint64_t seed = 0;
  if (!ParseNumber(a.text, seed)) {
    Bad(a, "an unsigned whole number");
  }
  return seed;
}

std::string Text(const Arg& a) {
  return a.text;
}

std::string NotEmpty(const Arg& a) {
  if (a.text.empty()) {
    throw OptionError(a.option + ": expected " + a.what + ", not an empty text");
  }
  return a.text;
}

std::string Folder(const Arg& a) {
  std::error_code ec;
  if (!std::filesystem::is_directory(a.text, ec)) {
    throw OptionError(a.option + ": \"" + a.text + "\" is not a folder");
  }
  return a.text;
}

engine::SystemLanguage LanguageNamed(const Arg& a) {
  const auto language = engine::LanguageFromName(a.text);
  if (!language) {
    Bad(a, "one of " + std::string(engine::LanguageNames()));
  }
  return *language;
}

Options::Policy PolicyNamed(const Arg& a) {
  if (a.text == "perfect") {
    return Options::Policy::Perfect;
  }
  if (a.text == "random") {
    return Options::Policy::Random;
  }
  if (a.text == "accept-all") {
    return Options::Policy::AcceptAll;
  }
  Bad(a, "perfect, random or accept-all");
}

float Reaction(const Arg& a) {
  float seconds = 0.0f;
  if (!ParseNumber(a.text, seconds) || !(seconds >= 0.0f) || seconds > 60.0f) {
    Bad(a, "seconds from 0 to 60");
  }
  return seconds;
}

void WindowSize(Options& o, const Arg& a) {
  if (!ParseSize(a.text, o.windowWidth, o.windowHeight)) {
    Bad(a, "WIDTHxHEIGHT (1 to 16384)");
  }
}

void ScreenSize(Options& o, const Arg& a) {
  if (!ParseSize(a.text, o.screenWidth, o.screenHeight)) {
    Bad(a, "WIDTHxHEIGHT in pixels (1 to 16384)");
  }
}

template <auto Field>
void Flag(Options& o, const Arg&) {
  o.*Field = true;
}

// Read checks the value and throws OptionError naming the option.
template <auto Field, auto Read>
void Set(Options& o, const Arg& a) {
  o.*Field = Read(a);
}

// One row an option: its name, what its value is (none for a flag), and what it sets.
struct Rule {
  std::string_view name;
  const char* value;
  void (*apply)(Options& o, const Arg& a);
};

constexpr Rule kRules[] = {
    {"--help", nullptr, Flag<&Options::help>},
    {"-h", nullptr, Flag<&Options::help>},
    {"--version", nullptr, Flag<&Options::version>},
    {"--headless", nullptr, Flag<&Options::headless>},
    {"--frames", "a number of frames", Set<&Options::frames, Positive<int64_t>>},
    {"--seed", "a seed", Set<&Options::seed, Seed>},
    {"--data-dir", "a folder", Set<&Options::dataDir, NotEmpty>},
    {"--assets", "a folder", Set<&Options::assetsDir, Folder>},
    {"--autoplay", nullptr, Flag<&Options::autoplay>},
    {"--quiet", nullptr, Flag<&Options::quiet>},
    {"--stats", nullptr, Flag<&Options::stats>},
    {"--audio", nullptr, Flag<&Options::audio>},
    {"--lang", "a language name", Set<&Options::language, LanguageNamed>},
    {"--levels", "a number of levels", Set<&Options::levels, Positive<int32_t>>},
    {"--policy", "perfect, random or accept-all", Set<&Options::policy, PolicyNamed>},
    {"--reaction", "seconds", Set<&Options::reaction, Reaction>},
    {"--script", "a file", Set<&Options::script, Text>},
    {"--window", "a size like 540x960", WindowSize},
    {"--screenshot", "a file", Set<&Options::screenshot, NotEmpty>},
    {"--screen", "a size like 1080x1920", ScreenSize},
};

const Rule* FindRule(const std::string& arg) {
  for (const Rule& rule : kRules) {
    if (rule.name == arg) {
      return &rule;
    }
  }
  return nullptr;
}

}  // namespace

std::string HelpText() {
  return "Usage: beltscan [options]\n"
         "\n"
         "  --headless        run without a window (fixed 1/60 s frames, nothing drawn)\n"
         "  --frames N        run N frames, then stop (default: until the first level ends)\n"
         "  --seed S          seed the random generator (an unsigned integer) to repeat a run\n"
         "  --data-dir DIR    keep stored progress in DIR/prefs.json\n"
         "                    (default: $XDG_DATA_HOME/beltscan or ~/.local/share/beltscan)\n"
         "  --assets DIR      read every asset from DIR, laid out like the shipped assets/\n"
         "  --script FILE     feed input by frame from FILE, one event a line:\n"
         "                      F press X Y | F move X Y | F release X Y   (pixels, origin bottom "
         "left)\n"
         "                      F key left|right|up|down | F start         ('#' starts a comment)\n"
         "                    without a script the level starts in frame 2\n"
         "  --screen WxH      headless screen size in pixels (default 1080x1920)\n"
         "  --window WxH      window size (default 540x960; resizable)\n"
         "  --screenshot FILE draw fixed 1/60 s frames (--frames N, default 1), write the\n"
         "                    last one as a PNG and exit; works with SDL_VIDEODRIVER=offscreen\n"
         "  --autoplay        the game plays itself: starts levels, swipes cases, restarts\n"
         "  --levels N        with --autoplay: stop after N levels\n"
         "  --policy P        with --autoplay: perfect (default), random or accept-all\n"
         "  --reaction S      with --autoplay: seconds before each swipe (default 0.25)\n"
         "  --quiet           print only one summary line per level\n"
         "  --stats           window: at a clean exit print one JSON line of frames drawn,\n"
         "                    seconds, mean and worst frame time\n"
         "  --lang NAME       play in NAME (English, German, French, ...) whatever the\n"
         "                    desktop's locale (LC_ALL, LC_MESSAGES, LANG) says\n"
         "  --audio           headless: play sound too (the window always does)\n"
         "  --help            show this text\n"
         "  --version         print the version and exit\n"
         "\n"
         "Without --headless the game opens a window (it needs a display). Both print one\n"
         "JSON line per game event to standard output;\n"
         "diagnostics go to standard error.\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Rule* rule = FindRule(arg);
    if (rule == nullptr) {
      throw OptionError("unknown option \"" + arg + "\"");
    }
    if (rule->value == nullptr) {
      rule->apply(o, Arg{arg, arg, ""});
      continue;
    }
    if (i + 1 >= args.size()) {
      throw OptionError(arg + " needs " + rule->value);
    }
    rule->apply(o, Arg{arg, args[++i], rule->value});
  }
  if (o.autoplay && !o.script.empty()) {
    throw OptionError("--autoplay and --script both drive the input; give one of them");
  }
  if (!o.autoplay && (o.levels > 0)) {
    throw OptionError("--levels needs --autoplay");
  }
  if (o.headless && !o.screenshot.empty()) {
    throw OptionError("--screenshot needs the window; it cannot be used with --headless");
  }
  return o;
}

}  // namespace app
