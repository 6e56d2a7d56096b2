// The variables and shortcuts records and the complements to the files, text, archive, user and
// package themes: their risk rules and describers, the record fields that change how a line is
// read (aliases, exact 7-Zip switches, roles replaced, commands run by commands), and the builder
// where a record field drives it (persistence, needs, argsFirst, raw commands).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// ---- risk rules -----------------------------------------------------------------------------

const char* const kNoPath = "danger:Sans $PATH dans la valeur, le terminal ne trouvera plus les commandes habituelles.";
// The warning speaks of commands that are not analysed: the text inside system( ) is not explained
// in its turn, unlike the command of an alias or of xargs, which gets a nested explanation.
const char* const kAwkSystem = "danger:Ce programme lance d'autres commandes, non analysées.";
const char* const kBroadGroup = "danger:Changer le groupe d'une cible aussi large peut rendre le système inutilisable.";
const char* const kNoHome = "warn:Sans -m, l'utilisateur n'aura pas de dossier personnel.";
const char* const kDeleteData = "danger:Vos données dans cette application seront perdues.";

TEST(ComplementRules, NoticesPerLine) {
  // The lists must match exactly, in content and in order. Rows with an empty list mark the limits
  // of each rule: export MYPATH is silent because the variable must be named exactly PATH, and
  // chgrp is silent without -R even on the root folder.
  struct Case {
    const char* src;
    // One line can carry several notices, as the alias on rm -rf / does: the broad target comes
    // first, then the recursive deletion. Its first text is built with tr, so that the target / is
    // put into the sentence the same way as the engine does it.
    std::vector<std::string> notices;
  } cases[] = {
      // export: PATH must keep $PATH or ${PATH}.
      {"export PATH=/opt/bin", {kNoPath}},
      {"export PATH=$PATH:/opt/bin", {}},
      {"export PATH=/opt/bin:${PATH}", {}},
      {"export PATH=\"$PATH:/opt/bin\"", {}},
      {"export EDITOR=nano", {}},
      {"export EDITOR=nano PATH=/usr/local/bin", {kNoPath}},
      {"export MYPATH=/opt/bin", {}},
      // awk: system( in the program, blanks allowed before the bracket.
      {"awk 'BEGIN{system(\"ls\")}'", {kAwkSystem}},
      {"awk '{ system (\"rm \" $1) }' liste.txt", {kAwkSystem}},
      {"awk '{print $1}' /etc/passwd", {}},
      {"awk -f prog.awk 'system(x)'", {}},  // the program is in prog.awk; the word is a file
      // chgrp: recursive, on a broad target.
      {"chgrp -R www-data /", {kBroadGroup}},
      {"chgrp --recursive staff /var/*", {kBroadGroup}},
      {"chgrp -R www-data /var/www/site", {}},
      {"chgrp www-data /", {}},
      // useradd: -m or -r, else no home folder.
      {"useradd marie", {kNoHome}},
      {"useradd -s /bin/bash marie", {kNoHome}},
      {"useradd -m marie", {}},
      {"useradd --create-home marie", {}},
      {"useradd -r service", {}},
      // An option's own warning.
      {"flatpak uninstall --delete-data org.gimp.GIMP", {kDeleteData}},
      {"flatpak remove --delete-data org.gimp.GIMP", {kDeleteData}},
      {"flatpak uninstall org.gimp.GIMP", {}},
      // A shortcut's command brings its own notices.
      {"alias x='rm -rf /'",
       {std::string("danger:") + tr("La cible « {0} » est très large : vous risquez de tout perdre.", {"/"}),
        "danger:Supprime des dossiers entiers sans aucune confirmation."}},
      {"alias ll='ls -lh'", {}},
  };
  // export EDITOR=nano PATH=/usr/local/bin shows why the assignments have to be examined one by
  // one: the first is harmless and the second still has to raise the notice.
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

// ---- describers -----------------------------------------------------------------------------

TEST(ComplementDescribers, ItemsShowTheDetail) {
  // A detail follows the label after a colon; when the describer has none, the label stands alone.
  // For awk, only a program that just prints columns gets one: a condition before the braces, a
  // quoted string or a print without a column leaves the word Programme by itself.
  struct Case {
    // $NF reads as the last column and $0 as the whole line, and columns are listed the same way
    // with or without a comma between them. For flatpak, a plain word such as flathub is described
    // as a repository or short name, while a dotted identifier such as org.gimp.GIMP gets no
    // detail. The lone dash of su is a word of the user role, not an option.
    const char* src;
    const char* items;
  } cases[] = {
      {"awk '{print $1}' /etc/passwd", "'{print $1}'=Programme : affiche la colonne 1|/etc/passwd=Fichiers"},
      {"awk '{ print $1, $3 }'", "'{ print $1, $3 }'=Programme : affiche la colonne 1, la colonne 3"},
      {"awk '{print $NF}'", "'{print $NF}'=Programme : affiche la dernière colonne"},
      {"awk '{print $1 $2}'", "'{print $1 $2}'=Programme : affiche la colonne 1, la colonne 2"},
      {"awk '{print $0}'", "'{print $0}'=Programme : affiche toute la ligne"},
      {"awk '{print $NF, $2}'", "'{print $NF, $2}'=Programme : affiche la dernière colonne, la colonne 2"},
      {"awk '{print \"x\"}'", "'{print \"x\"}'=Programme"},
      {"awk '{print}'", "'{print}'=Programme"},
      {"awk '$3 > 10 {print $1}'", "'$3 > 10 {print $1}'=Programme"},
      {"su -", "-=Utilisateur (root par défaut) : session complète, comme -l"},
      {"su - marie",
       "-=Utilisateur (root par défaut) : session complète, comme -l|marie=Utilisateur (root par défaut)"},
      {"su marie", "marie=Utilisateur (root par défaut)"},
      {"flatpak install flathub org.gimp.GIMP", "flathub=Applications : dépôt ou nom court|org.gimp.GIMP=Applications"},
      {"flatpak update gimp", "gimp=Applications : dépôt ou nom court"},
      {"flatpak uninstall -y org.videolan.VLC", "-y=Répond oui à toutes les questions|org.videolan.VLC=Applications"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

TEST(ComplementDescribers, DetailsAreComposedInTheUsersLanguage) {
  // It covers the parse as well as the comparison, since the details are assembled from several
  // translated pieces. The separator changes too: English writes the colon without the space that
  // French puts before it.
  LangGuard en("en");
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"awk '{print $NF}'", "'{print $NF}'=Program: shows the last column"},
      {"awk '{print $0, $2}'", "'{print $0, $2}'=Program: shows the whole line, column 2"},
      {"su -", "-=User (root by default): full session, like -l"},
      {"flatpak install flathub", "flathub=Applications: repository or short name"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

// ---- parsing --------------------------------------------------------------------------------

// Which record a line resolves to, through names, aliases and sub-command words.
TEST(ComplementParsing, NamesAndAliasesSelectTheirRecord) {
  // The command typed and the record can differ entirely: the dot leads to source, plocate to
  // locate, and apt-cache show to apt show. In flatpak --user install x, the option placed before
  // the sub-command must not hide it.
  struct Case {
    const char* src;
    const char* record;
  } cases[] = {
      {". ~/.bashrc", "source"},
      {"source ~/.bashrc", "source"},
      {"plocate rapport", "locate"},
      {"flatpak remove org.gimp.GIMP", "flatpak uninstall"},
      {"apt-cache show vlc", "apt show"},
      {"apt show vlc", "apt show"},
      {"7z x a.7z", "7z x"},
      {"7z l a.7z", "7z l"},
      {"snap install --classic code", "snap install"},
      {"flatpak --user install x", "flatpak install"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    // Comparing addresses proves that the alias shares the record of its main name, instead of
    // having a copy with the same content.
    EXPECT_EQ(part.parsed->cmd, engine().bashRecord(c.record)) << c.src;
  }
}

TEST(ComplementParsing, ItemsOrderAndValues) {
  struct Case {
    // 7-Zip switches are matched as whole words, so -yp is neither -y with -p nor -p with a value.
    // It becomes an unknown item, marked by the question mark after its description, and stays out
    // of both the order and the values.
    const char* src;
    // The text of an item is not always the text typed: cut -d: is shown as -d and its value
    // apart, whereas the glued switches of 7-Zip stay glued. Grouped flags are split, so gzip -9k
    // gives -9 and -k.
    const char* items;
    const char* order;
    // A switch may be present without a value: 7z a a.7z f -p lists -p in the order but not here.
    // When an option takes the place of a role, the words that remain move to the roles still
    // open, so data.txt after awk -f prog.awk is stored under files and not as the script.
    const char* values;
  } cases[] = {
      // 7-Zip switches are whole words: -o and -p take a glued value, nothing is grouped.
      {"7z x a.7z -ophotos", "a.7z=Archive|-ophotos=Dossier où extraire, collé : -ophotos", "-o",
       "-o:photos archive:a.7z"},
      {"7z a -psecret a.7z f",
       "-psecret=Mot de passe (demandé ensuite si rien n'est collé)|a.7z=Archive à créer|f=Fichiers à ajouter", "-p",
       "-p:secret archive:a.7z files:f"},
      {"7z a a.7z f -p",
       "a.7z=Archive à créer|f=Fichiers à ajouter|-p=Mot de passe (demandé ensuite si rien n'est collé)", "-p",
       "archive:a.7z files:f"},
      {"7z l a.7z -yp", "a.7z=Archive|-yp=Option absente de la base?", "", "archive:a.7z"},
      // Options that replace a role.
      {"unalias -a", "-a=Supprime tous les raccourcis", "-a", ""},
      {"tr -d '\\r'", "-d=Supprime ces caractères|'\\r'=Caractères à supprimer", "-d", "set1:\\r"},
      {"awk -f prog.awk data.txt", "-f prog.awk=Lit le programme dans ce fichier|data.txt=Fichiers", "-f",
       "-f:prog.awk files:data.txt"},
      {"chgrp --reference=modèle f", "--reference=modèle=Copie le groupe de ce fichier|f=Fichiers", "--reference",
       "--reference:modèle files:f"},
      {"flatpak uninstall --unused", "--unused=Supprime les éléments devenus inutiles", "--unused", ""},
      // Assignments are words of their role.
      {"export EDITOR=nano LANG=C", "EDITOR=nano=NOM=valeur|LANG=C=NOM=valeur", "", "vars:EDITOR=nano,LANG=C"},
      // Values of the other complements.
      {"cut -d: -f1,3 /etc/passwd", "-d :=Séparateur de colonnes|-f 1,3=Colonnes à garder|/etc/passwd=Fichiers",
       "-d,-f", "-d:: -f:1,3 files:/etc/passwd"},
      {"nl -b a f", "-b a=Lignes à numéroter : toutes|f=Fichiers", "-b", "-b:a files:f"},
      {"gzip -9k journal.log",
       "-9=Compression maximale (plus lente)|-k=Garde le fichier d'origine|journal.log=Fichiers", "-9,-k",
       "files:journal.log"},
      {"uniq -c liste.txt sortie.txt",
       "-c=Compte les répétitions de chaque ligne|liste.txt=Fichier|sortie.txt=Fichier où écrire le résultat", "-c",
       "file:liste.txt output:sortie.txt"},
      {"basename /home/marie/notes.txt .txt", "/home/marie/notes.txt=Chemin|.txt=Fin à retirer", "",
       "path:/home/marie/notes.txt suffix:.txt"},
      {"dpkg -i ./logiciel.deb", "-i=Installe un fichier .deb|./logiciel.deb=Paquet ou fichier", "-i",
       "packages:./logiciel.deb"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    // The items are compared before the assertion on parsed, so a line that fails to parse still
    // shows what it was read as.
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    EXPECT_EQ(joined(part.parsed->ctx.order), c.order) << c.src;
    EXPECT_EQ(valuesOf(part.parsed->ctx), c.values) << c.src;
  }
}

// A role replaced by an option leaves no role for one more word.
TEST(ComplementParsing, ReplacedRolesLeaveNothingToFill) {
  // The pairs of lines show the effect of one option. After tr a-z the second set is still
  // expected, but after tr -d x nothing is. awk waits for its script, but with -f it goes straight
  // to the files, and chgrp with --reference no longer expects a group.
  struct Case {
    const char* src;
    const char* next;  // nullptr: no role left
  } cases[] = {
      {"unalias", "names"},
      {"unalias -a", nullptr},
      {"tr a-z", "set2"},
      {"tr -d x", nullptr},
      {"awk", "script"},
      {"awk -f p.awk", "files"},
      {"chgrp", "group"},
      {"chgrp --reference=r", "files"},
      {"flatpak uninstall --unused", nullptr},
      {"flatpak uninstall", "apps"},
      {"7z a x.7z", "files"},
      {"7z l x.7z", nullptr},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    ASSERT_TRUE(part.parsed != nullptr) << c.src;
    // The role that one more word would fill, given the options and words already read. Null means
    // that no role would take it. It depends on what the options replace, so it cannot be worked
    // out by counting words against the record.
    const ArgRecord* next = part.parsed->ctx.next;
    if (c.next) {
      // A null pointer is a valid answer in some rows, so it has to be ruled out here before the
      // name is read.
      ASSERT_NE(next, nullptr) << c.src;
      EXPECT_EQ(next->name, c.next) << c.src;
    } else {
      EXPECT_EQ(next, nullptr) << c.src;
    }
  }
}

// Commands inside commands: the shortcut of alias, the command that env, xargs and su -c run.
TEST(ComplementParsing, NestedCommands) {
  // The outer items stop where the inner command starts, but not in the same way for each record.
  // env lists its options and assignments and leaves the command to the nested part; xargs also
  // shows the whole command as one item, such as rm -f. With env -i A=1 B=2 printenv A, the first
  // word that is not an assignment begins the command, and its own A is read as an argument.
  struct Case {
    const char* src;
    const char* items;   // the outer command's items
    const char* label;   // the nested explanation's label
    const char* nested;  // the nested command's name
    const char* inner;   // its items
  } cases[] = {
      {"alias ll='ls -lh'", "ll='ls -lh'=raccourci=commande", "Commande du raccourci", "ls",
       "-l=Affichage détaillé : droits, propriétaire, taille, date|-h=Tailles lisibles (Ko, Mo, Go), avec -l"},
      {"env LANG=C sort f.txt", "LANG=C=NOM=valeur, puis la commande", "Commande lancée", "sort", "f.txt=Fichiers"},
      {"env -u LANG ls", "-u LANG=Retire cette variable pour la commande", "Commande lancée", "ls", ""},
      {"env -i A=1 B=2 printenv A",
       "-i=Lance la commande sans aucune variable|A=1=NOM=valeur, puis la commande|"
       "B=2=NOM=valeur, puis la commande",
       "Commande lancée", "printenv", "A=Variables"},
      {"xargs -0 rm -f", "-0=Éléments séparés par un caractère nul (avec find -print0)|rm -f=Commande à lancer",
       "Commande lancée", "rm", "-f=Ne demande rien et ignore les fichiers absents"},
      {"xargs -I {} cp {} /tmp", "-I {}=Remplace ce repère par l'élément dans la commande|cp {} /tmp=Commande à lancer",
       "Commande lancée", "cp", "{}=Fichiers à copier|/tmp=Destination"},
      {"xargs -n 1 -P 4 gzip",
       "-n 1=Nombre d'éléments par lancement|-P 4=Lancements en parallèle|gzip=Commande à lancer", "Commande lancée",
       "gzip", ""},
      {"su -c whoami", "-c whoami=Lance seulement cette commande", "Commande lancée", "whoami", ""},
      {"su - -c 'apt update'",
       "-=Utilisateur (root par défaut) : session complète, comme -l|-c 'apt update'=Lance seulement cette commande",
       "Commande lancée", "apt update", ""},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // Each of these lines must give exactly one nested explanation holding exactly one command.
    // Both sizes are asserted before index 0 is used, and an additional explanation is an error as
    // well.
    ASSERT_EQ(part.nested.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].label, c.label) << c.src;
    ASSERT_EQ(part.nested[0].parts.size(), 1u) << c.src;
    EXPECT_EQ(part.nested[0].parts[0].name, c.nested) << c.src;
    EXPECT_EQ(itemsOf(part.nested[0].parts[0]), c.inner) << c.src;
  }
  // A pipe into xargs: the command it runs is explained, and its notices reach the line.
  ExplainResult res = engine().explain("find . -name x -print0 | xargs -0 rm", Shell::bash);
  ASSERT_FALSE(res.parts.empty());
  // The last part of the pipe is the one that starts with xargs; find is the part before it and
  // runs no nested command in this test.
  const ExplainPart& last = res.parts.back();
  ASSERT_EQ(last.nested.size(), 1u);
  EXPECT_EQ(last.nested[0].parts[0].name, "rm");
  // The notice is built whole, with its level, its text and its identifier, because the search
  // below compares complete notices. Changing any of the three in the rule for rm means changing
  // it here.
  const Notice permanent{Level::warn, "Suppression définitive : les fichiers ne vont pas à la corbeille.",
                         "permanent-delete"};
  // Presence is enough here, because the line may hold other notices. What is checked is that a
  // notice caused by the nested rm climbs to the result of the whole line, where a reader of the
  // line's warnings will find it.
  EXPECT_NE(std::find(res.warnings.begin(), res.warnings.end(), permanent), res.warnings.end());
}

// After xargs, a word that is not an option is a command name.
TEST(ComplementParsing, TypingAfterXargsProposesCommands) {
  // The partial word rmd is completed as a command name even though it stands in argument
  // position, because the role of xargs that it fills is itself a command.
  auto got = engine().complete("find . -print0 | xargs -0 rmd");
  ASSERT_TRUE(got.has_value());
  std::vector<std::string> texts;
  for (const auto& s : got->items) texts.push_back(s.text);
  // The whole list is compared, so proposing file names or options beside rmdir would fail.
  EXPECT_EQ(texts, std::vector<std::string>{"rmdir"});
  // The hint is the label of the role followed by its example in brackets. The label goes through
  // tr, so it is compared in the current language, but the bracketed part is written here in
  // French.
  EXPECT_EQ(got->hint, tr("Commande à lancer") + " (ex. rm)");
}

// ---- building -------------------------------------------------------------------------------

TEST(ComplementBuild, RecordFieldsShapeTheCommand) {
  using Strings = std::vector<std::string>;
  // The same command returns with different forms, so what says which situation a row covers and
  // appears in the failure message. Several pairs differ by a single ticked box, to show what that
  // box alone changes.
  struct Case {
    const char* command;
    const char* what;
    // The key ~/.bashrc is a box of the form and not an argument. When ticked, the command is
    // written a second time inside an echo appended to that file. The echo uses single quotes if
    // the command has none, which keeps $PATH unexpanded in the file, and double quotes for an
    // alias, whose own definition already contains single quotes.
    std::vector<std::pair<std::string, FormValue>> values;
    // The quoting depends on the role. The value of export is put in double quotes so that $PATH
    // still expands, the set of tr gets single quotes that protect its backslash, and the command
    // of xargs is left bare, as quotes would turn rm -f into one word. For 7z the options come
    // after the archive and the files, each written separately.
    const char* text;
    // Besides the labels of empty roles, this holds the sentence a record gives when a condition
    // is not met: cut without columns, dpkg without an action. The condition can depend on a box:
    // alias alone is complete, since it lists the shortcuts, but with ~/.bashrc ticked a shortcut
    // is required.
    Strings missing;
  } cases[] = {
      {"export",
       "an expandable value kept in ~/.bashrc",
       {{"vars", Strings{"PATH=$PATH:/opt/outil/bin"}}, {"~/.bashrc", true}},
       "export PATH=\"$PATH:/opt/outil/bin\" && echo 'export PATH=\"$PATH:/opt/outil/bin\"' >> ~/.bashrc",
       {}},
      {"export", "for this terminal only", {{"vars", Strings{"EDITOR=nano"}}}, "export EDITOR=nano", {}},
      {"export", "nothing to define", {}, "export", {"nom=valeur"}},
      {"alias",
       "kept, but no shortcut",
       {{"~/.bashrc", true}},
       "alias && echo alias >> ~/.bashrc",
       {"indiquez le raccourci"}},
      {"alias", "no shortcut: lists them", {}, "alias", {}},
      {"alias",
       "a shortcut kept",
       {{"def", Strings{"ll=ls -lh"}}, {"~/.bashrc", true}},
       "alias ll='ls -lh' && echo \"alias ll='ls -lh'\" >> ~/.bashrc",
       {}},
      {"unalias", "-a replaces the names", {{"-a", true}}, "unalias -a", {}},
      {"cut",
       "no columns",
       {{"files", Strings{"notes.csv"}}},
       "cut notes.csv",
       {"indiquez les colonnes ou les caractères"}},
      {"cut", "columns", {{"-d", std::string(",")}, {"-f", std::string("1,3")}}, "cut -d , -f 1,3", {}},
      {"dpkg", "no action", {}, "dpkg", {"choisissez une action"}},
      {"dpkg", "an action", {{"-i", true}, {"packages", Strings{"./logiciel.deb"}}}, "dpkg -i ./logiciel.deb", {}},
      {"7z a",
       "archive first, switches unmerged, the password asked for",
       {{"archive", std::string("sauvegarde.7z")}, {"files", Strings{"photos"}}, {"-p", true}, {"-y", true}},
       "7z a sauvegarde.7z photos -p -y",
       {}},
      {"7z a", "nothing given", {}, "7z a", {"archive à créer", "fichiers à ajouter"}},
      {"xargs",
       "the command written as typed",
       {{"-0", true}, {"command", std::string("rm -f")}},
       "xargs -0 rm -f",
       {}},
      {"xargs", "no command", {{"-0", true}}, "xargs -0", {"commande à lancer"}},
      {"tr", "-d replaces the second set", {{"-d", true}, {"set1", std::string("\\r")}}, "tr -d '\\r'", {}},
      {"flatpak uninstall",
       "--unused replaces the applications",
       {{"--unused", true}},
       "flatpak uninstall --unused",
       {}},
      {"flatpak uninstall", "no application", {}, "flatpak uninstall", {"applications"}},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    ASSERT_NE(rec, nullptr) << c.command;
    FormValues form;
    for (const auto& [key, value] : c.values) form.set(key, value);
    // The sudo field of the form is left untouched here. dpkg therefore comes out without the
    // prefix, although SudoAndBuiltins expects its record to ask for sudo: build follows the form,
    // and the record only gives the starting state of the box.
    BuildResult r = build(*rec, form);
    EXPECT_EQ(r.text, c.text) << c.command << ": " << c.what;
    EXPECT_EQ(r.missing, c.missing) << c.command << ": " << c.what;
  }
}

// The form's sudo box starts ticked where administrator rights are needed, and is absent for
// shell built-ins.
TEST(ComplementBuild, SudoAndBuiltins) {
  // No row has both columns true. A built-in acts on the current shell, while sudo starts a
  // separate program whose changes would not reach that shell. env looks similar to export but is
  // a program of its own, so it is not a built-in.
  struct Case {
    const char* command;
    bool sudo;
    bool builtin;
  } cases[] = {
      {"source", false, true},       {"export", false, true},
      {"alias", false, true},        {"unalias", false, true},
      {"unset", false, true},        {"umask", false, true},
      {"env", false, false},         {"chgrp", true, false},
      {"useradd", true, false},      {"groupadd", true, false},
      {"dpkg", true, false},         {"snap install", true, false},
      {"snap refresh", true, false}, {"snap list", false, false},
      {"apt show", false, false},    {"flatpak install", false, false},
  };
  for (const auto& c : cases) {
    const CommandRecord* rec = engine().bashRecord(c.command);
    ASSERT_NE(rec, nullptr) << c.command;
    // Both fields are checked with EXPECT, so a record wrong on one of them still has the other
    // examined and the remaining rows are still read.
    EXPECT_EQ(rec->sudo, c.sudo) << c.command;
    EXPECT_EQ(rec->builtin, c.builtin) << c.command;
  }
}

}  // namespace
