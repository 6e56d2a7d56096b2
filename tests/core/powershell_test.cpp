// Shell detection, the PowerShell parameter binder and the PowerShell records with their rules,
// against the real catalogue (detection depends on which names bash knows).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;

using namespace quillo;
using Strings = std::vector<std::string>;

// The first command part of a line explained as PowerShell.
ExplainPart firstCommand(const std::string& src) {
  // The shell is passed explicitly, so detection has no say here. Names that bash also has, such
  // as ls, rm or kill, therefore reach the PowerShell records even without a telling parameter.
  ExplainResult res = engine().explain(src, Shell::powershell);
  // Operators are parts too, so in a pipeline the loop has to step over them. The part is returned
  // as a copy, because res ends with this call.
  for (auto& p : res.parts)
    if (!p.isOp()) return p;
  // A line with no command part yields a default part instead of a failure here, so callers notice
  // it through their own expectations.
  return {};
}

// The part's items as "raw=desc", with "!" after an unknown one.
Strings items(const ExplainPart& part) {
  Strings out;
  // The marker follows the description directly. An expected "y=Argument en trop ?!" is thus the
  // description "Argument en trop ?" plus the "!" of an unknown item. The raw text covers a
  // parameter together with its value, as in "-Depth 2=...".
  for (const auto& it : part.items) out.push_back(it.raw + "=" + it.desc.str() + (it.unknown ? "!" : ""));
  return out;
}

// Puts the level in front of each notice, so the right sentence at the wrong level still fails.
// The notices keep their order, which makes that order part of what the tests compare.
Strings texts(const std::vector<Notice>& notices) {
  Strings out;
  for (const auto& n : notices)
    out.push_back(std::string(levelName(n.level)) + ":" + quillo::testing::keyOrText(n.text));
  return out;
}

// ---- detection -------------------------------------------------------------------------------

TEST(DetectShell, TellsBashPowerShellAndCmdApart) {
  struct Case {
    const char* src;
    const char* shell;
  };
  // Many rows are near twins in which one feature decides. "dir" alone is PowerShell but "dir /s"
  // is cmd; "rm -rf x" is bash but "rm -Force x" is PowerShell; "kill -9 1234" is bash but "kill
  // -Id 1234" is PowerShell. When a detection rule changes, check both halves of a pair.
  const Case cases[] = {
      // Switches of the Windows command interpreter.
      {"dir /s", "cmd"},
      {"DIR /S /B", "cmd"},
      {"del /q notes.txt", "cmd"},
      {"copy /?", "cmd"},
      {"rmdir /s /q vieux", "cmd"},
      {"xcopy a b /e", "cmd"},
      {"dir /s/b", "cmd"},
      {"dir C:\\x /a:h", "cmd"},
      {"type /tmp/notes.txt", "bash"},  // a Unix path is not a switch
      // Cmdlet names at the start of a command.
      {"Get-ChildItem -Path x | Where-Object y", "powershell"},
      {"  Get-Process  ", "powershell"},
      {"echo hi; get-date", "powershell"},
      {"$files = Get-ChildItem", "powershell"},
      {"cat notes.txt | Select-String erreur", "powershell"},
      {"(Get-Item x).Length", "powershell"},
      {"apt-get install vlc", "bash"},  // apt is not a cmdlet verb
      {"ssh-keygen -t ed25519", "bash"},
      {"echo Get-Process", "bash"},  // not at a command's start
      {"Get-X", "bash"},             // the noun is too short
      // PowerShell names and aliases that bash does not know.
      {"gci", "powershell"},
      {"dir", "powershell"},
      {"Remove-Item notes.txt", "powershell"},
      {"sls erreur *.log", "powershell"},
      {"rmdir vieux", "bash"},  // rmdir stays bash even where the bash list lacks it
      // Names both know, with a parameter written the PowerShell way.
      {"ls -l", "bash"},
      {"ls -Recurse", "powershell"},
      {"LS -recurse", "powershell"},
      {"rm -Force x", "powershell"},
      {"rm -rf x", "bash"},
      {"rm -Force:$true x", "powershell"},
      {"ls -Filterx", "bash"},  // not a whole word
      {"rmdir -Force vieux", "powershell"},
      {"kill -Id 1234", "powershell"},
      {"kill -9 1234", "bash"},
      {"ps -e", "bash"},
      {"", "bash"},
  };
  for (const auto& c : cases) EXPECT_EQ(shellName(engine().detectShell(c.src)), c.shell) << c.src;
}

