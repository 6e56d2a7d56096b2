// The Linux base records of files, text, archives, users and packages: their texts, groups and
// aliases, the sed describer, their risk rules, the option warnings, and how the engine reads and
// builds lines written with these records.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::joined;
using quillo::testing::valuesOf;
using quillo::testing::noticesOf;

using namespace quillo;
using namespace quillo::catalogue;
using Strings = std::vector<std::string>;

// Returns a reference so that tests can chain on it directly. A name the index lacks is reported
// as a failure, but the test carries on with an empty record. ASSERT cannot be used here, because
// it returns without a value and this function has one to return.
const CommandRecord& record(const std::string& name) {
  // Static because a reference to it leaves the function; a plain local would be destroyed before
  // the caller could read it.
  static const CommandRecord none;
  const CommandRecord* r = engine().bashRecord(name);
  if (!r) {
    ADD_FAILURE() << "no record " << name;
    return none;
  }
  return *r;
}

// The texts the Part gives in full: the echo, sed and apt install records, the shared options and
// the warnings.
TEST(FilesBaseRecords, FullTexts) {
  struct Case {
    const char* command;
    // Not every option key starts with a dash. The redirections > and >> are options of their
    // records, and so is apt-update, which stands for a command to run beforehand.
    const char* key;  // option flag or role name
    const char* text;
    // A null placeholder means that the placeholder is not checked, not that the record must have
    // none.
    const char* placeholder;
  } cases[] = {
      {"echo", "-n", "Sans retour à la ligne final", nullptr},
      {"echo", "-e", "Interprète \\n (ligne) et \\t (tabulation)", nullptr},
      {"echo", "-E", "N'interprète pas les caractères spéciaux", nullptr},
      {"echo", ">", "Enregistre dans ce fichier, en remplaçant son contenu", "notes.txt"},
      {"echo", ">>", "Ajoute à la fin de ce fichier", "notes.txt"},
      {"echo", "text", "Texte", "Bonjour"},
      {"sed", "-i", "Modifie directement les fichiers", nullptr},
      {"sed", "-E", "Expressions régulières étendues", nullptr},
      {"sed", "-n", "N'affiche que ce qui est demandé", nullptr},
      {"sed", "-e", "Modification à appliquer", nullptr},
      {"sed", "script", "Modification", "s/ancien/nouveau/g"},
      {"sed", "files", "Fichiers", "config.txt"},
      {"apt install", "apt-update", "Actualise d'abord la liste des logiciels (apt update)", nullptr},
      {"apt install", "-y", "Répond oui à toutes les questions", nullptr},
      {"apt install", "-s", "Simulation : montre ce qui serait fait, sans rien changer", nullptr},
      {"apt install", "--reinstall", "Réinstalle même si déjà présent", nullptr},
      {"apt install", "--no-install-recommends", "Sans les logiciels recommandés", nullptr},
      {"apt install", "-f", "Répare les installations cassées", nullptr},
      {"apt install", "packages", "Logiciels, ou fichier ./nom.deb", "vlc"},
      {"apt remove", "packages", "Logiciels", "vlc"},
      {"apt purge", "packages", "Logiciels", "vlc"},
      {"cat", ">", "Enregistre dans ce fichier, en remplaçant son contenu", "notes.txt"},
      {"sort", ">>", "Ajoute à la fin de ce fichier", "notes.txt"},
  };
  for (const auto& c : cases) {
    const CommandRecord& r = record(c.command);
    // The key is looked up among the options first and among the roles only if no option has it,
    // so one table can serve for both. The option branch ends with continue, which keeps an option
    // key from being reported as a missing role.
    if (const OptionRecord* o = r.findOption(c.key)) {
      EXPECT_EQ(o->desc, c.text) << c.command << " " << c.key;
      if (c.placeholder) {
        // The value of an option is optional, and a plain flag has none. It is asserted before the
        // placeholder is read through it.
        ASSERT_TRUE(o->value.has_value()) << c.command << " " << c.key;
        EXPECT_EQ(o->value->placeholder, c.placeholder) << c.command << " " << c.key;
      }
      continue;
    }
    // Points into the args of the record, which belongs to the catalogue, so it stays valid after
    // the loop. It is still null when no role has this name, hence the assertion before its first
    // use.
    const ArgRecord* role = nullptr;
    for (const auto& a : r.args)
      if (a.name == c.key) role = &a;
    ASSERT_NE(role, nullptr) << c.command << " " << c.key;
    EXPECT_EQ(role->label, c.text) << c.command << " " << c.key;
    if (c.placeholder) {
      EXPECT_EQ(role->placeholder, c.placeholder) << c.command << " " << c.key;
    }
  }
  EXPECT_EQ(record("echo").keywords, "écrire texte créer fichier afficher");
  EXPECT_EQ(record("sed").keywords, "remplacer modifier texte substituer");
  EXPECT_EQ(record("apt install").keywords, "installer ajouter programme paquet deb");
  // The before field holds the command to run ahead of the main one. The build test further down
  // shows its effect: ticking apt-update gives sudo apt update && sudo apt install vlc.
  EXPECT_EQ(record("apt install").findOption("apt-update")->before, "apt update");
  // The warn text of an option is the text of the notice that a line using it receives. passwd -d
  // is expected to raise this same sentence, at danger level, in NoticesOfLines.
  EXPECT_EQ(record("passwd").findOption("-d")->warn, "Le compte n'aura plus de mot de passe.");
  EXPECT_EQ(record("deluser").findOption("--remove-home")->warn,
            "Tous les fichiers personnels de cet utilisateur seront supprimés.");
}

