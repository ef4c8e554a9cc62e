#include "app/lib/options.hpp"

#include <charconv>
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
         "\n"
         "Without --headless the game opens a window (it needs a display). Both print one\n"
         "JSON line per game event to standard output;\n"
         "diagnostics go to standard error.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      const std::string* v = value("a number of frames");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (!ParseNumber(*v, o.frames) || o.frames <= 0) {
        error = "--frames: expected a positive whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      const std::string* v = value("a seed");
      if (v == nullptr) {
        return std::nullopt;
      }
      uint64_t seed = 0;
      if (!ParseNumber(*v, seed)) {
        error = "--seed: expected an unsigned whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (arg == "--data-dir") {
      const std::string* v = value("a folder");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (v->empty()) {
        error = "--data-dir: expected a folder, not an empty text";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (arg == "--assets") {
      const std::string* v = value("a folder");
      if (v == nullptr) {
        return std::nullopt;
      }
      std::error_code ec;
      if (!std::filesystem::is_directory(*v, ec)) {
        error = "--assets: \"" + *v + "\" is not a folder";
        return std::nullopt;
      }
      o.assetsDir = *v;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--stats") {
      o.stats = true;
    } else if (arg == "--audio") {
      o.audio = true;
    } else if (arg == "--lang") {
      const std::string* v = value("a language name");
      if (v == nullptr) {
        return std::nullopt;
      }
      o.language = engine::LanguageFromName(*v);
      if (!o.language) {
        error = "--lang: expected one of " + std::string(engine::LanguageNames()) + ", not \"" +
                *v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--levels") {
      const std::string* v = value("a number of levels");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (!ParseNumber(*v, o.levels) || o.levels <= 0) {
        error = "--levels: expected a positive whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--policy") {
      const std::string* v = value("perfect, random or accept-all");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (*v == "perfect") {
        o.policy = Options::Policy::Perfect;
      } else if (*v == "random") {
        o.policy = Options::Policy::Random;
      } else if (*v == "accept-all") {
        o.policy = Options::Policy::AcceptAll;
      } else {
        error = "--policy: expected perfect, random or accept-all, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--reaction") {
      const std::string* v = value("seconds");
      if (v == nullptr) {
        return std::nullopt;
      }
      float seconds = 0.0f;
      if (!ParseNumber(*v, seconds) || !(seconds >= 0.0f) || seconds > 60.0f) {
        error = "--reaction: expected seconds from 0 to 60, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.reaction = seconds;
    } else if (arg == "--script") {
      const std::string* v = value("a file");
      if (v == nullptr) {
        return std::nullopt;
      }
      o.script = *v;
    } else if (arg == "--window") {
      const std::string* v = value("a size like 540x960");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
        error = "--window: expected WIDTHxHEIGHT (1 to 16384), not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--screenshot") {
      const std::string* v = value("a file");
      if (v == nullptr) {
        return std::nullopt;
      }
      if (v->empty()) {
        error = "--screenshot: expected a file, not an empty text";
        return std::nullopt;
      }
      o.screenshot = *v;
    } else if (arg == "--screen") {
      const std::string* v = value("a size like 1080x1920");
      if (v == nullptr) {
        return std::nullopt;
      }
      const auto x = v->find('x');
      if (x == std::string::npos || !ParseNumber(v->substr(0, x), o.screenWidth) ||
          !ParseNumber(v->substr(x + 1), o.screenHeight) || o.screenWidth <= 0 ||
          o.screenHeight <= 0 || o.screenWidth > 16384 || o.screenHeight > 16384) {
        error = "--screen: expected WIDTHxHEIGHT in pixels (1 to 16384), not \"" + *v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  if (o.autoplay && !o.script.empty()) {
    error = "--autoplay and --script both drive the input; give one of them";
    return std::nullopt;
  }
  if (!o.autoplay && (o.levels > 0)) {
    error = "--levels needs --autoplay";
    return std::nullopt;
  }
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot needs the window; it cannot be used with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
