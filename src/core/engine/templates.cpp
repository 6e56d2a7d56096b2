#include "core/engine/templates.h"

#include <algorithm>
#include <optional>

#include "core/engine/build.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {
namespace {

/// A field: "{{", optional blanks, a name that begins with a letter of any script, optional
/// blanks, "}}". The name is the shortest run, so the blanks around it are not part of it.
const Pattern& fieldPattern() {
  static const Pattern p{R"(\{\{\s*(\p{L}[\p{L}\p{N}_ '-]*?)\s*\}\})"};
  return p;
}

/// The text without the Unicode white space around it.
std::string trim(std::string_view s) {
  const std::u32string cps = text::decode(s);
  std::size_t b = 0, e = cps.size();
  while (b < e && text::isSpace(cps[b])) ++b;
  while (e > b && text::isSpace(cps[e - 1])) --e;
  return text::encode(std::u32string_view(cps).substr(b, e - b));
}

struct Field {
  std::size_t length;  ///< bytes of the whole field, braces included
  std::string name;
};

/// The field that starts at byte `at` of the valid UTF-8 text s, if any.
std::optional<Field> fieldAt(std::string_view s, std::size_t at) {
  if (s.compare(at, 2, "{{") != 0) return std::nullopt;
  const auto len = fieldPattern().matchAt(s, at, true);
  if (!len) return std::nullopt;
  return Field{*len, trim(s.substr(at + 2, *len - 4))};
}

std::string_view withoutLeadingTabs(std::string_view line) {
  return line.substr(std::min(line.find_first_not_of('\t'), line.size()));
}

/// What a field needs of the body line before it: whether the line could still end the body
/// and whether it is empty. Past one character more than the delimiter the line cannot end it
/// any more, so the rest is left out, and many fields on one long line cost no more than one.
std::string bodyLineSoFar(std::string_view line, std::string_view delimiter) {
  return std::string(line.substr(0, delimiter.size() + 1));
}

/// The deepest backquote substitution a field is written into.
constexpr int kMaxBackquotes = 4;

// ---- Where a field stands ----------------------------------------------------------------------

/// How bash reads the characters written at a field's place.
enum class Quoting {
  bare,        ///< unquoted shell code: top level, $( ), ` `, an unquoted ${x:-…}, an assignment
  single,      ///< between single quotes
  ansi,        ///< between $' and '
  dbl,         ///< between double quotes (or $"…")
  paramDbl,    ///< the operand of a ${…} that stands between double quotes
  keptQuotes,  ///< between single quotes in such an operand, which bash pairs and then keeps
  paramBody,   ///< the operand of a ${…} in a here-document's body
  heredoc,     ///< a here-document's body
  comment,     ///< after a # that begins a word
  arithmetic   ///< inside $(( )) or (( ))
};

struct Place {
  Quoting quoting = Quoting::bare;
  /// Backquote substitutions around the place: each one removes a backslash before \ ` $
  /// before the text inside is read, so what is written there is escaped once more per level.
  int backquotes = 0;
  /// Between double quotes inside the operand of a ${…} that stands between double quotes:
  /// closed, they give onto that operand, where a backslash stays.
  bool inParamDbl = false;
  /// The field begins a physical line: an interactive bash reads a "^" there as a history
  /// quick substitution, even between quotes.
  bool lineStart = false;
  /// The reader went past the field's start before reaching it: the field's first brace is
  /// escaped by a backslash, or the field is part of a here-document's delimiter. What is
  /// written there would not be read as one value.
  bool overrun = false;
  /// The template's character just before the field, or NUL.
  char before = '\0';
  // For a here-document's body.
  std::string delimiter;
  bool quotedDelimiter = false;  ///< <<'EOF': the body is taken as it is, nothing is expanded
  bool stripTabs = false;        ///< <<-: leading tabs of each line are removed
  /// The body line before the field, without the tabs that <<- removes (see bodyLineSoFar).
  std::string bodyLine;
};

/// A small reader of the shell's quoting, just enough to tell a field's place: it follows
/// quotes, $'…', ${…}, $( ), $(( )), backquotes, comments and here-documents, and nothing of
/// the grammar beyond them but the "case" and "esac" that tell a pattern's ")" from the end of a
/// $( ). Fields met on the way count as one ordinary word character.
class PlaceReader {
 public:
  explicit PlaceReader(std::string_view s) : s_(s) { push(Kind::top); }

