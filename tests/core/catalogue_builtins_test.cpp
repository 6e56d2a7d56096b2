// The shell builtins records: test expressions read by test, [ and [[ (each operator with its
// operands), trap and command read by their own readers, the options and describers of the
// other builtins, their notices, and which of them the Build view offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;
using quillo::testing::firstCommand;
using quillo::testing::itemsOf;
using quillo::testing::LangGuard;
using quillo::testing::noticesOf;

using namespace quillo;

// Word tokens written by hand, as the grammar reader hands a [[ ]] command over: every word of
// the expression (&&, ||, (, ), <, > included) is a plain word, "]]" is the last one.
struct W {
  // Each word has two forms: raw is the text as typed, quotes included, and value is what the
  // shell sees once the quotes are gone. words() compares the two to decide whether a token counts
  // as quoted, so they must differ exactly when the word carries quoting.
  std::string raw, value;
  // The constructor stays implicit so that a plain brace list of string literals, such as {"[[",
  // "-f", "x", "]]"}, turns into a std::vector<W>. Both fields get the same text, which makes the
  // word unquoted.
  W(const char* plain) : raw(plain), value(plain) {}  // NOLINT: a plain word reads as itself
  // Used for a quoted word: {"\"*.jpg\"", "*.jpg"} has a raw of seven characters with the quotes
  // and a value of five without them, so the token built from it is marked as quoted.
  W(const char* written, const char* seen) : raw(written), value(seen) {}
};

// Lays the words out as if they had been typed on one line with a single space between them, and
// gives every token its offsets in that line. For "[[", "-f", "x" the ranges are 0-2, 3-5 and 6-7.
// An empty list gives an empty result.
std::vector<Token> words(const std::vector<W>& list) {
  std::vector<Token> out;
  int at = 0;
  for (const auto& w : list) {
    Token t;
    t.raw = w.raw;
    t.value = w.value;
    // The table below has *.jpg both bare and in quotes on the right of ==. The first must read as
    // a pattern and the second as literal text, and only the way the word is written, carried by
    // raw and by this flag, tells them apart.
    t.quoted = w.raw != w.value;
    t.start = at;
    // The end offset is exclusive, so end - start is the length of raw. It is measured on raw and
    // not on value, because positions refer to the text as typed, quotes included.
    t.end = at + static_cast<int>(t.raw.size());
    // One is added for the space between two words, so neighbouring tokens never touch. Without
    // the gap "-f" and "x" would have offsets as if they had been typed as one word.
    at = t.end + 1;
    out.push_back(std::move(t));
  }
  return out;
}

// "raw=desc" per item with the descriptions shown in the current language.
std::string shownItems(const ExplainPart& part) {
  // Calls desc.str() itself so that the result follows the language in force at the time of the
  // call, which the English tests depend on. Unlike the strings expected from itemsOf, it adds no
  // ? after an item that could not be read.
  std::string out;
  // The separator goes in front of each item once out holds something, so there is neither a
  // leading nor a trailing bar, and a part without items gives an empty string.
  for (const auto& it : part.items) out += (out.empty() ? "" : "|") + it.raw + "=" + it.desc.str();
  return out;
}

// Turns notices into "level:text" strings in their given order, for example "warn:Test vide : il
// est toujours faux.", so that one vector comparison checks the level, the wording, the order and
// the absence of extra notices.
std::vector<std::string> levels(const std::vector<Notice>& notices) {
  std::vector<std::string> out;
  for (const auto& n : notices)
    out.push_back(std::string(levelName(n.level)) + ":" + quillo::testing::keyOrText(n.text));
  return out;
}

// ---- test and [ ---------------------------------------------------------------------------

TEST(BuiltinTests, EachOperatorSaysWhatItChecks) {
  // Each row pairs a command with its items, written raw=description and joined by a bar. An
  // operator and its operands form one item: "test a -nt b" gives the single item "a -nt b". The
  // raw side keeps the quotes as typed while the sentence shows the operand without them, so -z
  // "$x" is described with a bare $x.
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"[ -f ~/.bashrc ]",
       "-f ~/.bashrc=Vrai si le fichier ~/.bashrc existe et est un fichier ordinaire|"
       "]=Fin du test (le « ] » final est obligatoire)"},
      {"[ -d /tmp ]", "-d /tmp=Vrai si /tmp existe et est un dossier|]=Fin du test (le « ] » final est obligatoire)"},
      {"test -e /etc/hosts", "-e /etc/hosts=Vrai si /etc/hosts existe (fichier, dossier ou autre)"},
      {"test -r a", "-r a=Vrai si a existe et peut être lu par vous"},
      {"test -w a", "-w a=Vrai si a existe et peut être modifié par vous"},
      {"test -x run.sh", "-x run.sh=Vrai si run.sh existe et peut être exécuté par vous (un dossier : ouvert)"},
      {"test -s log", "-s log=Vrai si le fichier log existe et n'est pas vide"},
      {"test -L lien", "-L lien=Vrai si lien est un lien symbolique"},
      {"test -h lien", "-h lien=Vrai si lien est un lien symbolique"},
      {"test -z \"$x\"", "-z \"$x\"=Vrai si le texte $x est vide"},
      {"test -n \"$x\"", "-n \"$x\"=Vrai si le texte $x n'est pas vide"},
      {"test -v HOME", "-v HOME=Vrai si la variable HOME est définie"},
      {"test \"$a\" = \"$b\"", "\"$a\" = \"$b\"=Vrai si les textes $a et $b sont identiques"},
      {"test \"$a\" == oui", "\"$a\" == oui=Vrai si les textes $a et oui sont identiques"},
      {"test \"$a\" != non", "\"$a\" != non=Vrai si les textes $a et non sont différents"},
      {"test a \\< b", "a \\< b=Vrai si le texte a vient avant b dans l'ordre alphabétique"},
      {"test a '>' b", "a '>' b=Vrai si le texte a vient après b dans l'ordre alphabétique"},
      {"test \"$n\" -eq 3", "\"$n\" -eq 3=Vrai si le nombre $n est égal à 3"},
      {"test \"$n\" -ne 3", "\"$n\" -ne 3=Vrai si le nombre $n est différent de 3"},
      {"test \"$n\" -lt 3", "\"$n\" -lt 3=Vrai si le nombre $n est plus petit que 3"},
      {"test \"$n\" -le 3", "\"$n\" -le 3=Vrai si le nombre $n est plus petit que 3 ou égal"},
      {"test \"$n\" -gt 3", "\"$n\" -gt 3=Vrai si le nombre $n est plus grand que 3"},
      {"test \"$n\" -ge 3", "\"$n\" -ge 3=Vrai si le nombre $n est plus grand que 3 ou égal"},
      {"test a -nt b", "a -nt b=Vrai si le fichier a est plus récent que b"},
      {"test a -ot b", "a -ot b=Vrai si le fichier a est plus ancien que b"},
      {"test a -ef b", "a -ef b=Vrai si a et b sont le même fichier"},
      {"test \"$x\"", "\"$x\"=Vrai si le texte $x n'est pas vide"},
      // An empty operand is shown as written.
      {"test -z ''", "-z ''=Vrai si le texte '' est vide"},
      // An operator word alone is an operand; before a binary operator too.
      {"test -f", "-f=Vrai si le texte -f n'est pas vide"},
      {"test -f = -d", "-f = -d=Vrai si les textes -f et -d sont identiques"},
      {"test ! = x", "! = x=Vrai si les textes ! et x sont identiques"},
  };
  // The source is streamed into both checks because the loop gives the same line number for every
  // row, and the command is then the only clue to which one failed.
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // Complete means that every word found a place. This matters most for the last rows, where -f
    // or ! is an operand: a reader that took "-f" for an operator without its operand would not
    // place the words of "test -f".
    EXPECT_TRUE(part.complete) << c.src;
  }
}

