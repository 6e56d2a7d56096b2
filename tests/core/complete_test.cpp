// Typing assistance: proposals at the cursor, command names, sub-commands, options, values,
// the catalogue search and the word matching shared with the build view.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/text.h"
#include "support.h"

namespace {

using quillo::testing::LangGuard;

using namespace quillo;
using namespace quillo::catalogue;

// A small catalogue that shows every rule: groups, hidden options, sub-commands, remote roles.
QuilloData fixture() {
  // Records are added in an order the tests rely on: several expected lists below follow it, such
  // as tar before tail for "ta". Moving a record changes those lists even when its contents stay
  // the same.
  QuilloData d;
  // Each option carries one trait that the "ls " rows check. -t and -S share the group "tri", so
  // typing either one removes both from the next proposals. -Z is hidden yet still offered, after
  // the ordinary ones. --alias (a flag holding a space), --keep, --first and --last appear in none
  // of the expected lists.
  d.commands.push_back(
      c("Fichiers et dossiers", "ls", "Liste un dossier", "lister contenu",
        {o("-l", "Affichage détaillé"), o("-a", "Fichiers cachés"), o("-t", "Trie par date", group("tri")),
         o("-S", "Trie par taille", group("tri")),
         o("--sort", "Clé de tri", val("clé", "name", choices({{"name", "Nom"}, {"size", "Taille"}}))),
         o("-Z", "Contexte de sécurité", hidden), o("--alias", "Drapeau à espace", flags({"--alias x"})),
         o("--keep", "Gardé dans .bashrc", persist), o("--first", "Lancé avant", before("sudo -v")),
         o("--last", "Écrit à la fin", tail)},
        {arg("path", "Dossier témoin à afficher", "~/Documents")}));
  // -x and -c exclude each other through the group "mode", which is why "tar -x" can grow into
  // -xz, -xv and -xf but not -xc. -f takes a value, so "tar -xf" gives a hint about what comes
  // next, built from that value's label and example.
  d.commands.push_back(c("Archives", "tar", "Archive des fichiers", "compresser décompresser",
                         {o("-x", "Extrait", group("mode")), o("-c", "Crée", group("mode")), o("-z", "Gzip"),
                          o("-v", "Bavard"), o("-f", "Fichier d'archive", val("archive", "a.tar.gz"))},
                         {arg("files", "Fichiers", "", many)}, bareFirst));
  d.commands.push_back(c("Texte", "tail", "Fin d'un fichier", "dernières lignes"));
  // warnText on --no-preserve-root is what makes its proposal carry the danger mark; -r and -f
  // have no such text and must stay unmarked.
  d.commands.push_back(c("Fichiers et dossiers", "rm", "Supprime des fichiers", "effacer",
                         {o("-r", "Récursif"), o("-f", "Force"),
                          o("--no-preserve-root", "Racine aussi", warnText("Peut effacer tout le système."))},
                         {arg("files", "Fichiers à supprimer", "vieux.log", many)}));
  // The git records all have names of several words and none is plain "git". Typing "g" must
  // therefore build the single proposal "git" from their shared first word, and "git stash " must
  // continue with the third word alone.
  d.commands.push_back(c("Git", "git status", "État du dépôt", "modifications"));
  d.commands.push_back(c("Git", "git stash push", "Met de côté", "remiser"));
  d.commands.push_back(c("Git", "git stash pop", "Reprend le travail mis de côté", "remiser"));
  d.commands.push_back(c("Git", "git stash list", "Liste les remises", "remiser"));
  // After the host, the remote argument starts a new command: "ssh host u" proposes command names
  // and "ssh host ls -" proposes the options of ls. With nothing typed yet after the host, ssh's
  // own -p is still offered.
  d.commands.push_back(
      c("SSH et transferts", "ssh", "Se connecte à une machine", "distant", {o("-p", "Port", val("port", "22"))},
        {arg("host", "Machine", "serveur"), arg("command", "Commande à lancer là-bas", "uptime", remote)}));
  // The command is the first argument here, so "xargs r" already completes a command name. This
  // also lets xargs run xargs, which the nesting test uses to build chains of any depth.
  d.commands.push_back(c("Système et disques", "xargs", "Lance une commande par ligne", "",
                         {o("-n", "Nombre par commande", val("n", "1"))},
                         {arg("command", "Commande à lancer", "rm", remoteLocal)}));
  d.commands.push_back(c("Système et disques", "uname", "Nom du système", "noyau"));
  // Suggestions are proposed before the options, and a typed prefix filters them: "chmod +" leaves
  // "+x". The example 755 shows up in the hint but is not itself a proposal.
  d.commands.push_back(
      c("Droits et utilisateurs", "chmod", "Change les droits", "permissions", {o("-R", "Récursif")},
        {arg("mode", "Droits", "755", suggestions({{"+x", "rendre exécutable"}, {"644", "fichier normal"}})),
         arg("files", "Fichiers", "", many)}));
  // Here `hidden` applies to the whole record, not to an option: it is left out of complete() and
  // of visible().
  d.commands.push_back(c("Texte", "secret", "Réservé à l'explication", "", {}, {}, hidden));
  d.commands.push_back(c("Tâches planifiées", "tâche", "Ligne de crontab", "crontab"));
  // Having a format is enough to keep a record out of the typing proposals, whatever the function
  // returns. The record remains in visible(), so the two lists are not interchangeable.
  d.commands.back().format = [](const Getter&) { return std::string(); };
  CommandRecord ps = c("Fichiers et dossiers", "Get-ChildItem", "Liste (PowerShell)", "lister");
  // The shell is set on the finished record before it is added. A record for another shell than
  // bash must be absent from both the proposals and visible().
  ps.shell = Shell::powershell;
  d.commands.push_back(ps);
  // Fewer categories are listed here than the records name; visible() still has to return ssh,
  // xargs or chmod, whose categories are not among these four.
  d.categories = {Category::files, Category::archives, Category::text, Category::git};
  return d;
}

// Built on the first call and then shared by the tests, which can only read it. The search tests
// ask this same engine in French and in English, so the language has to be applied when a question
// is asked and not when the engine is built.
const Quillo& engine() {
  static const Quillo e(fixture());
  return e;
}

// Keeps the order and any duplicates, so comparing the result with an expected list checks ranking
// and repetition as well as content.
std::vector<std::string> texts(const std::vector<Suggestion>& items) {
  std::vector<std::string> out;
  for (const auto& it : items) out.push_back(it.text);
  return out;
}

// No cursor is passed, so the end of the text is the place being completed. The rows go from
// command names to sub-commands, options, values, commands run by commands, operators and
// redirections, then to quoted or expanded words, where nothing is offered.
TEST(Complete, ProposalsAtTheEndOfTheText) {
  struct Case {
    const char* src;
    bool some;  // a completion is expected
    // Label of the value or argument expected at the cursor, followed by its example in brackets.
    // It is empty once the current word begins with a dash, except for "tar -xf", where the
    // cluster is finished and the hint announces the value that follows.
    const char* hint;
    // Exact list, in order. For "ls -l" the word is already an option, so it comes first and is
    // then extended by one letter at a time: -la, -lt, -lS, -lZ. --sort is missing there because a
    // long option cannot join a run of letters.
    std::vector<std::string> items;
  } cases[] = {
      {"", false, "", {}},
      {"ta", true, "", {"tar", "tail"}},
      {"décompresser", true, "", {"tar"}},  // by meaning: no name begins with it
      {"xq", false, "", {}},                // under three characters and no name
      {"sec", false, "", {}},               // an explainOnly record is never offered
      {"tâ", false, "", {}},                // nor a crontab line
      {"Get", false, "", {}},               // nor a PowerShell record
      {"sudo ", false, "", {}},
      {"sudo u", true, "", {"uname"}},
      {"LANG=C l", true, "", {"ls"}},
      {"g", true, "", {"git"}},
      {"git ", true, "", {"status", "stash push", "stash pop", "stash list"}},
      {"git st", true, "", {"status", "stash push", "stash pop", "stash list"}},
      {"git stash ", true, "", {"push", "pop", "list"}},
      {"git stash p", true, "", {"push", "pop"}},
      {"ls ", true, "Dossier témoin à afficher (ex. ~/Documents)", {"-l", "-a", "-t", "-S", "--sort", "-Z"}},
      {"ls -l ", true, "Dossier témoin à afficher (ex. ~/Documents)", {"-a", "-t", "-S", "--sort", "-Z"}},
      {"ls -t ", true, "Dossier témoin à afficher (ex. ~/Documents)", {"-l", "-a", "--sort", "-Z"}},
      {"ls --s", true, "", {"--sort"}},
      {"ls --sort ", true, "Clé de tri (ex. name)", {"name", "size"}},
      {"ls --sort s", true, "Clé de tri (ex. name)", {"size"}},
      {"ls -l -", true, "", {"-a", "-t", "-S", "--sort", "-Z"}},
      {"ls -l", true, "", {"-l", "-la", "-lt", "-lS", "-lZ"}},
      {"tar -x", true, "", {"-x", "-xz", "-xv", "-xf"}},  // -c shares -x's group
      {"tar -xf", true, "Ensuite : fichier d'archive (ex. a.tar.gz)", {}},
      {"tar -xq", false, "", {}},  // -q is no option: no run of letters offered, and no hint after a dash
      {"rm -- ", true, "Fichiers à supprimer (ex. vieux.log)", {}},
      {"rm --no", true, "", {"--no-preserve-root"}},
      {"ssh host ", true, "Commande à lancer là-bas (ex. uptime)", {"-p"}},
      {"ssh host u", true, "Commande à lancer là-bas (ex. uptime)", {"uname"}},
      {"ssh host ls -", true, "", {"-l", "-a", "-t", "-S", "--sort", "-Z"}},
      {"ssh -p ", true, "Port (ex. 22)", {}},
      {"xargs r", true, "Commande à lancer (ex. rm)", {"rm"}},
      {"xargs rm -", true, "", {"-r", "-f", "--no-preserve-root"}},
      {"chmod ", true, "Droits (ex. 755)", {"+x", "644", "-R"}},
      {"chmod +", true, "Droits (ex. 755)", {"+x"}},
      {"ls | u", true, "", {"uname"}},
      {"ls && t", true, "", {"tar", "tail"}},
      {"ls 2>&1 ", true, "Dossier témoin à afficher (ex. ~/Documents)", {"-l", "-a", "-t", "-S", "--sort", "-Z"}},
      {"ls >", false, "", {}},
      {"ls > ", false, "", {}},
      {"ls > fi", false, "", {}},  // a file name: no help
      {"ls > f -", true, "", {"-l", "-a", "-t", "-S", "--sort", "-Z"}},
      {"ls \"ab", false, "", {}},
      {"ls \"-l\"", false, "", {}},
      {"ls $HO", false, "", {}},
      {"ls a\\ b", false, "", {}},
      {"ls `l", false, "", {}},
      {"frobnicate ", false, "", {}},
      {"frobnicate -", false, "", {}},
  };
  for (const auto& c : cases) {
    auto got = engine().complete(c.src);
    // Must come before any use of `got`: a mismatch ends the test here, so the lines below do not
    // read an empty optional. Where nothing is expected, the hint and items of the row are not
    // compared.
    ASSERT_EQ(got.has_value(), c.some) << "[" << c.src << "]";
    if (!got) continue;
    EXPECT_EQ(got->hint, c.hint) << "[" << c.src << "]";
    EXPECT_EQ(texts(got->items), c.items) << "[" << c.src << "]";
    // Counted in UTF-16 units, not bytes: "décompresser" takes 13 bytes but ends at 12.
    EXPECT_EQ(got->end, text::utf16Length(c.src)) << "[" << c.src << "]";
  }
}

// In "echo é; ta" the eight characters before "ta" give the range 8 to 10, although é takes two
// bytes. With the emoji, which is two UTF-16 units, the same word moves to 9 to 11. Replacing a
// proposal with byte offsets would cut the text in the wrong place.
TEST(Complete, RangeIsTheCurrentWordInUtf16Units) {
  struct Case {
    const char* src;
    // Out-of-range positions are accepted: both -1 and 99 mean the end of "ta" and give the range
    // 0 to 2. A cursor inside the word, as in the last row, ends the range at the cursor, so "t"
    // alone is replaced.
    int cursor;
    int start;
    int end;
    // With the cursor at 3 in "ls -l /tmp", -l is still proposed although it stands further on:
    // what follows the cursor does not count as already used.
    std::vector<std::string> items;
  } cases[] = {
      {"ls -l /tmp", 5, 3, 5, {"-l", "-la", "-lt", "-lS", "-lZ"}},        // only the text before the cursor counts
      {"ls -l /tmp", 3, 3, 3, {"-l", "-a", "-t", "-S", "--sort", "-Z"}},  // no current word: empty range at the cursor
      {"ta", -1, 0, 2, {"tar", "tail"}},
      {"ta", 99, 0, 2, {"tar", "tail"}},
      {"echo é; ta", -1, 8, 10, {"tar", "tail"}},
      {"echo 😀; ta", -1, 9, 11, {"tar", "tail"}},  // a character outside the BMP counts twice
      {"echo 😀; ta", 10, 9, 10, {"tar", "tail"}},
  };
  for (const auto& c : cases) {
    auto got = engine().complete(c.src, c.cursor);
    ASSERT_TRUE(got) << c.src << " @" << c.cursor;
    EXPECT_EQ(got->start, c.start) << c.src << " @" << c.cursor;
    EXPECT_EQ(got->end, c.end) << c.src << " @" << c.cursor;
    EXPECT_EQ(texts(got->items), c.items) << c.src << " @" << c.cursor;
  }
}

TEST(Complete, DescriptionsAndDangerMarks) {
  auto git = engine().suggestCommands("gi");
  // An assertion rather than an expectation, since the next line reads the first item. One item
  // also proves that the four git records are merged into one proposal.
  ASSERT_EQ(git.items.size(), 1u);
  EXPECT_EQ(git.items[0].desc, "Git");  // offered through its sub-commands: the category

  auto rm = engine().complete("rm -");
  ASSERT_TRUE(rm);
  // Comparing the mark with the name checks both directions: the dangerous option must have it and
  // the others must not.
  for (const auto& it : rm->items) EXPECT_EQ(it.danger, it.text == "--no-preserve-root") << it.text;

  auto sub = engine().complete("git stash p");
  ASSERT_TRUE(sub);
  // Index 1 is "pop", as push comes before it in the fixture. Once a single record stands behind
  // the proposal, the description is that record's summary and no longer the category.
  EXPECT_EQ(sub->items[1].desc, "Reprend le travail mis de côté");

  auto values = engine().complete("ls --sort ");
  ASSERT_TRUE(values);
  // The second choice, "size"; its description is the label paired with it in choices().
  EXPECT_EQ(values->items[1].desc, "Taille");
}

TEST(Complete, ExactNameAfterSubCommandsTakesItsSummary) {
  // A separate catalogue is needed because the shared one has no record named exactly "git". "git
  // status" comes first on purpose: the proposal "git" is then met through a sub-command before
  // its own record, which must replace the description without adding a second "git".
  QuilloData d;
  d.commands.push_back(c("Git", "git status", "État", ""));
  d.commands.push_back(c("Git", "git", "Gère les versions", ""));
  d.commands.push_back(c("Git", "gitk", "Interface graphique", ""));
  Quillo e(std::move(d));
  auto got = e.suggestCommands("git");
  ASSERT_EQ(texts(got.items), (std::vector<std::string>{"git", "gitk"}));
  EXPECT_EQ(got.items[0].desc, "Gère les versions");
}

TEST(Complete, HintsAreTranslated) {
  // Held in a named variable so that it lasts for the whole test; a temporary would end on this
  // line.
  LangGuard en("en");
  auto got = engine().complete("ls ");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->hint, "Dossier témoin à afficher (e.g. ~/Documents)");  // the fixture's own label has no English
  auto next = engine().complete("tar -xf");
  ASSERT_TRUE(next);
  // The expected label goes through tr() so that rewording its translation does not break the
  // test. It is put in lower case because it follows "Next: " inside a sentence.
  EXPECT_EQ(next->hint, "Next: " + text::toLower(tr("Fichier d'archive")) + " (e.g. a.tar.gz)");
}

