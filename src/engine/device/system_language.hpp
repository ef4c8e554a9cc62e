#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The device's language, as the platform reports it. A localization table is named after one of
// these names ("English", "German", ...).
enum class SystemLanguage : int32_t {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Hindi,
  Unknown,
};

std::string_view LanguageName(SystemLanguage language);
// The language's two-letter ISO 639-1 code ("de"), as a page's lang attribute takes it; empty for
// Unknown.
std::string_view LanguageCode(SystemLanguage language);
// The language of a name as LanguageName writes it (letter case ignored), or nothing.
std::optional<SystemLanguage> LanguageFromName(std::string_view name);
// Every name, in the order of the enumeration, separated by ", " (for messages).
std::string_view LanguageNames();

// The language of a POSIX locale name such as "de_DE.UTF-8", "pt_BR" or "sr_RS@latin".
// "C", "POSIX", an empty name and unknown codes give Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The desktop's message language: the first set of LC_ALL, LC_MESSAGES and LANG, as POSIX orders
// them; Unknown when none is set.
SystemLanguage LanguageFromEnvironment();

}  // namespace engine
