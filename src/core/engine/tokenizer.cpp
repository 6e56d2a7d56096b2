/*
 * Splits a command line into word, operator and redirection tokens under Bash or PowerShell rules.
 * Text is decoded once into code points, and the main loop tries skipped text, redirections and
 * operators before handing the rest to the word reader. That reader passes quotes, substitutions
 * and blocks to helpers which add to the same word and return the index where reading resumes.
 * Unclosed constructs run to the end of the input and set a shared flag instead of stopping the
 * scan.
 */
#include "core/engine/tokenizer.h"

#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

// Per-shell rules. Beyond the escape and patterns, the bash flag switches on backquotes and
// process substitution; when it is false, doubled quotes, comma lists and brace blocks apply
// instead.
struct Syntax {
  char32_t escape;
  bool bash;
  const Pattern* redirection;
  const Pattern* control;
};

// The static locals are built once, on the first call, and live until exit, so the pointers in
// Syntax and the reference kept by Reader stay valid. In the patterns longer alternatives come
// before their prefixes: with ">" ahead of ">>", an append would become two tokens.
const Syntax& syntaxFor(Shell shell) {
  static const Pattern bashRedir(R"((?:&>>?|\d*(?:>&[\d-]|<&[\d-]|>>|>\||<<<|<<-?|<>|>|<)))", Pattern::Jit);
  static const Pattern bashControl(R"((?:&&|\|\||\|&|;;|[;|&()\n]))", Pattern::Jit);
  static const Pattern psRedir(R"([\d*]?(?:>&1|>>|>))", Pattern::Jit);
  static const Pattern psControl(R"((?:&&|\|\||[;|&\n]))", Pattern::Jit);
  static const Syntax bash{U'\\', true, &bashRedir, &bashControl};
  static const Syntax powershell{U'`', false, &psRedir, &psControl};
  return shell == Shell::powershell ? powershell : bash;
}

// Holds the state of a single scan; run moves the result out, so a Reader serves one call.
class Reader {
 public:
  Reader(std::string_view src, const Syntax& syntax) : syntax_(syntax) {
    text_ = text::sanitizeUtf8(src);
    cps_ = text::decode(text_);
    // Both tables map a code point index to an offset, in UTF-8 bytes for slicing and in UTF-16
    // units for token positions. For "a", U+1F600, "b" they hold 0,1,5,6 and 0,1,3,4. The extra
    // last entry lets an end index equal the length.
    byteAt_.resize(cps_.size() + 1);
    u16At_.resize(cps_.size() + 1);
    std::size_t b = 0;
    int u = 0;
    for (std::size_t i = 0; i < cps_.size(); ++i) {
      byteAt_[i] = b;
      u16At_[i] = u;
      char32_t cp = cps_[i];
      b += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
      u += cp >= 0x10000 ? 2 : 1;
    }
    byteAt_[cps_.size()] = b;
    u16At_[cps_.size()] = u;
  }

