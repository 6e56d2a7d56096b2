// The reader of bash's grammar: a lexer that reads words into parts as bash does, and a
// recursive-descent parser over it that builds the tree of syntax.h. Substitutions and
// compound bodies are read by the same parser; nesting past kMaxDepth is skipped by a flat scan
// so that depth never costs stack.
#include <algorithm>
#include <cstring>

#include "core/engine/syntax.h"
#include "core/text.h"

namespace quillo::syntax {

namespace {

// Turns shell source into a tree of spans over one cleaned text, and gives the literal value of a
// word on request. parse() prepares the text and runs the Parser, whose grammar methods draw
// tokens through peek() and take(); the lexer in turn calls the grammar again for the commands
// inside substitutions. Both levels share the position, the end limit, the depth count and the
// single look-ahead token, so code that scans characters directly must have no token pending. The
// first syntax error is recorded and reading goes on, so damaged input still yields a tree.
WordPart textPart(PartKind kind, Span span, Span inner) {
  WordPart p;
  p.kind = kind;
  p.span = span;
  p.inner = inner;
  return p;
}

// A carriage return counts as a blank, so lines ending in CR LF read the same as lines ending in
// LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// These characters end an unquoted word. The flat scan also uses them to decide where a keyword
// stops.
bool isMeta(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == '&' || c == '|' || c == '(' || c == ')' ||
         c == '<' || c == '>';
}
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// One digit is enough for a match, and readDollar takes a single character here, so "$10" is the
// parameter 1 followed by the text "0", as in bash.
bool isSpecialParam(char c) {
  return c == '@' || c == '*' || c == '#' || c == '?' || c == '-' || c == '$' || c == '!' || isDigit(c);
}

// Reserved words have no kind of their own: they arrive as words, and the grammar decides by
// position whether "if" or "done" is special.
enum class Tok : std::uint8_t { eof, word, op, redir, newline };

// The word is filled for word tokens, while rop, fd and opSpan have a meaning for redirections. An
// fd of -1 means that no descriptor was written.
struct Token {
  Tok kind = Tok::eof;
  Span span;
  Word word;  // word tokens
  // redirections
  RedirOp rop = RedirOp::out;
  int fd = -1;
  Span opSpan;
};

// Closers of the flat scan used past the depth bound.
enum class Closer : std::uint8_t { paren, brace, fi, done, esac, dquote, backquote };

// Invariant for changes here: when ahead_ is set, la_ holds a token and pos_ already stands behind
// it. A method that wants to read raw characters from a token's start must clear ahead_ and set
// pos_ itself, as parseArithCommand does.
class Parser {
 public:
  // The parser keeps a reference to the tree's text and takes its size once, so the text must be
  // final before this point and must not change while the parser lives.
  explicit Parser(Tree& tree) : t_(tree), s_(tree.text), end_(static_cast<std::uint32_t>(tree.text.size())) {}

  void run() {
    List& root = t_.root;
    root.span.begin = 0;
    for (;;) {
      // parseListInto stops at the first token that cannot start a command and leaves it as
      // look-ahead. At top level this is either the end or an error.
      parseListInto(root);
      const Token& tk = peek();
      if (tk.kind == Tok::eof) break;
      // A token that no command can start with: bash stops here; the rest is read on.
      unexpected(tk.span);
      // A stray "fi" or ")" is dropped so that the loop moves on. A token that can start a
      // command, as in "(a) b", is kept and read as the next command.
      if (!startsCommand(tk)) take();
    }
    // Here-documents opened on the last line, with no line after it.
    for (const auto& d : pending_) t_.hereDocs[static_cast<std::size_t>(d.index)].body = Span{end_, end_};
    pending_.clear();
    root.span.end = end_;
  }

 private:
  // ---- errors ------------------------------------------------------------------------------

  void fail(ErrorKind kind, Span at, Span opener = {}, std::string expected = {}) {
    // Later errors are discarded, so the order of the calls matters: the method that notices a
    // problem first decides what is reported, and errors that follow from it change nothing.
    if (!t_.error) t_.error = SyntaxError{kind, at, opener, std::move(expected)};
  }
  void unexpected(Span at, std::string expected = {}) { fail(ErrorKind::unexpected, at, {}, std::move(expected)); }
  // The error is placed at the current end with zero length, and the opener's span tells which
  // construct was left open.
  void unclosed(Span opener, std::string expected) {
    fail(ErrorKind::unclosed, Span{end_, end_}, opener, std::move(expected));
  }

  // ---- lexer -------------------------------------------------------------------------------

  char at(std::uint32_t i) const { return i < end_ ? s_[i] : '\0'; }
  // Needed beside at(), which gives a zero character past the end and so cannot tell the end from
  // a zero byte in the text. Both respect end_, which may lie before the end of the text.
  bool has(std::uint32_t i) const { return i < end_; }
  // The length is checked before the comparison, so a literal that would reach past end_ does not
  // match, even if the characters behind the limit would fit.
  bool startsAt(std::uint32_t i, std::string_view lit) const {
    return i + lit.size() <= end_ && std::memcmp(s_.data() + i, lit.data(), lit.size()) == 0;
  }

  // Skips blanks, line continuations and comments (up to the line feed).
  void skipBlanks() {
    for (;;) {
      while (has(pos_) && isBlank(s_[pos_])) ++pos_;
      // After a continuation the loop starts over, because blanks, another continuation or a
      // comment may follow on the next line.
      if (at(pos_) == '\\' && at(pos_ + 1) == '\n') {
        pos_ += 2;
        continue;
      }
      // Comments are recognized just here, between tokens. readWord gives "#" no special
      // treatment, so "a#b" stays one word. The line feed is left in place because it is a token.
      if (at(pos_) == '#') {
        while (has(pos_) && s_[pos_] != '\n') ++pos_;
      }
      return;
    }
  }

  // The returned reference points at the shared look-ahead token, so the next take() or a later
  // peek() changes what it shows; copy the span first if it is needed afterwards. Looking at a
  // line feed also reads the waiting here-document bodies.
  const Token& peek() {
    if (!ahead_) {
      la_ = lex();
      ahead_ = true;
    }
    return la_;
  }
  // No position is changed here: pos_ has been behind this token since it was read. The token is
  // moved out, so la_ must not be used again until the next peek().
  Token take() {
    peek();
    ahead_ = false;
    return std::move(la_);
  }
  // Forgets the token looked at and reads again from its start (a different reading follows).
  void unpeek() {
    if (ahead_) {
      pos_ = la_.span.begin;
      ahead_ = false;
    }
  }

  bool isOp(const Token& tk, std::string_view op) const { return tk.kind == Tok::op && t_.at(tk.span) == op; }
  // A single literal part is required, so a quoted "if" is an ordinary word. An escaped one fails
  // the comparison, as the backslash belongs to the source text.
  bool isReserved(const Token& tk, std::string_view w) const {
    return tk.kind == Tok::word && tk.word.parts.size() == 1 && tk.word.parts[0].kind == PartKind::literal &&
           t_.at(tk.span) == w;
  }

  // The order of the tests matters. Redirections come before control operators, otherwise "&>"
  // would be read as "&" and ">". Words come last and take whatever is left.
  Token lex() {
    skipBlanks();
    Token tk;
    tk.span.begin = pos_;
    if (!has(pos_)) {
      tk.kind = Tok::eof;
      tk.span.end = pos_;
      return tk;
    }
    char c = s_[pos_];
    if (c == '\n') {
      ++pos_;
      tk.kind = Tok::newline;
      tk.span.end = pos_;
      // The bodies start right behind this line feed. Reading them now moves pos_ past them, so
      // the next token comes from the line after the last delimiter.
      readHereDocs();
      return tk;
    }
    // Redirections, with a descriptor number written just before them.
    std::uint32_t p = pos_;
    int fd = -1;
    if (isDigit(c)) {
      std::uint32_t q = p;
      while (isDigit(at(q))) ++q;
      // Digits are a descriptor when the operator touches them: "2>f" has descriptor 2, while "2
      // >f" has a word "2" and a plain ">". The limit of eight digits keeps the conversion within
      // an int, and "2>(" is left to be read as a word with a process substitution.
      if ((at(q) == '<' || at(q) == '>') && at(q + 1) != '(' && q - p < 9) {
        fd = std::stoi(s_.substr(p, q - p));
        p = q;
      }
    }
    if (auto len = redirAt(p, tk.rop)) {
      tk.kind = Tok::redir;
      tk.fd = fd;
      pos_ = p + len;
      tk.span.end = pos_;
      // The span starts at the descriptor, so opSpan includes it: for "2>>" it covers three
      // characters.
      tk.opSpan = tk.span;
      return tk;
    }
    // Control operators, the longest first: ;;& ;; ;& && || |& ; & | ( ).
    std::uint32_t opLen = 0;
    const char next = at(pos_ + 1);
    switch (c) {
      case ';':
        // The longest operator wins: ";;&" gives 3, ";;" and ";&" give 2, and a single ";" gives
        // 1.
        opLen = next == ';' ? (at(pos_ + 2) == '&' ? 3 : 2) : next == '&' ? 2 : 1;
        break;
      case '&':
        opLen = next == '&' ? 2 : 1;
        break;
      case '|':
        opLen = next == '|' || next == '&' ? 2 : 1;
        break;
      case '(':
      case ')':
        opLen = 1;
        break;
      default:
        break;
    }
    if (opLen) {
      pos_ += opLen;
      tk.kind = Tok::op;
      tk.span.end = pos_;
      return tk;
    }
    tk.kind = Tok::word;
    tk.word = readWord();
    // Taking at least one character means that each token except the end moves pos_ forward, and
    // the loops that skip unexpected tokens rely on this to finish.
    if (tk.word.span.empty()) {
      // Nothing a word can hold: taken as one character of text.
      ++pos_;
      tk.word.span = Span{tk.span.begin, pos_};
      tk.word.parts.push_back(textPart(PartKind::literal, tk.word.span, tk.word.span));
    }
    tk.span = tk.word.span;
    return tk;
  }

