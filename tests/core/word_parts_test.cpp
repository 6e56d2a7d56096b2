// What bash makes of a word's parts, said beside the word's item: wildcards, braces, the tilde,
// the operators of ${…}, the special parameters and $(( )). The words a brace expansion lists are
// checked against bash's own expansion.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "support.h"

namespace {

using namespace quillo;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::LangGuard;

TEST(WordParts, EachPartSaysWhatItBecomes) {
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"ls *.jpg", "*.jpg=Dossier ou fichiers à afficher — les fichiers dont le nom finit par .jpg"},
      {"ls photos/IMG*",
       "photos/IMG*=Dossier ou fichiers à afficher — les fichiers de photos/ dont le nom commence par IMG"},
      {"ls *", "*=Dossier ou fichiers à afficher — tous les fichiers et dossiers d'ici (sauf les cachés)"},
      {"ls photo?.jpg [!a]*",
       "photo?.jpg=Dossier ou fichiers à afficher — les noms de fichiers qui correspondent à ce motif (? : un seul "
       "caractère)|[!a]*=Dossier ou fichiers à afficher — les noms de fichiers qui correspondent à ce motif ([!a] : "
       "un caractère autre que a ; * : n'importe quels caractères)"},
      {"ls src/**/*.py",
       "src/**/*.py=Dossier ou fichiers à afficher — les noms de fichiers qui correspondent à ce motif (** : "
       "n'importe quels sous-dossiers, avec shopt -s globstar ; * : n'importe quels caractères)"},
      {"touch f{1..3}.txt",
       "f{1..3}.txt=Fichiers à créer — f{1..3}.txt devient un mot pour chaque nombre de 1 à 3 : "
       "f1.txt … f3.txt"},
      {"touch {a..e..2}",
       "{a..e..2}=Fichiers à créer — {a..e..2} devient un mot pour chaque lettre de a à e, de 2 en "
       "2 : a … e"},
      {"cp notes.{txt,md} /tmp",
       "notes.{txt,md}=Fichiers à copier — notes.{txt,md} devient 2 mots : notes.txt notes.md|/tmp=Destination"},
      {"ls ~alice ~-",
       "~alice=Dossier ou fichiers à afficher — le dossier personnel de l'utilisateur alice|"
       "~-=Dossier ou fichiers à afficher — le dossier précédent ($OLDPWD)"},
      {"echo \"${f%.jpg}.png\" ${f##*/}",
       "\"${f%.jpg}.png\"=Texte — ${f%.jpg} : la valeur de f sans la fin .jpg (la plus courte qui correspond)|"
       "${f##*/}=Texte — la valeur de f sans le début */ (le plus long qui correspond)"},
      {"echo ${x:-def} ${x:=1} ${x:+set} ${x:?manque}",
       "${x:-def}=Texte — la valeur de x, ou def si elle est vide ou non définie|"
       "${x:=1}=Texte — la valeur de x ; si elle est vide ou non définie, x reçoit d'abord 1|"
       "${x:+set}=Texte — set si x n'est pas vide, sinon rien|"
       "${x:?manque}=Texte — la valeur de x ; si elle est vide ou non définie, le script s'arrête avec le message "
       "manque"},
      {"echo ${#x} ${#a[@]} ${!ref}",
       "${#x}=Texte — le nombre de caractères de x|${#a[@]}=Texte — le nombre d'éléments du tableau a|"
       "${!ref}=Texte — la valeur de la variable dont le nom est dans ref"},
      {"echo ${x/a/b} ${x//a/b} ${x//-/}",
       "${x/a/b}=Texte — la valeur de x où le premier a est remplacé par b|"
       "${x//a/b}=Texte — la valeur de x où chaque a est remplacé par b|${x//-/}=Texte — la valeur de x sans aucun -"},
      {"echo ${x:2:3} ${x^^}",
       "${x:2:3}=Texte — 3 caractères de x à partir du n° 2 (en comptant depuis 0)|"
       "${x^^}=Texte — la valeur de x en majuscules"},
      {"echo $((n + 1)) $? \"$#\"",
       "$((n + 1))=Texte — le résultat du calcul n + 1, en nombres entiers|"
       "$?=Texte — le code de retour de la commande précédente (0 : réussite)|"
       "\"$#\"=Texte — $# : le nombre d'arguments du script (ou de la fonction)"},
      // A redirection's target is a word too.
      {"ls > ~-/list",
       "> ~-/list=Écrit le résultat dans ce fichier, en remplaçant son contenu — ~- : le dossier "
       "précédent ($OLDPWD)"},
      // Words bash passes on as written, quoted patterns and the common ~/ say nothing more.
      {"ls '*.jpg' ~/notes \"$f\"",
       "'*.jpg'=Dossier ou fichiers à afficher|~/notes=Dossier ou fichiers à afficher|\"$f\"=Dossier ou fichiers à "
       "afficher"},
  };
  // No LangGuard is set here, so the expected texts are those of the language in force without
  // one, French.
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;

  // A structure's words get an item each.
  ExplainResult loop = quillo::testing::engine().explain("for f in *.jpg {1..3}; do ls \"$f\"; done", quillo::Shell::bash);
  // The whole loop, from for to done, is a single part in spite of its semicolons. The check is
  // fatal because parts[0] is read next.
  ASSERT_EQ(loop.parts.size(), 1u);
  // The words of a for list have no role label, so the meaning comes right after "=" with no dash
  // before it. For the same reason {1..3} is not named again in its own description, unlike
  // f{1..3}.txt given to touch.
  EXPECT_EQ(itemsOf(loop.parts[0]),
            "*.jpg=les fichiers dont le nom finit par .jpg|{1..3}=devient un mot pour chaque nombre de 1 à 3 : 1 … 3");
}