// Calls explain without a shell, so detection picks the reader. A cmd line stops there, with a
// single warning and no parts, while a PowerShell line goes on to the full explanation.
TEST(DetectShell, AutoRefusesCmdAndExplainsPowerShell) {
  ExplainResult cmd = engine().explain("dir /s");
  EXPECT_EQ(cmd.shell, Shell::cmd);
  EXPECT_FALSE(cmd.complete);
  EXPECT_TRUE(cmd.parts.empty());
  EXPECT_EQ(texts(cmd.warnings), Strings{"warn:Cette commande utilise la syntaxe CMD, pas encore prise en charge."});

  ExplainResult ps = engine().explain("Get-ChildItem -Path C:\\ -Recurse | Remove-Item -Force");
  EXPECT_EQ(ps.shell, Shell::powershell);
  // The pipe counts as a part between the two commands, which puts Remove-Item at index 2. This
  // has to be an ASSERT, since the next lines index into parts.
  ASSERT_EQ(ps.parts.size(), 3u);
  EXPECT_EQ(ps.parts[0].summary.str(), "Affiche le contenu d'un dossier.");
  EXPECT_EQ(ps.parts[2].name, "Remove-Item");
  EXPECT_EQ(texts(ps.warnings), Strings{"warn:Suppression définitive. Ajoutez -WhatIf pour vérifier d'abord."});
}

// ---- parameters ------------------------------------------------------------------------------