  // The length of a redirection operator at i, or 0.
  std::uint32_t redirAt(std::uint32_t i, RedirOp& op) const {
    // Longer operators are tried before their own beginnings, since "<<<" also starts with "<<"
    // and "<". The op argument is set just when a length above 0 is returned.
    char c = at(i);
    if (c == '&' && at(i + 1) == '>') {
      if (at(i + 2) == '>') {
        op = RedirOp::appendErr;
        return 3;
      }
      op = RedirOp::outErr;
      return 2;
    }
    if (c == '<') {
      // "<(" opens a process substitution, which is part of a word, so it is refused here and
      // picked up by readWord.
      if (at(i + 1) == '(') return 0;
      if (startsAt(i, "<<<")) {
        op = RedirOp::hereString;
        return 3;
      }
      if (startsAt(i, "<<-")) {
        op = RedirOp::hereDocTab;
        return 3;
      }
      if (startsAt(i, "<<")) {
        op = RedirOp::hereDoc;
        return 2;
      }
      if (startsAt(i, "<&")) {
        op = RedirOp::dupIn;
        return 2;
      }
      if (startsAt(i, "<>")) {
        op = RedirOp::readWrite;
        return 2;
      }
      op = RedirOp::in;
      return 1;
    }
    if (c == '>') {
      if (at(i + 1) == '(') return 0;
      if (startsAt(i, ">>")) {
        op = RedirOp::append;
        return 2;
      }
      if (startsAt(i, ">|")) {
        op = RedirOp::clobber;
        return 2;
      }
      if (startsAt(i, ">&")) {
        op = RedirOp::dupOut;
        return 2;
      }
      op = RedirOp::out;
      return 1;
    }
    return 0;
  }

  // ---- words -------------------------------------------------------------------------------

  struct WordMode {
    bool regex = false;  // the right side of =~ in [[ ]]: ( ) | < > are part of the word
  };

  Word readWord() { return readWord(WordMode{}); }
  Word readWord(WordMode mode) {
    // Plain characters gather in an open literal run, which flushLit turns into a part before
    // another kind of part is added. For a"b"$c the result is a literal, a double-quoted part and
    // a parameter, with the flags quoted and expands. The span comes back empty when the first
    // character cannot belong to a word.
    Word w;
    w.span.begin = pos_;
    std::uint32_t litStart = pos_;
    bool inLit = false;
    int regexDepth = 0;
    auto flushLit = [&](std::uint32_t upTo) {
      if (inLit && upTo > litStart) w.parts.push_back(textPart(PartKind::literal, {litStart, upTo}, {litStart, upTo}));
      inLit = false;
    };
    auto lit = [&] {
      if (!inLit) {
        inLit = true;
        litStart = pos_;
      }
    };
    const std::uint32_t first = pos_;
    bool braceOpen = false;
    while (has(pos_)) {
      char c = s_[pos_];
      if (mode.regex) {
        if (c == '(') ++regexDepth;
        if (c == ')' && regexDepth > 0) --regexDepth;
        // In a regular expression these characters join the literal run, and they are handled
        // before the metacharacter test further down, which would end the word. Blanks still end
        // it.
        if ((c == '(' || c == ')' || c == '|' || c == '<' || c == '>') && (regexDepth > 0 || c != ')')) {
          lit();
          ++pos_;
          continue;
        }
        if (c == ')' && regexDepth == 0) {
          lit();
          ++pos_;
          continue;
        }
      }
      // This test must stand before the one for metacharacters, as "<" and ">" would otherwise end
      // the word.
      if ((c == '<' || c == '>') && at(pos_ + 1) == '(') {
        flushLit(pos_);
        w.parts.push_back(readProcess());
        w.flags |= word::expands;
        continue;
      }
      // A parenthesis normally ends a word. It can continue one just after plain text, where the
      // character before it decides between a glob pattern and an array.
      if (c == '(' && pos_ > first && inLit) {
        // Extended glob patterns: @( ) !( ) *( ) +( ) ?( ).
        char before = s_[pos_ - 1];
        if (before == '@' || before == '!' || before == '*' || before == '+' || before == '?') {
          // The literal run stays open across the skip, so the whole pattern becomes part of one
          // literal.
          skipExtglob();
          w.flags |= word::glob;
          continue;
        }
        // Array assignment name=( … ).
        if (before == '=' && assignmentPrefix(first, pos_)) {
          flushLit(pos_);
          readArray(w);
          // The closing parenthesis of an array ends the word, so text written directly after it
          // starts a new token.
          break;
        }
      }
      if (isMeta(c)) break;
      switch (c) {
        case '\\':
          lit();
          // The backslash and the character behind it stay in the literal as written; appendValue
          // removes the backslash later. At the end of the text there is just the backslash to
          // step over.
          pos_ += has(pos_ + 1) ? 2 : 1;
          continue;
        case '\'': {
          flushLit(pos_);
          w.parts.push_back(readSingle(pos_, 1, PartKind::singleQuoted));
          w.flags |= word::quoted;
          continue;
        }
        case '"': {
          flushLit(pos_);
          w.parts.push_back(readDouble(pos_, 1, PartKind::doubleQuoted));
          w.flags |= word::quoted;
          // Quoted text alone does not expand. A parameter or substitution inside the quotes marks
          // the whole word, so callers need not look into nested parts.
          for (const auto& q : w.parts.back().parts)
            if (q.kind != PartKind::quotedText) w.flags |= word::expands;
          continue;
        }
        case '`': {
          flushLit(pos_);
          w.parts.push_back(readBackquote());
          w.flags |= word::expands;
          continue;
        }
        case '$': {
          if (at(pos_ + 1) == '\'') {
            flushLit(pos_);
            w.parts.push_back(readSingle(pos_, 2, PartKind::ansiC));
            w.flags |= word::quoted;
            continue;
          }
          if (at(pos_ + 1) == '"') {
            flushLit(pos_);
            w.parts.push_back(readDouble(pos_, 2, PartKind::localized));
            w.flags |= word::quoted;
            for (const auto& q : w.parts.back().parts)
              if (q.kind != PartKind::quotedText) w.flags |= word::expands;
            continue;
          }
          if (auto part = readDollar()) {
            // readDollar has already moved pos_ behind the part, so the literal run must be closed
            // at the part's start and not at pos_.
            flushLit(part->span.begin);
            w.parts.push_back(std::move(*part));
            w.flags |= word::expands;
            continue;
          }
          // A "$" that introduces nothing, as in "a$", is ordinary text.
          lit();
          ++pos_;
          continue;
        }
        case '*':
        case '?':
        case '[':
          w.flags |= word::glob;
          break;
        case '{':
          braceOpen = true;
          break;
        case ',':
          // The flag needs an unquoted "{" earlier in the word: "{a,b}" gets it, "a,b" does not.
          // The ".." of "{1..3}" is handled in the same way.
          if (braceOpen) w.flags |= word::brace;
          break;
        case '.':
          if (braceOpen && at(pos_ + 1) == '.') w.flags |= word::brace;
          break;
        case '~':
          // A tilde counts at the very start of the word, so "a~b" is not marked.
          if (pos_ == first) w.flags |= word::tilde;
          break;
        default:
          break;
      }
      lit();
      ++pos_;
    }
    flushLit(pos_);
    w.span.end = pos_;
    // The test looks at the source and not at the parts, so the name must be written without
    // quotes: a="x y" is an assignment, "a"=x is not.
    if (assignmentPrefix(first, pos_)) w.flags |= word::assignment;
    return w;
  }

  // Whether [from, to) starts with name=, name+= or name[…]= written plainly.
  bool assignmentPrefix(std::uint32_t from, std::uint32_t to) const {
    std::uint32_t i = from;
    if (i >= to || !isNameStart(s_[i])) return false;
    while (i < to && isNameChar(s_[i])) ++i;
    // Brackets are counted so that a nested subscript, as in a[b[0]]=1, ends at its own closing
    // bracket. Without a closing bracket this is no assignment.
    if (i < to && s_[i] == '[') {
      int depth = 0;
      for (; i < to; ++i) {
        if (s_[i] == '[')
          ++depth;
        else if (s_[i] == ']' && --depth == 0)
          break;
      }
      if (i >= to) return false;
      ++i;
    }
    if (i < to && s_[i] == '+') ++i;
    // For "x+=1" the index has passed the name and the plus sign and stands on "=". For "x+1" it
    // stands on "1" and the answer is no.
    return i < to && s_[i] == '=';
  }

  void skipExtglob() {
    // Starts on the opening parenthesis and stops behind its partner, counting nested ones. A line
    // feed ends the skip early and is left for the lexer.
    int depth = 0;
    while (has(pos_)) {
      char c = s_[pos_];
      if (c == '\\') {
        pos_ += 2;
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) {
        ++pos_;
        return;
      }
      if (c == '\n') return;
      ++pos_;
    }
    // An escape at the very end steps two characters and can pass the limit, so the position is
    // brought back.
    if (pos_ > end_) pos_ = end_;
  }

