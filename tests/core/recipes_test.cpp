#include "core/content/recipes.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;

using namespace quillo;
using Names = std::vector<std::string>;

/// The distinct field names of a template, in order of first appearance (the same reading as
/// the localisation: "{{", the shortest run up to "}}").
Names fieldsOf(const std::string& templ) {
  static const std::regex field{R"(\{\{(.+?)\}\})"};
  Names out;
  for (auto it = std::sregex_iterator(templ.begin(), templ.end(), field); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

Names fieldsOf(const Recipe& r) {
  Names out;
  for (const auto& [text, templ] : r.steps)
    for (const std::string& f : fieldsOf(templ))
      if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  return out;
}

/// A step's command with every field replaced by its example, quoted as a bare shell word (every
/// field of the recipes stands outside quotes or inside double quotes with a plain example).
std::string withExamples(std::string templ, const Recipe& r) {
  for (const auto& [field, value] : r.examples) {
    const std::string key = "{{" + field + "}}";
    for (std::size_t at; (at = templ.find(key)) != std::string::npos;)
      templ.replace(at, key.size(), quote(value, Shell::bash, true));
  }
  return templ;
}

/// The commands of an explanation that the catalogue does not know, or that hold unknown pieces,
/// nested commands included.
void unknownIn(const std::vector<ExplainPart>& parts, Names& out) {
  for (const ExplainPart& p : parts) {
    if (p.isOp()) continue;
    if (!p.known) out.push_back(p.name);
    for (const ExplainItem& item : p.items)
      if (item.unknown) out.push_back(p.name + " " + item.raw);
    for (const NestedEntry& n : p.nested) unknownIn(n.parts, out);
  }
}

const Recipe& byName(const std::vector<Recipe>& list, const std::string& name) {
  for (const Recipe& r : list)
    if (r.name == name) return r;
  ADD_FAILURE() << "no recipe " << name;
  static const Recipe none;
  return none;
}

TEST(Recipes, DisplayOrderAndStepCounts) {
  const struct {
    const char* name;
    std::size_t steps;
  } expected[] = {
      {"Libérer de la place sur le disque", 5},
      {"Trouver les gros fichiers", 1},
      {"Retrouver un fichier par son nom", 1},
      {"Trouver les fichiers qui contiennent un texte", 1},
      {"Mettre à jour tout le système", 2},
      {"Réparer une installation de logiciel bloquée", 2},
      {"Arrêter un programme bloqué", 3},
      {"Trouver ce qui utilise un port", 2},
      {"Comprendre une panne d'internet", 4},
      {"Comprendre pourquoi un service ne marche pas", 3},
      {"Sauvegarder un dossier", 1},
      {"Sauvegarder un dossier chaque nuit", 3},
      {"Ouvrir une clé USB dans le terminal", 3},
      {"Se connecter à un serveur sans mot de passe", 3},
      {"Copier un dossier vers un serveur", 2},
      {"Protéger un serveur avec le pare-feu", 4},
      {"Créer un compte administrateur", 2},
      {"Envoyer un projet sur GitHub", 5},
      {"Annuler le dernier commit Git", 2},
      {"Nettoyer Docker", 2},
  };
  const auto& source = recipeSource();
  ASSERT_EQ(source.size(), std::size(expected));
  for (std::size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ(source[i].name, expected[i].name) << i;
    EXPECT_EQ(source[i].steps.size(), expected[i].steps) << expected[i].name;
  }
}

TEST(Recipes, EveryFieldHasOneExampleInOrderOfFirstAppearance) {
  for (const Recipe& r : recipeSource()) {
    Names keys;
    for (const auto& [field, value] : r.examples) {
      keys.push_back(field);
      EXPECT_FALSE(value.empty()) << r.name << " " << field;
    }
    EXPECT_EQ(keys, fieldsOf(r)) << r.name;
    for (const auto& [text, templ] : r.steps) {
      EXPECT_FALSE(text.empty()) << r.name;
      EXPECT_FALSE(templ.empty()) << r.name;
    }
  }
}

TEST(Recipes, TemplatesAsWritten) {
  const struct {
    const char* recipe;
    std::size_t step;
    const char* text;
    const char* templ;
  } cases[] = {
      {"Libérer de la place sur le disque", 1, "Trouver les plus gros dossiers",
       "sudo du -xh -d 1 {{dossier}} | sort -hr | head -n 15"},
      {"Retrouver un fichier par son nom", 0, "Une partie du nom suffit", R"(find {{dossier}} -iname "*{{nom}}*")"},
      {"Trouver les fichiers qui contiennent un texte", 0, "Affiche le fichier et le numéro de ligne",
       "grep -rniF -- {{texte}} {{dossier}}"},
      {"Trouver ce qui utilise un port", 0, "Voir le programme et son numéro (PID)", "sudo lsof -i :{{port}}"},
      {"Comprendre une panne d'internet", 1, "La box est-elle connue ? (ligne « default »)", "ip route show"},
      // Typed in a terminal: a bare %; in a crontab line: \%.
      {"Sauvegarder un dossier chaque nuit", 0, "Vérifier que la sauvegarde marche",
       "tar -czf {{destination}}/sauvegarde-$(date +%F).tar.gz {{dossier}}"},
      {"Sauvegarder un dossier chaque nuit", 2, "Y coller cette ligne, puis enregistrer",
       R"(0 3 * * * tar -czf {{destination}}/sauvegarde-$(date +\%F).tar.gz {{dossier}})"},
      {"Copier un dossier vers un serveur", 0, "Simulation, pour vérifier",
       "rsync -avhn {{dossier}} {{utilisateur}}@{{serveur}}:{{destination}}"},
      {"Annuler le dernier commit Git", 0, "Pas encore envoyé : l'annuler en gardant les changements",
       "git reset --soft HEAD~1"},
  };
  for (const auto& c : cases) {
    const Recipe& r = byName(recipeSource(), c.recipe);
    ASSERT_LT(c.step, r.steps.size()) << c.recipe;
    EXPECT_EQ(r.steps[c.step].first, c.text) << c.recipe;
    EXPECT_EQ(r.steps[c.step].second, c.templ) << c.recipe;
  }
}

TEST(Recipes, InternetStepsPingAnAddressThenAName) {
  const Recipe& r = byName(recipeSource(), "Comprendre une panne d'internet");
  ASSERT_EQ(r.steps.size(), 4u);
  const std::regex numeric{R"(ping -c 4 \d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})"};
  const std::regex named{R"(ping -c 4 [a-z0-9-]+(\.[a-z0-9-]+)*\.[a-z]{2,})"};
  EXPECT_TRUE(std::regex_match(r.steps[2].second, numeric)) << r.steps[2].second;
  EXPECT_TRUE(std::regex_match(r.steps[3].second, named)) << r.steps[3].second;
}

TEST(Recipes, EveryShownTextHasAnEnglishEntry) {
  const auto& table = i18n::english();
  std::set<std::string> texts{"recettes", "Recettes"};
  for (const Recipe& r : recipeSource()) {
    texts.insert(r.name);
    texts.insert(r.keywords);
    for (const auto& [text, templ] : r.steps) texts.insert(text);
    for (const auto& [field, value] : r.examples) texts.insert(field);
  }
  for (const std::string& t : texts) EXPECT_TRUE(table.contains(t)) << t;
}

TEST(Recipes, FrenchLocalisationChangesNothing) {
  const LangGuard fr("fr");
  const QuilloRecipes all = quilloRecipes();
  EXPECT_EQ(all.recipes, recipeSource());
  EXPECT_EQ(all.source, recipeSource());
}

TEST(Recipes, EnglishLocalisation) {
  const LangGuard en("en");
  const QuilloRecipes all = quilloRecipes();
  ASSERT_EQ(all.recipes.size(), recipeSource().size());
  EXPECT_EQ(all.source, recipeSource());
  const struct {
    const char* recipe;
    Names templates;
    std::vector<std::pair<std::string, std::string>> examples;
  } cases[] = {
      {"Arrêter un programme bloqué",
       {"top -o %CPU", "killall {{program}}", "killall -9 {{program}}"},
       {{"program", "firefox"}}},
      {"Sauvegarder un dossier",
       {"tar -czf {{destination}}/backup-$(date +%F).tar.gz {{folder}}"},
       {{"destination", "/media/usb"}, {"folder", "~/Documents"}}},
      {"Sauvegarder un dossier chaque nuit",
       {"tar -czf {{destination}}/backup-$(date +%F).tar.gz {{folder}}", "crontab -e",
        R"(0 3 * * * tar -czf {{destination}}/backup-$(date +\%F).tar.gz {{folder}})"},
       {{"destination", "/media/usb"}, {"folder", "~/Documents"}}},
      {"Retrouver un fichier par son nom",
       {R"(find {{folder}} -iname "*{{name}}*")"},
       {{"folder", "~"}, {"name", "invoice"}}},
      {"Trouver les gros fichiers", {"find {{folder}} -type f -size +100M"}, {{"folder", "~/Downloads"}}},
      {"Trouver ce qui utilise un port",
       {"sudo lsof -i :{{port}}", "sudo kill {{number}}"},
       {{"port", "80"}, {"number", "1234"}}},
      {"Comprendre pourquoi un service ne marche pas",
       {"systemctl status {{service}}", "sudo journalctl -u {{service}} -n 50", "sudo systemctl restart {{service}}"},
       {{"service", "nginx"}}},
      {"Copier un dossier vers un serveur",
       {"rsync -avhn {{folder}} {{user}}@{{server}}:{{destination}}",
        "rsync -avhP {{folder}} {{user}}@{{server}}:{{destination}}"},
       {{"folder", "~/site"}, {"user", "marie"}, {"server", "192.168.1.10"}, {"destination", "/home/marie/"}}},
      {"Envoyer un projet sur GitHub",
       {"git init -b main", "git add .", "git commit -m {{message}}", "git remote add origin {{address}}",
        "git push -u origin main"},
       {{"message", "First version"}, {"address", "https://github.com/marie/project.git"}}},
      {"Nettoyer Docker", {"docker system df", "docker system prune"}, {}},
  };
  for (const auto& c : cases) {
    const Recipe& r = byName(all.recipes, c.recipe);
    Names templates;
    for (const auto& [text, templ] : r.steps) templates.push_back(templ);
    EXPECT_EQ(templates, c.templates) << c.recipe;
    EXPECT_EQ(r.examples, c.examples) << c.recipe;
    // Name, keywords and explanations stay French: they are translated where they are shown.
    const Recipe& written = byName(recipeSource(), c.recipe);
    EXPECT_EQ(r.keywords, written.keywords);
    for (std::size_t i = 0; i < r.steps.size() && i < written.steps.size(); ++i)
      EXPECT_EQ(r.steps[i].first, written.steps[i].first);
  }
  // In both languages the fields of every recipe and its examples keep matching.
  for (const Recipe& r : all.recipes) {
    Names keys;
    for (const auto& [field, value] : r.examples) keys.push_back(field);
    EXPECT_EQ(keys, fieldsOf(r)) << r.name;
  }
}

TEST(Recipes, OnlyFieldsAreTranslatedInsideTemplates) {
  const LangGuard en("en");
  const struct {
    const char* templ;
    const char* expected;
  } cases[] = {
      {"ls {{dossier}} {{nom}}", "ls {{folder}} {{name}}"},
      {"echo dossier {{inconnu}}", "echo dossier {{inconnu}}"},
      {"docker ps --format '{{.Names}}'", "docker ps --format '{{.Names}}'"},
      {"echo {{{dossier}}}", "echo {{{dossier}}}"},
      {"echo {{dossier}", "echo {{dossier}"},
      {"echo {{}}}", "echo {{}}}"},
      {"echo {{dos\nsier}} {{texte}}", "echo {{dos\nsier}} {{text}}"},
  };
  for (const auto& c : cases) {
    const Recipe r = localise(Recipe{"x", "", {{"", c.templ}}, {}});
    EXPECT_EQ(r.steps.front().second, c.expected) << c.templ;
  }
}

// Every step, filled with its recipe's examples, is a command line that the catalogue explains
// completely, in French and in English.
TEST(Recipes, EveryStepExplainsWithKnownCommands) {
  for (const char* lang : {"fr", "en"}) {
    const LangGuard guard(lang);
    for (const Recipe& r : quilloRecipes().recipes) {
      for (const auto& [text, templ] : r.steps) {
        const std::string line = withExamples(templ, r);
        EXPECT_EQ(line.find("{{"), std::string::npos) << line;
        const ExplainResult result = engine().explain(line, Shell::bash);
        EXPECT_FALSE(result.parts.empty()) << line;
        Names unknown;
        unknownIn(result.parts, unknown);
        EXPECT_EQ(unknown, Names{}) << lang << ": " << line;
        EXPECT_TRUE(result.complete) << lang << ": " << line;
      }
    }
  }
}

// The steps that can lose work, lock a remote user out or delete data carry their command's
// warning; the others read and change nothing that needs one.
TEST(Recipes, DangerousStepsCarryTheirWarnings) {
  const struct {
    const char* recipe;
    std::size_t step;
    const char* level;
  } warned[] = {
      {"Arrêter un programme bloqué", 2, "danger"},         // killall -9: no time to save
      {"Protéger un serveur avec le pare-feu", 2, "warn"},  // ufw enable over SSH
      {"Nettoyer Docker", 1, "warn"},                       // docker system prune
      {"Créer un compte administrateur", 1, "warn"},        // adduser marie sudo: for trusted people only
  };
  for (const Recipe& r : recipeSource()) {
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
      const std::string line = withExamples(r.steps[i].second, r);
      const ExplainResult result = engine().explain(line, Shell::bash);
      const char* level = nullptr;
      for (const auto& w : warned)
        if (r.name == w.recipe && i == w.step) level = w.level;
      if (!level) {
        EXPECT_TRUE(result.warnings.empty()) << line << ": " << result.warnings.front().text.str();
        continue;
      }
      ASSERT_FALSE(result.warnings.empty()) << line;
      EXPECT_EQ(levelName(result.warnings.front().level), level) << line;
      EXPECT_FALSE(result.warnings.front().text.empty()) << line;
    }
  }
}

TEST(Recipes, SearchByNameKeywordsAndTheWordRecipes) {
  const Names all = [] {
    Names n;
    for (const Recipe& r : recipeSource()) n.push_back(r.name);
    return n;
  }();
  const struct {
    const char* lang;
    const char* query;
    Names names;
  } cases[] = {
      {"fr", "", all},
      {"fr", "recettes", all},
      {"fr", "  Recet  ", all},
      {"en", "recipes", all},
      {"fr", "espace", {all[0], all[1], all[19]}},
      {"fr", "menage", {all[0]}},
      {"fr", "disque", {all[0], all[12]}},
      {"fr", "ssh", {all[13], all[14], all[15]}},
      {"fr", "securite", {all[4], all[15]}},
      {"en", "security", {all[4], all[15]}},
      {"en", "kill", {all[6]}},
      {"en", "backup folder", {all[10], all[11]}},
      {"fr", "recettes docker", {all[19]}},
      {"fr", "docker sauvegarde", {}},
      {"en", "tuer", {}},
  };
  for (const auto& c : cases) {
    const LangGuard guard(c.lang);
    Names found;
    for (const Recipe* r : findRecipes(recipeSource(), c.query)) found.push_back(r->name);
    EXPECT_EQ(found, c.names) << c.lang << ": " << c.query;
  }
}

}  // namespace
