#pragma once
// Translation lookup. French texts are the keys; English comes from the compiled-in table.
#include <string>
#include <string_view>
#include <type_traits>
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

/// A text kept untranslated until it is shown: a French reference key (with {0}..{9} slots) and
/// the values that fill them. A value is itself a message: a translated key, or a text shown as
/// written (a path, a command name). Results carry messages so that the language is chosen once,
/// by whoever displays them, and so that code never compares displayed texts.
struct Message {
  std::string key;
  std::vector<Message> args;
  bool verbatim = false;  ///< key is shown as written, never looked up

  Message() = default;
  Message(const char* k) : key(k) {}             // NOLINT: a French key reads as a message
  Message(std::string k) : key(std::move(k)) {}  // NOLINT
  /// A key held in another text type that reads as a string view (the catalogue's record texts).
  template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> && !std::is_convertible_v<const T&, const char*> &&
             !std::is_same_v<T, std::string> && !std::is_same_v<T, Message>)
  Message(const T& k) : key(std::string_view(k)) {}  // NOLINT
  /// A template and values shown as written.
  Message(std::string k, const std::vector<std::string>& values);
  /// A template whose values are messages (translated ones among them).
  static Message of(std::string k, std::vector<Message> values);
  /// A text shown as written in every language.
  static Message shown(std::string text);

  bool empty() const { return key.empty(); }
  /// The text in the current language.
  std::string str() const;
  /// Appends the key and the values written out whole: two messages that say the same in every
  /// language spell the same (a key for maps and signatures, never shown).
  void spell(std::string& out) const;
  bool operator==(const Message&) const = default;
  /// A message is never compared with a text: compare kinds, flags or messages instead.
  bool operator==(const char*) const = delete;
  bool operator==(const std::string&) const = delete;
  bool operator==(std::string_view) const = delete;
};

}  // namespace quillo::i18n

namespace quillo {
using i18n::Message;
using i18n::tr;
}  // namespace quillo