  void readArray(Word& w) {
    // Called with pos_ on the parenthesis. Line feeds and comments may stand between the elements,
    // and each element is a full word with its own parts.
    const std::uint32_t open = pos_;
    ++pos_;  // (
    w.flags |= word::assignment | word::array;
    for (;;) {
      skipBlanks();
      while (at(pos_) == '\n') {
        ++pos_;
        // These line feeds do not pass through lex(), so here-documents that are waiting must be
        // read here as well.
        readHereDocs();
        skipBlanks();
      }
      if (!has(pos_)) {
        fail(ErrorKind::unclosed, Span{end_, end_}, Span{open, open + 1}, ")");
        return;
      }
      if (s_[pos_] == ')') {
        ++pos_;
        return;
      }
      if (isMeta(s_[pos_])) {
        unexpected(Span{pos_, pos_ + 1});
        ++pos_;
        continue;
      }
      Word e = readWord();
      if (e.span.empty()) {
        ++pos_;
        continue;
      }
      // Quoting and expansion inside an element are passed up, because callers test the flags of
      // the whole word.
      w.flags |= e.flags & (word::quoted | word::expands);
      w.elements.push_back(std::move(e));
    }
  }

  // '…' or $'…': from `at`, the quote after `skip` characters.
  WordPart readSingle(std::uint32_t start, std::uint32_t skip, PartKind kind) {
    WordPart p;
    p.kind = kind;
    p.span.begin = start;
    std::uint32_t i = start + skip;
    p.inner.begin = i;
    while (has(i) && s_[i] != '\'') {
      // A backslash protects the next character just in the $'...' form. In plain single quotes it
      // is ordinary text, so 'a\' is complete.
      if (kind == PartKind::ansiC && s_[i] == '\\' && has(i + 1)) ++i;
      ++i;
    }
    p.inner.end = std::min(i, end_);
    if (!has(i)) {
      // An unclosed quote takes the rest of the text up to end_, and the part is still returned
      // with what was read.
      fail(ErrorKind::unclosedQuote, Span{end_, end_}, Span{start, start + skip}, "'");
      pos_ = end_;
    } else {
      pos_ = i + 1;
    }
    p.span.end = pos_;
    return p;
  }

  // "…" or $"…".
  WordPart readDouble(std::uint32_t start, std::uint32_t skip, PartKind kind) {
    WordPart p;
    p.kind = kind;
    p.span.begin = start;
    pos_ = start + skip;
    p.inner.begin = pos_;
    // Stops on the closing quote without taking it, or at the end. The check below tells the two
    // cases apart.
    readQuotedParts(p.parts, '"');
    p.inner.end = pos_;
    if (at(pos_) == '"') {
      ++pos_;
    } else {
      fail(ErrorKind::unclosedQuote, Span{end_, end_}, Span{start, start + skip}, "\"");
    }
    p.span.end = pos_;
    return p;
  }

  // Parts of double-quoted text (closer '"') or of a here-document body (closer 0: to end_).
  void readQuotedParts(std::vector<WordPart>& parts, char closer) {
    // Text between expansions is collected from textStart and stored when an expansion or the end
    // is reached; empty stretches produce no part.
    std::uint32_t textStart = pos_;
    auto flush = [&](std::uint32_t upTo) {
      if (upTo > textStart) parts.push_back(textPart(PartKind::quotedText, {textStart, upTo}, {textStart, upTo}));
    };
    while (has(pos_)) {
      char c = s_[pos_];
      if (closer && c == closer) break;
      if (c == '\\') {
        // An escaped quote or "$" is stepped over as a pair, so it neither closes the text nor
        // starts an expansion. The backslash is dealt with in appendValue.
        pos_ += has(pos_ + 1) ? 2 : 1;
        continue;
      }
      if (c == '`') {
        flush(pos_);
        parts.push_back(readBackquote());
        textStart = pos_;
        continue;
      }
      if (c == '$') {
        std::uint32_t before = pos_;
        if (auto part = readDollar()) {
          flush(before);
          parts.push_back(std::move(*part));
          textStart = pos_;
          continue;
        }
        pos_ = before + 1;
        continue;
      }
      ++pos_;
    }
    flush(pos_);
  }

  // $name, ${…}, $( ), $(( )), $[ ]; nothing (position unchanged) for a lone $.
  std::optional<WordPart> readDollar() {
    // The character after "$" selects the form. Callers depend on pos_ being unchanged when
    // nothing is returned, as they then go on with "$" as text.
    const std::uint32_t start = pos_;
    char n = at(pos_ + 1);
    if (n == '(') {
      if (at(pos_ + 2) == '(') return readArithmetic(start, 3, "))");
      return readSubstitution(start, 2, PartKind::command);
    }
    if (n == '[') return readArithmetic(start, 2, "]");
    if (n == '{') return readBraced(start);
    WordPart p;
    p.kind = PartKind::parameter;
    p.span.begin = start;
    std::uint32_t i = start + 1;
    if (isNameStart(n)) {
      while (isNameChar(at(i))) ++i;
    } else if (isSpecialParam(n)) {
      ++i;
    } else {
      return std::nullopt;
    }
    p.name = Span{start + 1, i};
    p.inner = p.name;
    p.span.end = i;
    pos_ = i;
    return p;
  }

  WordPart readBraced(std::uint32_t start) {
    WordPart p;
    p.kind = PartKind::parameter;
    p.span.begin = start;
    // Reads in a fixed order: an optional prefix, the name, a subscript, an operator and then the
    // operand. For "${x:-y}" the name is x, the operator ":-" and the operand a single literal
    // part y.
    std::uint32_t i = start + 2;
    p.inner.begin = i;
    if (depth_ >= kMaxDepth) {
      t_.deep = true;
      p.unread = true;
      pos_ = skipFlat(i, Closer::brace);
      // The flat scan stops behind the closing brace, or at the end if there is none. Just in the
      // first case does the inner span leave out the last character.
      p.inner.end = pos_ > i && at(pos_ - 1) == '}' ? pos_ - 1 : pos_;
      p.span.end = pos_;
      fail(ErrorKind::tooDeep, Span{start, pos_});
      return p;
    }
    // Length ${#x} and indirection ${!x} prefixes.
    if ((at(i) == '#' || at(i) == '!') && at(i + 1) != '}' && (isNameChar(at(i + 1)) || isSpecialParam(at(i + 1)))) {
      p.op = Span{i, i + 1};
      ++i;
    }
    std::uint32_t nameStart = i;
    if (isNameStart(at(i))) {
      while (isNameChar(at(i))) ++i;
    } else if (isDigit(at(i))) {
      while (isDigit(at(i))) ++i;
    } else if (isSpecialParam(at(i))) {
      ++i;
    }
    p.name = Span{nameStart, i};
    if (at(i) == '[') {
      // The subscript is stepped over and appears neither in the name nor in the parts; it can be
      // had from the source between the name and the operator.
      int depth = 0;
      for (; has(i); ++i) {
        if (s_[i] == '[')
          ++depth;
        else if (s_[i] == ']' && --depth == 0) {
          ++i;
          break;
        }
      }
    }
    // A prefix already fills the operator field, so no second operator is looked for. In the table
    // two-character operators stand first, or ":-" would match as ":" with the operand "-".
    if (p.op.empty()) {
      static constexpr std::string_view ops[] = {":-", ":=", ":?", ":+", "//", "/#", "/%", "##", "%%", "^^", ",,",
                                                 "-",  "=",  "?",  "+",  "/",  "#",  "%",  "^",  ",",  ":",  "@"};
      for (std::string_view op : ops) {
        if (startsAt(i, op)) {
          std::uint32_t len = static_cast<std::uint32_t>(op.size());
          p.op = Span{i, i + len};
          i += len;
          break;
        }
      }
    }
    pos_ = i;
    // Depth grows around the operand because it can contain further substitutions, each of which
    // comes back to this check.
    ++depth_;
    readOperand(p.parts);
    --depth_;
    p.inner.end = pos_;
    if (at(pos_) == '}') {
      ++pos_;
    } else {
      fail(ErrorKind::unclosedSubst, Span{end_, end_}, Span{start, start + 2}, "}");
    }
    p.span.end = pos_;
    return p;
  }

  // The operand of ${…}: text, quotes and substitutions up to the closing brace.
  void readOperand(std::vector<WordPart>& parts) {
    std::uint32_t textStart = pos_;
    auto flush = [&](std::uint32_t upTo) {
      if (upTo > textStart) parts.push_back(textPart(PartKind::literal, {textStart, upTo}, {textStart, upTo}));
    };
    // Quoted text and nested "${...}" are taken as whole parts by the calls below, so the brace
    // that ends this loop belongs to the current parameter.
    while (has(pos_) && s_[pos_] != '}') {
      char c = s_[pos_];
      std::uint32_t before = pos_;
      if (c == '\\') {
        pos_ += has(pos_ + 1) ? 2 : 1;
        continue;
      }
      if (c == '\'') {
        flush(before);
        parts.push_back(readSingle(pos_, 1, PartKind::singleQuoted));
        textStart = pos_;
        continue;
      }
      if (c == '"') {
        flush(before);
        parts.push_back(readDouble(pos_, 1, PartKind::doubleQuoted));
        textStart = pos_;
        continue;
      }
      if (c == '`') {
        flush(before);
        parts.push_back(readBackquote());
        textStart = pos_;
        continue;
      }
      if (c == '$') {
        if (auto part = readDollar()) {
          flush(before);
          parts.push_back(std::move(*part));
          textStart = pos_;
          continue;
        }
      }
      ++pos_;
    }
    flush(pos_);
  }