// Aliases select their records; apt search and apt list have no apt-get form.
TEST(FilesBaseRecords, AliasesResolve) {
  // This table queries the name index directly, with the words already joined. The null rows
  // matter as much as the others: they check that apt-get does not simply inherit each apt
  // sub-command, since apt-get full-upgrade, search and list must stay unknown.
  struct Case {
    const char* key;
    const char* record;  // nullptr: not a key of the name index
  } cases[] = {
      {"apt-get install", "apt install"},
      {"apt dist-upgrade", "apt full-upgrade"},
      {"apt-get dist-upgrade", "apt full-upgrade"},
      {"apt-get update", "apt update"},
      {"apt-get autoremove", "apt autoremove"},
      {"apt-get full-upgrade", nullptr},
      {"apt-get search", nullptr},
      {"apt-get list", nullptr},
  };
  for (const auto& c : cases) {
    const CommandRecord* r = engine().bashRecord(c.key);
    if (c.record) {
      ASSERT_NE(r, nullptr) << c.key;
      EXPECT_EQ(r->name, c.record) << c.key;
    } else {
      EXPECT_EQ(r, nullptr) << c.key;
    }
  }
  // The same aliases, now reached through the parser, which has to find the sub-command itself. In
  // sudo apt-get -y upgrade it must step over sudo and over the option placed before upgrade, then
  // still apply the apt-get alias.
  struct Line {
    const char* src;
    const char* record;
  } lines[] = {
      {"apt-get install vlc", "apt install"},
      {"apt dist-upgrade", "apt full-upgrade"},
      {"sudo apt-get -y upgrade", "apt upgrade"},
      {"apt -y install vlc", "apt install"},
  };
  for (const auto& l : lines) {
    ExplainResult res = engine().explain(l.src, Shell::bash);
    // front() on an empty vector is undefined behaviour, so the test stops here if the line gave
    // no part.
    ASSERT_FALSE(res.parts.empty()) << l.src;
    const ExplainPart& part = res.parts.front();
    ASSERT_TRUE(part.parsed != nullptr) << l.src;
    EXPECT_EQ(part.parsed->cmd->name, l.record) << l.src;
  }
}

// ---- the sed describer ----------------------------------------------------------------------