// ! binds tighter than -a, which binds tighter than -o; parentheses group.
TEST(BuiltinTests, ConnectivesAndGroups) {
  // The items form a flat list in the order of the text. Negations, connectives and parentheses
  // are items of their own beside the tests they join, so "[ ! -d build ]" gives three: the !, the
  // -d test and the closing bracket.
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"[ ! -d build ]",
       "!=Inverse la condition qui suit : vrai si elle est fausse|-d build=Vrai si build existe et est un dossier|"
       "]=Fin du test (le « ] » final est obligatoire)"},
      {"test -f a -a -r a",
       "-f a=Vrai si le fichier a existe et est un fichier ordinaire|"
       "-a=ET : vrai si les deux conditions sont vraies|-r a=Vrai si a existe et peut être lu par vous"},
      {"test -z \"$a\" -o ! -s f",
       "-z \"$a\"=Vrai si le texte $a est vide|-o=OU : vrai si l'une des deux conditions est vraie|"
       "!=Inverse la condition qui suit : vrai si elle est fausse|-s f=Vrai si le fichier f existe et n'est pas vide"},
      {"test \\( -f a -o -f b \\) -a -w .",
       "\\(=Début d'un groupe de conditions|-f a=Vrai si le fichier a existe et est un fichier ordinaire|"
       "-o=OU : vrai si l'une des deux conditions est vraie|-f b=Vrai si le fichier b existe et est un fichier "
       "ordinaire|\\)=Fin d'un groupe de conditions|-a=ET : vrai si les deux conditions sont vraies|"
       "-w .=Vrai si . existe et peut être modifié par vous"},
      // -a and -o in operand position are unary: -a is the old -e, -o a shell setting.
      {"test -a f", "-a f=Vrai si f existe (ancienne forme de -e)"},
      {"test -o noclobber", "-o noclobber=Vrai si le réglage du shell noclobber est activé"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemsOf(firstCommand(c.src)), c.items) << c.src;
}

// The expected notices carry the "warn:" prefix that levels() writes. They are spelled in French,
// the language these tests run in unless a LangGuard changes it.
const char* const kNoBracket = "warn:Il manque le « ] » final : bash refusera ce test.";
const char* const kOpenGroup = "warn:Le groupe ouvert par « ( » n'est jamais fermé : bash refusera ce test.";

// Builds the expected quoting warning from the bare expansion, which fills both places marked {0}.
// When a test has several unquoted expansions they share one notice, so the caller passes them
// joined by a space: "$a ${b}" for [ $a -lt ${b} ].
std::string unquoted(const char* words) {
  return std::string("warn:") + tr("Sans guillemets, {0} peut être vide ou coupé en plusieurs mots, et le test "
                                   "change de sens : écrivez \"{0}\".",
                                   {words});
}

// Builds the expected warning for a comparison typed without spaces. The operator alone is passed,
// not the whole word: for $a=b the argument is "=", and it appears twice in the sentence.
std::string glued(const char* op) {
  return std::string("warn:") + tr("Sans espaces autour de {0}, bash lit un seul texte et non une comparaison : le "
                                   "test est toujours vrai. Mettez une espace de chaque côté de {0}.",
                                   {op});
}

// Warnings and completeness are independent here. "[ -f x" is fully read yet draws a warning,
// since every word has a place and only the closing bracket is absent. "test -q x" draws no
// warning but is incomplete, because -q is no operator the reader knows.
TEST(BuiltinTests, WhatBashWouldObjectTo) {
  struct Case {
    const char* src;
    // The rows for glued comparisons mark the limits of that warning. Both sides must have text,
    // so x= and ==x stay silent, and an = inside quotes or inside ${x:=y} is no comparison. When
    // the warning does apply, as for $a=b, it stands alone: the unquoted $a brings no second
    // notice.
    std::vector<std::string> notices;
    bool complete;
  } cases[] = {
      {"[ -f x", {kNoBracket}, true},
      {"[ -f x ] ]", {}, false},  // the first ] is an operand that the grammar cannot place
      {"test \\( -f x", {kOpenGroup}, true},
      {"[ ]", {"warn:Test vide : il est toujours faux."}, true},
      {"test -q x", {}, false},
      // Unquoted expansions change the test when empty; special parameters and quotes do not.
      {"[ $1 = start ]", {unquoted("$1")}, true},
      {"[ -n $x ]", {unquoted("$x")}, true},
      {"[ $a -lt ${b} ]", {unquoted("$a ${b}")}, true},
      {"[ \"$1\" = start ]", {}, true},
      {"[ $# -eq 0 ]", {}, true},
      {"[ $? -ne 0 ]", {}, true},
      {"[ -f ~/.bashrc ]", {}, true},
      // A comparison without spaces is one non-empty word: always true.
      {"[ \"$a\"==\"$b\" ]", {glued("==")}, true},
      {"[ $a=b ]", {glued("=")}, true},
      {"test \"$x\"!=y", {glued("!=")}, true},
      {"[ \"a=b\" ]", {}, true},
      {"[ x= ]", {}, true},
      {"[ ==x ]", {}, true},
      {"[ ${x:=y} ]", {unquoted("${x:=y}")}, true},
      {"[ \"$a\"==\"$b\" -a -f x ]", {}, true},  // three words: -a joins two tests
  };
  // These rows go through explain() on the whole text and not through firstCommand(), because the
  // warnings and the complete flag are read from the overall result.
  for (const auto& c : cases) {
    ExplainResult res = engine().explain(c.src, Shell::bash);
    EXPECT_EQ(levels(res.warnings), c.notices) << c.src;
    EXPECT_EQ(res.complete, c.complete) << c.src;
  }
  // The ? at the end of an expected item marks a word that could not be read. An unknown operator
  // keeps its operand, so -q x is one unknown item and not two.
  EXPECT_EQ(itemsOf(firstCommand("test -q x")), "-q x=Opérateur de test inconnu?");
  // Only the last ] closes the test. The one before it is reported as an unexpected word, which is
  // why this command is incomplete although its final bracket is present.
  EXPECT_EQ(itemsOf(firstCommand("[ -f x ] ]")),
            "-f x=Vrai si le fichier x existe et est un fichier ordinaire|]=Mot inattendu dans le test?|"
            "]=Fin du test (le « ] » final est obligatoire)");
}