TEST(Complete, ArbitraryBytesNeverBreakIt) {
  // The seed is fixed and std::mt19937 gives the same numbers everywhere, so a failing line can be
  // met again. Taking remainders instead of using the standard distributions keeps that true
  // across libraries. Adding or moving a draw in the loop changes every later line.
  std::mt19937 rng(12345);
  // Shell quotes, operators and blanks are mixed with raw bytes. \xc3 followed by \xa9 forms é,
  // but each is drawn alone, so cut characters occur too; \xff and \xfe are not valid anywhere in
  // UTF-8, and \x80 is a continuation byte.
  const std::string alphabet = "ls -tarx\"'$`\\|&;<>(){}\n\t =2\xc3\xa9\xff\xfe\x80";
  for (int n = 0; n < 3000; ++n) {
    std::string src;
    std::size_t len = rng() % 40;
    for (std::size_t k = 0; k < len; ++k) src += alphabet[rng() % alphabet.size()];
    // Goes from -5 to 44 while the text has at most 39 bytes, so positions before the start and
    // past the end are both tried.
    int cursor = static_cast<int>(rng() % 50) - 5;
    std::optional<Completion> got;
    ASSERT_NO_THROW(got = engine().complete(src, cursor)) << src;
    if (!got) continue;
    // Measured on the sanitized text, because an invalid byte is read as U+FFFD and counts as one
    // unit there. The bounds below allow an empty range, where start equals end.
    int length = text::utf16Length(text::sanitizeUtf8(src));
    EXPECT_LE(0, got->start);
    EXPECT_LE(got->start, got->end);
    EXPECT_LE(got->end, length);
  }
}