  // $(( … )) / $[ … ]: parameters and substitutions inside are parts.
  WordPart readArithmetic(std::uint32_t start, std::uint32_t skip, std::string_view closer) {
    WordPart p;
    p.kind = PartKind::arithmetic;
    p.span.begin = start;
    // The skip is 3 for "$((" and 2 for "$[", so the inner span starts at the first character of
    // the expression in both forms.
    pos_ = start + skip;
    p.inner.begin = pos_;
    if (depth_ >= kMaxDepth) {
      t_.deep = true;
      p.unread = true;
      // For "$((" the scan starts on the second parenthesis, which it counts as an opener of its
      // own; it therefore stops behind the second closing one.
      pos_ = skipFlat(start + 2, Closer::paren);
      p.span.end = p.inner.end = pos_;
      fail(ErrorKind::tooDeep, Span{start, pos_});
      return p;
    }
    ++depth_;
    readArithParts(p.parts, closer);
    --depth_;
    p.inner.end = pos_;
    std::uint32_t len = static_cast<std::uint32_t>(closer.size());
    if (startsAt(pos_, closer)) {
      pos_ += len;
    } else {
      fail(ErrorKind::unclosedSubst, Span{end_, end_}, Span{start, start + skip}, std::string(closer));
    }
    p.span.end = pos_;
    return p;
  }

  void readArithParts(std::vector<WordPart>& parts, std::string_view closer) {
    std::uint32_t textStart = pos_;
    auto flush = [&](std::uint32_t upTo) {
      if (upTo > textStart) parts.push_back(textPart(PartKind::literal, {textStart, upTo}, {textStart, upTo}));
    };
    // The closer counts at depth 0 alone. After "((", the text "a+(b)))" first closes the inner
    // parenthesis, bringing the depth from 1 to 0, and then finds "))".
    int depth = 0;
    const bool paren = closer[0] == ')';
    while (has(pos_)) {
      char c = s_[pos_];
      if (depth == 0 && startsAt(pos_, closer)) break;
      std::uint32_t before = pos_;
      if (paren && c == '(') ++depth;
      if (paren && c == ')') {
        // The position stays on that parenthesis, and the caller sees from the missing closer that
        // the expression did not end properly.
        if (depth == 0) break;  // a lone ) where )) was wanted
        --depth;
      }
      if (!paren && c == '[') ++depth;
      if (!paren && c == ']') --depth;
      if (c == '\\') {
        pos_ += has(pos_ + 1) ? 2 : 1;
        continue;
      }
      if (c == '`') {
        flush(before);
        parts.push_back(readBackquote());
        textStart = pos_;
        continue;
      }
      if (c == '"') {
        flush(before);
        parts.push_back(readDouble(pos_, 1, PartKind::doubleQuoted));
        textStart = pos_;
        continue;
      }
      if (c == '$') {
        if (auto part = readDollar()) {
          flush(before);
          parts.push_back(std::move(*part));
          textStart = pos_;
          continue;
        }
      }
      ++pos_;
    }
    flush(pos_);
  }

  // $( … ): the commands inside, read by this parser up to the closing parenthesis.
  WordPart readSubstitution(std::uint32_t start, std::uint32_t skip, PartKind kind) {
    WordPart p;
    p.kind = kind;
    p.span.begin = start;
    pos_ = start + skip;
    p.inner.begin = pos_;
    if (depth_ >= kMaxDepth) {
      t_.deep = true;
      p.unread = true;
      pos_ = skipFlat(start + skip, Closer::paren);
      p.inner.end = pos_ > p.inner.begin && at(pos_ - 1) == ')' ? pos_ - 1 : pos_;
      p.span.end = pos_;
      fail(ErrorKind::tooDeep, Span{start, pos_});
      return p;
    }
    // The lexer's look-ahead belongs to the outer reading: the inner one starts afresh.
    const bool hadAhead = ahead_;
    Token saved;
    if (hadAhead) saved = std::move(la_);
    ahead_ = false;
    ++depth_;
    p.list = std::make_unique<List>();
    p.list->span.begin = pos_;
    for (;;) {
      parseListInto(*p.list);
      const Token& tk = peek();
      // Other tokens that cannot start a command are reported and dropped, as at top level, so one
      // stray word does not end the substitution too early.
      if (isOp(tk, ")") || tk.kind == Tok::eof) break;
      unexpected(tk.span);
      if (!startsCommand(tk)) take();
    }
    --depth_;
    const Token& tk = peek();
    // The look-ahead token is the closing parenthesis or the end, so its start is where the inner
    // text stops.
    p.inner.end = tk.span.begin;
    p.list->span.end = tk.span.begin;
    if (isOp(tk, ")")) {
      take();
    } else {
      fail(ErrorKind::unclosedSubst, Span{end_, end_}, Span{start, start + skip}, ")");
      // The end token was read for the inner commands. It is forgotten so that the outer reading
      // makes its own.
      ahead_ = false;
    }
    // pos_ now stands directly behind the parenthesis. Looking at another token before this line
    // would move it too far.
    p.span.end = pos_;
    if (hadAhead) {
      la_ = std::move(saved);
      ahead_ = true;
    }
    return p;
  }

  WordPart readProcess() {
    // Called with pos_ on "<" or ">" and a parenthesis behind it, which is the two-character
    // opener that is skipped.
    PartKind kind = s_[pos_] == '<' ? PartKind::processIn : PartKind::processOut;
    return readSubstitution(pos_, 2, kind);
  }

  // ` … `: the closing backquote is found first, then the text between is read as commands.
  WordPart readBackquote() {
    WordPart p;
    p.kind = PartKind::backquote;
    const std::uint32_t start = pos_;
    p.span.begin = start;
    std::uint32_t i = start + 1;
    while (has(i) && s_[i] != '`') i += s_[i] == '\\' ? 2 : 1;
    const bool closed = has(i);
    // An escape as the last character moves the index past the limit, so it is capped before it is
    // used in a span.
    const std::uint32_t close = std::min(i, end_);
    p.inner = Span{start + 1, close};
    if (!closed) fail(ErrorKind::unclosedSubst, Span{end_, end_}, Span{start, start + 1}, "`");
    if (depth_ >= kMaxDepth) {
      t_.deep = true;
      p.unread = true;
      fail(ErrorKind::tooDeep, Span{start, close});
    } else {
      const bool hadAhead = ahead_;
      Token saved;
      if (hadAhead) saved = std::move(la_);
      ahead_ = false;
      const std::uint32_t outerEnd = end_;
      // With the limit moved to the closing backquote, the inner reading sees the end of input
      // there and needs no closer of its own. It is put back before the outer reading resumes.
      end_ = close;
      pos_ = start + 1;
      ++depth_;
      p.list = std::make_unique<List>();
      p.list->span = p.inner;
      for (;;) {
        parseListInto(*p.list);
        const Token& tk = peek();
        if (tk.kind == Tok::eof) break;
        unexpected(tk.span);
        if (!startsCommand(tk)) take();
      }
      --depth_;
      ahead_ = false;
      end_ = outerEnd;
      if (hadAhead) {
        la_ = std::move(saved);
        ahead_ = true;
      }
    }
    // The position is set from the backquote found at the start, so it is right however far the
    // inner reading got, also when nothing was read for depth.
    pos_ = closed ? close + 1 : close;
    p.span.end = pos_;
    return p;
  }

  // ---- here-documents ----------------------------------------------------------------------

  struct PendingDoc {
    // An index and not a pointer, because the vector of here-documents grows while documents are
    // waiting.
    int index;
    // Held with its quotes and backslashes removed, as this is what the closing line must equal.
    std::string delimiter;
    bool stripTabs;
  };

  // After a line feed: the bodies of the here-documents opened on the line just ended.
  void readHereDocs() {
    if (pending_.empty()) return;
    std::vector<PendingDoc> docs;
    // The waiting list is emptied before any body is read. A substitution inside a body can
    // contain line feeds that call this method again, and the same documents must not be read
    // twice.
    docs.swap(pending_);
    // Bodies follow one another in the order of their operators, so each one starts where the line
    // that closed the previous one ended.
    for (const auto& d : docs) {
      HereDoc& doc = t_.hereDocs[static_cast<std::size_t>(d.index)];
      doc.body.begin = pos_;
      bool found = false;
      while (has(pos_)) {
        std::uint32_t lineStart = pos_;
        std::uint32_t lineEnd = lineStart;
        while (has(lineEnd) && s_[lineEnd] != '\n') ++lineEnd;
        std::uint32_t k = lineStart;
        if (d.stripTabs)
          while (k < lineEnd && s_[k] == '\t') ++k;
        std::string_view line(s_.data() + k, lineEnd - k);
        // The delimiter must be the whole line, apart from leading tabs for "<<-". The body ends
        // at the start of that line and so keeps its own last line feed.
        if (line == d.delimiter) {
          doc.body.end = lineStart;
          doc.endLine = Span{lineStart, lineEnd};
          pos_ = has(lineEnd) ? lineEnd + 1 : lineEnd;
          found = true;
          break;
        }
        pos_ = has(lineEnd) ? lineEnd + 1 : lineEnd;
      }
      // Without a closing line the body runs to the end of the text, and no error is recorded.
      if (!found) doc.body.end = pos_;
      if (doc.expands) {
        const std::uint32_t after = pos_;
        const std::uint32_t outerEnd = end_;
        pos_ = doc.body.begin;
        // The limit is set to the body's end so that an unclosed "${" or backquote in it cannot
        // take in the commands that follow.
        end_ = doc.body.end;
        std::vector<WordPart> parts;
        readQuotedParts(parts, 0);
        end_ = outerEnd;
        pos_ = after;
        // The element is looked up again because reading the parts can add here-documents and move
        // the vector's storage, which would leave the earlier reference invalid.
        t_.hereDocs[static_cast<std::size_t>(d.index)].parts = std::move(parts);
      }
    }
  }