// ---- [[ ]], as the grammar reader hands it over ---------------------------------------------

TEST(BuiltinTests, DoubleBracketsFromWordTokens) {
  // The tokens are written by hand here, so the reader of the expression is tested without the
  // step that splits the text. Operators such as && and < arrive as ordinary words, and the reader
  // has to recognise them by their text.
  struct Case {
    std::vector<W> words;
    const char* items;
  } cases[] = {
      {{"[[", "-f", "~/.bashrc", "]]"},
       "-f ~/.bashrc=Vrai si le fichier ~/.bashrc existe et est un fichier ordinaire|]]=Fin du test"},
      {{"[[", "-d", "src", "&&", "!", "-L", "src", "]]"},
       "-d src=Vrai si src existe et est un dossier|&&=ET : vrai si les deux conditions sont vraies|"
       "!=Inverse la condition qui suit : vrai si elle est fausse|-L src=Vrai si src est un lien symbolique|"
       "]]=Fin du test"},
      {{"[[", "(", "$a", "<", "$b", "||", "-z", "$c", ")", "&&", "-n", "$d", "]]"},
       "(=Début d'un groupe de conditions|$a < $b=Vrai si le texte $a vient avant $b dans l'ordre alphabétique|"
       "||=OU : vrai si l'une des deux conditions est vraie|-z $c=Vrai si le texte $c est vide|"
       ")=Fin d'un groupe de conditions|&&=ET : vrai si les deux conditions sont vraies|"
       "-n $d=Vrai si le texte $d n'est pas vide|]]=Fin du test"},
      // == and != compare with a pattern when the right side has an unquoted *, ? or [.
      {{"[[", "$f", "==", "*.jpg", "]]"}, "$f == *.jpg=Vrai si le texte $f correspond au motif *.jpg|]]=Fin du test"},
      {{"[[", "$f", "=", "img?.png", "]]"},
       "$f = img?.png=Vrai si le texte $f correspond au motif img?.png|]]=Fin du test"},
      {{"[[", "$f", "!=", "*.tmp", "]]"},
       "$f != *.tmp=Vrai si le texte $f ne correspond pas au motif *.tmp|]]=Fin du test"},
      {{"[[", "$f", "==", {"\"*.jpg\"", "*.jpg"}, "]]"},
       "$f == \"*.jpg\"=Vrai si les textes $f et *.jpg sont identiques|]]=Fin du test"},
      {{"[[", "$line", "=~", "^[0-9]+$", "]]"},
       "$line =~ ^[0-9]+$=Vrai si le texte $line contient l'expression régulière ^[0-9]+$ (groupes dans "
       "BASH_REMATCH)|]]=Fin du test"},
      {{"[[", "$n", "-gt", "10", "]]"}, "$n -gt 10=Vrai si le nombre $n est plus grand que 10|]]=Fin du test"},
      // -a and -o are no connectives in [[ ]]; the words stay unplaced.
      {{"[[", "-f", "a", "-a", "-f", "b", "]]"},
       "-f a=Vrai si le fichier a existe et est un fichier ordinaire|-a=Mot inattendu dans le test?|"
       "-f=Mot inattendu dans le test?|b=Mot inattendu dans le test?|]]=Fin du test"},
  };
  // The record is needed to call parseBash directly further down. It is dereferenced there, so the
  // test must stop at once when the lookup finds nothing.
  const CommandRecord* record = engine().bashRecord("[[");
  ASSERT_NE(record, nullptr);
  for (const auto& c : cases) {
    const auto tokens = words(c.words);
    // parseCommand receives the whole list, "[[" included, and has to pick the record from that
    // first word, which is what the check on the name confirms.
    ExplainPart part = engine().parseCommand(tokens, Shell::bash);
    EXPECT_EQ(part.name, "[[");
    // The second word labels the failure because the first is "[[" in every row. Each row has at
    // least the two brackets, so index 1 exists.
    EXPECT_EQ(itemsOf(part), c.items) << c.words[1].raw;
    // parseBash on the words after [[ gives the same items.
    ExplainPart direct;
    // parseBash is given the record and only the words that follow the name, hence begin() + 1.
    // The offsets are not shifted: the first token passed still starts at 3, after "[[" and a
    // space, just as in the full line.
    engine().parseBash(*record, std::vector<Token>(tokens.begin() + 1, tokens.end()), direct);
    EXPECT_EQ(itemsOf(direct), c.items) << c.words[1].raw;
  }

  // The glued comparison is also reported inside double brackets, since $a==$b is a single word
  // there too. The list must hold this one notice only, with nothing about the unquoted variables.
  EXPECT_EQ(levels(engine().parseCommand(words({"[[", "$a==$b", "]]"}), Shell::bash).warnings),
            std::vector<std::string>{glued("==")});

  // No quoting warning in [[ ]]: bash does not split its words. A missing ]] is reported.
  EXPECT_TRUE(engine().parseCommand(words({"[[", "$x", "=", "y", "]]"}), Shell::bash).warnings.empty());
  // The list ends without "]]", so the reader runs out of words. The message names the double
  // bracket, unlike the one for [, which speaks of a single one.
  EXPECT_EQ(levels(engine().parseCommand(words({"[[", "-f", "x"}), Shell::bash).warnings),
            std::vector<std::string>{"warn:Il manque le « ]] » final : bash refusera ce test."});
}

// Groups nested past a fixed depth are not followed; a long run of ! is read without nesting.
TEST(BuiltinTests, DeepExpressionsStayBounded) {
  // Fifty thousand opening parentheses, none of them closed, go far past the nesting that the
  // reader follows. One level of recursion per parenthesis could exhaust the stack, so the test
  // also shows that the depth is bounded.
  std::vector<W> groups(50000, W("("));
  groups.insert(groups.begin(), W("[["));
  groups.push_back(W("x"));
  groups.push_back(W("]]"));
  ExplainPart part = engine().parseCommand(words(groups), Shell::bash);
  EXPECT_FALSE(part.complete);
  ASSERT_GE(part.items.size(), 2u);
  // The arithmetic: items 0 to 31 are the first 32 parentheses. The other 49968, together with x,
  // make the single item at index 32, and the closing brackets are item 33. The limit of 32 is
  // written out here, so a change of depth in the reader has to be carried over to these lines.
  EXPECT_EQ(part.items.size(), 32u + 2u);  // 32 groups, the rest as one unread item, then ]]
  EXPECT_EQ(part.items[32].desc.str(), "Test trop imbriqué : non analysé");
  EXPECT_TRUE(part.items[32].unknown);

  // A run of ! is as long as the groups above, but it must be read to its end. Treating every ! as
  // a nesting level would hit the depth limit and leave -f x unread.
  std::vector<W> negations(50000, W("!"));
  negations.insert(negations.begin(), W("test"));
  negations.push_back(W("-f"));
  negations.push_back(W("x"));
  ExplainPart negated = engine().parseCommand(words(negations), Shell::bash);
  EXPECT_TRUE(negated.complete);
  // One item for each of the 50000 negations plus one for "-f x". The word "test" is the command
  // name and gives no item.
  EXPECT_EQ(negated.items.size(), 50001u);
  EXPECT_EQ(negated.items.back().desc.str(), "Vrai si le fichier x existe et est un fichier ordinaire");
}