TEST(Complete, CommandsRunByCommandsAreFollowedUpToTheNestingLimit) {
  // chain(2) gives "xargs xargs r": each xargs opens one more level, and the final "r" is the word
  // to complete.
  auto chain = [](int n) {
    std::string src;
    for (int k = 0; k < n; ++k) src += "xargs ";
    return src + "r";
  };
  // One below the limit, where the innermost "r" must still be completed as a command name. The
  // expected answer has the single name "rm", just as for one xargs.
  auto shallow = engine().complete(chain(kMaxNesting - 1));
  ASSERT_TRUE(shallow);
  EXPECT_EQ(texts(shallow->items), (std::vector<std::string>{"rm"}));
  EXPECT_FALSE(engine().complete(chain(400)));  // deeper than the explanation reads
}

// Every word of the query must be found, though not in the same field: in "remiser liste", the
// first is a keyword of the three stash records and the second is in the summary of one of them,
// so that one remains.
TEST(Search, MatchesEveryWordOverNamesSummariesKeywordsAndCategories) {
  struct Case {
    const char* lang;
    const char* query;
    std::vector<std::string> names;
  } cases[] = {
      {"fr", "archive", {"tar"}},
      {"fr", "DÉCOMPRESSER", {"tar"}},
      {"fr", "remiser liste", {"git stash list"}},
      {"fr", "git", {"git status", "git stash push", "git stash pop", "git stash list"}},
      {"fr", "répertoire", {"ls", "rm"}},  // their category holds "dossiers"
      {"fr", "zzz", {}},
      {"en", "folders", {"ls", "rm"}},    // the category read in English
      {"en", "directory", {"ls", "rm"}},  // "folder" also counts as "directory"
  };
  for (const auto& c : cases) {
    // Set anew for each row, and before the search, since the query and the texts are compared in
    // the current language.
    LangGuard lang(c.lang);
    std::vector<std::string> got;
    for (const CommandRecord* r : engine().search(c.query)) got.push_back(r->name);
    EXPECT_EQ(got, c.names) << c.lang << " " << c.query;
  }
  EXPECT_EQ(engine().search("").size(), engine().visible().size());
  // Blanks hold no word, so the query asks for nothing and leaves every visible record, as the
  // empty one does.
  EXPECT_EQ(engine().search("  ").size(), engine().visible().size());
}

