// The core records (ls, cp, mv, rm, mkdir, find, grep, tar, chmod, du, ps, kill), their risk rules and
// edit guard, the shared helpers they use (broad targets, mode descriptions), and how the engine
// parses lines written with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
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

// ---- the catalogue as a whole ---------------------------------------------------------------

// The keys of the name indexes, the order of the Build view's categories and the records that
// open them.
TEST(CoreCatalogue, KeysAndCategoryOrder) {
  // Each record belongs to one of two shells. The index split below only asks "bash or not", so a
  // record with a third shell value would silently land among the PowerShell keys.
  const auto& data = engine().data();
  for (const auto& r : data.commands)
    EXPECT_TRUE(r.shell == Shell::bash || r.shell == Shell::powershell) << r.name;

  // Names, aliases and bare aliases are the keys of the name indexes (PowerShell's in lower case),
  // none claimed by two records (a record may list its own name as a bare alias, as git remote does).
  std::map<std::string, const CommandRecord*> bashKeys, psKeys;
  // Two separate indexes, so the same word may name a bash record and a PowerShell record without
  // clashing. The maps hold addresses of records inside the engine's data, which lets later checks
  // compare identity and not just names.
  for (const auto& r : data.commands) {
    std::vector<std::string> keys{r.name};
    keys.insert(keys.end(), r.aliases.begin(), r.aliases.end());
    // Bare aliases count as keys for bash records only. A PowerShell record's bare aliases are not
    // looked at here.
    if (r.shell == Shell::bash) keys.insert(keys.end(), r.bareAliases.begin(), r.bareAliases.end());
    auto& index = r.shell == Shell::bash ? bashKeys : psKeys;
    for (const auto& k : keys) {
      // The emplace call keeps the first claimant and never overwrites it, so when the key is
      // already there, the iterator leads to the record that took it first. That record may be
      // this same one, when it repeats its own name, which is why the check below compares
      // addresses instead of only requiring a fresh key.
      auto [it, fresh] = index.emplace(r.shell == Shell::bash ? k : text::toLower(k), &r);
      EXPECT_TRUE(fresh || it->second == &r) << k << " is claimed by " << it->second->name << " and " << r.name;
    }
  }
  // The engine must hand back the very record that claimed the key, not an equal copy. The
  // PowerShell keys were lowered above, so that half asks with lower-case names.
  for (const auto& [key, r] : bashKeys) EXPECT_EQ(engine().bashRecord(key), r) << key;
  for (const auto& [key, r] : psKeys) EXPECT_EQ(engine().powershellRecord(key), r) << key;

  // The Build view's sections, in this order.
  const std::vector<std::string> titles = {"Fichiers et dossiers",
                                           "Texte",
                                           "Mises à jour et logiciels",
                                           "Réseau",
                                           "Pare-feu",
                                           "SSH et transferts",
                                           "Services et journaux",
                                           "Système et disques",
                                           "Droits et utilisateurs",
                                           "Archives",
                                           "Variables et raccourcis",
                                           "Git",
                                           "Docker",
                                           "Tâches planifiées",
                                           "Scripts et shell",
                                           "Programmation",
                                           "Chiffrement et clés",
                                           "Terminal",
                                           "Images et vidéos"};
  // The whole list is compared, so a category that is added, dropped, renamed or moved fails here
  // until the expected list follows.
  std::vector<std::string> listedTitles;
  for (const Category c : data.categories) listedTitles.emplace_back(categoryTitle(c));
  EXPECT_EQ(listedTitles, titles);

  // The core records open their categories, in this order.
  const struct {
    // The French title doubles as the value stored in a record's category field, and the loop
    // below matches records on it.
    const char* category;
    // Only the head of the category is fixed. Records placed after these names are free to change.
    std::vector<std::string> first;
  } openings[] = {
      {"Fichiers et dossiers", {"ls", "cp", "mv", "rm", "mkdir", "find"}},
      {"Texte", {"grep"}},
      {"Archives", {"tar"}},
      {"Droits et utilisateurs", {"chmod"}},
      {"Système et disques", {"du", "ps", "kill"}},
  };
  // Collects bash names in catalogue order and stops at the expected length. For "Texte" the list
  // stops after one name, so only the first bash record of that category must be grep. A category
  // with too few records gives a shorter list and fails the comparison.
  for (const auto& opening : openings) {
    std::vector<std::string> listed;
    for (const auto& r : data.commands)
      if (r.shell == Shell::bash && r.category == opening.category && listed.size() < opening.first.size())
        listed.push_back(r.name);
    EXPECT_EQ(listed, opening.first) << opening.category;
  }

  // Every option of the catalogue says what it does, and none is marked as learned from a manual.
  for (const auto& r : data.commands)
    for (const auto& o : r.options) {
      EXPECT_FALSE(o.desc.empty()) << r.name << " " << o.key();
      EXPECT_FALSE(o.manual) << r.name << " " << o.key();
    }
}