  /// Reads on to byte `at` and tells the place there.
  Place placeAt(std::size_t at) {
    while (pos_ < at) step();
    Place p;
    p.overrun = pos_ > at;
    const Frame& f = frames_.back();
    switch (f.kind) {
      case Kind::top:
      case Kind::subst:
      case Kind::backquote:
        p.quoting = Quoting::bare;
        break;
      case Kind::param:
        p.quoting = f.inBody ? Quoting::paramBody : f.inDouble ? Quoting::paramDbl : Quoting::bare;
        break;
      case Kind::single:
        p.quoting = parentIsParamDbl() ? Quoting::keptQuotes : Quoting::single;
        break;
      case Kind::ansi:
        p.quoting = Quoting::ansi;
        break;
      case Kind::dbl:
        p.quoting = Quoting::dbl;
        p.inParamDbl = parentIsParamDbl();
        break;
      case Kind::comment:
        p.quoting = Quoting::comment;
        break;
      case Kind::arithmetic:
        p.quoting = Quoting::arithmetic;
        break;
      case Kind::heredoc:
        p.quoting = Quoting::heredoc;
        p.delimiter = f.delimiter;
        p.quotedDelimiter = f.quoted;
        p.stripTabs = f.stripTabs;
        p.bodyLine = bodyLineSoFar(f.stripTabs ? withoutLeadingTabs(f.line) : std::string_view(f.line), f.delimiter);
        break;
    }
    if (p.quoting == Quoting::paramBody) {
      // The body line goes on after the "${" and what follows it: the value's first line
      // cannot end it.
      const Frame& body = frames_[f.body];
      p.delimiter = body.delimiter;
      p.stripTabs = body.stripTabs;
      p.bodyLine = bodyLineSoFar(bodyLineSoFar(body.line, body.delimiter) + "${", body.delimiter);
    }
    p.backquotes = backquotes_;
    p.lineStart = at == 0 || s_[at - 1] == '\n';
    p.before = at == 0 ? '\0' : s_[at - 1];
    return p;
  }

  /// Reads the field of `length` bytes at byte `start`, where the reader stands.
  void skipField(std::size_t start, std::size_t length) {
    ordinary('x');
    pos_ = std::max(pos_, start + length);
  }

 private:
  enum class Kind { top, subst, backquote, param, single, ansi, dbl, comment, arithmetic, heredoc };
  struct Frame {
    Kind kind = Kind::top;
    bool inDouble = false;     ///< param: the ${ stands between double quotes (or in a body)
    bool inBody = false;       ///< param: the ${ stands in a here-document's body
    std::size_t body = 0;      ///< param in a body: the index of that body's frame
    int depth = 0;             ///< open parentheses (subst, arithmetic) or braces (param)
    bool wordStart = true;     ///< code: the next character begins a word
    bool commandStart = true;  ///< code: the next word is in command position
    int cases = 0;             ///< code: "case" commands open, whose patterns end with ")"
    std::string delimiter;     ///< heredoc
    bool quoted = false;
    bool stripTabs = false;
    std::string line;  ///< heredoc: the body line read so far
  };
  struct Pending {
    std::string delimiter;
    bool quoted, stripTabs;
  };

  bool parentIsParamDbl() const {
    if (frames_.size() < 2) return false;
    const Frame& parent = frames_[frames_.size() - 2];
    return parent.kind == Kind::param && parent.inDouble && !parent.inBody;
  }