TEST(PowerShellParameters, NamesAbbreviationsSwitchesAndValues) {
  struct Case {
    const char* src;
    Strings items;
    // In this table it is false exactly where an item carries the "!" marker. A value missing at
    // the end of the line, as in "Get-ChildItem -Depth", leaves it true and is reported by a
    // warning instead.
    bool complete;
  };
  // An abbreviation is accepted when one parameter fits it. "-rec" leads to -Recurse alone, "-Fi"
  // still fits -File and -Filter, and "-F" fits -Force as well. An exact alias flag such as "-s"
  // or "-vb" needs no such search. After a trailing colon the next word is taken as the value,
  // even for a switch: "-Force: $false" is one item.
  const Case cases[] = {
      // Any case, an alias flag, a unique abbreviation, a common parameter.
      {"Get-ChildItem -RECURSE", {"-RECURSE=Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -s", {"-s=Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -rec", {"-rec=Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -vb", {"-vb=Affiche le détail des opérations"}, true},
      {"Get-ChildItem -Verb", {"-Verb=Affiche le détail des opérations"}, true},
      {"Get-ChildItem -ea Stop", {"-ea Stop=Que faire en cas d'erreur"}, true},
      // Ambiguous abbreviations list the candidates in parameter order; unknown names.
      {"Get-ChildItem -F", {"-F=Abréviation ambiguë : -File ou -Force ou -Filter!"}, false},
      {"Get-ChildItem -Fi", {"-Fi=Abréviation ambiguë : -File ou -Filter!"}, false},
      {"Get-ChildItem -D", {"-D=Abréviation ambiguë : -Depth ou -Directory ou -Debug!"}, false},
      {"Get-ChildItem -Bogus", {"-Bogus=Option absente de la base!"}, false},
      // Switches: on, off with :$false (any case), on with :$true, and the value in the next word.
      {"Get-ChildItem -Recurse:$false", {"-Recurse:$false=Désactivé : Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -Recurse:$FALSE", {"-Recurse:$FALSE=Désactivé : Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -Recurse:$true", {"-Recurse:$true=Entre aussi dans les sous-dossiers"}, true},
      {"Get-ChildItem -Force: $false", {"-Force: $false=Désactivé : Montre aussi les fichiers cachés"}, true},
      // Values after a colon, in the next word, at the end of the line.
      {"Get-ChildItem -Depth:2", {"-Depth:2=Nombre maximal de niveaux de sous-dossiers"}, true},
      {"Get-ChildItem -Depth 2", {"-Depth 2=Nombre maximal de niveaux de sous-dossiers"}, true},
      {"Get-ChildItem -Depth: 2", {"-Depth: 2=Nombre maximal de niveaux de sous-dossiers"}, true},
      {"Get-ChildItem -Depth", {"-Depth=Nombre maximal de niveaux de sous-dossiers"}, true},
      // A role given by its named parameter, also abbreviated; a choice's label.
      {"Get-ChildItem -Pa C:\\x", {"-Pa C:\\x=Dossier à afficher"}, true},
      {"New-Item -Type Directory x", {"-Type Directory=Type d'élément à créer : dossier", "x=Chemin à créer"}, true},
      // A word whose raw text begins with a quote is never a parameter.
      {"Copy-Item '-x' c", {"'-x'=Fichiers à copier", "c=Destination"}, true},
      {"Copy-Item \"-Force\" c", {"\"-Force\"=Fichiers à copier", "c=Destination"}, true},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(items(part), c.items) << c.src;
    EXPECT_EQ(part.complete, c.complete) << c.src;
    // Unknown and ambiguous parameters must not leave the part pending either; they are final
    // answers about a known command.
    EXPECT_FALSE(part.pending) << c.src;
  }
}

// Checks what the binder stores for the rules to read, as opposed to the items shown to the user.
// Keys starting with "-" are options, filed under their full name however they were abbreviated;
// other keys are roles, which a named parameter and a bare word fill alike.
TEST(PowerShellParameters, WhatTheContextRecords) {
  struct Case {
    const char* src;
    const char* key;
    // Role rows hold false here merely as a filler, since the test skips the check for them.
    bool has;  // option keys only
    Strings values;
  };
  // Three results are easy to break. A switch turned off with :$false counts as absent, so rules
  // that ask for it do not fire. A parameter whose value is missing is present with one empty
  // value, {""}, and not with an empty list. A comma joins the next word to the same list, so "-Id
  // 12, 13" gives {"12", "13"}. Quotes are gone from the stored value: '-x' is kept as -x.
  const Case cases[] = {
      {"Get-ChildItem -rec", "-Recurse", true, {}},
      {"Get-ChildItem -Recurse:$false", "-Recurse", false, {}},
      {"Get-ChildItem -Force: $false x", "-Force", false, {}},
      {"Get-ChildItem -vb", "-Verbose", true, {}},
      {"Get-ChildItem -Depth:2", "-Depth", true, {"2"}},
      {"Get-ChildItem -Depth", "-Depth", true, {""}},
      {"Get-ChildItem -Path a, b", "path", false, {"a", "b"}},
      {"Get-ChildItem -Path:a,b", "path", false, {"a", "b"}},
      {"Remove-Item a, b", "path", false, {"a", "b"}},
      {"Get-ChildItem C:\\x *.txt", "path", false, {"C:\\x"}},
      {"Get-ChildItem C:\\x *.txt", "-Filter", true, {"*.txt"}},
      {"Get-ChildItem -Path x C:\\y", "-Filter", true, {"C:\\y"}},
      {"Get-ChildItem -Filter *.txt C:\\y", "path", false, {"C:\\y"}},
      {"Select-String erreur *.log, *.txt", "path", false, {"*.log", "*.txt"}},
      {"Select-String -Path x.log erreur", "pattern", false, {"erreur"}},
      {"Copy-Item '-x' c", "path", false, {"-x"}},
      {"Stop-Process -Id 12, 13", "id", false, {"12", "13"}},
      {"New-Item -ItemType File x", "-ItemType", true, {"File"}},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    // The context is reached through parsed, so a missing one must end the test before the
    // dereference below.
    ASSERT_TRUE(part.parsed) << c.src;
    const ParseContext& ctx = part.parsed->ctx;
    if (c.key[0] == '-') {
      EXPECT_EQ(ctx.has(c.key), c.has) << c.src;
    }
    // Runs for switches too, where the list must be empty: the $false of "-Recurse:$false" is not
    // kept as a value.
    EXPECT_EQ(ctx.args(c.key), c.values) << c.src;
  }
}

TEST(PowerShellParameters, MissingValueWarns) {
  ExplainPart part = firstCommand("Get-ChildItem -Depth");
  EXPECT_EQ(texts(part.warnings), Strings{"warn:Il manque une valeur après -Depth."});
}

// Bare words fill the record's positions from left to right, skipping those already taken by name.
// Get-ChildItem has path, then -Filter, so after "-Path x" the word C:\y becomes the filter. A
// parameter can also close a position that is not its own: -Id leaves no place for a name in
// Get-Process, and -Name none for an id in Stop-Process. A word left over is marked unknown and
// makes the part incomplete.
TEST(PowerShellParameters, UnnamedWordsTakeTheFreePositions) {
  struct Case {
    const char* src;
    Strings items;
    bool complete;
  };
  const Case cases[] = {
      {"Get-ChildItem C:\\x *.txt",
       {"C:\\x=Dossier à afficher", "*.txt=Seulement les noms correspondant à ce filtre"},
       true},
      {"Get-ChildItem C:\\x *.txt y",
       {"C:\\x=Dossier à afficher", "*.txt=Seulement les noms correspondant à ce filtre", "y=Argument en trop ?!"},
       false},
      {"Get-ChildItem -Path x C:\\y",
       {"-Path x=Dossier à afficher", "C:\\y=Seulement les noms correspondant à ce filtre"},
       true},
      // -LiteralPath replaces the path role, so the unnamed word goes to -Filter.
      {"Get-ChildItem -LiteralPath x *.txt",
       {"-LiteralPath x=Chemin exact, sans caractères spéciaux", "*.txt=Seulement les noms correspondant à ce filtre"},
       true},
      {"Get-Process -Id 42 firefox", {"-Id 42=Numéro du processus", "firefox=Argument en trop ?!"}, false},
      {"Get-Process firefox", {"firefox=Nom du programme"}, true},
      {"Stop-Process -Name notepad 12",
       {"-Name notepad=Arrête tous les programmes portant ce nom", "12=Argument en trop ?!"},
       false},
      {"Select-String erreur *.log", {"erreur=Texte à chercher", "*.log=Fichiers"}, true},
      {"Move-Item a b c", {"a=Fichiers à déplacer", "b=Destination ou nouveau nom", "c=Argument en trop ?!"}, false},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(items(part), c.items) << c.src;
    EXPECT_EQ(part.complete, c.complete) << c.src;
  }
}

// ---- names, the call operator and assignments ------------------------------------------------

TEST(PowerShellNames, AliasesResolveInAnyCase) {
  struct Case {
    const char* src;
    const char* summary;
    const char* alias;  // the record's name when written otherwise than by it
  };
  // A difference in case alone does not count as another name: "get-childitem" leaves alias empty,
  // while "GCI" reports Get-ChildItem.
  const Case cases[] = {
      {"gci", "Affiche le contenu d'un dossier.", "Get-ChildItem"},
      {"GCI", "Affiche le contenu d'un dossier.", "Get-ChildItem"},
      {"get-childitem", "Affiche le contenu d'un dossier.", ""},
      {"Get-ChildItem", "Affiche le contenu d'un dossier.", ""},
      {"rm notes.txt", "Supprime des fichiers définitivement, sans corbeille.", "Remove-Item"},
      {"erase notes.txt", "Supprime des fichiers définitivement, sans corbeille.", "Remove-Item"},
      {"cpi a b", "Copie des fichiers ou des dossiers.", "Copy-Item"},
      {"mi a b", "Déplace ou renomme des fichiers.", "Move-Item"},
      {"ni x", "Crée un fichier ou un dossier.", "New-Item"},
      {"sls x y", "Cherche du texte dans des fichiers.", "Select-String"},
      {"gps", "Affiche les programmes en cours.", "Get-Process"},
      {"kill 5", "Arrête un programme.", "Stop-Process"},
      {"spps 5", "Arrête un programme.", "Stop-Process"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_TRUE(part.known) << c.src;
    EXPECT_EQ(part.summary.str(), c.summary) << c.src;
    EXPECT_EQ(part.alias, c.alias) << c.src;
  }
}

TEST(PowerShellNames, CallOperatorAndAssignment) {
  ExplainResult call = engine().explain("& Get-ChildItem -Recurse", Shell::powershell);
  // The & neither becomes a part of its own nor adds an item to the command it calls.
  ASSERT_EQ(call.parts.size(), 1u);
  EXPECT_EQ(call.parts[0].name, "Get-ChildItem");
  EXPECT_EQ(items(call.parts[0]), Strings{"-Recurse=Entre aussi dans les sous-dossiers"});

  ExplainPart assigned = firstCommand("$files = Get-ChildItem -Recurse C:\\x");
  EXPECT_EQ(assigned.name, "Get-ChildItem");
  // The doubled equals sign is right: the item's raw text is "$files =", and the helper adds its
  // own "=" before the description. The outer parentheses keep the macro from splitting the list
  // at its commas.
  EXPECT_EQ(items(assigned), (Strings{"$files ==Stocke le résultat dans une variable",
                                      "-Recurse=Entre aussi dans les sous-dossiers", "C:\\x=Dossier à afficher"}));
  ASSERT_TRUE(assigned.parsed);
  // Head is the index of the command's name among the words. $files and = are words 0 and 1, so
  // Get-ChildItem is word 2, and binding starts after it: C:\x still takes the first position.
  EXPECT_EQ(assigned.parsed->head, 2u);
  EXPECT_EQ(assigned.parsed->ctx.args("path"), Strings{"C:\\x"});
}

TEST(PowerShellNames, ComposedTextsReadTheSameInEnglish) {
  LangGuard en("en");
  EXPECT_EQ(items(firstCommand("gci -F")), Strings{"-F=Abréviation ambiguë : -File ou -Force ou -Filter!"});
  // The prefix is spelled out in English, but the rest goes through tr while the guard is active,
  // so both sides use the same language and a reworded translation does not break the test.
  EXPECT_EQ(items(firstCommand("gci -Recurse:$false")),
            Strings{"-Recurse:$false=Turned off: " + tr("Entre aussi dans les sous-dossiers")});
  // The expected warning stays in French under English, because texts compares what keyOrText
  // returns and not the displayed string.
  EXPECT_EQ(texts(firstCommand("Stop-Process 12").warnings),
            Strings{"warn:Le travail non enregistré dans ce programme sera perdu."});
}

// ---- rules -----------------------------------------------------------------------------------

TEST(PowerShellRules, RemoveItemMoveNewAndStop) {
  const std::string broadC = "danger:La cible « C:\\ » est très large : vous risquez de tout perdre.";
  const std::string wholeFolders = "danger:Supprime des dossiers entiers, fichiers protégés compris.";
  const std::string permanent = "warn:Suppression définitive. Ajoutez -WhatIf pour vérifier d'abord.";
  const std::string unsaved = "warn:Le travail non enregistré dans ce programme sera perdu.";
  struct Case {
    const char* src;
    Strings warnings;
  };
  const Case cases[] = {
      {"Remove-Item C:\\ -Recurse -Force", {broadC, wholeFolders}},
      {"Remove-Item C:\\ -Recurse -Force -WhatIf", {}},
      {"Remove-Item C:\\ -wh", {}},
      {"Remove-Item C:\\ -WhatIf:$false", {broadC}},
      {"Remove-Item notes.txt", {permanent}},
      {"rm notes.txt", {permanent}},
      {"Remove-Item D:\\Data -Recurse -Force", {wholeFolders}},
      {"Remove-Item -Path notes.txt, C:\\", {broadC}},
      {"Remove-Item -LiteralPath $env:USERPROFILE",
       {"danger:La cible « $env:USERPROFILE » est très large : vous risquez de tout perdre."}},
      {"Remove-Item -LiteralPath D:\\x, C:\\", {broadC}},
      {"Remove-Item -Path C:\\Windows, D:\\x, C:\\",
       {"danger:La cible « C:\\Windows C:\\ » est très large : vous risquez de tout perdre."}},
      // -LiteralPath takes the place of the path role: a further unnamed word is not a target.
      {"Remove-Item -LiteralPath D:\\x C:\\", {permanent}},
      {"Remove-Item -Recurse:$false -Force x", {permanent}},
      {"Stop-Process -Id 1234", {unsaved}},
      {"Stop-Process 1234 -WhatIf", {}},
      {"Stop-Process -Name notepad", {unsaved}},
      {"Move-Item -Force a b", {"danger:Les fichiers du même nom à destination seront écrasés."}},
      {"Move-Item a b", {}},
      {"New-Item x -Force", {"danger:Avec un fichier existant, son contenu est effacé."}},
      {"Get-ChildItem C:\\ -Recurse -Force", {}},
  };
  // Whole lists are compared, so a surplus warning fails just like a missing one, and an empty
  // list asserts silence.
  for (const auto& c : cases)
    EXPECT_EQ(texts(engine().explain(c.src, Shell::powershell).warnings), c.warnings) << c.src;
}

TEST(PowerShellRules, BroadWindowsTargets) {
  // Matching ignores case, either kind of trailing slash and a final \*, and a drive root counts
  // under any letter, as "d:/" shows.
  const Strings broadOnes = {"C:",
                             "C:\\",
                             "c:\\*",
                             "C:\\Windows",
                             "C:\\Users\\",
                             "C:\\Program Files (x86)",
                             "$env:USERPROFILE",
                             "$env:TEMP\\*",
                             "*",
                             "~",
                             ".",
                             "..",
                             "$HOME",
                             "d:/"};
  // The value must come back as it was written, "c:\*" and not a tidied "C:", because the danger
  // message quotes it to the user.
  for (const auto& v : broadOnes) EXPECT_EQ(catalogue::broad({v}, catalogue::BROAD_WIN()), Strings{v}) << v;
  // Near misses of the broad list: a folder below a broad one (C:\Users\marie), a pattern that is
  // more than a bare star (*.log), an $env: with no variable name, and the empty string that a
  // parameter without its value records.
  const Strings narrow = {"", "D:\\Data", "C:\\Users\\marie", "notes.txt", "*.log", "C:\\Windows\\Temp", "$env:"};
  for (const auto& v : narrow) EXPECT_TRUE(catalogue::broad({v}, catalogue::BROAD_WIN()).empty()) << v;
}

// ---- the records -----------------------------------------------------------------------------

TEST(PowerShellRecords, NamesAliasesPositionsAndRoleParameters) {
  struct Case {
    const char* name;
    Strings aliases;
    // An entry starting with "-" names an option that a bare word can fill; any other names a role
    // from the record's args.
    Strings positional;
    Strings roleFlags;
  };
  // Rows are paired with the records by index, so they must follow the order in which the
  // catalogue lists its PowerShell records. A new record needs its row at the matching place. The
  // order of the aliases and flags within a row is compared as well.
  const Case cases[] = {
      {"Get-ChildItem", {"gci", "ls", "dir"}, {"path", "-Filter"}, {"-Path"}},
      {"Copy-Item", {"cp", "copy", "cpi"}, {"path", "dest"}, {"-Path", "-Destination"}},
      {"Move-Item", {"mv", "move", "mi"}, {"path", "dest"}, {"-Path", "-Destination"}},
      {"Remove-Item", {"rm", "del", "ri", "erase", "rd", "rmdir"}, {"path"}, {"-Path"}},
      {"New-Item", {"ni"}, {"path"}, {"-Path"}},
      {"Select-String", {"sls"}, {"pattern", "path"}, {"-Pattern", "-Path"}},
      {"Get-Process", {"ps", "gps"}, {"name"}, {"-Name"}},
      {"Stop-Process", {"kill", "spps"}, {"id"}, {"-Id"}},
  };
  std::vector<const CommandRecord*> ps;
  // The loop variable must stay a reference: its address is kept after the loop and compared with
  // the engine's own pointers below.
  for (const auto& r : engine().commands())
    if (r.shell == Shell::powershell) ps.push_back(&r);
  // Guards the indexing of cases that follows, and also fails when a record is added without a
  // row.
  ASSERT_EQ(ps.size(), std::size(cases));
  for (std::size_t k = 0; k < ps.size(); ++k) {
    const CommandRecord& r = *ps[k];
    const Case& c = cases[k];
    EXPECT_EQ(r.name, c.name);
    EXPECT_EQ(r.category, Category::none) << c.name;
    EXPECT_EQ(r.aliases, c.aliases) << c.name;
    EXPECT_EQ(r.positionalNames, c.positional) << c.name;
    Strings flags;
    for (const auto& a : r.args) flags.push_back(a.flag);
    EXPECT_EQ(flags, c.roleFlags) << c.name;
    // Compares addresses and not names, so the alias has to lead to this very record. Two records
    // claiming the same alias could not both pass.
    for (const auto& alias : c.aliases) EXPECT_EQ(engine().powershellRecord(alias), &r) << alias;
    // Every positional name is a role or an option's first flag.
    for (const auto& name : r.positionalNames) {
      bool isRole = std::any_of(r.args.begin(), r.args.end(), [&](const ArgRecord& a) { return a.name == name; });
      const OptionRecord* opt = r.findOption(name);
      EXPECT_TRUE(isRole || (opt && opt->key() == name)) << c.name << " " << name;
    }
  }
}

// ---- robustness ------------------------------------------------------------------------------

TEST(PowerShellParameters, OddWordsNeverBreakIt) {
  std::string many = "Get-ChildItem";
  // Starts with " -a,b" at k = 0 and follows each one with two " -F:", giving 1000 lists and 2000
  // ambiguous parameters whose colon still waits for a value.
  for (int k = 0; k < 3000; ++k) many += k % 3 ? " -F:" : " -a,b";
  // Covers a dash without a name, a colon with nothing before or after it, a digit where a name
  // should start, lists made of commas alone and a letter outside ASCII.
  const char* lines[] = {
      "Get-ChildItem -",      "Get-ChildItem -:",      "Get-ChildItem -1",
      "Get-ChildItem -Path:", "Get-ChildItem -Force:", "Get-ChildItem -Recurse: -Force",
      "Remove-Item ,,,",      "Stop-Process -Id ,",    "Get-ChildItem -é",
  };
  for (const char* src : lines) {
    ExplainResult res = engine().explain(src, Shell::powershell);
    // Asks for no particular items, just that the odd words stay within the one command and do not
    // split it or make it vanish.
    EXPECT_EQ(res.parts.size(), 1u) << src;
  }
  ExplainResult big = engine().explain(many, Shell::powershell);
  ASSERT_EQ(big.parts.size(), 1u);
  // The ambiguous -F words alone are enough to make the explanation incomplete.
  EXPECT_FALSE(big.complete);
  // Detection must cope with the same long text, and the cmdlet name at its start decides the
  // answer.
  EXPECT_EQ(engine().detectShell(many), Shell::powershell);
}

}  // namespace
