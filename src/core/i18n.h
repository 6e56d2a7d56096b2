#pragma once
// Translation lookup. French texts are the keys; English comes from the compiled-in table.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillo::i18n {

/// The current language code: "fr" by default, "en" for English, or whatever the setting held.
const std::string& lang();

/// Chooses the language. Called once at start (the window passes its stored setting); a missing or
/// empty value gives "fr". Only "en" switches the lookup; any other code leaves every text French.
void setLang(std::string_view code);

/// The language a locale name asks for: "fr" for French in any form ("fr", "FR", "fr_CA",
/// "fr-FR.UTF-8", "fr_FR@euro"), "en" for any other language, empty for a name that names none
/// ("", "C", "POSIX", "C.UTF-8").
std::string languageOf(std::string_view locale);

/// The language the environment asks for: QUILLO_LANG when it names one (when useQuilloLang),
/// then the first entry of LANGUAGE, LC_ALL, LC_MESSAGES and LANG; French, the reference
/// language, when none names a language.
std::string environmentLanguage(bool useQuilloLang = true);

/// Chooses the language from the environment, as environmentLanguage says.
void setLangFromEnvironment();

/// The English table: French text -> English text. Built once, read-only.
const std::unordered_map<std::string_view, std::string_view>& english();

/// Plain lookup: the English text in English mode when the table holds it, else the text itself.
std::string tr(std::string_view text);

/// Template lookup: key holds {0}..{9}; the translated template is filled in one left-to-right
/// pass, and inserted values are never scanned again.
std::string tr(std::string_view key, const std::vector<std::string>& values);

}  // namespace quillo::i18n

namespace quillo {
using i18n::tr;
}