  char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
  /// The word w stands at the reader's position, as a whole word.
  bool keyword(std::string_view w) const {
    if (s_.substr(pos_, w.size()) != w) return false;
    const char e = at(pos_ + w.size());
    return e == '\0' || e == ' ' || e == '\t' || e == '\n' || e == ';' || e == '&' || e == '|' || e == '(' ||
           e == ')' || e == '<' || e == '>';
  }
  bool code() const {
    const Kind k = frames_.back().kind;
    return k == Kind::top || k == Kind::subst || k == Kind::backquote;
  }
  void push(Kind k, bool inDouble = false) {
    Frame f;
    f.kind = k;
    f.inDouble = inDouble;
    frames_.push_back(std::move(f));
    if (k == Kind::backquote) ++backquotes_;
  }
  void pop() {
    if (frames_.size() <= 1) return;
    if (frames_.back().kind == Kind::backquote) --backquotes_;
    frames_.pop_back();
  }

  /// A character that opens or closes nothing.
  void ordinary(char c) {
    Frame& f = frames_.back();
    if (f.kind == Kind::heredoc) f.line += c;
    if (code()) f.wordStart = false;
  }

  /// The expansions that begin with "$" or "`", where they are active; true when one began.
  bool expansion(bool inDouble) {
    const char c = at(pos_), n = at(pos_ + 1);
    if (c == '`') {
      push(Kind::backquote);
      pos_ += 1;
    } else if (c == '$' && n == '(' && at(pos_ + 2) == '(') {
      push(Kind::arithmetic);
      pos_ += 3;
    } else if (c == '$' && n == '(') {
      push(Kind::subst);
      pos_ += 2;
    } else if (c == '$' && n == '{') {
      const std::size_t aroundAt = frames_.size() - 1;
      const Frame& around = frames_.back();
      const bool inBody = around.kind == Kind::heredoc || (around.kind == Kind::param && around.inBody);
      const std::size_t body = around.kind == Kind::heredoc ? aroundAt : around.body;
      push(Kind::param, inDouble);
      frames_.back().inBody = inBody;
      frames_.back().body = body;
      pos_ += 2;
    } else {
      return false;
    }
    return true;
  }