// Options of one group exclude each other in the form; a "many" role is at most one per record;
// every key that a rule, a need or a "replaces" names exists in its record.
TEST(CoreCatalogue, GroupsAndKeysHoldTogether) {
  // Each case names one option and the complete set of its rivals, so both a missing rival and an
  // unexpected one fail.
  struct Case {
    const char* command;
    const char* option;
    std::vector<std::string> excluded;  // other options of the same group
  } cases[] = {
      {"mv", "-f", {"-i", "-n"}},
      {"cp", "-i", {"-n"}},
      {"rm", "-f", {"-i", "-I"}},
      {"ls", "-t", {"-S"}},
      {"tar", "-x", {"-c", "-t", "-r", "-u", "-A", "-d", "--delete"}},
      {"tar", "-z", {"-j", "-J"}},
      {"du", "-d", {"-s", "-a"}},
      {"find", "-name", {"-iname"}},
      {"grep", "-l", {"-c", "-o"}},
      {"grep", "-F", {"-E", "-P"}},
      {"kill", "-9", {"-15", "-2", "-1", "-19", "-18", "-s"}},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    // A fatal check, because the pointer is used on the next line. It ends the whole test, so
    // cases after a failing one are not run.
    ASSERT_NE(rec, nullptr) << c.command;
    const OptionRecord* opt = rec->findOption(c.option);
    ASSERT_NE(opt, nullptr) << c.command << " " << c.option;
    // The option itself is skipped by address. An empty group means "no group": without that test,
    // every ungrouped option would count as a rival of every other ungrouped one. Sets make the
    // order of options in the record irrelevant.
    std::set<std::string> others;
    for (const auto& other : rec->options)
      if (&other != opt && !opt->group.empty() && other.group == opt->group) others.insert(other.key());
    EXPECT_EQ(others, std::set<std::string>(c.excluded.begin(), c.excluded.end())) << c.command << " " << c.option;
  }

  for (const auto& r : engine().commands()) {
    // A key can point at either kind of thing a command line fills: an option, found by its flag,
    // or a positional role, found by its name. Rules may mix both, as tar does with "-f" and
    // "files".
    auto known = [&](const std::string& key) {
      return r.findOption(key) != nullptr ||
             std::any_of(r.args.begin(), r.args.end(), [&](const ArgRecord& a) { return a.name == key; });
    };
    // With two open-ended roles there would be no single way to share out the positional words
    // between them.
    EXPECT_LE(std::count_if(r.args.begin(), r.args.end(), [](const ArgRecord& a) { return a.many; }), 1) << r.name;
    for (const auto& o : r.options) {
      // Looking up an option's own key must lead back to that same option. If another option
      // answered to the flag first, the address would differ.
      EXPECT_EQ(r.findOption(o.key()), &o) << r.name << ": flag " << o.key() << " used twice";
      // An empty string here means the option stands in for nothing. The same convention holds for
      // the optional keys checked below.
      if (!o.replaces.empty()) {
        EXPECT_TRUE(known(o.replaces)) << r.name << " " << o.key();
      }
    }
    // A need that names a key the record does not have could never be met, or, if the unknown key
    // is its condition, would never apply.
    for (const auto& n : r.needs) {
      for (const auto& key : n.any) EXPECT_TRUE(known(key)) << r.name << " need " << key;
      if (!n.when.empty()) {
        EXPECT_TRUE(known(n.when)) << r.name << " need when " << n.when;
      }
    }
    if (!r.mergeLast.empty()) {
      EXPECT_TRUE(known(r.mergeLast)) << r.name;
    }
    if (!r.number.empty()) {
      EXPECT_TRUE(known(r.number)) << r.name;
    }
  }
}

// What a built command still lacks, read from the record's needs: while `when` is absent or
// filled, one key of `any` must be filled.
std::vector<std::string> missingNeeds(const CommandRecord& rec, const std::set<std::string>& filled) {
  // Messages come out in the order of the record's needs. For tar with only "-t" filled, the need
  // for an action is met, the one for the archive file is not, so the list holds just "indiquez le
  // fichier d'archive".
  std::vector<std::string> out;
  for (const auto& n : rec.needs) {
    // A conditional need sleeps until its condition is filled: tar asks for files to archive once
    // "-c" is there, but not for "-x". A need with an empty condition applies from the start.
    if (!n.when.empty() && !filled.count(n.when)) continue;
    // One filled key is enough, so grep is satisfied by either "-r" or "files". A need listing no
    // key at all would be reported whenever it applies, since none_of is true on an empty range.
    if (std::none_of(n.any.begin(), n.any.end(), [&](const std::string& k) { return filled.count(k) > 0; }))
      out.push_back(n.msg);
  }
  return out;
}

// Checks the records' needs through the helper above, without the engine's parser: the filled keys
// are given by hand, as a form would hold them.
TEST(CoreCatalogue, NeedsReportWhatIsMissingInOrder) {
  struct Case {
    const char* command;
    // Keys as the record spells them, option flags and role names together.
    std::set<std::string> filled;
    // The expected messages in order. Tar with nothing filled lacks two things but does not yet
    // ask for the files, because that need waits for "-c".
    std::vector<std::string> missing;
  } cases[] = {
      {"tar", {}, {"choisissez extraire, créer ou afficher", "indiquez le fichier d'archive"}},
      {"tar", {"-c", "-f"}, {"indiquez les fichiers à archiver"}},
      {"tar", {"-c", "-f", "files"}, {}},
      {"tar", {"-x", "-f"}, {}},
      {"tar", {"-t"}, {"indiquez le fichier d'archive"}},
      {"grep", {"pattern"}, {"indiquez un fichier, ou cochez -r"}},
      {"grep", {"pattern", "-r"}, {}},
      {"grep", {"pattern", "files"}, {}},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(missingNeeds(*rec, c.filled), c.missing)
        << c.command << " " << joined({c.filled.begin(), c.filled.end()});
  }
}