  // ---- grammar -----------------------------------------------------------------------------

  bool startsCommand(const Token& tk) const {
    switch (tk.kind) {
      case Tok::word: {
        // The words that close a list: then elif else fi do done esac } in.
        if (tk.span.end - tk.span.begin > 4 || tk.word.parts.size() != 1 || tk.word.parts[0].kind != PartKind::literal)
          return true;
        static constexpr std::string_view closers[] = {"then", "elif", "else", "fi", "do", "done", "esac", "}", "in"};
        const std::string_view w = t_.at(tk.span);
        for (std::string_view c : closers)
          if (w == c) return false;
        return true;
      }
      case Tok::redir:
        // A redirection may come before the command word or stand alone, as in ">file".
        return true;
      case Tok::op: {
        std::string_view op = t_.at(tk.span);
        return op == "(";
      }
      default:
        return false;
    }
  }

  void skipNewlines() {
    while (peek().kind == Tok::newline) take();
  }

  // Reads commands into list until a token that no command starts with.
  void parseListInto(List& list) {
    // The stopping token remains as look-ahead and is not reported, because the caller knows
    // whether it is the closer it expects.
    for (;;) {
      skipNewlines();
      const Token& tk = peek();
      if (!startsCommand(tk)) {
        return;
      }
      ListItem item;
      item.andOr = parseAndOr();
      const Token& sep = peek();
      if (isOp(sep, ";") || isOp(sep, "&")) {
        item.separator = take().span;
      } else if (sep.kind == Tok::newline) {
        item.separator = take().span;
      }
      while (peek().kind == Tok::newline) {
        take();
        // Counts line feeds beyond the separator: "a" followed by three of them has the first as
        // separator and a count of 2. After "a;" every line feed directly behind is counted.
        ++item.lines;
      }
      list.items.push_back(std::move(item));
      // With no separator the list must end here. The item has been moved into the list, so the
      // test reads it from there.
      if (list.items.back().separator.empty()) {
        const Token& next = peek();
        if (startsCommand(next)) {
          // Two commands with nothing between them: bash objects to the second.
          unexpected(next.span);
        }
        return;
      }
    }
  }

  AndOr parseAndOr() {
    AndOr a;
    a.pipelines.push_back(parsePipeline());
    a.span.begin = a.pipelines.front().span.begin;
    for (;;) {
      const Token& tk = peek();
      if (!isOp(tk, "&&") && !isOp(tk, "||")) break;
      a.ops.push_back(take().span);
      // Line feeds are allowed after "&&" and "||", but not before them, where they end the
      // command.
      skipNewlines();
      if (!startsCommand(peek())) {
        unexpected(peek().span);
        // The operator stays in ops although nothing follows it, so after an error there can be as
        // many operators as pipelines.
        break;
      }
      a.pipelines.push_back(parsePipeline());
    }
    a.span.end = a.pipelines.back().span.end;
    return a;
  }

  Pipeline parsePipeline() {
    Pipeline p;
    p.span.begin = peek().span.begin;
    if (isReserved(peek(), "time")) {
      p.time = take().span;
      // The option becomes part of the span of "time", so the two are later printed together.
      if (peek().kind == Tok::word && t_.at(peek().span) == "-p") p.time.end = take().span.end;
    }
    if (isReserved(peek(), "!")) p.bang = take().span;
    if (!startsCommand(peek())) {
      // Without "time" or "!" the first token has already been tested by the caller, so this
      // branch concerns a prefix with nothing behind it.
      if (!p.time.empty() || !p.bang.empty()) {
        // time or ! alone: an empty pipeline bash accepts when the line ends there.
        p.span.end = std::max(p.time.end, p.bang.end);
        return p;
      }
    }
    p.commands.push_back(parseCommand());
    for (;;) {
      const Token& tk = peek();
      if (!isOp(tk, "|") && !isOp(tk, "|&")) break;
      p.pipes.push_back(take().span);
      skipNewlines();
      if (!startsCommand(peek())) {
        unexpected(peek().span);
        break;
      }
      p.commands.push_back(parseCommand());
    }
    p.span.end = p.commands.empty() ? p.span.begin : p.commands.back().span.end;
    return p;
  }

  // A nested list: a compound command's body. Past the depth bound nothing is read here (the
  // caller skips the whole command before).
  std::unique_ptr<List> nestedList() {
    // An empty body gives an empty list with a zero-length span, and no error is recorded. The
    // span ends with the last command and leaves out its separator.
    auto list = std::make_unique<List>();
    ++depth_;
    list->span.begin = peek().span.begin;
    parseListInto(*list);
    list->span.end = list->items.empty() ? list->span.begin : list->items.back().andOr.span.end;
    --depth_;
    return list;
  }

  // Expects a reserved word; records what bash would say when it is not there.
  bool expect(std::string_view word, Span opener) {
    // The word is looked at and not taken, so that the caller can take it and keep its span. The
    // end of the text is reported as an unclosed opener, anything else as an unexpected token.
    const Token& tk = peek();
    if (isReserved(tk, word)) return true;
    if (tk.kind == Tok::eof)
      unclosed(opener, std::string(word));
    else
      fail(ErrorKind::unexpected, tk.span, opener, std::string(word));
    return false;
  }

  Command parseCommand() {
    const Token& tk = peek();
    Command c;
    if (tk.kind == Tok::word && !tk.word.has(word::quoted)) {
      std::string_view w = t_.at(tk.span);
      static constexpr std::string_view openers[] = {"if",     "for",      "while", "until", "case",
                                                     "select", "function", "{",     "[["};
      for (std::string_view o : openers) {
        if (isReserved(tk, o)) {
          // A test is exempt from the bound because its reading starts no nested command list of
          // its own; substitutions in its words make their own check.
          if (depth_ >= kMaxDepth && w != "[[") return unread(tk.span.begin, w);
          if (w == "if")
            c = parseIf();
          else if (w == "for")
            c = parseFor();
          else if (w == "while" || w == "until")
            c = parseWhile(w == "until");
          else if (w == "case")
            c = parseCase();
          else if (w == "select")
            c = parseFor();
          else if (w == "function")
            c = parseFunctionKeyword();
          else if (w == "{")
            c = parseGroup();
          else
            c = parseTest();
          // Redirections after the closing word apply to the whole compound command, so they are
          // read here once for all of these kinds.
          readRedirects(c);
          return c;
        }
      }
    }
    if (isOp(tk, "(")) {
      if (depth_ >= kMaxDepth) return unread(tk.span.begin, "(");
      // The two parentheses must touch: "((" starts arithmetic, while "( (" is a subshell within a
      // subshell.
      if (at(tk.span.begin + 1) == '(')
        c = parseArithCommand();
      else
        c = parseSubshell();
      readRedirects(c);
      return c;
    }
    return parseSimple();
  }

  Command unread(std::uint32_t from, std::string_view opener) {
    // The opener has already been read as a token. The scan works on offsets and starts right
    // behind the opener, so the token is dropped.
    ahead_ = false;
    Command c;
    c.kind = CommandKind::unread;
    c.span.begin = from;
    Closer first = opener == "("      ? Closer::paren
                   : opener == "{"    ? Closer::brace
                   : opener == "if"   ? Closer::fi
                   : opener == "case" ? Closer::esac
                                      : Closer::done;
    bool keywordStart = opener != "(" && opener != "{";
    // A loop is closed by the "done" that belongs to its "do". The scan therefore starts with an
    // empty stack and lets the "do" it meets push the closer.
    pos_ = skipFlat(from + static_cast<std::uint32_t>(opener.size()), first, keywordStart && first == Closer::done);
    c.span.end = pos_;
    t_.deep = true;
    fail(ErrorKind::tooDeep, c.span);
    return c;
  }

  void readRedirects(Command& c) {
    while (peek().kind == Tok::redir) {
      c.redirects.push_back(parseRedirect());
      c.span.end = c.redirects.back().span.end;
    }
  }

  Redirect parseRedirect() {
    Token op = take();
    Redirect r;
    r.span = op.span;
    r.opSpan = op.opSpan;
    r.fd = op.fd;
    r.op = op.rop;
    const Token& next = peek();
    if (next.kind != Tok::word) {
      // The token is reported but left in place, since it may be the line feed or operator that
      // ends the command. The target stays empty.
      unexpected(next.span);
      return r;
    }
    Token target = take();
    r.target = std::move(target.word);
    r.span.end = r.target.span.end;
    std::string_view tv = t_.at(r.target.span);
    if (r.op == RedirOp::dupOut || r.op == RedirOp::dupIn) {
      bool number = !tv.empty() && std::all_of(tv.begin(), tv.end(), isDigit);
      // ">&2" and ">&-" duplicate or close a descriptor, while ">&file" sends both output streams
      // to a file. For ">&$x" the value is unknown here, so it remains a duplication.
      if (!number && tv != "-" && r.op == RedirOp::dupOut && !r.target.has(word::expands)) r.op = RedirOp::outErr;
    }
    if (r.op == RedirOp::hereDoc || r.op == RedirOp::hereDocTab) {
      HereDoc doc;
      // Quoting any part of the delimiter, be it as 'EOF' or as \EOF, makes the body literal, so
      // it is not searched for expansions.
      doc.expands = !r.target.has(word::quoted) && tv.find('\\') == std::string_view::npos;
      r.hereDoc = static_cast<int>(t_.hereDocs.size());
      t_.hereDocs.push_back(std::move(doc));
      // The document must be registered before the line feed is looked at, because that is when
      // the bodies are read. This holds here, as the target has been taken and nothing behind it
      // has been read.
      pending_.push_back(PendingDoc{r.hereDoc, value(t_, r.target), r.op == RedirOp::hereDocTab});
    }
    return r;
  }

