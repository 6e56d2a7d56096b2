// How the engine reads the catalogue's less common fields: sub-command names, bare aliases, options
// before the sub-command, commands run elsewhere or by the command itself, script values, glued
// values, and the texts of the explanation around them. A small catalogue of its own keeps each
// case readable; the records imitate the real ones only as far as the case needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/pattern.h"

namespace {

using namespace quillo;
using namespace quillo::catalogue;

// The labels given here reappear word for word in the expected strings of the tests, so changing
// one means changing both. The unnamed namespace lets this function and engine() share their names
// with those of complete_test.cpp.
QuilloData fixture() {
  QuilloData data;
  auto& cmds = data.commands;
  // Mostly serves as the command run by others. Its two letters let "-lh" show that a cluster is
  // split into one item per option.
  cmds.push_back(c("Fichiers et dossiers", "ls", "Affiche le contenu d'un dossier.", "",
                   {o("-l", "Détaillé"), o("-h", "Tailles lisibles")}, {arg("path", "Dossier", "", many)}));
  // Three spellings for one option, and a check that runs on the parsed command: it returns a
  // danger notice when -r and -f are both present and an empty list otherwise. render() does not
  // print notices.
  cmds.push_back(c("Fichiers et dossiers", "rm", "Supprime des fichiers.", "",
                   {o("-r -R --recursive", "Récursif"), o("-f --force", "Force")},
                   {arg("files", "Fichiers à supprimer", "", must + many)}, check([](const ParseContext& ctx) {
                     std::vector<Notice> out;
                     if (ctx.has("-r") && ctx.has("-f")) out.push_back(danger("Supprime tout."));
                     return out;
                   })));
  // Takes a single argument, so in "cd a b" the second word has no place and is reported as one
  // too many.
  cmds.push_back(c("Fichiers et dossiers", "cd", "Change de dossier.", "", {}, {arg("dir", "Dossier")}));
  // With `exact`, an option is a whole word: -exec is not split into letters. Its value is a
  // command that runs up to the closing "\;", which is shown as an item of its own.
  cmds.push_back(c("Fichiers et dossiers", "find", "Cherche des fichiers.", "",
                   {o("-name", "Nom", val("nom")), o("-exec", "Lance", val("commande", "", command))},
                   {arg("path", "Où chercher", "", many)}, exact));
  // A word that begins with a dash and a letter other than n is plain text: "-hello" matches the
  // pattern and becomes text, while "-n" does not and remains the option.
  cmds.push_back(c("Texte", "echo", "Affiche un texte.", "", {o("-n", "Sans retour à la ligne")},
                   {arg("text", "Texte", "", many)}, positional("^-[^n]")));
  // number("-n") lets "-20" stand for a value of -n, so it takes the description "Lignes".
  cmds.push_back(c("Texte", "head", "Affiche le début.", "", {o("-n --lines", "Lignes", val("lignes"))},
                   {arg("files", "Fichiers", "", many)}, number("-n")));
  // The suffix of -i is optional and must be glued. In "-i.bak s/a/b/ f" the suffix is ".bak" and
  // the next word is still the script; the long form takes it after "=".
  cmds.push_back(c("Texte", "sed", "Modifie un texte.", "",
                   {o("-i --in-place", "Modifie le fichier", val("suffixe", "", optional) + attached),
                    o("-e", "Script", val("script"))},
                   {arg("script", "Script"), arg("files", "Fichiers", "", many)}));
  // -o takes its value without a space, as in "-ophotos". Because the options are exact, "-yz" is
  // one unknown option and not -y followed by an unknown letter.
  cmds.push_back(c("Archives", "7z x", "Extrait une archive 7z.", "",
                   {o("-o", "Dossier de sortie", attached), o("-y", "Oui à tout")},
                   {arg("archive", "Archive", "", must)}, exact));
  // The alias leads to the same record, but the explanation keeps the name as it was typed,
  // "apt-get install".
  cmds.push_back(c("Mises à jour et logiciels", "apt install", "Installe des paquets.", "", {o("-y --yes", "Oui")},
                   {arg("packages", "Paquets", "", many)}, aliases({"apt-get install"})));
  cmds.push_back(c("SSH et transferts", "ssh", "Se connecte à une autre machine.", "", {o("-p", "Port", val("port"))},
                   {arg("host", "Machine", "", must), arg("command", "Commande lancée là-bas", "", remote)}));
  // Unlike a plain remote command, a word with a dash right after the container, as in "docker
  // exec web -x", is reported as options handed to the program there, and counts as unknown.
  cmds.push_back(c("Docker", "docker exec", "Lance une commande dans un conteneur.", "",
                   {o("-i --interactive", "Interactif"), o("-t --tty", "Terminal")},
                   {arg("container", "Conteneur", "", must), arg("command", "Commande", "", remoteExec)}));
  // This record has no options, yet -H and --file typed before "ps" are described: those texts
  // come from the engine, not from the catalogue.
  cmds.push_back(c("Docker", "docker ps", "Liste les conteneurs.", "", {}, {}));
  cmds.push_back(c("Texte", "xargs", "Lance une commande sur chaque ligne.", "", {o("-0", "Séparé par un nul")},
                   {arg("command", "Commande lancée", "", remoteLocal)}));
  cmds.push_back(c("Système et disques", "watch", "Relance une commande.", "", {o("-n", "Intervalle", val("secondes"))},
                   {arg("command", "Commande surveillée", "", remoteLocal)}));
  // `runs` means that the command begins after the variables: "LANG=C" is an item of env, and "ls
  // -l" appears in the nested part alone.
  cmds.push_back(c("Variables et raccourcis", "env", "Lance avec d'autres variables.", "", {},
                   {arg("vars", "Variables", "", many)}, runs));
  // With `script`, what follows the name and "=" is itself read as a command line, quotes removed.
  cmds.push_back(c("Variables et raccourcis", "alias", "Crée un raccourci.", "", {},
                   {arg("defs", "Raccourci", "", many + script)}));
  cmds.push_back(c("Système et disques", "bash", "Lance un shell.", "",
                   {o("-c", "Commande", val("commande", "", script))}, {arg("script", "Script")}));
  cmds.push_back(c("Git", "git status", "Montre l'état.", "", {}, {}));
  // "git stash" alone is read as this record, under the name typed. The longer "git stash pop"
  // must still reach its own record, and "-q" is reported as an option of "git stash", not as a
  // sub-command.
  cmds.push_back(c("Git", "git stash push", "Met de côté.", "", {}, {}, bareAliases({"git stash"})));
  cmds.push_back(c("Git", "git stash pop", "Reprend ce qui est de côté.", "", {}, {}));
  return data;
}

const Quillo& engine() {
  static const Quillo e(fixture());
  return e;
}

// "name{raw=desc|…}" for a command part, its nested entries as " <label>[…]" after it.
std::string render(const ExplainPart& p) {
  // Operators between commands have no items, so their raw text is enough.
  if (p.isOp()) return "op:" + p.raw;
  std::string out = p.name + "{";
  for (std::size_t i = 0; i < p.items.size(); ++i) {
    const auto& it = p.items[i];
    out += (i ? "|" : "") + it.raw + "=" + it.desc.str() + (it.unknown ? "?" : "");
  }
  out += "}";
  for (const auto& n : p.nested) {
    out += " " + n.label + "[";
    // Calls itself for the commands found inside this one, so a command run by a command run by
    // another shows at its own depth.
    for (std::size_t i = 0; i < n.parts.size(); ++i) out += (i ? " / " : "") + render(n.parts[i]);
    out += "]";
  }
  return out;
}

std::string renderLine(const ExplainResult& r) {
  std::string out;
  for (std::size_t i = 0; i < r.parts.size(); ++i) out += (i ? " / " : "") + render(r.parts[i]);
  return out;
}

TEST(Conformance, CommandsRunByOtherCommands) {
  struct Case {
    const char* src;
    // The outer command keeps the words as typed, quotes included, while the nested part shows
    // them read again: 'rm -rf /' is one item of ssh, then -r, -f and / for rm.
    const char* parts;
  } cases[] = {
      {"ssh host ls -l", "ssh{host=Machine|ls -l=Commande lancée là-bas} Sur l'autre machine[ls{-l=Détaillé}]"},
      {"ssh -p 22 host 'rm -rf /'",
       "ssh{-p 22=Port|host=Machine|'rm -rf /'=Commande lancée là-bas} Sur l'autre machine[rm{-r=Récursif|-f=Force|"
       "/=Fichiers à supprimer}]"},
      {"docker exec -it web ls",
       "docker exec{-i=Interactif|-t=Terminal|web=Conteneur|ls=Commande} Dans le conteneur[ls{}]"},
      {"docker exec web -x", "docker exec{web=Conteneur|-x=Options transmises au programme du conteneur?}"},
      {"xargs rm", "xargs{rm=Commande lancée} Commande lancée[rm{}]"},
      {"xargs -0 rm -f", "xargs{-0=Séparé par un nul|rm -f=Commande lancée} Commande lancée[rm{-f=Force}]"},
      {"watch \"ls -l\"", "watch{\"ls -l\"=Commande surveillée} Commande lancée[ls{-l=Détaillé}]"},
      {"env LANG=C ls -l", "env{LANG=C=Variables} Commande lancée[ls{-l=Détaillé}]"},
      {"alias ll='ls -lh'", "alias{ll='ls -lh'=Raccourci} Commande du raccourci[ls{-l=Détaillé|-h=Tailles lisibles}]"},
      {"bash -c 'rm -rf x'",
       "bash{-c 'rm -rf x'=Commande} Commande lancée[rm{-r=Récursif|-f=Force|x=Fichiers à supprimer}]"},
      {"find . -exec ls {} \\;",
       "find{.=Où chercher|-exec=Lance|\\;=Fin de la commande à lancer} Commande lancée sur chaque "
       "résultat[ls{{}=Dossier}]"},
  };
  for (const auto& c : cases) EXPECT_EQ(renderLine(engine().explain(c.src, Shell::bash)), c.parts) << c.src;
}

TEST(Conformance, NamesSubCommandsAndOptionsBeforeThem) {
  struct Case {
    const char* src;
    const char* parts;
  } cases[] = {
      {"apt -y install vim", "apt install{-y=Oui|vim=Paquets}"},
      {"apt-get install vim", "apt-get install{vim=Paquets}"},
      {"/usr/bin/apt install vim", "/usr/bin/apt install{vim=Paquets}"},
      {"docker -H tcp://h ps", "docker ps{-H tcp://h=Machine Docker à utiliser}"},
      {"docker --file a.yml ps", "docker ps{--file a.yml=Fichier compose à utiliser}"},
      {"git stash", "git stash{}"},
      {"git stash pop", "git stash pop{}"},
      {"git stash -q", "git stash{-q=Option absente de la base?}"},
      {"7z x -ophotos a.7z", "7z x{-ophotos=Dossier de sortie|a.7z=Archive}"},
      {"7z x -yz a.7z", "7z x{-yz=Option absente de la base?|a.7z=Archive}"},
      {"sed -i.bak s/a/b/ f", "sed{-i.bak=Modifie le fichier|s/a/b/=Script|f=Fichiers}"},
      {"sed --in-place=.bak s/a/b/ f", "sed{--in-place=.bak=Modifie le fichier|s/a/b/=Script|f=Fichiers}"},
      {"head -20 f", "head{-20=Lignes|f=Fichiers}"},
      {"head -n20 f", "head{-n 20=Lignes|f=Fichiers}"},
      {"echo -n hi", "echo{-n=Sans retour à la ligne|hi=Texte}"},
      {"echo -hello", "echo{-hello=Texte}"},
      {"cd a b", "cd{a=Dossier|b=Argument en trop ??}"},
  };
  for (const auto& c : cases) EXPECT_EQ(renderLine(engine().explain(c.src, Shell::bash)), c.parts) << c.src;
}

// The character classes of the patterns: \s is Unicode white space, \w \d and \b are ASCII, "."
// stops at a line end unless told otherwise, and "$" is the very end of the text.
TEST(Conformance, PatternConventions) {
  struct Case {
    const char* pattern;
    unsigned flags;
    const char* subject;
    // A pattern that does not compile, such as the last one, matches nothing instead of throwing.
    // "aé" has a boundary between its letters because é is not an ASCII word character, and "x$"
    // refuses "x\n" because "$" does not stop before a final line end.
    bool matches;
  } cases[] = {
      {R"(^\w+$)", Pattern::None, "abc_19", true},
      {R"(^\w+$)", Pattern::None, "été", false},
      {R"(^\d$)", Pattern::None, "7", true},
      {R"(^\d$)", Pattern::None, "\u0663", false},  // an Arabic-Indic digit
      {R"(^\s$)", Pattern::None, "\u00a0", true},
      {R"(^\s$)", Pattern::None, "\u3000", true},
      {R"(^\s$)", Pattern::None, "\ufeff", true},
      {R"(^\s$)", Pattern::None, "\u2028", true},
      {R"(^\s$)", Pattern::None, "\u200b", false},  // zero-width space is not a blank
      {R"(^\s$)", Pattern::None, "\u0085", false},
      {R"(^[\s;]$)", Pattern::None, "\u202f", true},
      {R"(^[^\s]$)", Pattern::None, "\u2009", false},
      {R"(^\S$)", Pattern::None, "\u205f", false},
      {R"(\bé)", Pattern::None, "aé", true},
      {R"(a\b)", Pattern::None, "aé", true},
      {R"(^a.b$)", Pattern::None, "a\nb", false},
      {R"(^a.b$)", Pattern::DotAll, "a\nb", true},
      {R"(x$)", Pattern::None, "x\n", false},
      {R"(^abc$)", Pattern::None, "ABC", false},
      {R"(^abc$)", Pattern::CaseInsensitive, "ABC", true},
      {R"(^(\/dev\/null|\$null)$)", Pattern::CaseInsensitive, "$NULL", true},
      {R"(^[a-z]:$)", Pattern::CaseInsensitive, "C:", true},
      {R"(^(unbalanced$)", Pattern::None, "(unbalanced", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pattern(c.pattern, c.flags).test(c.subject), c.matches) << c.pattern << " " << c.subject;
}

std::string repeat(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// Long or hostile lines are read to the end: every piece of a long run of letters, and a bounded
// part of lines whose nesting makes the same words be read again at every level.
TEST(Conformance, HostileLinesEndWithAResult) {
  struct Case {
    // A std::string and not a const char*, because one text holds a NUL. Its length, 9, is given
    // by hand: "ls ", \xff, NUL, "-l", \xc3 and a blank; without it the text would end at the NUL.
    std::string src;
    // Shows that a run of letters is not cut short: 20000 letters l give 20000 items. For the
    // nested find lines it stays at 2, the path and -exec, whatever the depth.
    std::size_t firstItems;  // items of the first part
    // False as soon as something was not fully explained: unknown letters, a trailing |, or
    // nesting too deep to be read to its end.
    bool complete;
  } cases[] = {
      {"ls -" + std::string(20000, 'l'), 20000, true},
      {"ls -" + std::string(3000, 'q'), 3000, false},
      {"find . " + repeat("-exec find . -exec ", 400), 2, false},
      {"find . -exec " + repeat("$(find . -exec ", 400), 2, false},
      {"foo " + repeat("find . -exec foo ", 400), 1, false},
      {"xargs " + repeat("env xargs ", 400) + "ls", 1, false},
      // Invalid bytes and a NUL stay inside one word: ls, that word, then ls and -l as paths and option.
      // (the pipeline ends with a command: a trailing | is a line bash refuses).
      {std::string("ls \xff\0-l\xc3 ", 9) + repeat("ls -l | ", 2000) + "ls", 3, true},
      {std::string("ls \xff\0-l\xc3 ", 9) + repeat("ls -l | ", 2000), 3, false},
  };
  for (const auto& c : cases) {
    auto r = engine().explain(c.src, Shell::bash);
    // Stops before parts[0] is read. The message keeps the first 40 bytes, as some of these lines
    // are thousands of characters long.
    ASSERT_FALSE(r.parts.empty()) << c.src.substr(0, 40);
    EXPECT_EQ(r.parts[0].items.size(), c.firstItems) << c.src.substr(0, 40);
    EXPECT_EQ(r.complete, c.complete) << c.src.substr(0, 40);
  }
}

}  // namespace