// Words in labels of options and arguments are not searched: for "fichier", chmod is absent
// although its argument is "Fichiers" and one of its suggestions says "fichier normal".
TEST(Search, NamesFirstThenSummariesThenTheRestAndATypoOnlyWhenNothingElse) {
  struct Case {
    const char* lang;
    const char* query;
    // The whole ranking is compared. "remiser" puts "git stash list" first, as its summary says
    // "remises", while the misspelt "remisser" gives the three records in catalogue order.
    std::vector<std::string> names;
  } cases[] = {
      // ls holds "fichiers" only in its category: after the summaries that say it.
      {"fr", "fichier", {"tar", "tail", "rm", "ls"}},
      // A short word is a whole word: "rm" is not in "permissions", "tar" not in "tard".
      {"fr", "rm", {"rm"}},
      {"fr", "git", {"git status", "git stash push", "git stash pop", "git stash list"}},
      {"fr", "git  stash", {"git stash push", "git stash pop", "git stash list"}},
      // The name before its summary words: "se connecte" also names ssh, but ssh is first anyway.
      {"fr", "ssh", {"ssh"}},
      // Grammatical forms meet at their stem; accents do not count.
      {"fr", "decompression", {"tar"}},
      {"fr", "supprimer", {"rm"}},
      // One letter missing, wrong or extra, when nothing answers the words as typed.
      {"fr", "suprime", {"rm"}},
      {"fr", "archve", {"tar"}},
      {"fr", "remisser", {"git stash push", "git stash pop", "git stash list"}},
      // A typo is not supposed when the words find something as typed; the summary that holds the
      // word comes before the keywords that do.
      {"fr", "remiser", {"git stash list", "git stash push", "git stash pop"}},
      {"fr", "zzzzzz", {}},
  };
  for (const auto& c : cases) {
    LangGuard lang(c.lang);
    std::vector<std::string> got;
    for (const CommandRecord* r : engine().search(c.query)) got.push_back(r->name);
    EXPECT_EQ(got, c.names) << c.lang << " " << c.query;
  }
}