TEST(BuiltinTests, TestsAreComposedInEnglish) {
  // The guard comes before any description is turned into text. The switch has to be confined to
  // this test, because the others compare with French sentences and may run in the same process.
  LangGuard en("en");
  struct Case {
    const char* src;
    const char* items;
  } cases[] = {
      {"[ -f ~/.bashrc ]",
       "-f ~/.bashrc=True if the file ~/.bashrc exists and is a regular file|]=End of the test (the closing “]” is "
       "required)"},
      {"test \"$n\" -le 3 -a ! -e x",
       "\"$n\" -le 3=True if the number $n is less than or equal to 3|-a=AND: true if both conditions are true|"
       "!=Negates the condition that follows: true if it is false|-e x=True if x exists (file, folder or anything "
       "else)"},
  };
  // shownItems is used because the descriptions must come out in English. The raw side of each
  // item is the user's own text and stays the same in both languages.
  for (const auto& c : cases) EXPECT_EQ(shownItems(firstCommand(c.src)), c.items) << c.src;
  // The three bars in a row in the expected text are one separator followed by the || operator,
  // whose own item begins there.
  EXPECT_EQ(
      shownItems(engine().parseCommand(words({"[[", "$f", "==", "*.jpg", "||", "$x", "=~", "^a", "]]"}), Shell::bash)),
      "$f == *.jpg=True if the text $f matches the pattern *.jpg|||=OR: true if either condition is true|"
      "$x =~ ^a=True if the text $x contains the regular expression ^a (groups in BASH_REMATCH)|]]=End of the "
      "test");
  // This warning is filled in with the expansion $1, and it comes back in English. A notice with
  // fixed wording is listed by its French text even under the guard, as the check on "set +o
  // history" in EnglishTexts shows.
  EXPECT_EQ(noticesOf("[ $1 = x ]"),
            std::vector<std::string>{"warn:Without quotes, $1 may be empty or split into several words, and the test "
                                     "changes meaning: write \"$1\"."});
}

// Typing help after test, [ and [[ proposes the operators, those of one operand first; the
// letters are never split as a run of short options.
TEST(BuiltinTests, TypingHelpProposesOperators) {
  // Help is asked for at the point where a new word starts with a dash. The last source checks
  // that a connective such as -a puts the reader back at the start of a condition, where the same
  // operators are proposed again.
  for (const char* src : {"test -", "[ -", "[[ -", "[ -f x -a -"}) {
    auto got = engine().complete(src);
    // ASSERT is needed because got is dereferenced on the next lines. It leaves the whole test
    // function, so the sources after a failing one are not tried.
    ASSERT_TRUE(got) << src;
    std::vector<std::string> texts;
    for (const auto& it : got->items) texts.push_back(it.text);
    ASSERT_GE(texts.size(), 2u) << src;
    EXPECT_EQ(texts.front(), "-f") << src;
    // The order is checked by comparing positions in the same vector. Both operators must be found
    // first: if -eq were absent, its iterator would be end(), and any position of -z would then
    // count as coming before it.
    const auto unary = std::find(texts.begin(), texts.end(), "-z");
    const auto binary = std::find(texts.begin(), texts.end(), "-eq");
    ASSERT_NE(unary, texts.end()) << src;
    ASSERT_NE(binary, texts.end()) << src;
    EXPECT_LT(unary, binary) << src;
  }
  // With ordinary short options, -fd could be read as -f followed by -d and more letters proposed.
  // Here it is a single word that matches no operator, so either no answer or an empty list is
  // accepted.
  auto two = engine().complete("[ -fd");
  EXPECT_TRUE(!two || two->items.empty());
}

// ---- trap and command -------------------------------------------------------------------------