  /// The word after << or <<-, as the delimiter of a body that begins after the line's end.
  void hereDocument(bool stripTabs) {
    while (at(pos_) == ' ' || at(pos_) == '\t') ++pos_;
    Pending p{"", false, stripTabs};
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == ';' || c == '|' || c == '&' || c == '<' || c == '>' || c == '(' ||
          c == ')')
        break;
      if (c == '\'' || c == '"') {
        p.quoted = true;
        const std::size_t end = s_.find(c, pos_ + 1);
        const std::size_t stop = end == std::string_view::npos ? s_.size() : end;
        p.delimiter.append(s_, pos_ + 1, stop - pos_ - 1);
        pos_ = std::min(s_.size(), stop + 1);
        continue;
      }
      if (c == '\\') {
        p.quoted = true;
        ++pos_;
        if (pos_ < s_.size()) p.delimiter += s_[pos_++];
        continue;
      }
      p.delimiter += c;
      ++pos_;
    }
    pending_.push_back(std::move(p));
  }

  void startBody() {
    if (pending_.empty()) return;
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    Frame f;
    f.kind = Kind::heredoc;
    f.delimiter = std::move(p.delimiter);
    f.quoted = p.quoted;
    f.stripTabs = p.stripTabs;
    frames_.push_back(std::move(f));
  }

  /// Inside backquotes, a backquote after a run of backslashes. bash finds the end of a
  /// substitution by its text alone: the first backquote that no backslash escapes, even
  /// between quotes or in a $( ) within. The text inside then loses one backslash before \, $
  /// and `, and is read again at the next level. So an even run ends the outermost level; an odd
  /// one halves and is looked at by the next level; at the innermost, an even run leaves an
  /// unescaped backquote that begins a substitution where one would expand. True when the
  /// backquote was read here.
  bool backquoteLevel() {
    std::size_t run = 0;
    while (at(pos_ + run) == '\\') ++run;
    if (at(pos_ + run) != '`') {
      plainBackslashesUntil_ = pos_ + run;  // read as usual, without counting the run again
      return false;
    }
    const std::size_t end = pos_ + run + 1;
    std::size_t left = run;
    for (int level = 1; level <= backquotes_; ++level) {
      if (left % 2 == 0) {
        while (backquotes_ >= level) pop();
        pos_ = end;
        return true;
      }
      left /= 2;
    }
    const Frame& f = frames_.back();
    const bool expands =
        code() || f.kind == Kind::dbl || f.kind == Kind::param || (f.kind == Kind::heredoc && !f.quoted);
    if (left % 2 == 0 && expands) {
      push(Kind::backquote);
    } else {
      for (std::size_t i = pos_; i < end; ++i) ordinary(s_[i]);
    }
    pos_ = end;
    return true;
  }

  void step() {
    if (backquotes_ > 0 && pos_ >= plainBackslashesUntil_ && (s_[pos_] == '\\' || s_[pos_] == '`') && backquoteLevel())
      return;
    Frame& f = frames_.back();
    const char c = s_[pos_], n = at(pos_ + 1);
    switch (f.kind) {
      case Kind::single:
        if (c == '\'') pop();
        ++pos_;
        return;
      case Kind::ansi:
        if (c == '\\')
          ++pos_;
        else if (c == '\'')
          pop();
        ++pos_;
        return;
      case Kind::comment:
        if (c == '\n') {
          pop();
          return;  // the line's end is read by the code around
        }
        ++pos_;
        return;
      case Kind::dbl:
        if (c == '\\') {
          pos_ += 2;
        } else if (c == '"') {
          pop();
          ++pos_;
        } else if (!expansion(true)) {
          ++pos_;
        }
        return;
      case Kind::heredoc:
        if (c == '\n') {
          const bool end = (f.stripTabs ? withoutLeadingTabs(f.line) : std::string_view(f.line)) == f.delimiter;
          f.line.clear();
          ++pos_;
          if (end) {
            pop();
            startBody();
          }
          return;
        }
        if (!f.quoted && c == '\\' && n != '\n') {
          f.line += c;
          f.line += n;
          pos_ += 2;
        } else if (f.quoted || !expansion(true)) {
          f.line += c;
          ++pos_;
        }
        return;
      case Kind::arithmetic:
        if (c == '(') ++f.depth;
        if (c == ')' && f.depth == 0 && n == ')') {
          pop();
          pos_ += 2;
          return;
        }
        if (c == ')') --f.depth;
        ++pos_;
        return;
      case Kind::param:
        if (c == '\\') {
          pos_ += 2;
        } else if (c == '}' && f.depth == 0) {
          pop();
          ++pos_;
        } else if (c == '$' && n == '\'') {
          push(Kind::ansi);  // also between double quotes: bash's extquote, on by default
          pos_ += 2;
        } else if (c == '"') {
          push(Kind::dbl);
          ++pos_;
        } else if (c == '\'') {
          push(Kind::single);  // between double quotes too: bash looks for the closing quote
          ++pos_;
        } else if (!expansion(f.inDouble)) {
          if (c == '{') ++f.depth;
          if (c == '}') --f.depth;
          ++pos_;
        }
        return;
      case Kind::top:
      case Kind::subst:
      case Kind::backquote:
        break;
    }
    // Shell code.
    const bool wordStart = f.wordStart, commandStart = f.commandStart;
    f.wordStart = f.commandStart = false;
    if (commandStart && keyword("case")) ++f.cases;
    if (commandStart && f.cases > 0 && keyword("esac")) --f.cases;
    if (c == '\\') {
      pos_ += 2;
    } else if (c == '\'') {
      push(Kind::single);
      ++pos_;
    } else if (c == '$' && n == '\'') {
      push(Kind::ansi);
      pos_ += 2;
    } else if (c == '"' || (c == '$' && n == '"')) {
      push(Kind::dbl);
      pos_ += c == '$' ? 2 : 1;
    } else if (c == '#' && wordStart) {
      push(Kind::comment);
      ++pos_;
    } else if (c == '(' && n == '(' && wordStart) {
      push(Kind::arithmetic);
      pos_ += 2;
    } else if (c == '<' && n == '<' && at(pos_ + 2) == '<') {
      pos_ += 3;  // a here-string: the word after it is an ordinary word
      f.wordStart = true;
    } else if (c == '<' && n == '<') {
      pos_ += 2;
      const bool strip = at(pos_) == '-';
      if (strip) ++pos_;
      hereDocument(strip);
      f.wordStart = true;
    } else if (expansion(false)) {
    } else {
      if (c == '(') ++f.depth;
      if (c == ')' && f.depth == 0 && f.cases > 0) {
        // the end of a pattern
      } else if (c == ')') {
        if (f.depth == 0 && f.kind == Kind::subst) {
          pop();
          ++pos_;
          return;
        }
        --f.depth;
      }
      const bool separator = c == '\n' || c == ';' || c == '&' || c == '|' || c == '(' || c == ')';
      f.wordStart = separator || c == ' ' || c == '\t' || c == '<' || c == '>';
      f.commandStart = separator || (commandStart && (c == ' ' || c == '\t'));
      ++pos_;
      if (c == '\n') startBody();
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<Frame> frames_;
  std::vector<Pending> pending_;
  int backquotes_ = 0;                     ///< backquote frames open
  std::size_t plainBackslashesUntil_ = 0;  ///< the end of a run of backslashes before no backquote
};

// ---- Writing a value for its place -------------------------------------------------------------

/// Bare shell code, quoted as the Build view quotes a value with patterns kept active, except that
/// "!" is written \! (single quotes do not keep it from history expansion where an enclosing
/// double quote is still open, as in "$(echo 'a!b')") and a line break $'\n', so that the line
/// stays one line.
std::string writeBare(std::string_view v) {
  std::string out;
  std::size_t b = 0;
  for (std::size_t i = 0; i <= v.size(); ++i) {
    if (i < v.size() && v[i] != '!' && v[i] != '\n') continue;
    if (i > b) out += quote(v.substr(b, i - b), Shell::bash, true);
    if (i < v.size()) out += v[i] == '!' ? "\\!" : "$'\\n'";
    b = i + 1;
  }
  return out;
}

/// Between single quotes: a quote, "!" and a line break are written outside them.
std::string writeSingle(std::string_view v, bool lineStart) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '\'')
      out += "'\\''";
    else if (c == '!')
      out += "'\\!'";
    else if (c == '\n')
      out += "'$'\\n''";
    else if (c == '^' && i == 0 && lineStart)
      out += "'\\^'";
    else
      out += c;
  }
  return out;
}