// ---- parsing lines written with the core records --------------------------------------------

TEST(CoreParsing, ItemsOrderAndValues) {
  // Each line is checked from three sides: what the reader is shown, which options were
  // recognised, and which values were stored. A change to the parser can break one and leave the
  // others intact.
  struct Case {
    const char* src;
    // One entry per item, split by "|", each being the text shown, "=" and its description.
    // Letters grouped in one word come apart, so "-la" gives two items, and an option that takes a
    // value shares its item with it, as in "-f a.tar.gz".
    const char* items;
    // Keys of the recognised options in the order written, under the record's own spelling:
    // "--extract" gives "-x", "-3" gives "-C" and "-SIGKILL" gives "-9". An unknown option is
    // shown as an item but leaves no key, so "ls -lq" yields only "-l".
    const char* order;
    // Stored values as key:value, sorted by key and not by position, which is why "-C" precedes
    // "-f" in the tar --extract case. Several values of one role are joined by commas. Quotes are
    // gone here although the items keep them: '*.txt' is stored as *.txt. A flag without a value
    // does not appear.
    const char* values;
  } cases[] = {
      {"ls -la", "-l=Affichage détaillé : droits, propriétaire, taille, date|-a=Montre aussi les fichiers cachés",
       "-l,-a", ""},
      {"ls -lq", "-l=Affichage détaillé : droits, propriétaire, taille, date|-q=Option absente de la base?", "-l", ""},
      {"ls --color=auto", "--color=auto=Colore les noms selon leur type", "--color", "--color:auto"},
      {"ls --color", "--color=Colore les noms selon leur type", "--color", ""},
      {"ls --all=x", "--all=x=Option absente de la base?", "", ""},
      {"ls --colr", "--colr=Option absente de la base?", "", ""},
      {"ls -1 ~/Documents", "-1=Un seul nom par ligne|~/Documents=Dossier ou fichiers à afficher", "-1",
       "path:~/Documents"},
      {"tar xzf a.tar.gz", "x=Extrait l'archive|z=Compression gzip (.tar.gz, .tgz)|f a.tar.gz=Fichier d'archive",
       "-x,-z,-f", "-f:a.tar.gz"},
      {"tar -xzf a.tar.gz", "-x=Extrait l'archive|-z=Compression gzip (.tar.gz, .tgz)|-f a.tar.gz=Fichier d'archive",
       "-x,-z,-f", "-f:a.tar.gz"},
      {"tar -czvf sauvegarde.tgz photos",
       "-c=Crée une archive|-z=Compression gzip (.tar.gz, .tgz)|-v=Affiche chaque fichier traité|"
       "-f sauvegarde.tgz=Fichier d'archive|photos=Fichiers à archiver (ou à extraire)",
       "-c,-z,-v,-f", "-f:sauvegarde.tgz files:photos"},
      {"tar --extract --file=a.tar -C /tmp",
       "--extract=Extrait l'archive|--file=a.tar=Fichier d'archive|-C /tmp=Se place d'abord dans ce dossier",
       "-x,-f,-C", "-C:/tmp -f:a.tar"},
      {"ps aux",
       "a=Processus de tous les utilisateurs|u=Affichage détaillé : utilisateur, processeur, mémoire|"
       "x=Inclut les processus sans terminal",
       "aux", ""},
      {"ps -aux",
       "a=Processus de tous les utilisateurs|u=Affichage détaillé : utilisateur, processeur, mémoire|"
       "x=Inclut les processus sans terminal",
       "aux", ""},
      {"ps axfw",
       "a=Processus de tous les utilisateurs|x=Inclut les processus sans terminal|f=Affichage en arbre|"
       "w=Lignes plus larges (ww : sans limite de largeur)",
       "axfw", ""},
      // A letter given twice is one item.
      {"ps auxww",
       "a=Processus de tous les utilisateurs|u=Affichage détaillé : utilisateur, processeur, mémoire|"
       "x=Inclut les processus sans terminal|ww=Lignes plus larges (ww : sans limite de largeur)",
       "auxww", ""},
      {"ps -ef", "-e=Tous les processus|-f=Affichage détaillé", "-e,-f", ""},
      {"ps -u marie --sort=-%mem",
       "-u marie=Processus de cet utilisateur|--sort=-%mem=Trie les résultats : par mémoire, du plus grand au plus "
       "petit",
       "-u,--sort", "--sort:-%mem -u:marie"},
      {"grep -3 erreur journal.log",
       "-3=Lignes affichées autour du résultat|erreur=Texte à chercher|journal.log=Fichiers ou dossiers", "-C",
       "-C:3 files:journal.log pattern:erreur"},
      {"grep -e x f", "-e x=Texte à chercher|f=Fichiers ou dossiers", "-e", "-e:x files:f"},
      {"grep -rin todo .",
       "-r=Cherche dans tous les sous-dossiers|-i=Ignore les majuscules|-n=Affiche les numéros de ligne|"
       "todo=Texte à chercher|.=Fichiers ou dossiers",
       "-r,-i,-n", "files:. pattern:todo"},
      {"rm -- -f", "--=Fin des options : la suite est prise telle quelle|-f=Fichiers à supprimer", "--", "files:-f"},
      {"rm -rf build",
       "-r=Supprime les dossiers et tout leur contenu|-f=Ne demande rien et ignore les fichiers absents|"
       "build=Fichiers à supprimer",
       "-r,-f", "files:build"},
      {"cp a b c", "a=Fichiers à copier|b=Fichiers à copier|c=Destination", "", "dest:c source:a,b"},
      {"cp -t /media/usb a b", "-t /media/usb=Dossier de destination|a=Fichiers à copier|b=Fichiers à copier", "-t",
       "-t:/media/usb source:a,b"},
      {"mkdir -pm 700 privé",
       "-p=Crée aussi les dossiers parents manquants|-m 700=Droits d'accès du dossier|"
       "privé=Dossiers à créer",
       "-p,-m", "-m:700 dirs:privé"},
      {"chmod 755 script.sh",
       "755=Droits : le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, "
       "exécuter|script.sh=Fichiers",
       "", "files:script.sh mode:755"},
      {"chmod -x script.sh", "-x=Droits : retire pour tout le monde (selon umask) : exécution|script.sh=Fichiers", "",
       "files:script.sh mode:-x"},
      {"chmod -R -rw dossier",
       "-R=Applique aussi à tout le contenu des dossiers|"
       "-rw=Droits : retire pour tout le monde (selon umask) : lecture, écriture|dossier=Fichiers",
       "-R", "files:dossier mode:-rw"},
      {"chmod --reference=modèle f", "--reference=modèle=Copie les droits de ce fichier|f=Fichiers", "--reference",
       "--reference:modèle files:f"},
      {"find . -type f -name '*.txt'",
       ".=Où chercher|-type f=Type d'élément cherché : fichier|-name '*.txt'=Nom à chercher (majuscules respectées)",
       "-type,-name", "-name:*.txt -type:f path:."},
      {"find . ! -name x -o -iname y",
       ".=Où chercher|!=Inverse la condition suivante|-name x=Nom à chercher (majuscules respectées)|"
       "-o=OU : l'une ou l'autre des conditions|-iname y=Nom à chercher, sans tenir compte des majuscules",
       "-not,-name,-o,-iname", "-iname:y -name:x path:."},
      {"find . -zzdev", ".=Où chercher|-zzdev=Option absente de la base?", "", "path:."},
      // An option written in quotes is shown as the shell sees it, its value as written.
      {"find . \"-name\" '*.log'", ".=Où chercher|-name '*.log'=Nom à chercher (majuscules respectées)", "-name",
       "-name:*.log path:."},
      {"kill -9 1234", "-9=Force l'arrêt immédiat|1234=Numéros de processus (PID)", "-9", "pid:1234"},
      {"kill -SIGKILL 1234", "-SIGKILL=Force l'arrêt immédiat|1234=Numéros de processus (PID)", "-9", "pid:1234"},
      {"kill -9x 1234", "-9x=Option absente de la base?|1234=Numéros de processus (PID)", "", "pid:1234"},
      {"kill -l", "-l=Affiche la liste des signaux", "-l", ""},
      {"du -sh ~/Téléchargements",
       "-s=Seulement le total de chaque élément|-h=Tailles lisibles (Ko, Mo, Go)|"
       "~/Téléchargements=Dossiers à mesurer",
       "-s,-h", "path:~/Téléchargements"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // Fatal, since both checks below read through this pointer.
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    EXPECT_EQ(joined(part.parsed->ctx.order), c.order) << c.src;
    EXPECT_EQ(valuesOf(part.parsed->ctx), c.values) << c.src;
  }
}

// The role one more positional word would take.
TEST(CoreParsing, NextRole) {
  // Covers how positional words are shared out when the line is still being typed.
  struct Case {
    const char* src;
    // For cp the last word is the destination, so after "cp a b" one more word would again be
    // "dest", and b would turn into a source. With "-t" the destination is already given and
    // further words stay sources. In the same way "-e" takes the place of grep's pattern and
    // "--reference" that of chmod's mode.
    const char* next;  // nullptr: no role left
  } cases[] = {
      {"cp", "source"},          {"cp a", "dest"},       {"cp a b", "dest"},
      {"cp -t dir a", "source"}, {"grep", "pattern"},    {"grep x", "files"},
      {"grep -e x", "files"},    {"chmod 755", "files"}, {"chmod --reference=a", "files"},
      {"kill -l", nullptr},      {"rm a b", "files"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    const ArgRecord* next = part.parsed->ctx.next;
    // The two branches are needed because the name can only be read when a role is left. "kill -l"
    // takes no process number, so nothing is expected there.
    if (c.next) {
      ASSERT_NE(next, nullptr) << c.src;
      EXPECT_EQ(next->name, c.next) << c.src;
    } else {
      EXPECT_EQ(next, nullptr) << c.src;
    }
  }
}

// find -exec runs to ";" or to "+" right after "{}"; without either, the rest is the command.
TEST(CoreParsing, FindExecRunsToItsClosingWord) {
  // The lines use rm as the inner command so that its own record must describe the inner words,
  // while find keeps the closing word as one of its own items.
  struct Case {
    const char* src;
    const char* items;   // the find part's own items
    const char* nested;  // the nested command's items
    // Filled only for "-ok rm {}", which has no closing word: the words "rm" and "{}" stay open.
    // In "rm -v + {} +" the first "+" does not follow "{}", so it is an ordinary argument of rm
    // and only the second one closes the command.
    const char* inner;   // raw words left open, or "" when the command is closed
  } cases[] = {
      {"find . -name x -exec rm {} \\;",
       ".=Où chercher|-name x=Nom à chercher (majuscules respectées)|-exec=Lance cette commande sur chaque résultat|"
       "\\;=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
      {"find . -exec rm {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
      {"find . -exec rm -v + {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "-v=Affiche chaque fichier supprimé|+=Fichiers à supprimer|{}=Fichiers à supprimer", ""},
      {"find . -execdir rm {} ';' -print",
       ".=Où chercher|-execdir=Lance cette commande sur chaque résultat|';'=Fin de la commande à lancer|"
       "-print=Affiche les résultats",
       "{}=Fichiers à supprimer", ""},
      {"find . -ok rm {}", ".=Où chercher|-ok=Comme -exec, mais demande avant chaque lancement",
       "{}=Fichiers à supprimer", "rm {}"},
      {"find . '-exec' rm {} +",
       ".=Où chercher|-exec=Lance cette commande sur chaque résultat|+=Fin de la commande à lancer",
       "{}=Fichiers à supprimer", ""},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // The size checks are fatal because the lines after them index the first element.
    ASSERT_EQ(part.nested.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].label, "Commande lancée sur chaque résultat") << c.src;
    ASSERT_EQ(part.nested[0].parts.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].parts[0].name, "rm") << c.src;
    EXPECT_EQ(itemsOf(part.nested[0].parts[0]), c.nested) << c.src;
    std::vector<std::string> inner;
    // The pointer is null when the command was closed. The list then stays empty and joins to the
    // empty string that the closed cases expect.
    if (part.inner)
      for (const auto& t : *part.inner) inner.push_back(t.raw);
    EXPECT_EQ(joined(inner, " "), c.inner) << c.src;
  }
}

// A value missing at the end of the line: a caution naming the flag as written, and `pending`.
TEST(CoreParsing, MissingValueAtTheEnd) {
  // Covers the forms a flag can take before its missing value: last in a group, without a dash, as
  // a long find test, and in quotes.
  struct Case {
    const char* src;
    // The flag as the caution shows it. It differs from the key for "tar xzf", where the user
    // typed a plain "f" while the record's option is "-f". Quotes are dropped, so '-name' is named
    // as -name.
    const char* written;
    const char* pending;
  } cases[] = {
      {"tar -xzf", "-f", "-f"},
      {"tar xzf", "f", "-f"},
      {"grep -e", "-e", "-e"},
      {"find . -name", "-name", "-name"},
      {"ps -u", "-u", "-u"},
      {"kill -s", "-s", "-s"},
      {"find . '-name'", "-name", "-name"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.pending != nullptr) << c.src;
    EXPECT_EQ(part.pending->key(), c.pending) << c.src;
    // The whole notice is compared, level and identifier included, so changing any of these three
    // parts breaks the test even if the shown sentence stays the same.
    const Notice expected{Level::warn, Message("Il manque une valeur après {0}.", {c.written}), "missing-value"};
    // Searched for in the list and not expected alone, so other cautions on the same line do not
    // matter here.
    EXPECT_NE(std::find(part.warnings.begin(), part.warnings.end(), expected), part.warnings.end()) << c.src;
    // A missing value is reported through the caution and the pending option; this flag stays true
    // all the same.
    EXPECT_TRUE(part.complete) << c.src;
  }
  // The counterpart: once the value is there, no option is left waiting.
  EXPECT_FALSE(firstCommand("tar -xzf a.tar").pending != nullptr);
}

// ---- risk rules -----------------------------------------------------------------------------

const char* const kWholeFolders = "danger:Supprime des dossiers entiers sans aucune confirmation.";
// The expected texts carry their level before the colon, so a rule that keeps its wording but
// moves from warn to danger fails too.
const char* const kPermanent = "warn:Suppression définitive : les fichiers ne vont pas à la corbeille.";
const char* const kEmptyVar = "danger:Si la variable est vide, la suppression part de la racine « / ».";

// Builds the expected notice from the translated template. All broad targets of a line share one
// notice, separated by spaces: "rm -rf * .*" is reported once, with "* .*" in place of {0}.
std::string broadTarget(const char* values) {
  return std::string("danger:") + tr("La cible « {0} » est très large : vous risquez de tout perdre.", {values});
}

// The mild notice about permanent deletion appears only when no stronger one does. The notice on
// whole folders needs both "-r" and "-f", in any spelling or grouping. A broad target is reported
// whatever the options, even with "-i". After "--" the word "-f" is a file name, so it does not
// count as the force option.
TEST(CoreRules, Rm) {
  struct Case {
    const char* src;
    // The complete list in order, so an extra notice or a swap of two fails as well. Option
    // warnings such as the one of --no-preserve-root come before those of the line's rules.
    std::vector<std::string> notices;
  } cases[] = {
      {"rm -rf /", {broadTarget("/"), kWholeFolders}},
      {"rm -rf * .*", {broadTarget("* .*"), kWholeFolders}},
      {"rm -r $DIR/build", {kEmptyVar}},
      {"rm -r ${DIR}/x notes.txt", {kEmptyVar}},
      {"rm notes.txt", {kPermanent}},
      {"rm -f notes.txt", {kPermanent}},
      {"rm -r notes", {kPermanent}},
      {"rm -rf ~/Documents/vieux", {kWholeFolders}},
      {"rm -fr x", {kWholeFolders}},
      {"rm -R -f x", {kWholeFolders}},
      {"rm --recursive --force x", {kWholeFolders}},
      {"rm -i /etc", {broadTarget("/etc")}},
      {"rm -rf \"$HOME\" $HOME/x", {broadTarget("$HOME"), kWholeFolders}},
      {"rm ${HOME}/x", {kPermanent}},
      {"rm $1/ ~", {broadTarget("~"), kEmptyVar}},
      {"rm ''", {kPermanent}},
      {"rm -- -f", {kPermanent}},
      {"rm --no-preserve-root -rf /",
       {"danger:Désactive la protection qui empêche d'effacer tout le système.", broadTarget("/"), kWholeFolders}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

const char* const kDeleteWarning =
    "danger:Supprime définitivement tout ce qui est trouvé. Lancez d'abord la commande sans -delete.";
// Added after the general warning, never instead of it, when no condition stands before -delete.
const char* const kDeleteFirst =
    "danger:-delete arrive avant toute condition : tout le contenu du dossier sera supprimé.";

// find evaluates its expression from left to right, so in "-delete -name x" the deletion has
// already happened when the name is tested. Options and actions such as -maxdepth, -L and -print
// do not narrow the search and do not count as conditions, while -type, -empty, -user and -perm
// do.
TEST(CoreRules, FindDeleteBeforeAnyTest) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"find . -delete", {kDeleteWarning, kDeleteFirst}},
      {"find . -delete -name x", {kDeleteWarning, kDeleteFirst}},
      {"find . -name x -delete", {kDeleteWarning}},
      {"find . -maxdepth 1 -delete", {kDeleteWarning, kDeleteFirst}},
      {"find -L . -print -delete", {kDeleteWarning, kDeleteFirst}},
      {"find . -type f -delete", {kDeleteWarning}},
      {"find . -empty -delete", {kDeleteWarning}},
      {"find . -user marie -delete -name x", {kDeleteWarning}},
      {"find . -not -perm 644 -delete", {kDeleteWarning}},
      {"find . -name x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

// The form keeps options and values but not their exact arrangement. "-name x -delete" can be
// rebuilt, while "-delete -name x" cannot, since moving the deletion behind the test would change
// what is removed. Negations, -o, -a, parentheses, nested commands, -L and the print actions are
// refused too.
TEST(CoreRules, FindCanBeReopenedOnlyWhenOrderDoesNotMatter) {
  struct Case {
    const char* src;
    bool editable;
  } cases[] = {
      {"find .", true},
      {"find . -name x -delete", true},
      {"find . -delete", true},
      {"find . -type f -size +100M -mtime -7", true},
      {"find . -delete -name x", false},
      {"find . -delete -empty", false},
      {"find . -name x -exec rm {} \\;", false},
      {"find . -execdir rm {} +", false},
      {"find . -ok rm {} \\;", false},
      {"find . ! -name x", false},
      {"find . -not -name x", false},
      {"find . -name x -or -name y", false},
      {"find . -name x -a -type f", false},
      {"find . -and -name x", false},
      {"find . \\( -name x \\)", false},
      {"find -L .", false},
      {"find . -print", false},
      {"find . -print0", false},
  };
  const CommandRecord* find = engine().bashRecord("find");
  ASSERT_NE(find, nullptr);
  // Checked first, because the loop calls the guard for each line.
  ASSERT_TRUE(find->canEdit);
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    // The guard must belong to the find record itself, so each parse has to lead to that one and
    // not to another record.
    ASSERT_EQ(part.parsed->cmd, find) << c.src;
    EXPECT_EQ(part.parsed->cmd->canEdit(part.parsed->ctx), c.editable) << c.src;
  }
}

const char* const k777 = "danger:777 permet à tout le monde de modifier ces fichiers.";
const char* const kBroadChmod =
    "danger:Changer les droits d'une cible aussi large peut rendre le système inutilisable.";

// Expected for 7777, whose leading 7 is 4 + 2 + 1, so the setuid bit (4) is among them.
const char* const kSetId =
    "danger:Le droit setuid ou setgid fait tourner le programme avec les droits de son propriétaire (souvent root) "
    "pour quiconque le lance : une porte ouverte vers l'administrateur. Pour lancer un programme en administrateur, "
    "utilisez sudo ; retirez ce droit avec chmod u-s,g-s.";

// The milder text for setgid alone: the leading 2 of 2777 has no setuid bit.
const char* const kSetGid =
    "warn:Le droit setgid donne aux nouveaux fichiers d'un dossier le groupe du dossier ; sur un programme, il le "
    "fait tourner avec les droits de ce groupe pour quiconque le lance. Réservez-le aux dossiers partagés.";

// The notice on broad targets needs "-R" as well as such a target: "chmod 755 /etc" touches one
// folder and gives none, "chmod -R 755 /etc" does. It applies to symbolic modes too. The 777 check
// ignores the leading digit, so 0777, 2777 and 7777 all trigger it, and its notice comes first.
TEST(CoreRules, Chmod) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"chmod 777 f", {k777}},
      {"chmod 0777 f", {k777}},
      {"chmod 7777 f", {k777, kSetId}},
      {"chmod 2777 /srv/partage", {k777, kSetGid}},
      {"chmod 775 f", {}},
      {"chmod -R 755 /etc", {kBroadChmod}},
      {"chmod --recursive 644 ~", {kBroadChmod}},
      {"chmod -R 755 ~/site", {}},
      {"chmod 755 /etc", {}},
      {"chmod -R 777 /", {k777, kBroadChmod}},
      {"chmod -R u+x ./*", {kBroadChmod}},
      {"chmod -x script.sh", {}},
      {"chmod --reference=modèle /usr", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

const char* const kAllProcesses =
    "danger:-1 vise tous vos processus à la fois : votre session se ferme (en administrateur, tous ceux de la "
    "machine). Donnez le numéro du programme visé, que pgrep nom vous indique.";
const char* const kKill9 = "danger:Le programme n'a pas le temps d'enregistrer son travail.";

// The place of "-1" decides its meaning. Before "--" it is a signal option and 1234 the target, so
// there is no notice. After "--" it is a target that stands for all processes, and is found even
// behind an ordinary number. Another negative number such as "-12" does not trigger the rule.
TEST(CoreRules, Kill) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"kill -9 1234", {kKill9}},
      {"kill -KILL 1234", {kKill9}},
      {"kill -- -1", {kAllProcesses}},
      {"kill -9 -- 1234 -1", {kKill9, kAllProcesses}},
      {"kill -1 1234", {}},
      {"kill -s KILL 1234", {}},
      {"kill 1234", {}},
      {"kill -- -12", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

// These warnings sit on the option, so a synonym carries the same text as the short flag. The same
// letter in another record is independent: "-f" warns for mv but not for cp.
TEST(CoreRules, OptionWarnings) {
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"mv -f a b", {"danger:Les fichiers du même nom à destination seront écrasés sans question."}},
      {"mv --force a b", {"danger:Les fichiers du même nom à destination seront écrasés sans question."}},
      {"mv -i a b", {}},
      {"cp -rf a b", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

// ---- shared helpers -------------------------------------------------------------------------

TEST(CoreHelpers, DescribeMode) {
  struct Case {
    const char* mode;
    // Empty when the mode cannot be read. One bad clause refuses the whole text, as do the
    // trailing comma of "u+x,", the digit 8 and any count of digits other than three or four among
    // these cases.
    std::optional<std::string> fr;
  } cases[] = {
      {"755", "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"},
      {"640", "le propriétaire : lire, écrire ; le groupe : lire ; les autres : aucun droit"},
      {"4755",
       "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"
       " ; plus un droit spécial (setuid, setgid ou sticky)"},
      {"0755", "le propriétaire : lire, écrire, exécuter ; le groupe : lire, exécuter ; les autres : lire, exécuter"},
      {"777",
       "le propriétaire : lire, écrire, exécuter ; le groupe : lire, écrire, exécuter ; "
       "les autres : lire, écrire, exécuter"},
      {"+x", "ajoute pour tout le monde (selon umask) : exécution"},
      {"u+x,go-w", "ajoute pour le propriétaire : exécution ; retire pour le groupe et les autres : écriture"},
      {"a=", "fixe exactement pour tout le monde : aucun droit"},
      {"o=rX,+t",
       "fixe exactement pour les autres : lecture, exécution (dossiers surtout) ; "
       "ajoute pour tout le monde (selon umask) : sticky"},
      {"u+z", std::nullopt},
      {"u+x,", std::nullopt},
      {"888", std::nullopt},
      {"75", std::nullopt},
      {"07555", std::nullopt},
  };
  // In octal modes each digit adds up 4 to read, 2 to write and 1 to execute, so 5 = 4 + 1 reads
  // "lire, exécuter". A fourth digit comes in front: the 4 of 4755 adds the sentence about a
  // special right, the 0 of 0755 adds nothing. Symbolic clauses are split at commas and described
  // one by one.
  for (const auto& c : cases) EXPECT_EQ(describeMode(c.mode), c.fr) << c.mode;

  // Placed after the French cases, because it switches the language for what follows. It needs a
  // name: an unnamed guard would end with its own statement.
  LangGuard english("en");
  EXPECT_EQ(describeMode("755"), "the owner: read, write, execute; the group: read, execute; others: read, execute");
}

TEST(CoreHelpers, BroadTargets) {
  struct Case {
    const char* value;
    bool unix;
  } unixCases[] = {
      {"/", true},       {"/*", true},          {"//", true},
      {"~", true},       {"~/", true},          {"~/*", true},
      {".", true},       {"..", true},          {"./*", true},
      {"../*", true},    {".*", true},          {"*", true},
      {"$HOME", true},   {"$HOME/", true},      {"${HOME}/*", true},
      {"/etc", true},    {"/usr/", true},       {"/var/*", true},
      {"", false},       {"/etc/nginx", false}, {"~/Documents", false},
      {"build/", false}, {"*.log", false},      {"/tmp", false},
      {"/mnt/*", false}, {"$HOME/x", false},
  };
  // The helper returns the matching values as written, "/usr/" with its slash, because the notices
  // quote them to the user.
  for (const auto& c : unixCases)
    EXPECT_EQ(broad({c.value}, BROAD_UNIX()), c.unix ? std::vector<std::string>{c.value} : std::vector<std::string>{})
        << c.value;
  // It works as a filter over the list: the empty word and "notes" drop out, the two others keep
  // their order.
  EXPECT_EQ(broad({"", "*", "notes", ".*"}, BROAD_UNIX()), (std::vector<std::string>{"*", ".*"}));

  // Windows targets have their own list. The drive letter matches in either case, and "\\" or
  // "\\*" may follow, as the doubled backslash here is one in the text.
  struct WinCase {
    const char* value;
    bool win;
  } winCases[] = {
      {"C:", true},
      {"C:\\", true},
      {"c:\\*", true},
      {"C:\\Windows", true},
      {"C:\\Users\\", true},
      {"C:\\Program Files (x86)", true},
      {"$env:USERPROFILE", true},
      {"$env:TEMP\\*", true},
      {"*", true},
      {"~", true},
      {"D:\\Data", false},
  };
  // Only the number of matches is checked here, one or none, not the text returned.
  for (const auto& c : winCases) EXPECT_EQ(broad({c.value}, BROAD_WIN()).size(), c.win ? 1u : 0u) << c.value;

  // The risk is a variable that expands to nothing: with DIR empty, "${DIR}/x" becomes "/x", a
  // path from the root. "$DIR" alone has no slash behind it and would give no such path. HOME is
  // left out in both spellings, while a positional parameter such as $1 counts.
  struct VarCase {
    const char* value;
    bool empty;
  } varCases[] = {
      {"$DIR/", true}, {"${DIR}/x", true}, {"$1/", true}, {"$HOME/x", false}, {"${HOME}/", false}, {"$DIR", false},
  };
  for (const auto& c : varCases) EXPECT_EQ(startsWithVar({c.value}).size(), c.empty ? 1u : 0u) << c.value;
}

// The shown texts follow the language, including the rule texts composed from a template.
TEST(CoreCatalogue, EnglishTexts) {
  // The guard comes before any line is explained, so both texts composed during parsing and texts
  // translated on display are in English.
  LangGuard english("en");
  struct Case {
    const char* src;
    // Empty when the line must give no warning. For "rm -rf /" it shows that the target is put
    // into the translated template.
    const char* warning;  // first line-wide warning, translated as shown
    const char* firstItem;
  } cases[] = {
      {"rm -rf /", "The target “/” is very broad: you could lose everything.",
       "-r=Deletes folders and all their contents"},
      {"chmod 755 script.sh", "",
       "755=Permissions: the owner: read, write, execute; the group: read, execute; others: read, execute"},
      {"find . -type d", "", ".=Where to search"},
      {"kill -- -1",
       "-1 targets all your processes at once: your session closes (as administrator, every process of the machine). "
       "Give the number of the program you mean, which pgrep name tells you.",
       "--=End of options: what follows is taken as is"},
      {"tar -xzf", "A value is missing after -f.", "-x=Extracts the archive"},
  };
  for (const auto& c : cases) {
    // Explains the line as a whole to read its warnings; the command's own items are taken from a
    // second parse below.
    ExplainResult res = engine().explain(c.src, Shell::bash);
    // The test for an empty list comes first, since front() on an empty vector is undefined. An
    // absent warning thus compares as an empty string.
    EXPECT_EQ(res.warnings.empty() ? std::string() : res.warnings.front().text.str(), c.warning) << c.src;
    ExplainPart part = firstCommand(c.src);
    // Fatal for the same reason: the next check reads the first item.
    ASSERT_FALSE(part.items.empty()) << c.src;
    EXPECT_EQ(part.items.front().raw + "=" + part.items.front().desc.str(), c.firstItem) << c.src;
  }
}

}  // namespace