// Of the fifteen records of the fixture, thirteen remain: "secret" is hidden and Get-ChildItem
// belongs to PowerShell. "tâche" stays here even though complete() does not offer it.
TEST(Search, VisibleRecordsAreBashAndNotHidden) {
  std::vector<std::string> names;
  for (const CommandRecord* r : engine().visible()) names.push_back(r->name);
  EXPECT_EQ(names, (std::vector<std::string>{"ls", "tar", "tail", "rm", "git status", "git stash push", "git stash pop",
                                             "git stash list", "ssh", "xargs", "uname", "chmod", "tâche"}));
}

// The words of the query may be spread over several texts, in any of them and with extra blanks
// between: "FICHIER   dossier" is answered by "fichiers" and "et dossiers" together. A query
// without words matches.
TEST(Matches, WordsCaseAccentsAndSynonyms) {
  struct Case {
    const char* lang;
    const char* query;
    std::vector<std::string> texts;
    bool expected;
  } cases[] = {
      {"fr", "Répertoire", {"Copie un dossier"}, true},
      {"fr", "répertoire", {"Copie un fichier"}, false},
      {"fr", "fichier", {"Fichiers"}, true},
      {"fr", "FICHIER   dossier", {"fichiers", "et dossiers"}, true},
      {"fr", "garcon", {"Garçon"}, true},
      {"fr", "chat", {"Fichiers"}, false},
      {"fr", "", {"x"}, true},
      {"fr", "recettes", {"Sauvegarde", "copie", "recettes"}, true},
      {"en", "directory", {"Fichiers et dossiers"}, true},  // English "Files and folders"
      {"en", "dossier", {"Fichiers et dossiers"}, false},   // compared in English
      {"fr", "directory", {"Fichiers et dossiers"}, false},
  };
  for (const auto& c : cases) {
    LangGuard lang(c.lang);
    EXPECT_EQ(Quillo::matches(c.query, c.texts), c.expected) << c.lang << " " << c.query;
  }
}