/// Between double quotes: a backslash before \ " $ and `, and "!" and a line break written outside
/// them (a backslash would keep "!" from history expansion but stay in the value). Outside them
/// is \!, or $'\041' where outside is itself the operand of a ${…} between double quotes; there, a
/// "(" after "<" or ">" is written $'(' too, since bash would take "<(" for a substitution.
std::string writeDouble(std::string_view v, bool lineStart, bool inParamDbl, char before) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    const char previous = i == 0 ? before : v[i - 1];
    if (inParamDbl && c == '(' && (previous == '<' || previous == '>')) {
      out += "\"$'('\"";
      continue;
    }
    if (c == '\\' || c == '"' || c == '$' || c == '`') {
      out += '\\';
      out += c;
    } else if (c == '!') {
      out += inParamDbl ? "\"$'\\041'\"" : "\"\\!\"";
    } else if (c == '\n') {
      out += "\"$'\\n'\"";
    } else if (c == '^' && i == 0 && lineStart) {
      out += inParamDbl ? "\"$'\\136'\"" : "\"\\^\"";
    } else {
      out += c;
    }
  }
  return out;
}

/// The operand of a ${…} between double quotes: a backslash before \ " $ ` and }, and, since the
/// double quotes cannot be closed there, "!" and a line break written $'\041' and $'\n' (bash
/// reads $'…' inside such a ${…}) and "'" between double quotes of its own, "'".
std::string writeParamDouble(std::string_view v) {
  std::string out;
  for (const char c : v) {
    if (c == '\\' || c == '"' || c == '$' || c == '`' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\'') {
      out += "\"'\"";  // alone, bash would look for its closing quote, then keep both
    } else if (c == '!') {
      out += "$'\\041'";
    } else if (c == '\n') {
      out += "$'\\n'";
    } else {
      out += c;
    }
  }
  return out;
}