  TokenizeResult run() {
    const std::size_t n = cps_.size();
    result_.tokens.reserve(n / 4 + 4);
    std::size_t i = 0;
    while (i < n) {
      char32_t ch = cps_[i];
      // Line continuation.
      if (ch == syntax_.escape) {
        if (i + 1 < n && cps_[i + 1] == U'\n') { i += 2; continue; }
        if (i + 2 < n && cps_[i + 1] == U'\r' && cps_[i + 2] == U'\n') { i += 3; continue; }
      }
      // A newline is kept, since it becomes an operator token that separates commands.
      if (ch != U'\n' && text::isSpace(ch)) { ++i; continue; }
      // Reached only between tokens, so the "#" in "a#b" stays part of its word.
      if (ch == U'#') {
        while (i < n && cps_[i] != U'\n') ++i;
        continue;
      }
      // Must precede the redirection test, which would take the "<" of "<(cmd)" on its own.
      if (syntax_.bash && (ch == U'<' || ch == U'>') && i + 1 < n && cps_[i + 1] == U'(') {
        i = readWord(i, true);
        continue;
      }
      // The patterns are tried only where their first character could start a match.
      const bool mayRedirect = (ch >= U'0' && ch <= U'9') || ch == U'&' || ch == U'<' || ch == U'>' || ch == U'*';
      const bool mayControl = ch == U'&' || ch == U'|' || ch == U';' || ch == U'(' || ch == U')' || ch == U'\n';
      // Tried before the control pattern, which would otherwise read the "&" of "&>" as an
      // operator.
      if (auto len = mayRedirect ? syntax_.redirection->matchAt(text_, byteAt_[i], true) : std::nullopt) {
        std::size_t j = indexOfByte(i, byteAt_[i] + *len);
        Token t;
        t.type = TokenType::redir;
        t.raw = slice(i, j);
        t.start = u16At_[i];
        result_.tokens.push_back(std::move(t));
        i = j;
        continue;
      }
      if (auto len = mayControl ? syntax_.control->matchAt(text_, byteAt_[i], true) : std::nullopt) {
        std::size_t j = indexOfByte(i, byteAt_[i] + *len);
        Token t;
        t.type = TokenType::op;
        t.raw = slice(i, j);
        result_.tokens.push_back(std::move(t));
        i = j;
        continue;
      }
      std::size_t j = readWord(i, false);
      // Guarantees progress even if readWord consumes nothing.
      i = j > i ? j : i + 1;
    }
    return std::move(result_);
  }

 private:
  std::string slice(std::size_t from, std::size_t to) const {
    return text_.substr(byteAt_[from], byteAt_[to] - byteAt_[from]);
  }

  // Turns the byte length of a pattern match back into a code point index.
  std::size_t indexOfByte(std::size_t from, std::size_t byte) const {
    std::size_t j = from;
    while (j < cps_.size() && byteAt_[j] < byte) ++j;
    return j;
  }

  bool isWordEnd(char32_t ch) const {
    if (text::isSpace(ch)) return true;
    switch (ch) {
      case U';': case U'|': case U'&': case U'>':
        return true;
      case U'(': case U')': case U'<':
        return syntax_.bash;
      default:
        return false;
    }
  }

  // Scans a block from its opener at `open`; returns the index just after it (or the end).
  std::size_t scanBlock(std::size_t open, bool& closed) const {
    const std::size_t n = cps_.size();
    char32_t opener = cps_[open];
    char32_t closer = opener == U'(' ? U')' : U'}';
    int depth = 0;
    char32_t quote = 0;
    for (std::size_t k = open; k < n; ++k) {
      char32_t ch = cps_[k];
      // Inside single quotes the escape character is literal, so it must not hide the closing
      // quote.
      if (ch == syntax_.escape && quote != U'\'') { ++k; continue; }
      if (quote) {
        if (ch == quote) quote = 0;
        continue;
      }
      if (ch == U'\'' || ch == U'"') { quote = ch; continue; }
      if (ch == opener) ++depth;
      else if (ch == closer && --depth == 0) { closed = true; return k + 1; }
    }
    closed = false;
    return n;
  }

  // Reads a block whose source starts at `from` and whose opener is at `open`.
  std::size_t readBlock(std::size_t from, std::size_t open, bool isCommand, Token& word) {
    // The value keeps the block's source verbatim, while subs gets just the inside: "$(ls)" adds
    // "$(ls)" to the value and "ls" to subs. An unclosed block has no closer to cut off.
    bool closed = false;
    std::size_t end = scanBlock(open, closed);
    if (!closed) result_.unclosed = true;
    word.value += slice(from, end);
    if (isCommand) {
      std::size_t contentEnd = closed ? end - 1 : end;
      word.subs.push_back(slice(open + 1, contentEnd));
    }
    return end;
  }

  std::size_t readBacktick(std::size_t at, Token& word) {
    const std::size_t n = cps_.size();
    std::size_t k = at + 1;
    while (k < n && cps_[k] != U'`') k += (cps_[k] == U'\\') ? 2 : 1;
    // A trailing backslash can carry k past n, hence the comparison with >=.
    if (k >= n) {
      result_.unclosed = true;
      word.subs.push_back(slice(at + 1, n));
      word.value += slice(at, n);
      return n;
    }
    word.subs.push_back(slice(at + 1, k));
    word.value += slice(at, k + 1);
    return k + 1;
  }