TEST(FilesBaseDescriber, SedScript) {
  const CommandRecord& sed = record("sed");
  ASSERT_FALSE(sed.args.empty());
  // The describer belongs to the first role of the record, the script. Calling it directly tests
  // its text alone, without the label that the engine puts in front of it when it explains a whole
  // line.
  const Describer& describe = sed.args.front().describe;
  ASSERT_TRUE(describe);
  // nullopt means that the describer gives no detail, and the item then shows its label alone:
  // ItemsOrderAndValues expects 1,5s/a/b/ to read just as Modification. An unknown flag such as x,
  // a missing last delimiter, an address before s and an empty script all end this way, rather
  // than with a partial description.
  struct Case {
    const char* script;
    std::optional<std::string> fr;
    std::optional<std::string> en;
  } cases[] = {
      {"s/ancien/nouveau/g", "remplace « ancien » par « nouveau » partout",
       "replaces “ancien” with “nouveau” everywhere"},
      {"s|a|b|", "remplace « a » par « b » (première fois de chaque ligne)",
       "replaces “a” with “b” (first time on each line)"},
      {"s#/usr#/opt#gI", "remplace « /usr » par « /opt » partout", "replaces “/usr” with “/opt” everywhere"},
      {"s,x,,2", "remplace « x » par «  » (seulement la 2e fois sur chaque ligne)",
       "replaces “x” with “” (only match number 2 on each line)"},
      {"s/a/b/3g", "remplace « a » par « b » (à partir de la 3e fois sur chaque ligne)",
       "replaces “a” with “b” (from match number 3 on, on each line)"},
      {"s/a/b/g12", "remplace « a » par « b » (à partir de la 12e fois sur chaque ligne)",
       "replaces “a” with “b” (from match number 12 on, on each line)"},
      {"s/a/b/1", "remplace « a » par « b » (première fois de chaque ligne)",
       "replaces “a” with “b” (first time on each line)"},
      {"s/a/b/1g", "remplace « a » par « b » partout", "replaces “a” with “b” everywhere"},
      {"s/a/b/ip", "remplace « a » par « b » (première fois de chaque ligne)",
       "replaces “a” with “b” (first time on each line)"},
      {"5d", "supprime la ligne 5", "deletes line 5"},
      {"2,$d", "supprime la ligne 2 à la fin", "deletes line 2 to the end"},
      {"3,7d", "supprime la ligne 3 à 7", "deletes line 3 to 7"},
      {"1,5s/a/b/", std::nullopt, std::nullopt},
      {"s/a/b/x", std::nullopt, std::nullopt},
      {"s:a:b:", std::nullopt, std::nullopt},
      {"s/a/b", std::nullopt, std::nullopt},
      {"/motif/d", std::nullopt, std::nullopt},
      {"$d", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  // This loop relies on French being the current language, so it has to run before the English
  // guard is created.
  for (const auto& c : cases) EXPECT_EQ(describe(c.script), c.fr) << c.script;
  // The same describer object is called again under the guard. Its text must therefore be composed
  // at each call; a describer that kept its first French answer would fail here.
  LangGuard english("en");
  for (const auto& c : cases) EXPECT_EQ(describe(c.script), c.en) << c.script;
}

// ---- rules and option warnings --------------------------------------------------------------

const char* const kNoBackup =
    "warn:Les fichiers sont modifiés sans copie de sauvegarde. Avec -i.bak, une copie est gardée.";
// The part before the colon is the level and the rest is the French text, which is the form
// noticesOf returns. Changing the level of a rule therefore breaks these expectations just as
// changing its wording does.
const char* const kBroadChown =
    "danger:Changer le propriétaire d'une cible aussi large peut rendre le système inutilisable.";
const char* const kGroupsLost = "danger:Sans -a, l'utilisateur est retiré de tous ses autres groupes, y compris sudo.";
const char* const kNoPassword = "danger:Le compte n'aura plus de mot de passe.";
// The user and the group are filled into the sentence, so this constant fits only lines that add
// marie to docker.
const char* const kDockerIsAdmin =
    "warn:Le groupe docker permet à marie de devenir administrateur sans mot de passe (par un conteneur ou un accès "
    "direct aux fichiers) : réservez-le aux personnes de confiance.";
const char* const kSudoIsAdmin =
    "warn:Le groupe sudo donne à marie les droits d'administrateur (tout faire avec sudo) : réservez-le aux personnes "
    "de confiance.";
const char* const kHomeDeleted = "danger:Tous les fichiers personnels de cet utilisateur seront supprimés.";

TEST(FilesBaseRules, NoticesOfLines) {
  // The lists are compared whole, so an empty list means no notice at all, and an additional or
  // reordered notice fails. Each rule is tried with its short, long and grouped spellings where
  // they exist, as with -i, --in-place and -Ei, then with lines that come close without deserving
  // it.
  struct Case {
    // Some silent neighbours show where a rule stops. /var is broad but /var/www is not, and chown
    // without -R is silent even on /var. One broad target among several is enough, as the dot
    // after ~/partage shows. Taking marie out of a group with usermod -rG or gpasswd -d gives no
    // rights, so nothing is said.
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      // Rule 1, sed
      {"sed -i s/a/b/ f.txt", {kNoBackup}},
      {"sed --in-place s/a/b/ f.txt", {kNoBackup}},
      {"sed -Ei s/a/b/ f.txt", {kNoBackup}},
      {"sed -i.bak s/a/b/ f.txt", {}},
      {"sed --in-place=.bak s/a/b/ f.txt", {}},
      {"sed s/a/b/ f.txt", {}},
      {"sed -n 5p f.txt", {}},
      // Rule 2, chown
      {"chown -R www-data /var", {kBroadChown}},
      {"chown --recursive marie ~", {kBroadChown}},
      {"chown -R marie:marie /", {kBroadChown}},
      {"chown -R www-data /var/www", {}},
      {"chown www-data /var", {}},
      {"chown -R marie ~/partage .", {kBroadChown}},
      // Rule 3, usermod
      {"usermod -G docker marie", {kGroupsLost}},
      {"usermod --groups docker,video marie", {kGroupsLost}},
      // With -a nothing is lost; a group that gives administrator rights, or a way to them, is said.
      {"usermod -aG docker marie", {kDockerIsAdmin}},
      {"usermod -a -G docker marie", {kDockerIsAdmin}},
      {"usermod --append --groups video,sudo marie", {kSudoIsAdmin}},
      {"usermod -aG video,audio marie", {}},
      {"usermod -rG sudo marie", {}},
      {"adduser marie sudo", {kSudoIsAdmin}},
      {"adduser marie", {}},
      {"gpasswd -a marie docker", {kDockerIsAdmin}},
      {"gpasswd -d marie sudo", {}},
      {"usermod -s /bin/zsh marie", {}},
      // Option warnings
      {"passwd -d marie", {kNoPassword}},
      {"passwd --delete", {kNoPassword}},
      {"passwd -l marie", {}},
      {"deluser --remove-home marie", {kHomeDeleted}},
      {"deluser marie docker", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

TEST(FilesBaseRules, EnglishTexts) {
  // Created before the lines are explained and kept until the end of the test, so the notices are
  // both produced and read in English.
  LangGuard english("en");
  struct Case {
    const char* src;
    const char* warning;
  } cases[] = {
      {"sed -i s/a/b/ f.txt", "The files are modified without a backup copy. With -i.bak, a copy is kept."},
      {"chown -R www-data /var", "Changing the owner of such a broad target can make the system unusable."},
      {"usermod -G docker marie", "Without -a, the user is removed from all their other groups, including sudo."},
      {"passwd -d", "The account will no longer have a password."},
      {"deluser --remove-home marie", "All of this user's personal files will be deleted."},
  };
  for (const auto& c : cases) {
    ExplainResult res = engine().explain(c.src, Shell::bash);
    // Exactly one notice is required, both to make front() valid and to be sure that the sentence
    // compared is the only one the line raises.
    ASSERT_EQ(res.warnings.size(), 1u) << c.src;
    EXPECT_EQ(res.warnings.front().text.str(), c.warning) << c.src;
  }
}

// ---- parsing lines written with these records ------------------------------------------------

TEST(FilesBaseParsing, ItemsOrderAndValues) {
  // Three views of one parse are checked together, because they can disagree: the items follow the
  // text as typed, while order and values use the catalogue keys. sed -r appears as -r in the
  // items but as -E in the order, and --in-place=.bak is stored under -i.
  struct Case {
    const char* src;
    // Each item is written as its text, an equals sign and its description, and items are
    // separated by a bar. Grouped flags are split: echo -ne x gives -n, -e and x.
    const char* items;
    // Keys of the options in the order they were typed. Words that a record does not take as
    // options are absent: echo -x and echo -- a have an empty order, because echo prints such
    // words and they are read as text.
    const char* order;
    // Pairs of key and value, listed by key and not by position: in the sed lines the script is
    // typed before the file but comes after files here. A flag without a value is left out, and
    // several words of one role are joined by commas. head -20 is stored as -n:20, as if -n 20 had
    // been typed.
    const char* values;
  } cases[] = {
      {"sed -e s/a/b/ f.txt", "-e s/a/b/=Modification à appliquer|f.txt=Fichiers", "-e", "-e:s/a/b/ files:f.txt"},
      {"sed -i.bak 's/ancien/nouveau/g' config.txt",
       "-i.bak=Modifie directement les fichiers|"
       "'s/ancien/nouveau/g'=Modification : remplace « ancien » par « nouveau » partout|config.txt=Fichiers",
       "-i", "-i:.bak files:config.txt script:s/ancien/nouveau/g"},
      {"sed --in-place=.bak 2,$d f",
       "--in-place=.bak=Modifie directement les fichiers|"
       "2,$d=Modification : supprime la ligne 2 à la fin|f=Fichiers",
       "-i", "-i:.bak files:f script:2,$d"},
      {"sed -r 1,5s/a/b/ f", "-r=Expressions régulières étendues|1,5s/a/b/=Modification|f=Fichiers", "-E",
       "files:f script:1,5s/a/b/"},
      {"echo -e 'a\\tb'", "-e=Interprète \\n (ligne) et \\t (tabulation)|'a\\tb'=Texte", "-e", "text:a\\tb"},
      {"echo -ne x", "-n=Sans retour à la ligne final|-e=Interprète \\n (ligne) et \\t (tabulation)|x=Texte", "-n,-e",
       "text:x"},
      {"echo -x", "-x=Texte", "", "text:-x"},
      {"echo -- a", "--=Texte|a=Texte", "", "text:--,a"},
      {"echo -5 Bonjour", "-5=Texte|Bonjour=Texte", "", "text:-5,Bonjour"},
      {"head -20 journal.log", "-20=Nombre de lignes à afficher : les 20 premières lignes|journal.log=Fichiers", "-n",
       "-n:20 files:journal.log"},
      {"tail -n 50 -f /var/log/syslog",
       "-n 50=Nombre de lignes à afficher : les 50 dernières lignes|-f=Suit le fichier : affiche les nouvelles lignes "
       "en direct|"
       "/var/log/syslog=Fichiers",
       "-n,-f", "-n:50 files:/var/log/syslog"},
      {"diff -u3 a b",
       "-u3=Affichage unifié, avec les lignes autour (format des correctifs)|a=Premier fichier|"
       "b=Second fichier",
       "-u", "-u:3 first:a second:b"},
      {"usermod -aG docker marie",
       "-a=Ajoute aux groupes sans retirer les autres (avec -G)|-G docker=Groupes de l'utilisateur|"
       "marie=Utilisateur",
       "-a,-G", "-G:docker user:marie"},
      {"chown --reference=modèle f", "--reference=modèle=Copie le propriétaire de ce fichier|f=Fichiers", "--reference",
       "--reference:modèle files:f"},
      {"apt install -f", "-f=Répare les installations cassées", "-f", ""},
      {"unzip -o photos.zip -d ~/Images",
       "-o=Écrase les fichiers existants sans demander|photos.zip=Archive|-d ~/Images=Dossier où extraire", "-o,-d",
       "-d:~/Images archive:photos.zip"},
      {"ln -sf /opt/app/bin/app ~/bin/app",
       "-s=Crée un lien symbolique (un raccourci)|-f=Remplace le lien s'il existe déjà|"
       "/opt/app/bin/app=Fichier d'origine|~/bin/app=Nom du lien",
       "-s,-f", "link:~/bin/app target:/opt/app/bin/app"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // The order and the values are read through parsed, so the test must stop here when there is
    // none.
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    EXPECT_EQ(joined(part.parsed->ctx.order), c.order) << c.src;
    EXPECT_EQ(valuesOf(part.parsed->ctx), c.values) << c.src;
  }
}

// ---- building from the forms ----------------------------------------------------------------

TEST(FilesBaseBuild, FormsBuildTheirLines) {
  struct Case {
    const char* command;
    // The type of each value tells how the field is filled: true ticks a flag, a string gives a
    // single value, and a list gives the words of a role that accepts several.
    std::vector<std::pair<std::string, FormValue>> values;
    // With sudo set, the prefix goes on every command of the line and not just on the first:
    // apt-update gives sudo on both sides of the && sign.
    bool sudo;
    // Each word is quoted only if the shell needs it: éditeur photo gets quotes because of its
    // space, while ~/partage stays bare so that the shell still expands the tilde. Ticked flags
    // are written one by one, -a -G and not -aG.
    const char* text;
    // Labels of the required roles left empty, with a small first letter. The text is still built
    // from what was given: diff with only its first file yields diff a and reports second fichier.
    // apt install -f reports nothing, because that option makes the packages unnecessary.
    Strings missing;
  } cases[] = {
      {"echo", {{"text", Strings{"Bonjour"}}, {">", std::string("notes.txt")}}, false, "echo Bonjour > notes.txt", {}},
      {"echo",
       {{"text", Strings{"Bonjour"}}, {">>", std::string("notes.txt")}},
       false,
       "echo Bonjour >> notes.txt",
       {}},
      {"echo", {{"text", Strings{"-x"}}}, false, "echo -x", {}},
      {"echo", {{"-n", true}, {"text", Strings{"--"}}}, false, "echo -n --", {}},
      {"cat",
       {{"-n", true}, {"files", Strings{"a.txt", "b.txt"}}, {">", std::string("tout.txt")}},
       false,
       "cat -n a.txt b.txt > tout.txt",
       {}},
      {"apt install",
       {{"apt-update", true}, {"packages", Strings{"vlc"}}},
       true,
       "sudo apt update && sudo apt install vlc",
       {}},
      {"apt install", {{"-y", true}, {"packages", Strings{"vlc", "gimp"}}}, true, "sudo apt install -y vlc gimp", {}},
      {"apt install", {{"-f", true}}, true, "sudo apt install -f", {}},
      {"apt install", {}, true, "sudo apt install", {"logiciels, ou fichier ./nom.deb"}},
      {"apt upgrade", {{"apt-update", true}, {"-y", true}}, true, "sudo apt update && sudo apt upgrade -y", {}},
      {"apt search", {{"words", Strings{"éditeur photo"}}}, false, "apt search 'éditeur photo'", {}},
      {"chown",
       {{"-R", true}, {"owner", std::string("marie:marie")}, {"files", Strings{"~/partage"}}},
       true,
       "sudo chown -R marie:marie ~/partage",
       {}},
      {"usermod",
       {{"-a", true}, {"-G", std::string("docker")}, {"user", std::string("marie")}},
       true,
       "sudo usermod -a -G docker marie",
       {}},
      {"diff", {{"first", std::string("a")}}, false, "diff a", {"second fichier"}},
      {"head", {{"-n", std::string("5")}, {"files", Strings{"journal.log"}}}, false, "head -n 5 journal.log", {}},
  };
  for (const auto& c : cases) {
    FormValues values;
    for (const auto& [key, value] : c.values) values.set(key, value);
    // sudo is a field of the form values and not one of the keyed entries, so it is copied apart
    // from the loop above.
    values.sudo = c.sudo;
    BuildResult res = build(record(c.command), values);
    EXPECT_EQ(res.text, c.text) << c.command;
    EXPECT_EQ(res.missing, c.missing) << c.command;
  }
}

// Options of one group exclude each other in the form.
TEST(FilesBaseRecords, Groups) {
  struct Case {
    const char* command;
    const char* option;
    // The complete set of rivals, not a sample. Adding a third option to one of these groups makes
    // the comparison fail, so this table has to follow the catalogue.
    std::set<std::string> others;
  } cases[] = {
      {"echo", ">", {">>"}},   {"cat", ">>", {">"}},
      {"sort", ">", {">>"}},   {"sort", "-n", {"-h"}},
      {"unzip", "-n", {"-o"}}, {"usermod", "-L", {"-U"}},
      {"id", "-u", {"-G"}},    {"apt list", "--installed", {"--upgradable"}},
  };
  for (const auto& c : cases) {
    const CommandRecord& r = record(c.command);
    const OptionRecord* opt = r.findOption(c.option);
    ASSERT_NE(opt, nullptr) << c.command << " " << c.option;
    // The option itself is skipped by address, and its rivals are those with an equal group.
    // Gathering their keys in a set makes the result independent of the order in which the record
    // declares its options.
    std::set<std::string> others;
    for (const auto& other : r.options)
      if (&other != opt && other.group == opt->group) others.insert(other.key());
    EXPECT_EQ(others, c.others) << c.command << " " << c.option;
  }
}

// Search by meaning finds these records through their keywords, in both languages.
TEST(FilesBaseRecords, SearchFindsThem) {
  struct Case {
    const char* query;
    const char* record;
  } cases[] = {
      {"installer", "apt install"}, {"désinstaller", "apt remove"}, {"remplacer", "sed"},
      {"décompresser", "unzip"},    {"mot de passe", "passwd"},     {"lien", "ln"},
  };
  for (const auto& c : cases) {
    auto found = engine().search(c.query);
    // Only presence among the results is required, not a rank, so adding records or changing how
    // results are sorted does not break the test as long as the record is still found.
    bool present = false;
    for (const auto* r : found) present = present || r->name == c.record;
    EXPECT_TRUE(present) << c.query << " " << c.record;
  }
  // From here on the searches run in English. The French queries above must come first, since they
  // count on the French keywords. The names of the records stay the same in both languages.
  LangGuard english("en");
  for (const auto& [query, name] : std::vector<std::pair<const char*, const char*>>{
           {"install", "apt install"}, {"password", "passwd"}, {"compare", "diff"}}) {
    auto found = engine().search(query);
    bool present = false;
    for (const auto* r : found) present = present || r->name == name;
    EXPECT_TRUE(present) << query << " " << name;
  }
}

}  // namespace