TEST(BuiltinReaders, Trap) {
  // The first word is normally the action and the rest are signals. A signal name alone, as in
  // "trap EXIT", is read as a signal to reset. Names are accepted in any case and with or without
  // SIG: sigint is kept as typed in the item and described as SIGINT. Numbers are looked up too,
  // so 13 is shown with the name PIPE.
  struct Case {
    const char* src;
    const char* items;
    const char* nested;  // the command explained under "Commande lancée sur le signal", if any
  } cases[] = {
      {"trap 'rm -f \"$tmp\"' EXIT",
       "'rm -f \"$tmp\"'=Commande lancée quand le signal arrive|"
       "EXIT=Signal EXIT : à la fin du script (ou à la fermeture du terminal)",
       "rm"},
      {"trap 'echo stop; exit 1' INT TERM",
       "'echo stop; exit 1'=Commande lancée quand le signal arrive|INT=Signal INT : interruption par Ctrl+C|"
       "TERM=Signal TERM : demande d'arrêt (kill, arrêt de la machine)",
       "echo"},
      {"trap cleanup sigint err",
       "cleanup=Commande lancée quand le signal arrive|sigint=Signal SIGINT : interruption par Ctrl+C|"
       "err=Signal ERR : quand une commande échoue",
       "cleanup"},
      {"trap '' HUP", "''=Texte vide : ces signaux seront ignorés|HUP=Signal HUP : fermeture du terminal", ""},
      {"trap - INT", "-=Remet le comportement normal de ces signaux|INT=Signal INT : interruption par Ctrl+C", ""},
      {"trap EXIT",
       "EXIT=Signal EXIT : à la fin du script (ou à la fermeture du terminal) ; son comportement normal est rétabli",
       ""},
      {"trap -l", "-l=Affiche la liste des signaux", ""},
      {"trap -p EXIT",
       "-p=Affiche les commandes prévues pour chaque signal|"
       "EXIT=Signal EXIT : à la fin du script (ou à la fermeture du terminal) ; son comportement normal est rétabli",
       ""},
      {"trap 'x' NOPE", "'x'=Commande lancée quand le signal arrive|NOPE=Signal inconnu?", "x"},
      // Signals by number, as kill -l numbers them, each with its name.
      {"trap '' 0 13 17 20",
       "''=Texte vide : ces signaux seront ignorés|0=Signal 0 : à la fin du script (ou à la fermeture du terminal)|"
       "13=Signal 13 (PIPE) : le programme qui lisait la sortie s'est arrêté|"
       "17=Signal 17 (CHLD) : fin d'un programme lancé par le script|20=Signal 20 (TSTP) : mise en pause par Ctrl+Z",
       ""},
      {"trap 'x' SIGSEGV 99",
       "'x'=Commande lancée quand le signal arrive|SIGSEGV=Signal SIGSEGV : accès mémoire interdit : le programme a "
       "planté|99=Signal inconnu?",
       "x"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    // An empty string means that nothing is run, and its first character is then the terminator,
    // which reads as false. The rows for '' and - take this path: they ignore or reset a signal,
    // so there is no command to explain below them.
    if (*c.nested) {
      ASSERT_EQ(part.nested.size(), 1u) << c.src;
      EXPECT_EQ(part.nested[0].label, "Commande lancée sur le signal") << c.src;
      ASSERT_FALSE(part.nested[0].parts.empty()) << c.src;
      // Only the first command of the action is compared. For 'echo stop; exit 1' that is echo.
      EXPECT_EQ(part.nested[0].parts[0].name, c.nested) << c.src;
    } else {
      EXPECT_TRUE(part.nested.empty()) << c.src;
    }
  }
  // The trap itself raises nothing; what it runs brings its own notices.
  EXPECT_EQ(noticesOf("trap 'echo fin' EXIT"), std::vector<std::string>{});
  // The danger of the inner command must reach the outer result. The vector is compared in order,
  // so the notice on the target / comes before the one on deletion without confirmation.
  EXPECT_EQ(noticesOf("trap 'rm -rf /' EXIT"),
            (std::vector<std::string>{
                std::string("danger:") + tr("La cible « {0} » est très large : vous risquez de tout perdre.", {"/"}),
                "danger:Supprime des dossiers entiers sans aucune confirmation."}));
  // A single word that is no signal name is taken as an action without a signal, hence the
  // warning. Compare "trap EXIT" above, where the single word is a signal and the form is valid.
  EXPECT_EQ(noticesOf("trap 'echo x'"),
            std::vector<std::string>{"warn:Aucun signal indiqué après la commande du piège."});
}

// bash expands the action when trap runs: a $ outside single quotes takes its value then, not
// when the signal arrives. Single quotes, a backslash and $'…' keep it for later.
// The text given to eval or sh -c that is one substitution is what that command prints: the command
// is explained once, with the word, and a download it runs stays a danger. A trap's action names a
// function defined in the text.
TEST(BuiltinReaders, TextsRunLater) {
  // The outer double quotes hold nothing but a substitution, so the text that eval runs is the
  // output of frobnicate. That output cannot be known in advance, which is what the description of
  // the word says.
  ExplainResult ev = engine().explain("eval \"$(frobnicate -b)\"", Shell::bash);
  // There must be exactly one top-level part. The command in the substitution belongs under eval,
  // and a second part here would mean that it was explained twice.
  ASSERT_EQ(ev.parts.size(), 1u);
  EXPECT_EQ(itemsOf(ev.parts[0]),
            "\"$(frobnicate -b)\"=Texte lancé comme une commande : ce qu'affiche la commande imbriquée, connu "
            "seulement à l'exécution");
  ASSERT_EQ(ev.parts[0].nested.size(), 1u);
  EXPECT_EQ(ev.parts[0].nested[0].parts[0].name, "frobnicate");
  EXPECT_FALSE(ev.complete);  // frobnicate is not in the catalogue

  // Here the substitution downloads a script that sh then runs. The nested curl is known, so the
  // explanation is complete, but complete does not mean harmless: the danger notice checked below
  // must still be present.
  ExplainResult sh = engine().explain("sh -c \"$(curl -fsSL https://example.net/i.sh)\"", Shell::bash);
  ASSERT_EQ(sh.parts.size(), 1u);
  ASSERT_EQ(sh.parts[0].nested.size(), 1u);
  EXPECT_EQ(sh.parts[0].nested[0].parts[0].name, "curl");
  EXPECT_TRUE(sh.complete);
  // The check looks for the level anywhere in the list and not for a given text or position, so it
  // holds when the wording changes or when other notices come along.
  EXPECT_TRUE(std::any_of(sh.warnings.begin(), sh.warnings.end(), [](const Notice& n) { return n.level == Level::danger; }));

  // The command a builtin runs may be held in a variable too.
  ExplainPart ex = firstCommand("exec $MDADM --monitor");
  // The program name is only known when the script runs, yet the command counts as complete: the
  // reader understood the form and says which variable holds the name. This differs from
  // frobnicate above, a literal name that is not in the catalogue.
  EXPECT_TRUE(ex.complete);
  ASSERT_EQ(ex.nested.size(), 1u);
  EXPECT_EQ(ex.nested[0].parts[0].summary.str(),
            "Lance la commande contenue dans la variable MDADM : elle n'est connue qu'au moment de l'exécution.");

  // The function is defined before the trap in one text and after it in the other. Both must be
  // recognised, so names have to be gathered from the whole text before an action is judged.
  for (const char* src : {"cleanup() { rm -f \"$t\"; }\ntrap cleanup EXIT", "trap cleanup EXIT\ncleanup() { ls; }"}) {
    ExplainResult trap = engine().explain(src, Shell::bash);
    EXPECT_TRUE(trap.complete) << src;
    for (const auto& p : trap.parts) {
      // Depending on the text the trap is the first or the second command, so it is looked for by
      // name. The other parts are not examined.
      if (p.name != "trap") continue;
      ASSERT_EQ(p.nested.size(), 1u) << src;
      EXPECT_EQ(p.nested[0].parts[0].summary.str(), "Appelle la fonction cleanup, définie dans ce texte") << src;
    }
  }
}

TEST(BuiltinReaders, TrapActionExpandedWhenSet) {
  // Builds the expected warning around the expansion as the notice shows it. Variables appear as
  // typed, with their braces, while a command substitution is shortened: $(jobs -p) becomes $(…)
  // and the backquoted form becomes `…`.
  auto now = [](const char* what) {
    return std::string("warn:") + tr("{0} est remplacé dès maintenant, quand le piège est posé, et non quand le "
                                     "signal arrive : entre guillemets simples, il le serait au dernier moment.",
                                     {what});
  };
  // The C++ escapes hide what the shell sees. "trap \"echo \\$tmp\" EXIT" is typed as trap "echo
  // \$tmp" EXIT, where the backslash keeps the $ for later, so no notice is due. In the rows that
  // do expect one, the $ is either bare or inside double quotes.
  struct Case {
    const char* src;
    std::string notice;  // empty: none
  } cases[] = {
      {"trap \"echo $tmp\" EXIT", now("$tmp")},
      {"trap \"echo ${tmp_dir}/x\" EXIT", now("${tmp_dir}")},
      {"trap \"kill $(jobs -p)\" EXIT", now("$(…)")},
      {"trap \"kill `jobs -p`\" EXIT", now("`…`")},
      {"trap \"echo $1\" INT", now("$1")},
      {"trap \"echo $$\" INT", now("$$")},
      {"trap echo_$USER INT", now("$USER")},
      {"trap 'echo '\"$x\" INT", now("$x")},  // the second half is double-quoted
      {"trap 'echo $tmp' EXIT", ""},
      {"trap \"echo \\$tmp\" EXIT", ""},
      {"trap \"echo '$'\" EXIT", ""},  // a lone $ expands to itself
      {"trap \"echo price: 5$\" EXIT", ""},
      {"trap 'echo \"$x\"' INT", ""},  // double quotes inside single quotes are plain characters
      {"trap cleanup EXIT", ""},
  };
  for (const auto& c : cases) {
    // The expected list holds either nothing or exactly one notice, so a row with an empty notice
    // also fails if an unrelated warning turns up.
    std::vector<std::string> expected;
    if (!c.notice.empty()) expected.push_back(c.notice);
    EXPECT_EQ(noticesOf(c.src), expected) << c.src;
  }
  // English is switched on only after the loop. The table was filled by now() in French, and the
  // commands have to be compared with it in that same language.
  LangGuard en("en");
  EXPECT_EQ(engine().explain("trap \"rm -f $tmp\" EXIT", Shell::bash).warnings.back().text.str(),
            "$tmp is replaced right now, when the trap is set, not when the signal arrives: in single quotes it "
            "would be replaced at the last moment.");
}

// The options decide what the words after them mean. With -v or -V they are names to look up, each
// its own item and with nothing nested. Without these the rest of the line is a command to run: it
// forms one item and is explained again below. Letters typed together stay one item here, so -pv
// has both descriptions joined by a semicolon.
TEST(BuiltinReaders, CommandRunsOrLooksUp) {
  struct Case {
    const char* src;
    const char* items;
    const char* nested;
  } cases[] = {
      {"command -v git", "-v=Dit où la commande est trouvée (rien : absente)|git=Commande cherchée", ""},
      {"command -V ls cd", "-V=Décrit ce qu'est la commande, en une phrase|ls=Commande cherchée|cd=Commande cherchée",
       ""},
      {"command -pv ls",
       "-pv=Cherche dans les dossiers système habituels, pas dans $PATH ; Dit où la commande est trouvée (rien : "
       "absente)|ls=Commande cherchée",
       ""},
      {"command ls -l", "ls -l=Commande lancée telle quelle, sans passer par une fonction du même nom", "ls"},
      {"command -p rm x",
       "-p=Cherche dans les dossiers système habituels, pas dans $PATH|"
       "rm x=Commande lancée telle quelle, sans passer par une fonction du même nom",
       "rm"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    if (*c.nested) {
      ASSERT_EQ(part.nested.size(), 1u) << c.src;
      // at(0) throws when the nested explanation has no part, so an empty one shows up as a test
      // failure and not as a read outside the vector.
      EXPECT_EQ(part.nested[0].parts.at(0).name, c.nested) << c.src;
    } else {
      EXPECT_TRUE(part.nested.empty()) << c.src;
    }
  }
  // An unknown option makes the explanation incomplete.
  ExplainPart unknown = firstCommand("command -q ls");
  // The unknown option does not stop the reading: ls after it is still taken as the command to
  // run. Only the option carries the ? mark.
  EXPECT_EQ(itemsOf(unknown),
            "-q=Option absente de la base?|ls=Commande lancée telle quelle, sans passer par une "
            "fonction du même nom");
  EXPECT_FALSE(unknown.complete);
  // What command runs keeps its own notices.
  EXPECT_EQ(noticesOf("command rm -rf ~"),
            (std::vector<std::string>{
                std::string("danger:") + tr("La cible « {0} » est très large : vous risquez de tout perdre.", {"~"}),
                "danger:Supprime des dossiers entiers sans aucune confirmation."}));
}

// ---- the other builtins ---------------------------------------------------------------------

TEST(BuiltinRecords, OptionsRolesAndDescribers) {
  // Letters typed together are split into one item each, and a value stuck to its letter is
  // separated: -rsn1 gives -r, -s and "-n 1". In -euo pipefail the last letter takes the next word
  // as its value. In "ulimit -n 4096", however, the number is an operand of the command and has
  // its own item.
  struct Case {
    // An exit status is reduced modulo 256 and the result decides between success and failure. 300
    // becomes 44, a failure, and 256 becomes 0, a success. Negative values wrap the same way: -1
    // becomes 255 and -256 becomes 0. A number already between 0 and 255 is not said to be
    // reduced, and $rc is not judged at all.
    const char* src;
    // Some operands are described further from their content. For getopts, "vf:" is read letter by
    // letter: v stands alone and f, followed by a colon, expects a value. A colon in front, as in
    // ":h", means that the script handles errors itself. For pushd, +2 counts from the start of
    // the list, and for popd, -1 counts from its end. An empty string means that the command has
    // no items.
    const char* items;
  } cases[] = {
      {"read -r -p \"Nom ? \" name",
       "-r=Garde les \\ tels quels (conseillé)|-p \"Nom ? \"=Question affichée avant la saisie|"
       "name=Variables qui reçoivent la ligne (REPLY par défaut)"},
      {"read -rsn1 key",
       "-r=Garde les \\ tels quels (conseillé)|-s=Saisie cachée (mot de passe)|"
       "-n 1=S'arrête après ce nombre de caractères|key=Variables qui reçoivent la ligne (REPLY par défaut)"},
      {"read -a mots", "-a mots=Range les mots dans ce tableau"},
      {"set -euo pipefail",
       "-e=Arrête le script dès qu'une commande échoue|"
       "-u=Une variable non définie est une erreur, au lieu d'être vide|"
       "-o pipefail=Active un réglage par son nom : un tuyau échoue dès qu'une de ses commandes échoue"},
      {"set +e", "+e=Ne s'arrête plus quand une commande échoue (par défaut)"},
      {"set +o noclobber", "+o noclobber=Désactive un réglage par son nom : > n'écrase plus les fichiers, comme -C"},
      {"set -o vi", "-o vi=Active un réglage par son nom : touches d'édition de la ligne façon vi"},
      {"set -x", "-x=Affiche chaque commande avant de la lancer (débogage)"},
      {"set -- a b",
       "--=Fin des options : la suite est prise telle quelle|a=Nouveaux paramètres $1, $2…|"
       "b=Nouveaux paramètres $1, $2…"},
      {"shopt -s globstar", "-s=Active ces réglages|globstar=Réglages : ** entre dans tous les sous-dossiers"},
      {"shopt -u dotglob",
       "-u=Désactive ces réglages|dotglob=Réglages : les jokers trouvent aussi les fichiers cachés"},
      {"ulimit -n 4096", "-n=Nombre de fichiers ouverts en même temps|4096=Nouvelle limite"},
      {"ulimit -c unlimited",
       "-c=Taille des fichiers core écrits quand un programme plante|unlimited=Nouvelle limite : sans limite"},
      {"ulimit -Hn hard",
       "-H=Limite dure : le maximum, qu'on ne peut que baisser|-n=Nombre de fichiers ouverts en même temps|"
       "hard=Nouvelle limite : la limite maximale actuelle"},
      {"ulimit -a", "-a=Affiche toutes les limites"},
      {"mapfile -t lines",
       "-t=Retire le saut de ligne à la fin de chaque ligne|lines=Tableau rempli (MAPFILE par défaut)"},
      {"readarray -t -n 10 lignes",
       "-t=Retire le saut de ligne à la fin de chaque ligne|-n 10=Lit au plus ce nombre de lignes|"
       "lignes=Tableau rempli (MAPFILE par défaut)"},
      {"declare -A couleurs", "-A=Tableau associatif (clé → valeur)|couleurs=Variables (NOM ou NOM=valeur)"},
      {"typeset -ix n=3",
       "-i=Nombre entier : les valeurs sont calculées|-x=Exportée : transmise aux programmes lancés|"
       "n=3=Variables (NOM ou NOM=valeur)"},
      {"local -r max=10", "-r=En lecture seule : ne pourra plus être changée|max=10=Variables (NOM ou NOM=valeur)"},
      {"readonly PI=3", "PI=3=Variables (NOM ou NOM=valeur)"},
      {"let i++ j=i*2", "i++=Calculs (par exemple i=i+1 ou i++)|j=i*2=Calculs (par exemple i=i+1 ou i++)"},
      {"shift 2", "2=Nombre de paramètres retirés (1 par défaut)"},
      {"getopts vf: opt",
       "vf:=Lettres acceptées (« : » après une lettre : elle attend une valeur) : options simples -v ; "
       "options suivies d'une valeur -f|opt=Variable qui reçoit la lettre trouvée"},
      {"getopts :h opt",
       ":h=Lettres acceptées (« : » après une lettre : elle attend une valeur) : options simples -h ; "
       "erreurs gérées par le script|opt=Variable qui reçoit la lettre trouvée"},
      {"return 0", "0=Code de retour : succès"},
      {"exit 3", "3=Code de retour : échec (tout code autre que 0)"},
      {"exit $rc", "$rc=Code de retour"},
      // bash keeps a status modulo 256.
      {"exit 255", "255=Code de retour : échec (tout code autre que 0)"},
      {"exit 256", "256=Code de retour : ramené à 0, car un code va de 0 à 255 ; succès"},
      {"return 300", "300=Code de retour : ramené à 44, car un code va de 0 à 255 ; échec (tout code autre que 0)"},
      {"break 2", "2=Nombre de boucles imbriquées à quitter (1 par défaut)"},
      {"continue", ""},
      {"true", ""},
      {": ${N:=5}",
       "${N:=5}=Mots ignorés (leurs $ sont tout de même développés) — la valeur de N ; si elle est vide ou non "
       "définie, N reçoit d'abord 5"},
      {"printf -v ligne '%s\\n' a",
       "-v ligne=Range le résultat dans cette variable au lieu de l'afficher|'%s\\n'=Modèle du texte|"
       "a=Valeurs mises à la place des %"},
      {"exec -a moi bash", "-a moi=Nom donné au programme lancé|bash=Commande qui remplace le shell"},
      {"builtin cd /tmp", "cd /tmp=Commande interne lancée"},
      {"hash -r", "-r=Oublie tous les emplacements retenus"},
      {"wait -n %1 %2",
       "-n=Attend la fin d'une seule, la première qui se termine|%1=Numéros de processus ou tâches (%1) ; toutes "
       "par défaut|%2=Numéros de processus ou tâches (%1) ; toutes par défaut"},
      {"disown -h %1",
       "-h=La garde dans la liste, mais elle survivra à la fermeture du terminal|%1=Tâches (%1) ; la dernière par "
       "défaut"},
      {"pushd /etc", "/etc=Dossier"},
      {"pushd +2", "+2=Dossier : le n° 2 de la liste de dirs, en comptant depuis 0"},
      {"popd -1",
       "-1=Entrée de la pile à retirer (la première par défaut) : le n° 1 de la liste de dirs, en partant de la fin"},
      {"dirs -v", "-v=Un dossier par ligne, avec son numéro"},
      // Builtins kept under other themes.
      {"jobs -p", "-p=Affiche seulement les numéros de processus"},
      {"jobs -rs", "-r=Seulement les tâches en cours d'exécution|-s=Seulement les tâches suspendues"},
      {"type -P ls",
       "-P=Cherche le programme dans $PATH, même si un raccourci ou une fonction porte ce nom|ls=Commandes"},
      {"type -fp ls",
       "-f=Ne tient pas compte des fonctions|-p=Donne le chemin du programme qui serait lancé|ls=Commandes"},
      {"unset -n ref", "-n=Supprime la référence (declare -n) elle-même, pas la variable visée|ref=Variables"},
      {"export -f deploy",
       "-f=Porte sur des fonctions : elles sont transmises aux scripts bash lancés|deploy=NOM=valeur"},
      {"fg %2", "%2=Tâche (dernière par défaut)"},
      // bash keeps a negative status modulo 256, as it does a large one.
      {"exit -1", "-1=Code de retour : ramené à 255, car un code va de 0 à 255 ; échec (tout code autre que 0)"},
      {"return -256", "-256=Code de retour : ramené à 0, car un code va de 0 à 255 ; succès"},
      {"set +m", "+m=Désactive le contrôle des tâches (plus de message à la fin d'une tâche)"},
      {"help -s cd", "-s=Seulement la façon de l'écrire|cd=Commandes internes (ou motifs comme re*)"},
      {"history -w", "-w=Écrit l'historique de ce terminal dans le fichier (~/.bash_history par défaut)"},
      {"fc -l -10",
       "-l=Affiche les commandes au lieu de les relancer|-10=Première commande (numéro ou début du texte)"},
      {"complete -F _outil outil", "-F _outil=Propose ce que calcule cette fonction|outil=Commandes concernées"},
      {"enable -n echo", "-n=Désactive ces commandes internes|echo=Commandes internes"},
      {"logout 1", "1=Code de retour : échec (tout code autre que 0)"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    // The three checks cover different things: the command has a record, its words are described
    // as expected, and no word was left over. A new row must satisfy them all, so an option that
    // the record lacks does not belong in this table.
    EXPECT_TRUE(part.known) << c.src;
    EXPECT_EQ(itemsOf(part), c.items) << c.src;
    EXPECT_TRUE(part.complete) << c.src;
  }
  // A name or alias selects its record.
  EXPECT_EQ(firstCommand("typeset x").parsed->cmd, engine().bashRecord("declare"));
  // The comparison is between record pointers, so the alias must lead to the very same record and
  // not to a copy with equal texts.
  EXPECT_EQ(firstCommand("readarray x").parsed->cmd, engine().bashRecord("mapfile"));
}

// Settings that scripts commonly turn on deserve no notice; hiding commands from the history and
// replacing the shell do.
TEST(BuiltinRecords, Notices) {
  // Expected when the history setting is turned off with "set +o history". Turning it on with -o
  // gives nothing, and neither does turning off another setting such as vi, so both the sign and
  // the name count.
  const char* const kNoHistory = "warn:Les commandes qui suivent ne seront pas gardées dans l'historique.";
  // Expected when the variable HISTFILE is removed, with or without -v. With -f the same word
  // names a function, and the history is not affected.
  const char* const kNoHistFile = "warn:Les commandes de ce terminal ne seront pas enregistrées dans l'historique.";
  // Expected only when exec is given a command. With redirections alone, as in "exec > build.log
  // 2>&1", the shell stays in place and goes on with its files changed, so that form must stay
  // silent.
  const char* const kExec =
      "warn:exec remplace le shell par cette commande : rien de ce qui suit ne sera lancé, et un terminal se ferme "
      "quand elle se termine.";
  // The last rows check setting names against two separate lists. set -o and shopt -o share one,
  // and plain shopt has its own: pipefail is refused by "shopt -s" but accepted by "shopt -so",
  // and globstar the other way round. Several bad names in one command share a single notice in
  // the plural, whether they follow -o or +o.
  struct Case {
    const char* src;
    std::vector<std::string> notices;
  } cases[] = {
      {"set -euo pipefail", {}},
      {"set -e", {}},
      {"set +e", {}},
      {"set -x", {}},
      {"set +o history", {kNoHistory}},
      {"set -o history", {}},
      {"set +o vi", {}},
      {"unset HISTFILE", {kNoHistFile}},
      {"unset -v HISTFILE", {kNoHistFile}},
      {"unset -f HISTFILE", {}},
      {"unset MA_VARIABLE", {}},
      {"exec bash -l", {kExec}},
      {"exec > build.log 2>&1", {}},
      {"exec 3< data.txt", {}},
      {"trap 'echo fin' EXIT", {}},
      {"ulimit -c unlimited", {}},
      {"ulimit -n 4096", {}},
      {"shopt -s nullglob", {}},
      {"read -r line", {}},
      {"exit 1", {}},
      {"declare -x PATH=/opt/bin", {}},
      // Setting names that bash refuses; names from a variable are not judged.
      {"set -o pipefail -o posix +o keyword", {}},
      {"set -o pipefial", {"warn:bash ne connaît pas le réglage pipefial : il répondra par une erreur."}},
      {"set -e -o vim +o nounst", {"warn:bash ne connaît pas les réglages vim, nounst : il répondra par une erreur."}},
      {"set -o \"$mode\"", {}},
      {"shopt -s globstar nullglob checkjobs compat44", {}},
      {"shopt -s globstar pipefail", {"warn:bash ne connaît pas le réglage pipefail : il répondra par une erreur."}},
      {"shopt -so pipefail", {}},
      {"shopt -o globstar", {"warn:bash ne connaît pas le réglage globstar : il répondra par une erreur."}},
      {"shopt", {}},
  };
  // Most rows expect an empty list, and those matter as much as the others: they keep everyday
  // script lines free of needless warnings.
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.src), c.notices) << c.src;
}

TEST(BuiltinRecords, EnglishTexts) {
  // The guard covers the whole test, so both the summary and the items below are produced in
  // English, while the commands keep the French text that the user typed.
  LangGuard en("en");
  struct Case {
    const char* src;
    const char* summary;
    // Text composed from several pieces is covered as well as fixed sentences. For "exit 512" the
    // number, the reduction (512 is twice 256, so 0 remains) and the verdict of success must all
    // be in English.
    const char* items;
  } cases[] = {
      {"read -r -p \"Nom ? \" name",
       "Reads a line typed on the keyboard (or coming from a file) and stores it in variables.",
       "-r=Keeps \\ as they are (recommended)|-p \"Nom ? \"=Question shown before the input|"
       "name=Variables that receive the line (REPLY by default)"},
      {"set -euo pipefail", "Changes how the shell behaves (stop on error, show commands…) or the parameters $1, $2…",
       "-e=Stops the script as soon as a command fails|-u=An unset variable is an error instead of being empty|"
       "-o pipefail=Turns a setting on by its name: a pipeline fails as soon as one of its commands fails"},
      {"trap \"rm -f $tmp\" EXIT", "Sets a command to run when the script receives a signal or ends.",
       "\"rm -f $tmp\"=Command run when the signal arrives|EXIT=Signal EXIT: when the script ends (or the terminal "
       "closes)"},
      {"ulimit -n 4096", "Shows or changes the limits of this shell (open files, memory size…).",
       "-n=Number of files open at the same time|4096=New limit"},
      {"mapfile -t lines", "Stores each line of the input in an element of an array.",
       "-t=Removes the newline at the end of each line|lines=Array filled (MAPFILE by default)"},
      {"exit 0", "Leaves the script (or closes the terminal), with an exit status.", "0=Exit status: success"},
      {"exit 512", "Leaves the script (or closes the terminal), with an exit status.",
       "512=Exit status: brought down to 0, since a status goes from 0 to 255; success"},
  };
  for (const auto& c : cases) {
    ExplainPart part = firstCommand(c.src);
    EXPECT_EQ(part.summary.str(), c.summary) << c.src;
    EXPECT_EQ(shownItems(part), c.items) << c.src;
  }
  // noticesOf gives this fixed notice by its French text, which serves as the key for the
  // translation, so the expected string is French although the language is English. The next check
  // asks for the displayed text and gets the English sentence.
  EXPECT_EQ(noticesOf("set +o history"),
            std::vector<std::string>{"warn:Les commandes qui suivent ne seront pas gardées dans l'historique."});
  EXPECT_EQ(engine().explain("set +o history", Shell::bash).warnings.at(0).text.str(),
            "The commands that follow will not be kept in the history.");
}

// The Build view offers the builtins that make sense from a form; the test commands and the
// script-only ones are explained only, and an expression is never reopened in a form.
TEST(BuiltinRecords, WhatTheBuildViewOffers) {
  // The list is taken once and only read afterwards. It holds pointers to records, so the lookup
  // below compares their names.
  const auto& visible = engine().visible();
  // Matches the record's own name exactly, so the names in the two lists below have to be written
  // as the records have them and not as an alias.
  auto offered = [&](const char* name) {
    return std::any_of(visible.begin(), visible.end(), [&](const CommandRecord* r) { return r->name == name; });
  };
  for (const char* name : {"set", "shopt", "printf", "hash", "wait", "disown", "pushd", "popd", "dirs", "ulimit"})
    EXPECT_TRUE(offered(name)) << name;
  // These remain explainable, as the tests above show, and are only kept out of the list of
  // commands to build. A builtin added to the catalogue belongs in one of the two loops, depending
  // on whether it makes sense on its own.
  for (const char* name : {"read",     "mapfile", "test",  "[",       "[[",      "trap",   "local", "declare",
                           "readonly", "let",     "shift", "getopts", "return",  "exit",   "break", "continue",
                           "true",     "false",   ":",     "exec",    "command", "builtin"})
    EXPECT_FALSE(offered(name)) << name;

  for (const char* src : {"[ -f x ]", "test -d y", "trap 'echo' EXIT", "command -v git"}) {
    // edit() is given the text together with a part explained from that same text, so the pair has
    // to stay matched.
    ExplainResult res = engine().explain(src, Shell::bash);
    ASSERT_FALSE(res.parts.empty()) << src;
    // An empty optional means that no form can be opened for this command. "command -v git" is
    // refused as well, although its words look like an ordinary option and operand.
    EXPECT_FALSE(engine().edit(src, res.parts[0]).has_value()) << src;
  }
  // The opposite case, with builtins that the first loop lists as offered: a command made of plain
  // options and operands can be reopened in a form, including set with two separate options.
  for (const char* src : {"ulimit -n 4096", "shopt -s globstar", "set -e -x"}) {
    ExplainResult res = engine().explain(src, Shell::bash);
    ASSERT_FALSE(res.parts.empty()) << src;
    EXPECT_TRUE(engine().edit(src, res.parts[0]).has_value()) << src;
  }
}

}  // namespace