TEST(WordParts, SaidInEnglish) {
  // The guard lasts until the end of the test, so both lines below are explained and turned into
  // text in English.
  LangGuard en("en");
  EXPECT_EQ(itemsOf(firstCommand("echo ${f%.jpg} *.txt")),
            "${f%.jpg}=Text — the value of f without the ending .jpg (the shortest that matches)|"
            "*.txt=Text — the files whose name ends with .txt");
  EXPECT_EQ(itemsOf(firstCommand("touch a{1..3}")),
            "a{1..3}=Files to create — a{1..3} becomes one word for each number from 1 to 3: a1 … a3");
}

// Returns the words bash makes of one word, joined by single spaces, or an empty string if the
// pipe can't be opened. The word is pasted into a single-quoted script, so it must not contain a
// single quote, which would end that script early.
std::string bashWords(const std::string& word) {
  // popen hands the line to sh, and the single quotes keep sh from touching the braces, so bash
  // itself expands them. printf reuses its format for each argument: a{b,c,d}e comes out as "abe
  // ace ade ". The two options keep the user's startup files from changing or adding to the
  // output.
  const std::string cmd = "bash --norc --noprofile -c 'printf \"%s \" " + word + "'";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  // fread may return less than a full buffer, so exactly n bytes are appended and no terminating
  // zero is expected. A count of 0 ends the loop.
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  // The format leaves one space after the last word, which the described list doesn't have. It is
  // removed so that the two strings can be compared whole.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The words that a list of braces becomes, and the first and last of a sequence, are bash's.
TEST(WordParts, BracesAsBashExpandsThem) {
  // Lists are spelled out in full, so every word and its order are compared. {x,y}.{1,2} checks
  // that the right-hand list varies fastest (x.1 x.2 y.1 y.2), and pre{,-old} that an empty choice
  // still gives a word, pre.
  for (const char* word : {"a{b,c,d}e", "{x,y}.{1,2}", "pre{,-old}", "x{one,two,three}"}) {
    const std::string desc = itemsOf(firstCommand(std::string("touch ") + word));
    // The 8 is the length of " mots : ", so what remains is just the list of words. The marker is
    // French, so this test depends on running without an English guard.
    const std::string said = desc.substr(desc.find(" mots : ") + 8);
    EXPECT_EQ(said, bashWords(word)) << word;
  }
  // The last word is not always the written bound: {1..10..4} gives 1, 5, 9 and so ends at 9,
  // while {10..1..3} counts down 10, 7, 4, 1. In n{01..12} the leading zero must be kept, giving
  // n01 first.
  for (const char* word : {"f{1..5}.txt", "{a..e}", "{10..1..3}", "n{01..12}", "{1..10..4}", "{-3..02}"}) {
    const std::string desc = itemsOf(firstCommand(std::string("touch ") + word));
    // The last " : " is the one wanted, since whatever precedes the example words may hold a colon
    // of its own.
    const std::size_t colon = desc.rfind(" : ");
    // Must stay fatal and ahead of the substr below: adding 3 to npos would wrap round to a small
    // position and cut the text at the wrong place.
    ASSERT_NE(colon, std::string::npos) << desc;
    const std::vector<std::string> said = text::split(desc.substr(colon + 3), ' ');
    const std::vector<std::string> bash = text::split(bashWords(word), ' ');
    // The three pieces are the first word, the ellipsis and the last word. bash's list has the
    // full sequence, so only the two ends can be compared with it.
    ASSERT_EQ(said.size(), 3u) << desc;
    EXPECT_EQ(said.front(), bash.front()) << word;
    EXPECT_EQ(said.back(), bash.back()) << word;
  }
}

}  // namespace
