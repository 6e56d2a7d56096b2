/*
 * Holds the current language and turns French reference texts into the text to display. setLang
 * updates the language code and the English flag together, and lookup reads that flag at each
 * call, so tr and Message::str answer in the language in force at that moment. A Message keeps its
 * key and values unresolved until str passes them through tr.
 */
#include "core/i18n.h"

#include <cstdlib>

#include "core/english_table.h"

namespace quillo::i18n {

namespace {

std::string& currentLang() {
  static std::string code = "fr";
  return code;
}

bool& englishMode() {
  static bool on = false;
  return on;
}

// The result is a view of either the table's text or the caller's own, so it must not outlive the
// argument; both tr functions copy it into a string. A text with no entry stays French.
std::string_view lookup(std::string_view text) {
  if (!englishMode()) return text;
  const auto& table = english();
  auto it = table.find(text);
  return it == table.end() ? text : it->second;
}

}  // namespace

const std::string& lang() { return currentLang(); }

void setLang(std::string_view code) {
  currentLang() = code.empty() ? std::string("fr") : std::string(code);
  englishMode() = currentLang() == "en";
}

std::string languageOf(std::string_view locale) {
  // The language part ends where the territory, codeset or modifier begins.
  std::size_t end = locale.find_first_of("_-.@");
  std::string_view language = locale.substr(0, end);
  if (language.empty() || language == "C" || language == "POSIX") return "";
  if (language.size() == 2 && (language[0] == 'f' || language[0] == 'F') && (language[1] == 'r' || language[1] == 'R'))
    return "fr";
  return "en";
}

std::string environmentLanguage(bool useQuilloLang) {
  auto from = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    if (!value) return "";
    std::string_view v(value);
    if (std::string_view(name) == "LANGUAGE") {
      // A list of languages in order of preference: the first one that names a language decides.
      while (!v.empty()) {
        std::size_t colon = v.find(':');
        // An entry that names no language is passed over: C:fr_CA:en skips C and returns fr.
        if (std::string found = languageOf(v.substr(0, colon)); !found.empty()) return found;
        if (colon == std::string_view::npos) break;
        v.remove_prefix(colon + 1);
      }
      return "";
    }
    return languageOf(v);
  };
  if (useQuilloLang)
    if (std::string chosen = from("QUILLO_LANG"); !chosen.empty()) return chosen;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string found = from(name); !found.empty()) return found;
  return "fr";
}

void setLangFromEnvironment() { setLang(environmentLanguage()); }

const std::unordered_map<std::string_view, std::string_view>& english() {
  // Keys and values are views into the compiled table, so no text is copied. If a French text
  // appears twice, emplace keeps the first entry.
  static const auto table = [] {
    std::unordered_map<std::string_view, std::string_view> map;
    map.reserve(detail::kEnglishTableSize * 2);
    for (std::size_t i = 0; i < detail::kEnglishTableSize; ++i)
      map.emplace(detail::kEnglishTable[i].french, detail::kEnglishTable[i].english);
    return map;
  }();
  return table;
}

std::string tr(std::string_view text) { return std::string(lookup(text)); }

std::string tr(std::string_view key, const std::vector<std::string>& values) {
  std::string_view pattern = lookup(key);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only a single digit between braces is a slot; {10} is copied as it stands. A slot whose
    // index has no value is left visible as written.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < values.size()) {
        out += values[index];
      } else {
        out.append(pattern.substr(i, 3));
      }
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

Message::Message(std::string k, const std::vector<std::string>& values) : key(std::move(k)) {
  args.reserve(values.size());
  for (const auto& v : values) args.push_back(shown(v));
}

Message Message::of(std::string k, std::vector<Message> values) {
  Message m(std::move(k));
  m.args = std::move(values);
  return m;
}

Message Message::shown(std::string text) {
  Message m(std::move(text));
  m.verbatim = true;
  return m;
}

// Each message is enclosed between a start byte and \x03, which keeps nesting distinct: key k with
// the shown value v gives \x01k\x02v\x03\x03. The two start bytes keep a key apart from the same
// text shown as written.
void Message::spell(std::string& out) const {
  out += verbatim ? '\x02' : '\x01';
  out += key;
  for (const auto& a : args) a.spell(out);
  out += '\x03';
}

// Values are rendered first, each by its own rule, then placed in the translated template. Testing
// verbatim first keeps such a text out of the table even when it equals a key there.
std::string Message::str() const {
  if (verbatim) return key;
  if (args.empty()) return tr(key);
  std::vector<std::string> values;
  values.reserve(args.size());
  for (const auto& a : args) values.push_back(a.str());
  return tr(key, values);
}

}  // namespace quillo::i18n