  Command parseSimple() {
    Command c;
    c.kind = CommandKind::simple;
    c.span.begin = peek().span.begin;
    c.span.end = c.span.begin;
    // Words and redirections may alternate, and assignments are kept among the words with their
    // flag.
    for (;;) {
      const Token& tk = peek();
      if (tk.kind == Tok::redir) {
        c.redirects.push_back(parseRedirect());
        c.span.end = c.redirects.back().span.end;
        continue;
      }
      if (tk.kind != Tok::word) break;
      Token w = take();
      c.span.end = w.span.end;
      // The check sees the words before this one, as it has not been added yet. The array is kept
      // in the tree even when it is reported.
      if (w.word.has(word::array) && !arrayAllowed(c.words)) {
        // The parts of an array word stop before its parenthesis, so the end of the last part is
        // where the error belongs.
        std::uint32_t open = w.word.parts.empty() ? w.span.begin : w.word.parts.back().span.end;
        unexpected(Span{open, open + 1});
      }
      c.words.push_back(std::move(w.word));
      // name ( ) compound: a function definition.
      if (c.words.size() == 1 && c.redirects.empty() && isOp(peek(), "(") &&
          !c.words[0].has(word::quoted | word::expands | word::assignment)) {
        // Looking at the parenthesis has moved pos_ behind it. If no ")" follows, position and
        // token are put back as they were, and the list reading then reports a second command
        // without a separator.
        std::uint32_t save = pos_;
        Token open = take();
        skipBlanks();
        if (at(pos_) == ')') {
          ++pos_;
          return parseFunctionBody(c.words[0].span, c.span.begin);
        }
        pos_ = save;
        ahead_ = true;
        la_ = std::move(open);
        break;
      }
    }
    return c;
  }

  // An array assignment stands before the command word, or after a builtin that takes them.
  bool arrayAllowed(const std::vector<Word>& before) const {
    // The first word that is not an assignment decides: "declare -a x=(1)" is accepted because of
    // "declare", "echo x=(1)" is not.
    for (const auto& w : before) {
      if (w.has(word::assignment)) continue;
      std::string_view name = t_.at(w.span);
      return name == "declare" || name == "local" || name == "typeset" || name == "readonly" || name == "export";
    }
    return true;
  }

  Command parseFunctionBody(Span name, std::uint32_t begin) {
    Command c;
    c.kind = CommandKind::function;
    c.name = name;
    c.span.begin = begin;
    // The body may start on a later line than the name.
    skipNewlines();
    const Token& tk = peek();
    bool compound = isOp(tk, "(");
    if (tk.kind == Tok::word) {
      static constexpr std::string_view openers[] = {"if", "for", "while", "until", "case", "select", "{", "[["};
      for (std::string_view o : openers)
        if (isReserved(tk, o)) compound = true;
    }
    if (!compound) {
      // A function body must be a compound command. The token is left for the caller, and the
      // function is returned without a clause.
      unexpected(tk.span);
      c.span.end = tk.span.begin;
      return c;
    }
    Clause body;
    body.kind = ClauseKind::body;
    body.keyword = tk.span;
    // The single compound command is wrapped in a pipeline, an and-or and a list, so a function
    // body has the same shape as that of a group or a loop.
    body.list = std::make_unique<List>();
    // Without this step, functions defined directly within functions would call each other without
    // coming closer to the depth bound.
    ++depth_;
    ListItem item;
    Pipeline p;
    p.commands.push_back(parseCommand());
    p.span = p.commands.back().span;
    item.andOr.pipelines.push_back(std::move(p));
    item.andOr.span = item.andOr.pipelines.back().span;
    body.list->span = item.andOr.span;
    body.list->items.push_back(std::move(item));
    --depth_;
    c.span.end = body.list->span.end;
    c.clauses.push_back(std::move(body));
    return c;
  }

  Command parseFunctionKeyword() {
    Span kw = take().span;
    const Token& tk = peek();
    if (tk.kind != Tok::word) {
      if (tk.kind == Tok::eof)
        unclosed(kw, "name");
      else
        unexpected(tk.span);
      Command c;
      c.kind = CommandKind::function;
      c.span = kw;
      return c;
    }
    Span name = take().span;
    // The parentheses are optional after the keyword: "function f {" and "function f() {" give the
    // same command.
    if (isOp(peek(), "(")) {
      Token open = take();
      skipBlanks();
      if (at(pos_) == ')')
        ++pos_;
      else
        unexpected(Span{pos_, pos_ + 1});
    }
    return parseFunctionBody(name, kw.begin);
  }

  Command parseIf() {
    Command c;
    c.kind = CommandKind::ifClause;
    Span opener = take().span;
    c.span.begin = opener.begin;
    Span keyword = opener;
    for (;;) {
      Clause cond;
      cond.kind = ClauseKind::condition;
      cond.keyword = keyword;
      // Stops at "then" without naming it, because startsCommand refuses the words that close a
      // list.
      cond.list = nestedList();
      c.clauses.push_back(std::move(cond));
      // What has been read so far is returned, so an unfinished "if" still shows its condition.
      if (!expect("then", opener)) return finish(c);
      Clause then;
      then.kind = ClauseKind::then;
      then.keyword = take().span;
      then.list = nestedList();
      c.clauses.push_back(std::move(then));
      if (isReserved(peek(), "elif")) {
        // The new keyword marks the next condition, while errors keep pointing to the first "if",
        // which is the one that "fi" closes.
        keyword = take().span;
        continue;
      }
      if (isReserved(peek(), "else")) {
        Clause other;
        other.kind = ClauseKind::otherwise;
        other.keyword = take().span;
        other.list = nestedList();
        c.clauses.push_back(std::move(other));
      }
      break;
    }
    if (expect("fi", opener)) c.close = take().span;
    return finish(c);
  }

  Command&& finish(Command& c) {
    // Without a closing word the command reaches up to the token that stopped it, which is not
    // part of the command.
    c.span.end = !c.close.empty() ? c.close.end : std::max(c.span.end, lastEnd());
    return std::move(c);
  }
  // With a token pending, pos_ already stands behind it, so the token's start is used.
  std::uint32_t lastEnd() const { return ahead_ ? la_.span.begin : pos_; }

  // do list done (or { list } as bash also accepts).
  void parseDoBody(Command& c, Span opener) {
    skipNewlines();
    if (isReserved(peek(), "{")) {
      Clause body;
      body.kind = ClauseKind::body;
      body.keyword = take().span;
      body.list = nestedList();
      c.clauses.push_back(std::move(body));
      // In this form the error names the brace and not the loop's keyword, because the brace is
      // what was left open.
      if (expect("}", body.keyword)) c.close = take().span;
      return;
    }
    if (!expect("do", opener)) return;
    Clause body;
    body.kind = ClauseKind::body;
    body.keyword = take().span;
    body.list = nestedList();
    c.clauses.push_back(std::move(body));
    if (expect("done", opener)) c.close = take().span;
  }

  Command parseWhile(bool until) {
    Command c;
    c.kind = until ? CommandKind::untilLoop : CommandKind::whileLoop;
    Span opener = take().span;
    c.span.begin = opener.begin;
    Clause cond;
    cond.kind = ClauseKind::condition;
    cond.keyword = opener;
    cond.list = nestedList();
    c.clauses.push_back(std::move(cond));
    // Adds the body as the second clause, or adds nothing when the "do" is missing.
    parseDoBody(c, opener);
    return finish(c);
  }

  Command parseFor() {
    Command c;
    Span opener = take().span;
    const bool select = t_.at(opener) == "select";
    c.kind = select ? CommandKind::select : CommandKind::forIn;
    c.span.begin = opener.begin;
    const Token& tk = peek();
    // The arithmetic form exists for "for" and not for "select", and its two parentheses must
    // touch.
    if (!select && isOp(tk, "(") && at(tk.span.begin + 1) == '(') {
      c.kind = CommandKind::forArith;
      std::uint32_t start = tk.span.begin;
      ahead_ = false;
      // The expression is read as characters, so the look-ahead is dropped and the position set
      // directly behind "((".
      pos_ = start + 2;
      Word expr;
      expr.span.begin = pos_;
      ++depth_;
      readArithParts(expr.parts, "))");
      --depth_;
      expr.span.end = pos_;
      c.words.push_back(std::move(expr));
      if (startsAt(pos_, "))"))
        pos_ += 2;
      else {
        unclosed(Span{start, start + 2}, "))");
        return finish(c);
      }
      // The ";" between the expression and "do" is optional.
      if (isOp(peek(), ";")) take();
      parseDoBody(c, opener);
      return finish(c);
    }
    if (tk.kind != Tok::word) {
      if (tk.kind == Tok::eof)
        unclosed(opener, "name");
      else
        unexpected(tk.span);
      return finish(c);
    }
    c.name = take().span;
    // for name; do / for name do / for name in words; do
    if (isOp(peek(), ";")) take();
    skipNewlines();
    if (isReserved(peek(), "in")) {
      take();
      // Tells "for x in" with an empty word list from "for x", which goes over the positional
      // parameters; both have no words.
      c.hasIn = true;
      while (peek().kind == Tok::word) c.words.push_back(take().word);
      // Words are taken up to a separator, so a "do" on the same line without one counts as
      // another word.
      if (isOp(peek(), ";") || peek().kind == Tok::newline)
        take();
      else if (peek().kind != Tok::eof) {
        unexpected(peek().span, "do");
        return finish(c);
      }
    }
    parseDoBody(c, opener);
    return finish(c);
  }