/// Between single quotes that bash pairs inside a double-quoted ${…} and then keeps: read as
/// between double quotes (a backslash before \ " $ and `), except that a quote would end them and
/// that "!" and a line break (after which "^" would begin a history substitution) cannot be
/// written outside them.
std::optional<std::string> writeKeptQuotes(std::string_view v, bool lineStart) {
  if (v.find_first_of("'!\n") != std::string_view::npos || (lineStart && v.starts_with('^'))) return std::nullopt;
  std::string out;
  for (const char c : v) {
    if (c == '\\' || c == '"' || c == '$' || c == '`') out += '\\';
    out += c;
  }
  return out;
}

/// Between $' and ': backslash escapes, with the quote and "!" in octal so that history expansion,
/// which does not know these escapes, sees neither.
std::string writeAnsi(std::string_view v, bool lineStart) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '\\')
      out += "\\\\";
    else if (c == '\'')
      out += "\\047";
    else if (c == '!')
      out += "\\041";
    else if (c == '\n')
      out += "\\n";
    else if (c == '^' && i == 0 && lineStart)
      out += "\\136";
    else
      out += c;
  }
  return out;
}

/// A here-document's body, which bash reads without history expansion. With an unquoted
/// delimiter, a backslash goes before \ $ and `; a line of the value that would end the body
/// (the delimiter alone, or with leading tabs after <<-) or lose its leading tabs is written
/// after an empty $() that keeps it. With a quoted delimiter nothing can be escaped: such a value
/// cannot be written. The operand of a ${…} in a body is written the same way, with also a
/// backslash before " and }, and "'" written "'" as between double quotes.
std::optional<std::string> writeBody(std::string_view v, const Place& p) {
  std::string out;
  std::string before = p.bodyLine;  // the line's text before this line of the value
  std::size_t b = 0;
  while (b <= v.size()) {
    std::size_t e = v.find('\n', b);
    const bool last = e == std::string_view::npos;
    if (last) e = v.size();
    const std::string_view line = v.substr(b, e - b);
    const std::string whole = before + std::string(p.stripTabs && before.empty() ? withoutLeadingTabs(line) : line);
    // The last line goes on with the template's text: it may end the body with it.
    const bool ends = last ? p.delimiter.starts_with(whole) : whole == p.delimiter;
    const bool losesTabs = p.stripTabs && before.empty() && line.starts_with('\t');
    if (ends || losesTabs) {
      if (p.quotedDelimiter) return std::nullopt;
      out += "$()";
    }
    for (const char c : line) {
      if (p.quoting == Quoting::paramBody && c == '\'') {
        out += "\"'\"";  // alone, bash would look for its closing quote, then keep both
        continue;
      }
      const bool special =
          c == '\\' || c == '$' || c == '`' || (p.quoting == Quoting::paramBody && (c == '"' || c == '}'));
      if (!p.quotedDelimiter && special) out += '\\';
      out += c;
    }
    if (last) break;
    out += '\n';
    before.clear();
    b = e + 1;
  }
  return out;
}

/// A comment: each further line of the value begins with "# " so that it stays a comment.
std::string writeComment(std::string_view v) {
  std::string out;
  for (const char c : v) {
    out += c;
    if (c == '\n') out += "# ";
  }
  return out;
}

