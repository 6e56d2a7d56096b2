/*
 * Checks how a French text, used as a key, becomes the text shown, and how the interface language
 * is chosen. The tests set a language with a LangGuard, then call tr, which looks the key up and
 * fills in the numbered placeholders. Choosing a language has two steps: one function turns a
 * locale name into a language, the other picks the environment variable to read. The current
 * language and the environment belong to the whole process, so each case sets them inside a guard
 * limited to a scope.
 */
#include "core/i18n.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "support.h"

using quillo::tr;
namespace i18n = quillo::i18n;

namespace {

using quillo::testing::LangGuard;

// A key missing from the table comes back unchanged, which also covers a text that is already
// English. Blanks count: “ : ” is a key of its own and becomes “: ”. A language without a table,
// such as “de”, shows the French text.
TEST(I18n, PlainLookupFollowsTheLanguage) {
  struct Case {
    const char* lang;
    const char* key;
    const char* expected;
  } cases[] = {
      {"en", "Fichiers et dossiers", "Files and folders"},
      {"en", "Texte absent de la table", "Texte absent de la table"},
      {"en", "Files and folders", "Files and folders"},
      {"en", "Archives", "Archives"},
      {"en", " : ", ": "},
      {"en", "lister fichiers dossier afficher voir", "list files folder directory show view"},
      {"en", "{0} pour {1} : {2}", "{0} for {1}: {2}"},
      {"en", "Efface tout le contenu de {0}. Pour ajouter une ligne, utilisez « >> ».",
       "Erases everything in {0}. To add a line, use “>>”."},
      {"en", "Tailles lisibles (Ko, Mo, Go), avec -l", "Readable sizes (KB, MB, GB), with -l"},
      {"fr", "Fichiers et dossiers", "Fichiers et dossiers"},
      {"de", "Fichiers et dossiers", "Fichiers et dossiers"},
      {"", "Fichiers et dossiers", "Fichiers et dossiers"},
  };
  for (const auto& c : cases) {
    // One guard per case: it must exist before tr is called and ends with the iteration.
    LangGuard guard(c.lang);
    EXPECT_EQ(tr(c.key), c.expected) << c.lang << " / " << c.key;
  }
}

// “de” is reported as given although its texts are shown in French, while an empty code is
// reported as “fr”.
TEST(I18n, LanguageCodeIsKeptAsGiven) {
  {
    LangGuard guard("de");
    EXPECT_EQ(i18n::lang(), "de");
  }
  {
    LangGuard guard("");
    EXPECT_EQ(i18n::lang(), "fr");
  }
}

// Case, country, encoding and modifier do not matter, but the language part must match whole:
// “fry” is not French and gives “en”. “C”, “POSIX” and an empty name give an empty string, meaning
// that no language is named.
TEST(I18n, LanguageOfALocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr", "fr"},         {"FR", "fr"},  {"fr_CA", "fr"}, {"fr-FR.UTF-8", "fr"},
      {"fr_FR@euro", "fr"}, {"en", "en"},  {"EN", "en"},    {"en_US.UTF-8", "en"},
      {"de_DE", "en"},      {"fry", "en"}, {"C", ""},       {"POSIX", ""},
      {"C.UTF-8", ""},      {"", ""},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(i18n::languageOf(locale), language) << locale;
}

// Sets the locale variables of a case and puts the previous ones back.
class EnvironmentGuard {
 public:
  // Saves and clears all the listed variables before setting those of the case, so the settings of
  // the machine that runs the tests cannot change a result.
  explicit EnvironmentGuard(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // Only variables that were set are stored. The destructor can then tell one that was unset
      // from one that was set to an empty string.
      if (old) saved_[name] = old;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~EnvironmentGuard() {
    for (const char* name : kNames) {
      unsetenv(name);
      if (auto it = saved_.find(name); it != saved_.end()) setenv(name, it->second.c_str(), 1);
    }
  }
  // A copy would restore the environment a second time, at a moment nobody expects.
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  // A variable used by a case must be listed here, otherwise it is neither cleared before the case
  // nor put back after it.
  static constexpr const char* kNames[] = {"QUILLO_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::map<std::string, std::string> saved_;
};

TEST(I18n, TheEnvironmentChoosesTheLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* language;
    const char* withoutQuilloLang;
  };
  // QUILLO_LANG comes first, then LANGUAGE, ahead of LC_ALL; LC_ALL and LC_MESSAGES each override
  // LANG. An empty QUILLO_LANG counts as unset. For LANGUAGE “:de_DE:fr”, the empty entry is
  // skipped and de_DE decides, giving “en” even though “fr” follows.
  const Case cases[] = {
      {{}, "fr", "fr"},
      {{{"LANG", "en_US.UTF-8"}}, "en", "en"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr", "fr"},
      {{{"LANG", "C.UTF-8"}}, "fr", "fr"},  // a locale that names no language: the reference one
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en", "en"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr_CA.UTF-8"}}, "fr", "fr"},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "fr:en"}}, "fr", "fr"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ":de_DE:fr"}}, "en", "en"},  // empty entries skipped
      {{{"LANG", "de_DE.UTF-8"}}, "en", "en"},
      {{{"LANG", "fr_FR.UTF-8"}, {"QUILLO_LANG", "EN"}}, "en", "fr"},
      {{{"LANG", "en_US.UTF-8"}, {"QUILLO_LANG", "fr_CA"}}, "fr", "en"},
      {{{"LANG", "en_US.UTF-8"}, {"QUILLO_LANG", ""}}, "en", "en"},
  };
  for (const auto& c : cases) {
    EnvironmentGuard env(c.env);
    std::string shown;
    for (const auto& [name, value] : c.env) shown += name + "=" + value + " ";
    EXPECT_EQ(i18n::environmentLanguage(), c.language) << shown;
    // With false, QUILLO_LANG is ignored: with “EN” there and a French LANG, the first call gives
    // “en” and this one “fr”.
    EXPECT_EQ(i18n::environmentLanguage(false), c.withoutQuilloLang) << shown;
  }
}

// A value that itself looks like a placeholder is left alone: “{1}” given for {0} stays “{1}” in
// the result. Translation comes first, so English can use another layout, “3:05” for “3 h 05”.
TEST(I18n, TemplatesFillInOnePass) {
  {
    LangGuard guard("fr");
    EXPECT_EQ(tr("{0} h {1}", {"3", "05"}), "3 h 05");
    EXPECT_EQ(tr("Il manque une valeur après {0}.", {"{1}"}), "Il manque une valeur après {1}.");
  }
  LangGuard guard("en");
  EXPECT_EQ(tr("{0} h {1}", {"3", "05"}), "3:05");
  EXPECT_EQ(tr("{0} pour {1} : {2}", {"a", "b", "c"}), "a for b: c");
  EXPECT_EQ(tr("Il manque une valeur après {0}.", {"{0}"}), "A value is missing after {0}.");
  // A key missing from the table still has its placeholders filled.
  EXPECT_EQ(tr("Pas de clé {0}", {"x"}), "Pas de clé x");
}

TEST(I18n, EnglishTableHasNoEmptyEntries) {
  const auto& table = i18n::english();
  // The minimum size matters because the loop below would pass on an empty table.
  EXPECT_GT(table.size(), 50u);
  for (const auto& [fr, en] : table) {
    EXPECT_FALSE(fr.empty());
    EXPECT_FALSE(en.empty()) << fr;
  }
}

}  // namespace