  Command parseCase() {
    Command c;
    c.kind = CommandKind::caseClause;
    Span opener = take().span;
    c.span.begin = opener.begin;
    if (peek().kind != Tok::word) {
      if (peek().kind == Tok::eof)
        unclosed(opener, "esac");
      else
        unexpected(peek().span);
      return finish(c);
    }
    c.words.push_back(take().word);
    skipNewlines();
    // Line feeds may stand between the word and "in", but the "in" itself is required.
    if (!expect("in", opener)) return finish(c);
    take();
    for (;;) {
      skipNewlines();
      const Token& tk = peek();
      // Tested before a pattern is read, so that "esac" closes the command and is not taken for a
      // pattern.
      if (isReserved(tk, "esac")) {
        c.close = take().span;
        return finish(c);
      }
      if (tk.kind == Tok::eof) {
        unclosed(opener, "esac");
        return finish(c);
      }
      Clause item;
      item.kind = ClauseKind::pattern;
      item.keyword = tk.span;
      // The opening parenthesis before the patterns is optional, so "(a)" and "a)" are the same.
      if (isOp(tk, "(")) take();
      for (;;) {
        const Token& p = peek();
        if (p.kind != Tok::word) {
          if (p.kind == Tok::eof)
            unclosed(opener, "esac");
          else
            unexpected(p.span);
          c.clauses.push_back(std::move(item));
          return finish(c);
        }
        item.patterns.push_back(take().word);
        if (isOp(peek(), "|")) {
          take();
          continue;
        }
        break;
      }
      if (!isOp(peek(), ")")) {
        if (peek().kind == Tok::eof)
          unclosed(opener, "esac");
        else
          unexpected(peek().span, ")");
        c.clauses.push_back(std::move(item));
        return finish(c);
      }
      take();
      // The body ends at a terminator such as ";;" or at "esac", as none of these starts a
      // command. An empty body is accepted.
      item.list = nestedList();
      const Token& term = peek();
      if (isOp(term, ";;") || isOp(term, ";&") || isOp(term, ";;&")) item.terminator = take().span;
      c.clauses.push_back(std::move(item));
      // Just the last item may go without a terminator, so "esac" must come next and the reading
      // ends here in any case.
      if (c.clauses.back().terminator.empty()) {
        skipNewlines();
        if (isReserved(peek(), "esac")) {
          c.close = take().span;
        } else if (peek().kind == Tok::eof) {
          unclosed(opener, "esac");
        } else {
          unexpected(peek().span, "esac");
        }
        return finish(c);
      }
    }
  }

  Command parseGroup() {
    Command c;
    c.kind = CommandKind::group;
    Span opener = take().span;
    c.span.begin = opener.begin;
    Clause body;
    body.kind = ClauseKind::body;
    body.keyword = opener;
    // "}" closes the group only where a command could start. In "{ a }" it is an argument of a,
    // and the group stays open.
    body.list = nestedList();
    c.clauses.push_back(std::move(body));
    if (expect("}", opener)) c.close = take().span;
    return finish(c);
  }

  Command parseSubshell() {
    Command c;
    c.kind = CommandKind::subshell;
    Span opener = take().span;
    c.span.begin = opener.begin;
    Clause body;
    body.kind = ClauseKind::body;
    body.keyword = opener;
    body.list = nestedList();
    c.clauses.push_back(std::move(body));
    // ")" is an operator and not a word, so "(a)" needs no separator before it, unlike a group.
    const Token& tk = peek();
    if (isOp(tk, ")"))
      c.close = take().span;
    else if (tk.kind == Tok::eof)
      unclosed(opener, ")");
    else
      unexpected(tk.span, ")");
    return finish(c);
  }

  Command parseArithCommand() {
    Command c;
    c.kind = CommandKind::arithmetic;
    std::uint32_t start = peek().span.begin;
    ahead_ = false;
    c.span.begin = start;
    pos_ = start + 2;
    Word expr;
    expr.span.begin = pos_;
    ++depth_;
    readArithParts(expr.parts, "))");
    --depth_;
    // In "((a); b)" the first ")" is met at depth 0 with ";" behind it, so the expression has no
    // "))". At the end of the text no second reading is tried, and the error is recorded below.
    if (has(pos_) && !startsAt(pos_, "))")) {
      // A lone ) closes the first parenthesis: as bash does, the text is read again as a subshell
      // whose first command is a subshell, "( (".
      pos_ = start;
      // Position and look-ahead are reset together, so that parseSubshell sees the first
      // parenthesis as its opener.
      ahead_ = false;
      return parseSubshell();
    }
    expr.span.end = pos_;
    c.words.push_back(std::move(expr));
    if (startsAt(pos_, "))")) {
      c.close = Span{pos_, pos_ + 2};
      pos_ += 2;
    } else {
      unclosed(Span{start, start + 2}, "))");
    }
    c.span.end = pos_;
    return c;
  }

  // [[ … ]]: the expression's operators are words; the closing ]] is the last word.
  Command parseTest() {
    Command c;
    c.kind = CommandKind::test;
    Token open = take();
    c.span.begin = open.span.begin;
    // The opening and closing brackets are kept as the first and last words, so the word list is
    // not empty when the end span is taken from it.
    c.words.push_back(std::move(open.word));
    bool regexNext = false;
    for (;;) {
      if (regexNext) {
        skipBlanks();
        regexNext = false;
        // readWord starts at pos_, so there must be no pending token. This holds after "=~",
        // because taking a token leaves none.
        if (has(pos_) && !ahead_ && s_[pos_] != '\n') {
          WordMode m;
          m.regex = true;
          Word w = readWord(m);
          if (!w.span.empty()) {
            c.words.push_back(std::move(w));
            continue;
          }
        }
      }
      const Token& tk = peek();
      if (tk.kind == Tok::eof) {
        unclosed(c.words.front().span, "]]");
        break;
      }
      // Line feeds within a test separate nothing and are dropped.
      if (tk.kind == Tok::newline) {
        take();
        continue;
      }
      Word w;
      if (tk.kind == Tok::word) {
        w = take().word;
      } else {
        Token o = take();
        std::string_view text = t_.at(o.span);
        // "<" and ">" compare strings here although the lexer delivers them as redirections. Their
        // text is kept as a word; other operators such as ";" end the test with an error.
        if (text != "&&" && text != "||" && text != "(" && text != ")" && text != "<" && text != ">" && text != "!") {
          unexpected(o.span);
          break;
        }
        w.span = o.span;
        w.parts.push_back(textPart(PartKind::literal, o.span, o.span));
      }
      std::string_view text = t_.at(w.span);
      c.words.push_back(std::move(w));
      if (text == "]]") {
        c.close = c.words.back().span;
        break;
      }
      if (text == "=~") regexNext = true;
    }
    c.span.end = c.words.back().span.end;
    return c;
  }

  // ---- the flat scan past the depth bound --------------------------------------------------