/// An arithmetic expression takes the value as an expression: numbers, names, operators and
/// blanks are written as they are; anything a quote would be needed for cannot be written.
std::optional<std::string> writeArithmetic(std::string_view v) {
  static const std::string_view allowed = "+-*/%<>=&|^~?:,.()[] \t_";
  for (const char c : v) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && allowed.find(c) == std::string_view::npos) return std::nullopt;
  }
  return std::string(v);
}

/// One more backquote level around text written for inside it: "\" and "`" take a backslash,
/// except the backslash of "\!", which backquotes keep as it is (doubled, it would leave "!"
/// open to history expansion).
std::string inBackquotes(std::string_view t) {
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if ((c == '\\' && (i + 1 >= t.size() || t[i + 1] != '!')) || c == '`') out += '\\';
    out += c;
  }
  return out;
}

/// The value written for its place, or nothing when it cannot be written there.
std::optional<std::string> write(std::string_view v, const Place& p) {
  // Each backquote level doubles the backslashes written: past a few, no value is written.
  if (p.overrun || p.backquotes > kMaxBackquotes) return std::nullopt;
  std::optional<std::string> out;
  switch (p.quoting) {
    case Quoting::bare:
      out = writeBare(v);
      break;
    case Quoting::single:
      out = writeSingle(v, p.lineStart);
      break;
    case Quoting::dbl:
      out = writeDouble(v, p.lineStart, p.inParamDbl, p.before);
      break;
    case Quoting::keptQuotes:
      out = writeKeptQuotes(v, p.lineStart);
      break;
    case Quoting::paramDbl:
      out = writeParamDouble(v);
      break;
    case Quoting::ansi:
      out = writeAnsi(v, p.lineStart);
      break;
    case Quoting::heredoc:
    case Quoting::paramBody:
      out = writeBody(v, p);
      break;
    case Quoting::comment:
      out = writeComment(v);
      break;
    case Quoting::arithmetic:
      out = writeArithmetic(v);
      break;
  }
  if (out)
    for (int i = 0; i < p.backquotes; ++i) *out = inBackquotes(*out);
  return out;
}

struct Filled {
  std::string text;
  std::vector<std::string> unwritable;
};

Filled fillTemplate(std::string_view templ, const FieldValues& values) {
  const std::string s = text::sanitizeUtf8(templ);
  Filled r;
  r.text.reserve(s.size());
  PlaceReader reader(s);
  std::size_t copied = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto f = fieldAt(s, i);
    if (!f) {
      ++i;
      continue;
    }
    r.text.append(s, copied, i - copied);
    const Place place = reader.placeAt(i);
    reader.skipField(i, f->length);
    const auto it = values.find(f->name);
    const std::string value = it == values.end() ? std::string() : trim(it->second);
    std::optional<std::string> written;
    if (!value.empty()) {
      // No shell word can hold a NUL byte.
      if (value.find('\0') == std::string::npos) written = write(value, place);
      if (!written && std::find(r.unwritable.begin(), r.unwritable.end(), f->name) == r.unwritable.end())
        r.unwritable.push_back(f->name);
    }
    if (written)
      r.text += *written;
    else
      r.text.append(s, i, f->length);
    i += f->length;
    copied = i;
  }
  r.text.append(s, copied, std::string::npos);
  return r;
}

}  // namespace

std::vector<std::string> fields(std::string_view templ) {
  const std::string s = text::sanitizeUtf8(templ);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < s.size();) {
    if (auto f = fieldAt(s, i)) {
      if (std::find(names.begin(), names.end(), f->name) == names.end()) names.push_back(f->name);
      i += f->length;
    } else {
      ++i;
    }
  }
  return names;
}

std::string fill(std::string_view templ, const FieldValues& values) { return fillTemplate(templ, values).text; }

std::vector<std::string> unwritableFields(std::string_view templ, const FieldValues& values) {
  return fillTemplate(templ, values).unwritable;
}

}  // namespace quillo
