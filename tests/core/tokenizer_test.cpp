/*
 * Runs tokenize on short bash and PowerShell lines and compares the tokens it returns. The first
 * test flattens each list into one string with shape(), which shows values but neither offsets nor
 * substitutions. The later tests therefore read those fields directly, along with the raw text and
 * the quoted flag. The last one feeds in broken bytes and very deep nesting, where the result must
 * still be a usable token list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/tokenizer.h"

namespace {

using quillo::Shell;
using quillo::Token;
using quillo::tokenize;
using quillo::TokenType;

// Compact description of a token list: words as their value in [], operators as <op>, redirs as {r}.
std::string shape(const std::vector<Token>& tokens) {
  std::string out;
  for (const auto& t : tokens) {
    if (!out.empty()) out += ' ';
    switch (t.type) {
      case TokenType::word: out += "[" + t.value + "]"; break;
      // A line break is an operator whose raw text is "\n"; it prints as LF so that expected
      // strings stay on one line.
      case TokenType::op: out += "<" + (t.raw == "\n" ? std::string("LF") : t.raw) + ">"; break;
      case TokenType::redir: out += "{" + t.raw + "}"; break;
    }
  }
  return out;
}

// In 'it\'s' the backslash is plain text, so the second quote closes the string, s joins the word,
// and the last quote opens one that never closes: the value is it\s and unclosed is true. "2>&1"
// is a single redirection, whereas the target of "2>" is a word of its own. PowerShell's "a, b"
// becomes one word, a,b.
TEST(Tokenizer, SplitsWordsOperatorsAndRedirections) {
  struct Case {
    const char* shell;
    const char* src;
    const char* expected;
    bool unclosed;
  } cases[] = {
      {"bash", "", "", false},
      {"bash", "   \t ", "", false},
      {"bash", R"(echo "a b" 'c d')", "[echo] [a b] [c d]", false},
      {"bash", "ls -l|grep x", "[ls] [-l] <|> [grep] [x]", false},
      {"bash", "cmd 2>&1", "[cmd] {2>&1}", false},
      {"bash", "cmd 2> /dev/null", "[cmd] {2>} [/dev/null]", false},
      {"bash", "cmd &> log", "[cmd] {&>} [log]", false},
      {"bash", "cmd &>> log", "[cmd] {&>>} [log]", false},
      {"bash", "cmd >| f", "[cmd] {>|} [f]", false},
      {"bash", "cat <<< word", "[cat] {<<<} [word]", false},
      {"bash", "cat <<-EOF", "[cat] {<<-} [EOF]", false},
      {"bash", "a && b || c ; d & e |& f ;; g", "[a] <&&> [b] <||> [c] <;> [d] <&> [e] <|&> [f] <;;> [g]", false},
      {"bash", "diff <(ls a) <(ls b)", "[diff] [<(ls a)] [<(ls b)]", false},
      {"bash", "echo $((1+2))", "[echo] [$((1+2))]", false},
      {"bash", "ls # list", "[ls]", false},
      {"bash", "echo a#b", "[echo] [a#b]", false},
      {"bash", "ls \\\n -l", "[ls] [-l]", false},
      {"bash", "ec\\\nho x", "[echo] [x]", false},
      {"bash", "ls \\\r\n -l", "[ls] [-l]", false},
      {"bash", R"(echo 'it\'s')", "[echo] [it\\s]", true},
      {"bash", "( ls ) { x; }", "<(> [ls] <)> [{] [x] <;> [}]", false},
      {"bash", "a\r\nb", "[a] <LF> [b]", false},
      {"bash", "echo $(date", "[echo] [$(date]", true},
      {"bash", "echo `date", "[echo] [`date]", true},
      {"bash", "echo \"a\\b\"", "[echo] [ab]", false},
      {"bash", "echo a\\ b", "[echo] [a b]", false},
      {"bash", "echo x\\", "[echo] [x]", false},
      {"bash", "echo\u00a0x\u3000y", "[echo] [x] [y]", false},
      {"powershell", "Get-ChildItem -Path a, b", "[Get-ChildItem] [-Path] [a,b]", false},
      {"powershell", "echo 'it''s'", "[echo] [it's]", false},
      {"powershell", "echo a`;b", "[echo] [a;b]", false},
      {"powershell", "ls 2>&1 > out", "[ls] {2>&1} {>} [out]", false},
      {"powershell", "a && b; c | d", "[a] <&&> [b] <;> [c] <|> [d]", false},
  };
  for (const auto& c : cases) {
    // The result of shellNamed is dereferenced unchecked, so a row must use a shell name it knows.
    auto r = tokenize(c.src, *quillo::shellNamed(c.shell));
    EXPECT_EQ(shape(r.tokens), c.expected) << c.shell << ": " << c.src;
    EXPECT_EQ(r.unclosed, c.unclosed) << c.shell << ": " << c.src;
  }
}

// A substitution is kept as the text between its delimiters, blanks included, and only the
// outermost is listed: "$(ls $(pwd))" gives "ls $(pwd)". Arithmetic, ${...} and the PowerShell
// hash table @{ } give none, while a script block and @( ) do.
TEST(Tokenizer, KeepsRawTextQuotedFlagAndSubstitutions) {
  struct Case {
    const char* shell;
    const char* src;
    std::size_t index;
    const char* raw;
    bool quoted;
    std::vector<std::string> subs;
  } cases[] = {
      {"bash", R"(echo "a b")", 1, R"("a b")", true, {}},
      {"bash", "echo plain", 1, "plain", false, {}},
      {"bash", "diff <(ls a) x", 1, "<(ls a)", false, {"ls a"}},
      {"bash", "echo $((1+2))", 1, "$((1+2))", false, {}},
      {"bash", "echo $(date)", 1, "$(date)", false, {"date"}},
      {"bash", "echo `date +%s`", 1, "`date +%s`", false, {"date +%s"}},
      {"bash", R"(echo "il est $(date) ici")", 1, R"("il est $(date) ici")", true, {"date"}},
      {"bash", "echo $(ls $(pwd)) `id`", 1, "$(ls $(pwd))", false, {"ls $(pwd)"}},
      {"bash", "echo $(echo ')' x)", 1, "$(echo ')' x)", false, {"echo ')' x"}},
      {"bash", "echo $(date", 1, "$(date", false, {"date"}},
      {"powershell", "ls | Where-Object { $_.CPU -gt 100 }", 3, "{ $_.CPU -gt 100 }", false, {" $_.CPU -gt 100 "}},
      {"powershell", "$h = @{ a = 1 }", 2, "@{ a = 1 }", false, {}},
      {"powershell", "echo ${env:PATH}", 1, "${env:PATH}", false, {}},
      {"powershell", "echo $(Get-Date)", 1, "$(Get-Date)", false, {"Get-Date"}},
      {"powershell", "echo @(1,2)", 1, "@(1,2)", false, {"1,2"}},
  };
  for (const auto& c : cases) {
    auto r = tokenize(c.src, *quillo::shellNamed(c.shell));
    // Guards the indexing below; a token list that is too short ends the test here.
    ASSERT_GT(r.tokens.size(), c.index) << c.src;
    const Token& t = r.tokens[c.index];
    EXPECT_EQ(t.raw, c.raw) << c.src;
    EXPECT_EQ(t.quoted, c.quoted) << c.src;
    EXPECT_EQ(t.subs, c.subs) << c.src;
  }
}

TEST(Tokenizer, OffsetsCountUtf16CodeUnits) {
  // "é" is one unit, "😀" (outside the BMP) is two.
  auto r = tokenize("é 😀x 2>f", Shell::bash);
  // Expected units: é at 0, a blank, 😀 at 2 and 3, x at 4, a blank, "2>" at 6 and 7, f at 8. An
  // end is one past the last unit, and a redirection starts at its descriptor digit.
  ASSERT_EQ(r.tokens.size(), 4u);
  EXPECT_EQ(r.tokens[0].start, 0);
  EXPECT_EQ(r.tokens[0].end, 1);
  EXPECT_EQ(r.tokens[1].start, 2);
  EXPECT_EQ(r.tokens[1].end, 5);
  EXPECT_EQ(r.tokens[2].type, TokenType::redir);
  EXPECT_EQ(r.tokens[2].start, 6);
  EXPECT_EQ(r.tokens[3].start, 8);
  EXPECT_EQ(r.tokens[3].end, 9);
}

TEST(Tokenizer, SurvivesHostileInput) {
  // Invalid UTF-8 and NUL bytes read as characters; deep nesting is scanned without recursion.
  std::string bytes("a\xff\xfe b\0c \xc3", 10);
  auto r = tokenize(bytes, Shell::bash);
  // A NUL does not separate words, and a lead byte with nothing valid after it still makes a word.
  ASSERT_EQ(r.tokens.size(), 3u);
  // Each invalid byte becomes a U+FFFD of its own; the two are not merged.
  EXPECT_EQ(r.tokens[0].value, "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(r.tokens[1].value, std::string("b\0c", 3));

  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "$(";
  auto d = tokenize(deep, Shell::bash);
  EXPECT_TRUE(d.unclosed);
  ASSERT_EQ(d.tokens.size(), 1u);
  // Only the outermost "$(" yields a substitution, whose text holds the other 9,999 openings
  // unread.
  EXPECT_EQ(d.tokens[0].subs.size(), 1u);

  auto ps = tokenize(std::string(5000, '{'), Shell::powershell);
  EXPECT_TRUE(ps.unclosed);
}

}  // namespace
