/*
 * Checks the catalogue's translations from two sides. The first test builds the catalogue data,
 * walks its categories and commands, and looks their French texts up as keys in the English table,
 * with no engine involved. The second asks the shared engine to complete half-typed lines under
 * French, then under English, and compares the hints. A guard object holds the language for the
 * length of one pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/catalogue/model.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using namespace quillo;

// Every French text of the catalogue that is shown must have its entry in the English table:
// dash-less letters (ps aux), what "-" stands for, and the labels a role takes with an option
// included.
TEST(CatalogueTexts, EveryShownTextHasAnEnglishEntry) {
  const QuilloData data = buildCatalogue();
  const auto& table = i18n::english();
  std::set<std::string> missing;
  // Blank texts are passed over, since an option without a warning has nothing to translate. The
  // place is part of the entry, so one text missing in two places is listed twice.
  auto need = [&](const std::string& text, const std::string& where) {
    if (!text.empty() && !table.count(text)) missing.insert(where + ": " + text);
  };
  for (const Category cat : data.categories) need(std::string(categoryTitle(cat)), "category");
  for (const auto& r : data.commands) {
    need(r.summary, r.name + " summary");
    need(r.keywords, r.name + " keywords");
    for (const auto& o : r.options) {
      need(o.desc, r.name + " " + o.key());
      need(o.warn, r.name + " " + o.key() + " warning");
      if (o.value) {
        for (const auto& ch : o.value->choices) need(ch.label, r.name + " " + o.key() + " choice");
        for (const auto& s : o.value->suggestions) need(s.label, r.name + " " + o.key() + " suggestion");
        need(o.value->dash, r.name + " " + o.key() + " dash");
      }
    }
    for (const auto& a : r.args) {
      need(a.label, r.name + " " + a.name);
      for (const auto& s : a.suggestions) need(s.label, r.name + " " + a.name + " suggestion");
      need(a.dash, r.name + " " + a.name + " dash");
      for (const auto& [key, label] : a.labelWhen) need(label, r.name + " " + a.name + " with " + key);
    }
    for (const auto& [letter, desc] : r.bare) need(desc, r.name + " " + letter);
    for (const auto& n : r.needs) need(n.msg, r.name + " need");
  }
  // Gathered first and reported once, so a single run names the whole list instead of the first
  // gap.
  std::string report;
  for (const auto& m : missing) report += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "texts without an English entry:" << report;
}

// Example values shown in a field or a typing hint read as the interface's language.
TEST(CatalogueTexts, ExampleValuesInTheInterfaceLanguage) {
  // The trailing space matters: it ends the last word, so the hint is about the next one. After
  // "chown marie " that is the files, the owner being given already.
  struct Case {
    const char* typed;
    const char* fr;
    const char* en;
  } cases[] = {
      {"echo ", "Texte (ex. Bonjour)", "Text (e.g. Hello)"},
      {"sed ", "Modification (ex. s/ancien/nouveau/g)", "Change (e.g. s/old/new/g)"},
      {"chown marie ", "Fichiers (ex. ~/partage)", "Files (e.g. ~/shared)"},
      {"git clone ", "Adresse du dépôt (ex. https://github.com/exemple/projet.git)",
       "Repository address (e.g. https://github.com/example/project.git)"},
  };
  for (const auto& tc : cases) {
    for (const char* lang : {"fr", "en"}) {
      quillo::testing::LangGuard guard(lang);
      auto completion = quillo::testing::engine().complete(tc.typed);
      ASSERT_TRUE(completion.has_value()) << tc.typed;
      EXPECT_EQ(completion->hint, std::string(lang) == "fr" ? tc.fr : tc.en) << tc.typed << " (" << lang << ")";
    }
  }
}

}  // namespace
