#include <gtest/gtest.h>

#include "core/i18n.h"
#include "support.h"

using quillo::tr;
namespace i18n = quillo::i18n;

namespace {

using quillo::testing::LangGuard;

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
    LangGuard guard(c.lang);
    EXPECT_EQ(tr(c.key), c.expected) << c.lang << " / " << c.key;
  }
}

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
  EXPECT_EQ(tr("Pas de clé {0}", {"x"}), "Pas de clé x");
}

TEST(I18n, EnglishTableHasNoEmptyEntries) {
  const auto& table = i18n::english();
  EXPECT_GT(table.size(), 50u);
  for (const auto& [fr, en] : table) {
    EXPECT_FALSE(fr.empty());
    EXPECT_FALSE(en.empty()) << fr;
  }
}

}  // namespace