  // From `from` (just after an opener whose closer is `first`), the offset just after the
  // matching closer, or the end. With doFirst, the scan starts before the `do` of a loop.
  std::uint32_t skipFlat(std::uint32_t from, Closer first, bool doFirst = false) {
    // The open constructs are kept in a vector on the heap, innermost last, so deep nesting costs
    // memory there and no recursion.
    std::vector<Closer> stack;
    if (!doFirst) stack.push_back(first);
    std::uint32_t i = from;
    // Keywords, comments and a lone "{" are recognized at the start of a word alone, so the "if"
    // in "x-if" is passed over.
    bool wordStart = true;
    auto keywordAt = [&](std::uint32_t k, const char* w) {
      std::size_t n = std::strlen(w);
      // The word must be followed by a metacharacter or the end: "done;" matches, "donex" does
      // not.
      return k + n <= end_ && s_.compare(k, n, w) == 0 && (k + n == end_ || isMeta(s_[k + n]));
    };
    while (i < end_) {
      char c = s_[i];
      Closer top = stack.empty() ? Closer::done : stack.back();
      // Within double quotes a single quote, a keyword or a comment sign is plain text. What can
      // open something is "$(", "${" and a backquote, each of which goes onto the stack above the
      // quote.
      if (!stack.empty() && top == Closer::dquote) {
        if (c == '\\') {
          i += 2;
          continue;
        }
        if (c == '"')
          stack.pop_back();
        else if (c == '$' && at(i + 1) == '(') {
          stack.push_back(Closer::paren);
          ++i;
        } else if (c == '$' && at(i + 1) == '{') {
          stack.push_back(Closer::brace);
          ++i;
        } else if (c == '`')
          stack.push_back(Closer::backquote);
        ++i;
        if (stack.empty()) break;
        continue;
      }
      if (!stack.empty() && top == Closer::backquote) {
        if (c == '\\') {
          i += 2;
          continue;
        }
        // Between backquotes nothing nests: apart from escapes, just the closing one is looked
        // for.
        if (c == '`') stack.pop_back();
        ++i;
        if (stack.empty()) break;
        continue;
      }
      if (c == '\\') {
        i += 2;
        wordStart = false;
        continue;
      }
      if (c == '\'') {
        ++i;
        while (i < end_ && s_[i] != '\'') ++i;
        ++i;
        wordStart = false;
        continue;
      }
      if (c == '"') {
        stack.push_back(Closer::dquote);
        ++i;
        wordStart = false;
        continue;
      }
      if (c == '`') {
        stack.push_back(Closer::backquote);
        ++i;
        wordStart = false;
        continue;
      }
      if (c == '(') {
        stack.push_back(Closer::paren);
        ++i;
        wordStart = true;
        continue;
      }
      if (c == ')') {
        // Pops when a parenthesis is innermost. The ")" after a case pattern finds "esac" on top
        // and leaves the stack as it is.
        if (!stack.empty() && top == Closer::paren) stack.pop_back();
        ++i;
        wordStart = true;
        if (stack.empty() && !doFirst) break;
        if (stack.empty() && doFirst) break;
        continue;
      }
      if (c == '$' && at(i + 1) == '{') {
        stack.push_back(Closer::brace);
        i += 2;
        wordStart = false;
        continue;
      }
      if (wordStart && c == '#') {
        while (i < end_ && s_[i] != '\n') ++i;
        continue;
      }
      // A "{" must be a word of its own to open a group, so the one in "{a,b}" pushes nothing.
      if (wordStart && c == '{' && (i + 1 == end_ || isMeta(s_[i + 1]))) {
        stack.push_back(Closer::brace);
        ++i;
        continue;
      }
      if (c == '}' && !stack.empty() && top == Closer::brace) {
        stack.pop_back();
        ++i;
        if (stack.empty()) break;
        continue;
      }
      if (wordStart && isNameStart(c)) {
        // "for", "while" and the other loops push nothing; their "do" pushes the closer, so each
        // "done" matches one "do".
        if (keywordAt(i, "if"))
          stack.push_back(Closer::fi);
        else if (keywordAt(i, "case"))
          stack.push_back(Closer::esac);
        else if (keywordAt(i, "do"))
          stack.push_back(Closer::done);
        else if (!stack.empty() &&
                 ((keywordAt(i, "fi") && top == Closer::fi) || (keywordAt(i, "esac") && top == Closer::esac) ||
                  (keywordAt(i, "done") && top == Closer::done))) {
          // A closing word counts just when its construct is innermost, so "done" inside an open
          // "if" is passed over as an ordinary word.
          stack.pop_back();
          while (i < end_ && !isMeta(s_[i])) ++i;
          if (stack.empty()) break;
          continue;
        }
        while (i < end_ && !isMeta(s_[i]) && s_[i] != '$' && s_[i] != '`' && s_[i] != '"' && s_[i] != '\'') ++i;
        wordStart = false;
        continue;
      }
      wordStart = isMeta(c);
      ++i;
    }
    // Escapes and an unclosed single quote can move the index past the limit.
    return std::min(i, end_);
  }

  Tree& t_;
  const std::string& s_;
  // The next byte to read, which lies behind the look-ahead token when there is one.
  std::uint32_t pos_ = 0;
  // The limit for all reading. It is lowered for the text between backquotes and for a
  // here-document body, and restored afterwards.
  std::uint32_t end_;
  // Raised and lowered in pairs around nested reading, then compared with kMaxDepth before another
  // level is entered.
  int depth_ = 0;
  Token la_;
  bool ahead_ = false;
  // Here-documents whose operator has been read and whose body starts after the next line feed.
  std::vector<PendingDoc> pending_;
};

void appendAnsiC(std::string_view in, std::string& out) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    // A backslash at the very end has nothing to escape and is copied.
    if (c != '\\' || i + 1 >= in.size()) {
      out += c;
      continue;
    }
    char e = in[++i];
    // Takes up to the given number of digits and stops at the first other character. No digit at
    // all gives no value, so that the caller can keep the escape as text.
    auto hex = [&](std::size_t maxDigits) {
      unsigned v = 0;
      std::size_t n = 0;
      while (n < maxDigits && i + 1 < in.size() && std::isxdigit(static_cast<unsigned char>(in[i + 1]))) {
        char h = in[++i];
        // Setting bit 0x20 turns an upper-case letter into lower case, so both "F" and "f" give
        // 15. For \x41 the value is 4 * 16 + 1 = 65, the letter A.
        v = v * 16 + static_cast<unsigned>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
        ++n;
      }
      return n ? std::optional<unsigned>(v) : std::nullopt;
    };
    switch (e) {
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'e':
      case 'E':
        out += '\x1b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'v':
        out += '\v';
        break;
      case '\\':
        out += '\\';
        break;
      case '\'':
        out += '\'';
        break;
      case '"':
        out += '"';
        break;
      case '?':
        out += '?';
        break;
      case 'x': {
        if (auto v = hex(2))
          out += static_cast<char>(*v);
        else
          out += "\\x";
        break;
      }
      case 'u':
      case 'U': {
        // Eight digits fill 32 bits at most, so the value does not overflow. Anything above the
        // last Unicode code point becomes the replacement character.
        if (auto v = hex(e == 'u' ? 4 : 8))
          text::append(out, *v > 0x10FFFF ? U'\uFFFD' : static_cast<char32_t>(*v));
        else {
          out += '\\';
          out += e;
        }
        break;
      }
      case 'c':
        if (i + 1 < in.size())
          out += static_cast<char>(in[++i] & 0x1f);
        else
          out += "\\c";
        break;
      default:
        if (e >= '0' && e <= '7') {
          unsigned v = static_cast<unsigned>(e - '0');
          // Up to two more octal digits follow the first. \101 gives 1, then 8, then 65; \777
          // gives 511, of which the low eight bits, 255, are written.
          for (int n = 0; n < 2 && i + 1 < in.size() && in[i + 1] >= '0' && in[i + 1] <= '7'; ++n)
            v = v * 8 + static_cast<unsigned>(in[++i] - '0');
          out += static_cast<char>(v & 0xff);
        } else {
          // An unknown escape keeps its backslash.
          out += '\\';
          out += e;
        }
    }
  }
}

}  // namespace

// For ASCII text both offsets are equal and no table is built. A byte past the end gives the
// offset of the end, or 0 without a table.
int Tree::u16(std::uint32_t byte) const {
  if (ascii) return static_cast<int>(byte);
  if (byte >= u16At.size()) return u16At.empty() ? 0 : u16At.back();
  return u16At[byte];
}

// Removes quoting and expands nothing: parameters, substitutions and arithmetic are copied as
// written. The result is appended, so out may already hold text.
void appendValue(const Tree& tree, const std::vector<WordPart>& parts, std::string& out) {
  for (const auto& p : parts) {
    std::string_view in = tree.at(p.inner);
    switch (p.kind) {
      case PartKind::literal:
        if (in.find('\\') == std::string_view::npos) {
          out += in;
          break;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
          if (in[i] == '\\' && i + 1 < in.size()) {
            ++i;
            if (in[i] != '\n') out += in[i];
          } else {
            out += in[i];
          }
        }
        break;
      case PartKind::singleQuoted:
        out += in;
        break;
      case PartKind::ansiC:
        appendAnsiC(in, out);
        break;
      case PartKind::quotedText:
        if (in.find('\\') == std::string_view::npos) {
          out += in;
          break;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
          char c = in[i];
          if (c == '\\' && i + 1 < in.size()) {
            char n = in[i + 1];
            // In double quotes a backslash is removed before these four characters and, together
            // with the line feed, at a continuation. Elsewhere it stays, so "\n" keeps both
            // characters.
            if (n == '$' || n == '`' || n == '"' || n == '\\') {
              out += n;
              ++i;
              continue;
            }
            if (n == '\n') {
              ++i;
              continue;
            }
          }
          out += c;
        }
        break;
      case PartKind::doubleQuoted:
      case PartKind::localized:
        if (p.unread)
          out += in;
        else
          appendValue(tree, p.parts, out);
        break;
      default:
        out += tree.at(p.span);
    }
  }
}

std::string value(const Tree& tree, const Word& w) {
  std::string out;
  appendValue(tree, w.parts, out);
  // The parts of an array word cover just the text before the parenthesis, such as "a=". The rest
  // is appended as written, with the quotes of its elements.
  if (w.has(word::array)) out += tree.at(Span{w.parts.empty() ? w.span.begin : w.parts.back().span.end, w.span.end});
  return out;
}

Tree parse(std::string_view src) {
  Tree tree;
  // Spans refer to this cleaned text and not to src, so offsets may differ from the input where
  // bytes were replaced.
  tree.text = text::sanitizeUtf8(src);
  // Offsets are 32 bits wide. Cutting a little below the maximum leaves room for looking a few
  // characters ahead without wrapping to 0.
  if (tree.text.size() >= 0xFFFFFFF0u) tree.text.resize(0xFFFFFFF0u);
  for (unsigned char c : tree.text)
    if (c >= 0x80) {
      tree.ascii = false;
      break;
    }
  if (!tree.ascii) {
    // One entry for each byte and one for the end, so that the end of a span can be looked up too.
    tree.u16At.resize(tree.text.size() + 1);
    int u = 0;
    for (std::size_t i = 0; i < tree.text.size(); ++i) {
      tree.u16At[i] = u;
      unsigned char c = static_cast<unsigned char>(tree.text[i]);
      // Continuation bytes add nothing, and a lead byte from 0xF0 up adds 2, because such a
      // character takes two UTF-16 units. For "a", a two-byte letter and "b", the entries are 0,
      // 1, 2, 2 and 3.
      if ((c & 0xC0) != 0x80) u += c >= 0xF0 ? 2 : 1;
    }
    tree.u16At[tree.text.size()] = u;
  }
  Parser(tree).run();
  return tree;
}

}  // namespace quillo::syntax