// Lower case without accents is the form in which words are compared. Text that is already plain
// must come out unchanged, punctuation included.
TEST(Matches, PlainForm) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Répertoire", "repertoire"},
      {"ÇA", "ca"},
      {"Élève ÑANDÚ", "eleve nandu"},
      {"a\xe2\x83\x9d", "a\xe2\x83\x9d"},  // U+20DD is a combining mark outside U+0300..U+036F: kept
      {"ls -l", "ls -l"},
      {"\xff", "\xef\xbf\xbd"},  // invalid bytes read as U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(detail::plain(c.in), c.out) << c.in;
}

// The real catalogue, where the typing examples of the manual come from.
class RealCatalogue : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so a member would rebuild the whole
  // catalogue every time. The static local builds it once, at the first call.
  static const Quillo& real() {
    static const Quillo e;
    return e;
  }
};

TEST_F(RealCatalogue, NamesBeginningWithTheTypedLettersInCatalogueOrder) {
  auto got = real().complete("ta");
  ASSERT_TRUE(got);
  // Worked out from the catalogue instead of written down, so adding a command that begins with
  // "ta" does not break the test.
  std::vector<std::string> expected;
  for (const CommandRecord* r : real().visible()) {
    // A name without a space makes find() return npos, and substr() then keeps the whole name.
    std::string word = r->name.substr(0, r->name.find(' '));
    // Repeats the rules of complete() for names: no record with a format, the typed letters at the
    // very start (rfind at position 0), and each first word once, where it is first met.
    if (!r->format && word.rfind("ta", 0) == 0 && std::find(expected.begin(), expected.end(), word) == expected.end())
      expected.push_back(word);
  }
  EXPECT_EQ(texts(got->items), expected);
  ASSERT_FALSE(got->items.empty());
  EXPECT_EQ(got->items.front().text, "tar");
}