  bool dollarBlockAt(std::size_t i) const {
    return cps_[i] == U'$' && i + 1 < cps_.size() && cps_[i + 1] == U'(';
  }

  std::size_t readDollar(std::size_t i, Token& word) {
    // Bash "$((1+2))" is arithmetic, so it stays in the value without being listed as a command.
    bool arithmetic = syntax_.bash && i + 2 < cps_.size() && cps_[i + 2] == U'(';
    return readBlock(i, i + 1, !arithmetic, word);
  }

  std::size_t readQuoted(std::size_t i, Token& word) {
    const std::size_t n = cps_.size();
    char32_t q = cps_[i];
    word.quoted = true;
    ++i;
    while (i < n) {
      char32_t ch = cps_[i];
      if (ch == q) {
        // PowerShell writes a quote inside a string by doubling it: 'it''s' gives it's.
        if (!syntax_.bash && i + 1 < n && cps_[i + 1] == q) {
          text::append(word.value, q);
          i += 2;
          continue;
        }
        return i + 1;
      }
      if (q == U'"') {
        if (ch == syntax_.escape) {
          if (i + 1 < n) text::append(word.value, cps_[i + 1]);
          i += 2;
          continue;
        }
        // Reading the substitution whole keeps its inner quotes from ending this string, as in
        // "$(echo "b")".
        if (dollarBlockAt(i)) { i = readDollar(i, word); continue; }
        if (syntax_.bash && ch == U'`') { i = readBacktick(i, word); continue; }
      }
      text::append(word.value, ch);
      ++i;
    }
    result_.unclosed = true;
    return n;
  }

  std::size_t readWord(std::size_t begin, bool processSubstitution) {
    const std::size_t n = cps_.size();
    Token word;
    word.type = TokenType::word;
    std::size_t i = begin;
    // The opener is consumed first because "<" or ">" would end the word at once.
    if (processSubstitution) i = readBlock(begin, begin + 1, true, word);
    while (i < n) {
      char32_t ch = cps_[i];
      // PowerShell lists stay one word: "a, b" has the value "a,b", while raw keeps the space.
      if (!syntax_.bash && ch == U',') {
        word.value += ',';
        ++i;
        while (i < n && cps_[i] == U' ') ++i;
        continue;
      }
      if (isWordEnd(ch)) break;
      if (ch == syntax_.escape) {
        // An escaped newline joins the two halves of a word and adds nothing to the value.
        if (i + 1 < n && cps_[i + 1] != U'\n') text::append(word.value, cps_[i + 1]);
        i += 2;
        continue;
      }
      if (ch == U'\'' || ch == U'"') { i = readQuoted(i, word); continue; }
      if (dollarBlockAt(i)) { i = readDollar(i, word); continue; }
      if (syntax_.bash && ch == U'`') { i = readBacktick(i, word); continue; }
      if (!syntax_.bash && (ch == U'(' || ch == U'{')) {
        bool command = true;
        // After "@" or "$" the brace opens a hash table or a variable name, as in "@{a=1}", not a
        // script block.
        if (ch == U'{' && !word.value.empty() && (word.value.back() == '@' || word.value.back() == '$')) command = false;
        i = readBlock(i, i, command, word);
        continue;
      }
      text::append(word.value, ch);
      ++i;
    }
    // An escape as the last character steps past the end: for "a\" i goes from 1 to 3 and is cut
    // to 2, keeping the table lookups below in range.
    if (i > n) i = n;
    word.raw = slice(begin, i);
    word.start = u16At_[begin];
    word.end = u16At_[i];
    result_.tokens.push_back(std::move(word));
    return i;
  }

  const Syntax& syntax_;
  std::string text_;
  std::u32string cps_;
  std::vector<std::size_t> byteAt_;
  std::vector<int> u16At_;
  TokenizeResult result_;
};

}  // namespace

TokenizeResult tokenize(std::string_view src, Shell shell) {
  Reader reader(src, syntaxFor(shell));
  return reader.run();
}

}  // namespace quillo