TEST_F(RealCatalogue, SearchByMeaningAndTarRuns) {
  auto meaning = real().complete("décompresser");
  ASSERT_TRUE(meaning);
  auto found = texts(meaning->items);
  // Presence is enough here: other records of the full catalogue may answer the same word.
  EXPECT_NE(std::find(found.begin(), found.end(), "tar"), found.end());

  auto next = real().complete("tar -xf");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->hint.rfind("Ensuite : ", 0), 0u) << next->hint;

  auto cluster = real().complete("tar -x");
  ASSERT_TRUE(cluster);
  auto items = texts(cluster->items);
  EXPECT_NE(std::find(items.begin(), items.end(), "-xz"), items.end());
  // -c must not be offered after -x, as in the small catalogue.
  EXPECT_EQ(std::find(items.begin(), items.end(), "-xc"), items.end());
}

TEST_F(RealCatalogue, LsOffersItsOwnOptionsBeforeHiddenOnesAndNotTheSameTwice) {
  auto got = real().complete("ls ");
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->hint.empty());
  const CommandRecord* ls = real().bashRecord("ls");
  ASSERT_NE(ls, nullptr);
  // Turns true at the first hidden option and stays so; an ordinary option met after that is out
  // of order.
  bool hiddenSeen = false;
  for (const auto& it : got->items) {
    const OptionRecord* opt = ls->findOption(it.text);
    // Each proposal must be one of ls's own options. The assertion also stops the test before
    // `opt` is read.
    ASSERT_NE(opt, nullptr) << it.text;
    if (opt->explainOnly)
      hiddenSeen = true;
    else
      EXPECT_FALSE(hiddenSeen) << it.text << " comes after a hidden option";
  }
  auto after = real().complete("ls -l ");
  ASSERT_TRUE(after);
  auto items = texts(after->items);
  EXPECT_EQ(std::find(items.begin(), items.end(), "-l"), items.end());
  auto ended = real().complete("rm -- ");
  ASSERT_TRUE(ended);
  // After "--" a dash no longer starts an option, so nothing is left to propose but the hint for
  // the files.
  EXPECT_TRUE(ended->items.empty());
}

}  // namespace
