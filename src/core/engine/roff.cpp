// The roff reader: the man macros (.TH .SH .SS .TP .TQ .IP .PP .RS/.RE, the font macros, .SY/.OP)
// and mdoc (.Dd .Sh .Nm .Nd .Op .Fl .Ar .Bl/.It/.El…), with strings, simple macros,
// conditionals and tables, laid out as `man` lays them out without filling to a width: every
// filled paragraph is one line. Work is bounded: a macro expands at most kMacroDepth deep, at most
// kLineBudget lines and kByteBudget bytes are read in all, and the output stops at kOutputLimit.
#include "core/engine/roff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/text.h"

namespace quillo::detail {

namespace {

// Limits for the largest sources; a small source gets limits in proportion (macros that call
// themselves must not turn a few bytes into megabytes).
constexpr std::size_t kOutputLimit = 4u << 20;
// Every line that process() takes up is charged here, so a macro body costs its lines again at
// each call. Lines swallowed inside a definition or a false conditional block are stepped over
// without a charge.
constexpr std::size_t kLineBudget = 300000;
constexpr std::size_t kByteBudget = 16u << 20;  // bytes of lines read, macro expansions included
// The same bound serves two separate counts: macros calling macros in process(), and strings
// naming strings in expand(). At the bound the inner call or string yields nothing and reading
// goes on, so a macro that calls itself ends quietly.
constexpr int kMacroDepth = 8;
constexpr std::size_t kDefinitionLimit = 2000;  // strings and macros defined by one page
constexpr int kStep = 7;                        // the indentation of a paragraph and of a tag's text

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isAlnum(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); }

// Special characters by their roff names, as `man` prints them in a UTF-8 terminal (quotes and
// dashes as plain ASCII where the parser reads them so).
const std::unordered_map<std::string_view, std::string_view>& glyphs() {
  // Keys and values are views of string literals, which live as long as the program, so handing
  // out views from this table is fine. An entry built from a temporary string would dangle.
  static const std::unordered_map<std::string_view, std::string_view> table = {
      {"hy", "-"}, {"mi", "-"}, {"en", "–"},  {"em", "—"},    {"aq", "'"},    {"dq", "\""}, {"lq", "“"},  {"rq", "”"},
      {"oq", "‘"}, {"cq", "’"}, {"bu", "•"},  {"co", "©"},    {"rg", "®"},    {"tm", "™"},  {"ti", "~"},  {"ha", "^"},
      {"ga", "`"}, {"sl", "/"}, {"rs", "\\"}, {"lB", "["},    {"rB", "]"},    {"lC", "{"},  {"rC", "}"},  {"la", "<"},
      {"ra", ">"}, {"<=", "≤"}, {">=", "≥"},  {"!=", "≠"},    {"->", "→"},    {"<-", "←"},  {"Fo", "«"},  {"Fc", "»"},
      {"fo", "‹"}, {"fc", "›"}, {"de", "°"},  {"mu", "×"},    {"di", "÷"},    {"+-", "±"},  {"pl", "+"},  {"eq", "="},
      {"ba", "|"}, {"br", "|"}, {"or", "|"},  {"at", "@"},    {"sh", "#"},    {"Do", "$"},  {"ct", "¢"},  {"Po", "£"},
      {"Eu", "€"}, {"eu", "€"}, {"ss", "ß"},  {"ae", "æ"},    {"AE", "Æ"},    {"oe", "œ"},  {"OE", "Œ"},  {"ul", "_"},
      {"ru", "_"}, {"sc", "§"}, {"ps", "¶"},  {"dg", "†"},    {"aa", "´"},    {"a-", "¯"},  {"ua", "↑"},  {"da", "↓"},
      {"rA", "⇒"}, {"lA", "⇐"}, {"hA", "⇔"},  {"u2010", "-"}, {"u2212", "-"}, {"ci", "○"},  {"sq", "□"},  {"md", "·"},
      {"pc", "·"}, {"bv", "|"}, {"ts", "\""}, {"lh", "☜"},    {"rh", "☞"},    {"OK", "✓"},  {"tno", "¬"}, {"no", "¬"},
      {"es", "∅"}, {"if", "∞"}, {"ap", "~"},  {"~~", "≈"},    {"==", "≡"},    {"fm", "′"},  {"sd", "″"},  {"Bq", "„"},
      {"bq", "‚"}, {".i", "ı"}, {"sp", " "},  {"a^", "^"},    {"a~", "~"},    {"ab", "˘"},  {"ad", "¨"},  {"ao", "˚"},
      {"ho", "˛"}, {"ac", "¸"}, {"lc", "⌈"},  {"rc", "⌉"},    {"lf", "⌊"},    {"rf", "⌋"}};
  return table;
}

// A letter with an accent by its roff name ("'e", "`a", "^o", ":u", ",c", "~n").
std::string_view accented(std::string_view name) {
  static const std::unordered_map<std::string_view, std::string_view> table = {
      {"'a", "á"}, {"`a", "à"}, {"^a", "â"}, {":a", "ä"}, {"~a", "ã"}, {"'e", "é"}, {"`e", "è"}, {"^e", "ê"},
      {":e", "ë"}, {"'i", "í"}, {"`i", "ì"}, {"^i", "î"}, {":i", "ï"}, {"'o", "ó"}, {"`o", "ò"}, {"^o", "ô"},
      {":o", "ö"}, {"~o", "õ"}, {"'u", "ú"}, {"`u", "ù"}, {"^u", "û"}, {":u", "ü"}, {",c", "ç"}, {"~n", "ñ"},
      {"'y", "ý"}, {":y", "ÿ"}, {"'A", "Á"}, {"`A", "À"}, {"^A", "Â"}, {":A", "Ä"}, {"'E", "É"}, {"`E", "È"},
      {"^E", "Ê"}, {":E", "Ë"}, {"^I", "Î"}, {":I", "Ï"}, {"^O", "Ô"}, {":O", "Ö"}, {"`U", "Ù"}, {"^U", "Û"},
      {":U", "Ü"}, {",C", "Ç"}, {"~N", "Ñ"}, {"/o", "ø"}, {"/O", "Ø"}, {"oa", "å"}, {"oA", "Å"}};
  auto found = table.find(name);
  return found == table.end() ? std::string_view() : found->second;
}

// The lookup goes from the special characters to the accented letters and then to the "uXXXX"
// form. An unknown name gives an empty string, so its escape leaves no trace in the text.
std::string glyph(std::string_view name) {
  if (auto found = glyphs().find(name); found != glyphs().end()) return std::string(found->second);
  if (auto letter = accented(name); !letter.empty()) return std::string(letter);
  // "u00E9", "u0065_0301": a code point (the first one of a composed character).
  if (name.size() >= 5 && name[0] == 'u') {
    std::uint32_t cp = 0;
    std::size_t k = 1;
    // At most six hex digits are read, so cp stays within 0xFFFFFF and cannot overflow. For
    // "u00E9" the digits give 0xE9 and k stops at 5; for "u0065_0301" the "_" stops the loop at k
    // = 5 with cp = 0x65, the plain "e".
    for (; k < name.size() && k < 7; ++k) {
      char ch = name[k];
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                       : -1;
      if (d < 0) break;
      cp = cp * 16 + static_cast<std::uint32_t>(d);
    }
    // k >= 5 means that at least four digits were read. Control characters, surrogates and values
    // past 0x10FFFF are refused, since they either must not reach the text or have no UTF-8 form.
    if (k >= 5 && cp > 0x1f && cp < 0x110000 && (cp < 0xD800 || cp > 0xDFFF)) {
      std::string out;
      text::append(out, cp == 0x2010 || cp == 0x2212 ? U'-' : static_cast<char32_t>(cp));
      return out;
    }
  }
  return {};
}

// Every run of blanks made one space, none at either end.
std::string squeezeBlanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool space = false;
  for (char ch : s) {
    if (isBlank(ch)) {
      // A blank is only remembered here and written when a later character needs it. That drops
      // trailing blanks, and the test on out drops leading ones.
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += ch;
  }
  return out;
}

// Arguments of a request or macro line: words split at blanks, "double quoted" words kept whole
// ("" inside quotes is one quote). Escapes are left as they are, except "\\", which copy mode
// reads as one backslash.
std::vector<std::string> splitArgs(std::string_view s) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    if (i >= s.size()) break;
    std::string arg;
    // A quote opens a quoted word only where a word begins; further on it is an ordinary
    // character. The line "a ""b""" c gives two arguments, a "b" and c. A quote that is not closed
    // takes the rest of the line, and text straight after a closing quote starts a new argument.
    if (s[i] == '"') {
      ++i;
      while (i < s.size()) {
        if (s[i] == '"') {
          if (i + 1 < s.size() && s[i + 1] == '"') {
            arg += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (s[i] == '\\' && i + 1 < s.size()) {
          // Read in copy mode: "\\-" is the escape "\-" once the macro runs.
          arg += s[i + 1] == '\\' ? s.substr(i, 1) : s.substr(i, 2);
          i += 2;
          continue;
        }
        arg += s[i++];
      }
    } else {
      while (i < s.size() && !isBlank(s[i])) {
        // The backslash and its next character move together, so an escaped blank does not end the
        // word. The quoted branch does the same to keep an escaped quote from closing it.
        if (s[i] == '\\' && i + 1 < s.size()) {
          // Read in copy mode: "\\-" is the escape "\-" once the macro runs.
          arg += s[i + 1] == '\\' ? s.substr(i, 1) : s.substr(i, 2);
          i += 2;
          continue;
        }
        arg += s[i++];
      }
    }
    args.push_back(std::move(arg));
  }
  return args;
}

// The source as lines: a "\" at the end of a line joins the next one, and comments ("\"" to the
// end of the line, "\#" with its line end) are removed.
std::vector<std::string> sourceLines(std::string_view src) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < src.size(); ++i) {
    char ch = src[i];
    if (ch == '\r') continue;
    if (ch == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it must be cleared before the next line
      // is collected in it.
      line.clear();
      continue;
    }
    if (ch == '\\' && i + 1 < src.size()) {
      char next = src[i + 1];
      if (next == '\n') {
        ++i;
        continue;
      }
      if (next == '"' || next == '#') {
        while (i + 1 < src.size() && src[i + 1] != '\n') ++i;
        // The scan above stops on the last character before the line end. For "\#" the line end is
        // skipped too, so the following line continues this one; for "\"" it is left for the next
        // turn of the loop, which then closes the line.
        if (next == '#') {
          ++i;  // the line end goes with the comment
          continue;
        }
        // A line that held only a comment ('.\"' or '\"') is no line at all, not a blank one.
        std::string_view kept = line;
        while (!kept.empty() && isBlank(kept.back())) kept.remove_suffix(1);
        if (kept.empty() || kept == "." || kept == "'") {
          line.clear();
          ++i;  // its line end
          continue;
        }
        continue;
      }
      // Other escapes are copied as a pair so that the second character is not looked at again.
      // Without this, the second backslash of "\\" followed by a quote would be taken for the
      // start of a comment.
      line += ch;
      line += next;
      ++i;
      continue;
    }
    line += ch;
  }
  // This catches a last line without a line end. A source that does end in one adds no extra empty
  // line, which process() would read as a paragraph break.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// mdoc's callable macros: a word of a macro line that is one of them is that macro.
bool mdocCallable(std::string_view w) {
  // mdocInline() asks this for each word and mdocRequest() for the name of the line. A name listed
  // here without a branch of its own in mdocInline() prints nothing itself, and its words come out
  // plain.
  static const std::unordered_set<std::string_view> names = {
      "Ad", "An", "Ap", "Ar", "At", "Bsx", "Bx",  "Cd",  "Cm",  "Dv", "Dx", "Em", "Er", "Ev", "Fa", "Fl", "Fn",
      "Ft", "Fx", "Ic", "Li", "Lk", "Nm",  "No",  "Ns",  "Nx",  "Ox", "Pa", "Pf", "Sx", "Sy", "Tn", "Ux", "Va",
      "Vt", "Xr", "Op", "Oo", "Oc", "Pq",  "Po",  "Pc",  "Dq",  "Do", "Dc", "Qq", "Qo", "Qc", "Sq", "So", "Sc",
      "Aq", "Ao", "Ac", "Bq", "Bo", "Bc",  "Brq", "Bro", "Brc", "Eo", "Ec", "Ql", "Ta", "Xo", "Xc", "Ek", "Bk",
      "Ms", "Mt", "St", "Tg", "Cd", "Ot",  "Fo",  "Fc",  "Lb",  "In", "Dl", "Sm", "Nd"};
  return names.count(w) > 0;
}

// The whole word has to match, so "," is punctuation but "a," is text. mdocInline() sets such a
// word against the one before it without a blank.
bool closingPunct(std::string_view w) {
  return w == "." || w == "," || w == ";" || w == ":" || w == ")" || w == "]" || w == "?" || w == "!" || w == "'s";
}
bool openingPunct(std::string_view w) { return w == "(" || w == "["; }

// Lines go from sourceLines() to process(), which runs definitions and conditionals itself and
// hands the rest to tableLine(), request() or addText(). Escapes are read by expand(); addText()
// collects the words in line_, and flush() moves them through emitLine() into out_. Layout,
// definitions and open lists are members shared by nested process() calls, so a macro can change
// the state of its caller. An object serves one run.
class Reader {
 public:
  std::optional<std::string> run(std::string_view src) {
    // Both limits grow with the source up to their caps. A source of 1000 bytes may print 65536 +
    // 8000 = 73536 bytes and read 1048576 + 32000 = 1080576; the output cap is reached at 516096
    // source bytes and the reading cap at 491520.
    outputLimit_ = std::min(kOutputLimit, (64u << 10) + 8 * src.size());
    bytes_ = std::min(kByteBudget, (1u << 20) + 32 * src.size());
    std::vector<std::string> lines = sourceLines(src);
    process(lines, 0);
    // The last paragraph is still in line_ when the lines run out, so it has to be flushed before
    // out_ is returned.
    flush();
    // A source with neither a title macro nor a top-level section is reported as no manual page,
    // even if some text was laid out. Subsections alone do not count.
    if (!title_ && !sections_) return std::nullopt;
    return std::move(out_);
  }

 private:
  std::string out_;
  // It can also hold the start of a tag that goes on after "\c", or a bullet or number that waits
  // for its text.
  std::string line_;  // the paragraph being filled
  // When true, the next piece is attached to line_ without a blank. A "\c" at the end of a text
  // sets it, as does .Ns on an mdoc line, and flush() resets it.
  bool lineJoin_ = false;
  // indent_ is the column where the next flushed line starts, while margin_ is the base of the
  // current level. Under a tag they differ: with margin_ 7 the tag stands at 7 and its text at
  // indent_ 14. Code that changes margin_ must set indent_ as well, or the next paragraph keeps
  // the old column.
  int indent_ = kStep;
  int margin_ = kStep;
  // The margins to return to, pushed by .RS and popped by .RE. A top-level heading empties it, so
  // a level left open does not reach into the next section.
  std::vector<int> margins_;
  bool fill_ = true;
  bool spacing_ = true;
  // Set between .TP or .TQ and the text that becomes the tag. While it is set, process() ignores
  // blank lines so that they cannot part the tag from its macro.
  bool pendingTag_ = false;
  bool pendingHeading_ = false;
  int headingIndent_ = 0;
  std::string pendingFont_;  // ".B" alone: the font of the next text line
  bool title_ = false;
  int sections_ = 0;
  // Set when the input budget or the output limit is used up. From then on process() and
  // emitLine() do nothing more, and what is already in out_ is still returned.
  bool stopped_ = false;
  std::size_t budget_ = kLineBudget;
  std::size_t bytes_ = kByteBudget;
  std::size_t outputLimit_ = kOutputLimit;
  std::unordered_map<std::string, std::string> strings_ = {{"R", "®"},  {"Tm", "™"}, {"lq", "“"},
                                                           {"rq", "”"}, {"S", ""},   {"HF", ""}};
  std::unordered_map<std::string, std::vector<std::string>> macros_;
  // Results of .ie requests that still wait for their .el, innermost last, so that nested pairs
  // match up.
  std::vector<bool> ifElse_;
  std::string section_;  // the current section's title
  // mdoc
  bool mdoc_ = false;
  std::string name_;  // the first .Nm
  // Lists and .Bd displays share one stack, where a display has the type "display". Both save the
  // margin that was in force before them, and .El and .Ed take the top entry back off.
  struct List {
    std::string type;
    int savedMargin = kStep;
    bool compact = false;
    int counter = 0;
  };
  std::vector<List> lists_;
  bool xo_ = false;  // an .It line continued up to .Xc
  std::string xoText_;
  bool spacingOff_ = false;
  // tables
  bool table_ = false;
  int tableStage_ = 0;  // 0 options, 1 format, 2 data
  char tab_ = '\t';
  std::vector<std::string> row_;
  bool textBlock_ = false;

  // ---- output ----
  void emitLine(int indent, std::string_view text) {
    if (stopped_) return;
    if (text.empty()) return;
    out_.append(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    out_ += text;
    out_ += '\n';
    // The limit is tested after the line is added, so the output holds whole lines and may pass
    // the limit by the length of its last one.
    if (out_.size() > outputLimit_) stopped_ = true;
  }
  void blankLine() {
    // No blank line comes first in the output and no two come in a row, so callers may ask for one
    // freely.
    if (!out_.empty() && !text::endsWith(out_, "\n\n")) out_ += '\n';
  }
  void flush() {
    // Blanks inside the text stay as written, as the formatter keeps them ("-monitor     monitor
    // progress" in a hand-aligned list).
    std::string_view t = line_;
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    // Leading blanks become extra indentation: with indent_ 7, a text line that starts with two
    // blanks is printed at column 9.
    std::size_t lead = 0;
    while (lead < t.size() && isBlank(t[lead])) ++lead;
    if (!t.empty()) emitLine(indent_ + static_cast<int>(lead), t.substr(lead));
    line_.clear();
    lineJoin_ = false;
  }
  void paragraphSpace() {
    flush();
    if (spacing_) blankLine();
  }

  // Text after escapes: a heading, a tag, or words of the paragraph.
  void addText(const std::string& textIn, bool joinNext = false) {
    // The order of the cases matters. A heading waiting for its text comes first, then a tag, then
    // a literal line, and only what is left joins the filled paragraph.
    if (pendingHeading_) {
      pendingHeading_ = false;
      heading(squeezeBlanks(textIn), headingIndent_);
      return;
    }
    if (pendingTag_) {
      // A tag may come in pieces when its text ends with "\c". The pieces gather in line_ with
      // lineJoin_ set, and the first one without "\c" completes the tag and moves indent_ one step
      // in for the text below it.
      if (lineJoin_) {
        line_ += textIn;
        lineJoin_ = joinNext;
        if (joinNext) return;
        emitLine(margin_, squeezeBlanks(line_));
        line_.clear();
        lineJoin_ = false;
        pendingTag_ = false;
        indent_ = margin_ + kStep;
        return;
      }
      if (joinNext) {
        line_ = textIn;
        lineJoin_ = true;
        return;
      }
      emitLine(margin_, squeezeBlanks(textIn));
      pendingTag_ = false;
      indent_ = margin_ + kStep;
      return;
    }
    if (!fill_) {
      if (lineJoin_) {
        line_ += textIn;
      } else {
        flush();
        line_ = textIn;
      }
      lineJoin_ = joinNext;
      if (!joinNext) {
        // Literal lines keep their own blanks after the indentation.
        std::string_view t = line_;
        while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
        emitLine(indent_, t);
        line_.clear();
      }
      return;
    }
    // Pieces of a paragraph are parted by one blank unless the previous one asked to be joined.
    // line_ may already end in a blank, which then stays as a second one.
    if (!line_.empty() && !lineJoin_) line_ += ' ';
    line_ += textIn;
    lineJoin_ = joinNext;
  }

  void heading(const std::string& title, int indent) {
    flush();
    blankLine();
    emitLine(indent, title);
    // A top-level heading also ends whatever levels and lists were left open. The title is kept in
    // lower case because .Nm compares it with "synopsis". A subsection keeps the saved margins,
    // though its text too starts again at kStep.
    if (indent == 0) {
      section_ = text::toLower(title);
      ++sections_;
      margins_.clear();
      lists_.clear();
    }
    margin_ = indent_ = kStep;
    pendingTag_ = false;
    fill_ = true;
  }

  // ---- escapes ----
  // The text of a line with its escapes read. joinNext: it ended with "\c".
  std::string expand(std::string_view s, bool* joinNext = nullptr, int depth = 0) {
    std::string out;
    // Fonts print nothing. They are followed only so that setFont can see where a bold or roman
    // flag meets an italic placeholder.
    char font = 'R', previous = 'R';
    auto setFont = [&](char f) {
      // A placeholder written in italics right after a one-letter flag ("\fB\-f\fItype"), or after
      // a longer flag in bold (".BI \-Fu xxx"): a blank between them, so that the flag is read on
      // its own and the placeholder as its value. A flag that ends with "=", "-" or "," is
      // completed by the placeholder ("--width=COLS", "-Wl,option").
      if (f == 'I' && font != 'I') {
        std::size_t start = out.find_last_of(' ');
        std::string_view last = std::string_view(out).substr(start == std::string::npos ? 0 : start + 1);
        while (!last.empty() && (last.front() == '[' || last.front() == '(')) last.remove_prefix(1);
        // "[\fB\-o\fIfile" gives "-o" once the bracket is removed, so a blank follows it and the
        // text reads "[-o file". A flag of two characters passes in any font but italic; a longer
        // one such as "-Fu" must be bold. "--width=" fails because its last character is no letter
        // or digit.
        bool flag = last.size() >= 2 && last[0] == '-' && isAlnum(last.back()) &&
                    (last.size() == 2 ||
                     (font == 'B' && last.size() <= 24 && std::all_of(last.begin() + 1, last.end(), [](char c) {
                        return isAlnum(c) || c == '-' || c == '_';
                      })));
        if (flag) out += ' ';
      }
      // The old font is kept for "\fP". As each change stores it, two "\fP" in a row switch there
      // and back.
      previous = font;
      font = f;
    };
    // i must stand on the first character after the escape letter and is left just past the name.
    // A "[" without its "]" takes the rest of the text, and the min() calls keep i within it.
    auto readName = [&](std::size_t& i) -> std::string {  // "x", "(xx" or "[name]" after an escape
      if (i >= s.size()) return {};
      if (s[i] == '(') {
        std::string n(s.substr(i + 1, 2));
        i = std::min(s.size(), i + 3);
        return n;
      }
      if (s[i] == '[') {
        std::size_t end = s.find(']', i);
        if (end == std::string_view::npos) end = s.size();
        std::string n(s.substr(i + 1, end - i - 1));
        i = std::min(s.size(), end + 1);
        return n;
      }
      return std::string(1, s[i++]);
    };
    // Whatever character comes first is the delimiter, so 'text' and |text| both work. Without a
    // closing one the rest of the text is taken.
    auto readDelimited = [&](std::size_t& i) -> std::string {  // "'text'" after an escape
      if (i >= s.size()) return {};
      char d = s[i];
      std::size_t end = s.find(d, i + 1);
      if (end == std::string_view::npos) end = s.size();
      std::string n(s.substr(i + 1, end - i - 1));
      i = std::min(s.size(), end + 1);
      return n;
    };
    for (std::size_t i = 0; i < s.size();) {
      char ch = s[i];
      if (ch != '\\') {
        out += ch == '\t' ? ' ' : ch;
        ++i;
        continue;
      }
      if (i + 1 >= s.size()) {
        ++i;
        break;
      }
      char e = s[i + 1];
      i += 2;
      switch (e) {
        // Of this group only the dash, underscore, dot and the two quote characters print
        // something. The others are zero-width marks, small spaces or motions that plain text
        // leaves out.
        case '-':
        case '_':
        case '.':
        case '\'':
        case '`':
        case '"':
        case '%':
        case '&':
        case ':':
        case ')':
        case '/':
        case ',':
        case '|':
        case '^':
        case '{':
        case '}':
        case 'a':
        case 'd':
        case 'u':
        case 'r':
        case 'p':
        case 'z':
        case 'E':
        case '?':
        case '!':
        case 'j':
          if (e == '-')
            out += '-';
          else if (e == '_')
            out += '_';
          else if (e == '.')
            out += '.';
          else if (e == '\'')
            out += '\'';
          else if (e == '`')
            out += '`';
          break;
        case 'e':
        case '\\':
          out += '\\';
          break;
        case ' ':
        case '~':
        case '0':
          out += ' ';
          break;
        case 't':
          out += ' ';
          break;
        case 'c':
          // "\c" counts only as the last thing in the text; elsewhere it is dropped. Callers that
          // pass no joinNext ignore it.
          if (i >= s.size() && joinNext) *joinNext = true;
          break;
        case 'f': {
          std::string f = readName(i);
          if (f == "B" || f == "3" || f == "CB" || f == "BI")
            setFont('B');
          else if (f == "I" || f == "2" || f == "CI")
            setFont('I');
          else if (f == "P")
            setFont(previous);
          else
            setFont('R');
          break;
        }
        case '(':
        case '[': {
          // i already stands past the bracket, and readName needs to see it to tell the two-letter
          // form from the long one.
          --i;
          std::string n = readName(i);
          out += glyph(n);
          break;
        }
        case 'C': {
          out += glyph(readDelimited(i));
          break;
        }
        case 'N': {
          std::string n = readDelimited(i);
          std::uint32_t cp = 0;
          for (char c : n)
            if (c >= '0' && c <= '9' && cp < 0x110000) cp = cp * 10 + static_cast<std::uint32_t>(c - '0');
          if (cp > 0x1f && cp < 0x110000 && (cp < 0xD800 || cp > 0xDFFF)) text::append(out, static_cast<char32_t>(cp));
          break;
        }
        // The string's text is expanded in turn, one level deeper, which ends a string that names
        // itself. The inner call keeps its own font, so a font change inside the string does not
        // carry over to the text after it.
        case '*': {
          std::string n = readName(i);
          if (auto sp = n.find(' '); sp != std::string::npos) n.resize(sp);
          if (auto found = strings_.find(n); found != strings_.end() && depth < kMacroDepth)
            out += expand(found->second, nullptr, depth + 1);
          break;
        }
        // Registers are not stored. ".g" reads as 1, which leads pages that test for it into their
        // groff branch, and any other name yields no text.
        case 'n': {
          if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
          std::string n = readName(i);
          if (n == ".g") out += '1';
          break;
        }
        case 's': {
          if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
          if (i < s.size() && (s[i] == '(' || s[i] == '[')) {
            readName(i);
          } else if (i < s.size() && s[i] == '\'') {
            readDelimited(i);
          } else if (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // A size has two digits only when the first is 1, 2 or 3: "\s12" is skipped whole,
            // while in "\s05" the 5 is already text.
            bool two = s[i] >= '1' && s[i] <= '3' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9';
            i += two ? 2 : 1;
          }
          break;
        }
        // These take a name that must be read along with them, or a colour in "\m[red]" would show
        // up in the text.
        case 'm':
        case 'M':
        case 'F':
        case 'g':
        case 'k':
        case 'V':
        case 'Y':
        case 'O':
          readName(i);
          break;
        // These take a delimited argument, which is read and dropped. Otherwise "\h'2n'" would
        // print its quotes and the 2n between them.
        case 'h':
        case 'v':
        case 'w':
        case 'l':
        case 'L':
        case 'D':
        case 'x':
        case 'X':
        case 'Z':
        case 'S':
        case 'H':
        case 'R':
        case 'A':
        case 'B':
        case 'b':
        case 'o':
        case 'T':
          readDelimited(i);
          break;
        case '$':
          readName(i);  // an argument outside any macro
          break;
        default:
          // An unknown escape prints its character.
          out += e;
          break;
      }
    }
    return out;
  }

  // ---- conditions ----
  // Reads the condition at the start of s; sets rest to what follows it.
  bool condition(std::string_view s, std::string_view& rest) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool negate = false;
    if (i < s.size() && s[i] == '!') {
      negate = true;
      ++i;
    }
    bool value = false;
    // Of the one-letter conditions only "n" holds, as the reader behaves like a terminal
    // formatter. The letter has to stand alone, so a word that merely begins with it is not taken
    // for a condition.
    if (i < s.size() && (s[i] == 'n' || s[i] == 't' || s[i] == 'o' || s[i] == 'e' || s[i] == 'v') &&
        (i + 1 >= s.size() || !isAlnum(s[i + 1]))) {
      value = s[i] == 'n';
      ++i;
    } else if (i + 1 < s.size() && (s[i] == 'd' || s[i] == 'r' || s[i] == 'c' || s[i] == 'F' || s[i] == 'm') &&
               isBlank(s[i + 1])) {
      char kind = s[i];
      i += 1;
      while (i < s.size() && isBlank(s[i])) ++i;
      std::size_t start = i;
      while (i < s.size() && !isBlank(s[i])) ++i;
      std::string name(s.substr(start, i - start));
      // "d" asks whether a string or macro of that name has been defined so far, so the answer
      // depends on the lines already read. "c" counts as true for any character, and the other
      // letters as false.
      value = kind == 'd' ? (strings_.count(name) || macros_.count(name)) : kind == 'c';
    } else if (i < s.size() && (s[i] == '\'' || s[i] == '"' || s[i] == '|')) {
      char d = s[i];
      std::size_t mid = s.find(d, i + 1);
      std::size_t end = mid == std::string_view::npos ? mid : s.find(d, mid + 1);
      // Without all three delimiters there is no telling where the body starts, so the condition
      // is false whatever the "!" says, and rest is left empty.
      if (end == std::string_view::npos) {
        rest = {};
        return false;
      }
      value = expand(s.substr(i + 1, mid - i - 1)) == expand(s.substr(mid + 1, end - mid - 1));
      i = end + 1;
    } else {
      // A number expression: registers read (".g" is 1, others 0), then the first comparison.
      std::size_t start = i;
      // Blanks inside parentheses belong to the expression, and the first one outside ends it. The
      // scan also stops at "\{", so that the block mark stays in rest for conditional() to find.
      int parens = 0;
      while (i < s.size() && (!isBlank(s[i]) || parens > 0)) {
        if (s[i] == '(') ++parens;
        if (s[i] == ')') --parens;
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '{') break;
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '*')) {
          // A register or string name: its "(" opens no group.
          i += 2;
          if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
          if (i < s.size() && s[i] == '(')
            i += 3;
          else if (i < s.size() && s[i] == '[')
            i = s.find(']', i) == std::string_view::npos ? s.size() : s.find(']', i) + 1;
          else
            ++i;
          continue;
        }
        ++i;
      }
      std::string expr = expand(s.substr(start, i - start));
      std::vector<long> nums;
      std::string ops;
      long cur = 0;
      bool have = false;
      for (char c : expr) {
        if (c >= '0' && c <= '9') {
          // Numbers are held at 1000000, which keeps the multiplication in range even where long
          // has 32 bits.
          cur = std::min<long>(cur * 10 + (c - '0'), 1000000);
          have = true;
        } else if (c == '(' || c == ')' || c == 'u' || c == 'n' || c == 'v' || c == 'm' || c == 'i' || c == 'p') {
          continue;
        } else {
          if (have) nums.push_back(cur);
          cur = 0;
          have = false;
          if (c == '<' || c == '>' || c == '=' || c == '&' || c == ':' || c == '!') ops += c;
        }
      }
      if (have) nums.push_back(cur);
      // Only the first two numbers and the operator that comes first are used. "\n(.g>=1" expands
      // to "1>=1", giving the numbers 1 and 1 and the operator ">=", so it is true.
      if (nums.size() >= 2 && !ops.empty()) {
        long a = nums[0], b = nums[1];
        if (ops.find("<=") == 0)
          value = a <= b;
        else if (ops.find(">=") == 0)
          value = a >= b;
        else if (ops[0] == '<')
          value = a < b;
        else if (ops[0] == '>')
          value = a > b;
        else if (ops[0] == '=')
          value = a == b;
        else if (ops[0] == '&')
          value = a && b;
        else if (ops[0] == ':')
          value = a || b;
      } else {
        value = !nums.empty() && nums[0] > 0;
      }
    }
    // The scan over a register name can step i past the end when the name is cut short, and
    // substr() throws for a start beyond the size.
    rest = s.substr(std::min(i, s.size()));
    return negate ? !value : value;
  }

  // The body of a conditional: its first line, and when it opens a "\{" block, the lines up to
  // the matching "\}" (skipped when the condition is false).
  void conditional(bool value, std::string_view body, const std::vector<std::string>& lines, std::size_t& k,
                   int depth) {
    while (!body.empty() && isBlank(body.front())) body.remove_prefix(1);
    // Counts block openings minus closings in one line. Escapes are stepped over in pairs, so a
    // "{" after a doubled backslash opens nothing.
    auto opens = [](std::string_view s) {
      int n = 0;
      for (std::size_t p = 0; p + 1 < s.size(); ++p)
        if (s[p] == '\\') {
          if (s[p + 1] == '{') ++n;
          if (s[p + 1] == '}') --n;
          ++p;
        }
      return n;
    };
    int open = opens(body);
    // Skipping moves the caller's k, so the main loop goes on after the block. Nested blocks raise
    // the count and have to be closed before it falls to zero; when the lines run out, skipping
    // ends with them.
    if (!value) {
      while (open > 0 && k + 1 < lines.size()) open += opens(lines[++k]);
      return;
    }
    // For a true condition only the rest of this line is run here. The other lines of the block
    // stay where they are, and the main loop reads them next as ordinary lines, erasing the "\}"
    // that ends them.
    std::string first(body);
    if (text::startsWith(first, "\\{")) first.erase(0, 2);
    while (!first.empty() && isBlank(first.front())) first.erase(first.begin());
    if (!first.empty()) {
      std::vector<std::string> one{first};
      process(one, depth);
    }
  }

  // ---- the main loop ----
  void process(const std::vector<std::string>& lines, int depth) {
    for (std::size_t k = 0; k < lines.size() && !stopped_; ++k) {
      // A line is charged in full before any work is done on it. If it does not fit in what is
      // left, reading stops for good, also in the process() calls further out, as they test
      // stopped_ too.
      if (budget_ == 0 || bytes_ < lines[k].size()) {
        stopped_ = true;
        return;
      }
      --budget_;
      bytes_ -= lines[k].size();
      std::string line = lines[k];
      // A block's end mark: its block is already read.
      for (std::size_t p = line.find("\\}"); p != std::string::npos; p = line.find("\\}"))
        if (p == 0 || line[p - 1] != '\\')
          line.erase(p, 2);
        else
          break;
      // Inside a table the lines go straight to tableLine(), so requests, macros and conditionals
      // are not run there.
      if (table_) {
        tableLine(line);
        continue;
      }
      if (line.empty()) {
        // A blank line ends the paragraph and leaves one blank line in the output. In an unfilled
        // mdoc display it ends the current line but adds none.
        if (!pendingTag_) {
          flush();
          if (!mdoc_ || fill_) blankLine();
        }
        continue;
      }
      if (line[0] == '.' || line[0] == '\'') {
        std::size_t i = 1;
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        // A name ends at a blank or at an escape (".el\{\").
        while (i < line.size() && !isBlank(line[i]) && line[i] != '\\') ++i;
        std::string name = line.substr(start, i - start);
        std::string_view rest = std::string_view(line).substr(i);
        if (name.empty()) continue;
        if (name == "de" || name == "de1" || name == "am" || name == "ig" || name == "am1") {
          std::vector<std::string> args = splitArgs(rest);
          // The definition ends at a line of its end name, ".." by default; blanks may stand after
          // the control character (".  ." in Asciidoctor's pages).
          std::string end = args.size() > 1 ? args[1] : ".";
          std::vector<std::string> body;
          // The body is taken even when it will not be stored, as for .ig or past the definition
          // limit, since its lines would otherwise print as text. Without an end line everything
          // up to the last line belongs to it.
          while (k + 1 < lines.size()) {
            std::string_view l = lines[++k];
            std::string_view t = l;
            while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
            if (!t.empty() && (t[0] == '.' || t[0] == '\'')) {
              std::string_view request = t.substr(1);
              while (!request.empty() && isBlank(request.front())) request.remove_prefix(1);
              if (request == end) break;
            }
            body.emplace_back(l);
          }
          if (name != "ig" && !args.empty() && macros_.size() < kDefinitionLimit) {
            // .de starts the macro afresh, while .am adds to the lines that are there or creates
            // the macro. Halving the backslashes turns "\\$1" into "\$1", the form that
            // substituteArgs() replaces at the call.
            auto& m = macros_[args[0]];
            if (name == "de" || name == "de1") m.clear();
            for (auto& b : body) {
              // Bodies are read in copy mode: "\\" there is one backslash when the macro runs.
              std::string once;
              for (std::size_t p = 0; p < b.size(); ++p) {
                if (b[p] == '\\' && p + 1 < b.size() && b[p + 1] == '\\') {
                  once += '\\';
                  ++p;
                } else {
                  once += b[p];
                }
              }
              if (m.size() < 2000) m.push_back(std::move(once));
            }
          }
          continue;
        }
        if (name == "if" || name == "ie") {
          std::string_view body;
          bool value = condition(rest, body);
          // The result is pushed before the body runs, so an .ie and .el pair inside the body sits
          // above it and leaves it in place for the .el that belongs to this line.
          if (name == "ie") ifElse_.push_back(value);
          if (ifElse_.size() > 64) ifElse_.erase(ifElse_.begin());
          conditional(value, body, lines, k, depth);
          continue;
        }
        if (name == "el") {
          // An .el with no .ie waiting runs its body, as if the condition before it had been
          // false.
          bool value = true;
          if (!ifElse_.empty()) {
            value = !ifElse_.back();
            ifElse_.pop_back();
          }
          conditional(value, rest, lines, k, depth);
          continue;
        }
        // A page's macro is tried before the built-in requests, except for the names in isKnown().
        // So a page that defines its own Vb or CW gets its version, but one that redefines SH or
        // TP does not change the layout.
        if (auto found = macros_.find(name); found != macros_.end() && !isKnown(name)) {
          if (depth >= kMacroDepth) continue;
          std::vector<std::string> args = splitArgs(rest);
          std::vector<std::string> body;
          // The body is copied with its arguments filled in before anything runs. The macro may
          // redefine or remove itself while it runs, which would pull the stored lines away from
          // under the loop.
          for (const auto& b : found->second) body.push_back(substituteArgs(b, args));
          process(body, depth + 1);
          continue;
        }
        request(name, rest, lines, k);
        continue;
      }
      // A text line: in filled text, a leading blank breaks the line.
      if (fill_ && isBlank(line[0]) && !pendingTag_ && !pendingHeading_) flush();
      // Between an .It line with Xo and its Xc, text lines belong to the item's tag and must not
      // reach the paragraph.
      if (mdoc_ && xo_) {
        xoText_ += " " + expand(line);
        continue;
      }
      bool join = false;
      std::string t = expand(pendingFont_.empty() ? line : pendingFont_ + line + "\\fR", &join);
      pendingFont_.clear();
      addText(t, join);
    }
  }

  // Replaces "\$1" to "\$9", "\$(nn", "\$[n]", "\$*" and "\$@" in one body line. An argument the
  // call did not give becomes empty text.
  static std::string substituteArgs(const std::string& b, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t p = 0; p < b.size(); ++p) {
      if (b[p] == '\\' && p + 2 < b.size() + 1 && p + 1 < b.size() && b[p + 1] == '$') {
        std::size_t q = p + 2;
        if (q < b.size() && (b[q] == '*' || b[q] == '@')) {
          for (std::size_t a = 0; a < args.size(); ++a) out += (a ? " " : "") + args[a];
          p = q;
          continue;
        }
        std::size_t n = 0;
        // One digit only: "\$10" is the first argument followed by "0". Larger numbers need the
        // bracketed form, where n is held at 100 so that a long run of digits cannot overflow.
        if (q < b.size() && b[q] >= '1' && b[q] <= '9') {
          n = static_cast<std::size_t>(b[q] - '0');
          p = q;
        } else if (q < b.size() && (b[q] == '[' || b[q] == '(')) {
          std::size_t end = b[q] == '[' ? b.find(']', q) : q + 3;
          std::string num = b.substr(q + 1, std::min(end, b.size()) - q - 1);
          for (char c : num)
            if (c >= '0' && c <= '9') n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(c - '0'), 100);
          // p has to end on the last character consumed, because the loop adds one. For the "("
          // form that is two places after the parenthesis.
          p = std::min(end, b.size() - 1);
          if (b[q] == '(') p = std::min(q + 2, b.size() - 1);
        } else {
          continue;
        }
        if (n >= 1 && n <= args.size()) out += args[n - 1];
        continue;
      }
      out += b[p];
    }
    return out;
  }

  // The requests and macros this reader knows, which a page's own definition does not replace.
  static bool isKnown(std::string_view name) {
    static const std::unordered_set<std::string_view> known = {
        "TH", "SH", "SS", "TP", "TQ", "IP", "PP", "P",  "LP", "RS", "RE", "B",  "I",
        "BR", "IR", "RB", "RI", "BI", "IB", "SM", "SB", "br", "sp", "nf", "fi", "EX",
        "EE", "SY", "YS", "OP", "UR", "UE", "MT", "ME", "HP", "PD", "TS", "TE"};
    return known.count(name) > 0;
  }

  // Alternating fonts (".BR -a , --all"): the words joined without blanks.
  std::string alternate(const std::vector<std::string>& args, char a, char b) {
    std::string raw;
    for (std::size_t k = 0; k < args.size(); ++k) {
      // For .BR with the words -a , --all this builds "\fB-a\fR,\fB--all\fR", which prints as
      // "-a,--all". With .BI \-o file, expand() meets the change to italic right after the flag
      // and prints "-o file".
      char f = k % 2 == 0 ? a : b;
      raw += std::string("\\f") + f + args[k];
    }
    raw += "\\fR";
    return raw;
  }

  void request(const std::string& name, std::string_view rest, const std::vector<std::string>& lines, std::size_t& k) {
    // Names are tried from top to bottom and the first match returns. The raw rest is kept beside
    // args because .ds needs its blanks and quotes as written; k is the caller's index, moved only
    // by requests that swallow lines.
    std::vector<std::string> args = splitArgs(rest);
    auto joined = [&](std::size_t from = 0) {
      std::string s;
      for (std::size_t a = from; a < args.size(); ++a) s += (a > from ? " " : "") + args[a];
      return s;
    };
    // mdoc pages
    if (name == "Dd" || name == "Dt" || name == "Os") {
      // Any of these three makes the rest of the source mdoc; nothing switches it back.
      mdoc_ = true;
      title_ = true;
      return;
    }
    // In an mdoc page its own macros come first. For a section heading or a name it does not know
    // mdocRequest() returns false, and the line is handled below like one of the man macros.
    if (mdoc_ && mdocRequest(name, args)) return;

    if (name == "TH") {
      title_ = true;
      return;
    }
    if (name == "SH" || name == "SS" || name == "Sh" || name == "Ss") {
      int indent = (name == "SH" || name == "Sh") ? 0 : 3;
      spacing_ = true;
      // Without arguments the title is the next text, which addText() passes to heading(). What
      // came before has to be flushed now, while its indentation still holds.
      if (args.empty()) {
        flush();
        pendingHeading_ = true;
        headingIndent_ = indent;
        return;
      }
      heading(squeezeBlanks(expand(joined())), indent);
      return;
    }
    if (name == "TP") {
      paragraphSpace();
      indent_ = margin_;
      pendingTag_ = true;
      return;
    }
    if (name == "TQ") {
      // Another tag for the same text: unlike .TP it leaves no blank line, so the tags stand
      // directly under each other.
      flush();
      indent_ = margin_;
      pendingTag_ = true;
      return;
    }
    if (name == "IP") {
      paragraphSpace();
      std::string tag = args.empty() ? std::string() : squeezeBlanks(expand(args[0]));
      if (tag.empty()) {
        indent_ = margin_ + kStep;
        return;
      }
      // A bullet or a number stands before its text on the same line, as `man` prints it.
      if (text::displayWidth(tag) <= 3 && tag[0] != '-') {
        indent_ = margin_;
        // addText() adds a blank of its own before the next piece, so filled text stands two
        // blanks after the bullet, as in "•  text".
        line_ = tag + " ";
        return;
      }
      emitLine(margin_, tag);
      indent_ = margin_ + kStep;
      return;
    }
    if (name == "PP" || name == "P" || name == "LP" || name == "HP" || name == "Pp" || name == "Lp") {
      paragraphSpace();
      indent_ = margin_;
      pendingTag_ = false;
      return;
    }
    if (name == "RS") {
      flush();
      // From margin 7, .RS saves 7 and moves to 14, and .RE goes back to 7. An .RE with nothing
      // saved leaves the margin alone and just returns indent_ to it.
      if (margins_.size() < 64) margins_.push_back(margin_);
      margin_ += kStep;
      indent_ = margin_;
      return;
    }
    if (name == "RE") {
      flush();
      if (!margins_.empty()) {
        margin_ = margins_.back();
        margins_.pop_back();
      }
      indent_ = margin_;
      return;
    }
    if (name == "PD") {
      // Exactly "0" turns off the blank lines between paragraphs; no argument or any other value
      // turns them on again. A section heading also restores them.
      spacing_ = args.empty() || args[0] != "0";
      return;
    }
    // Their arguments are ignored: plain text keeps only the line break these requests cause.
    if (name == "br" || name == "ti" || name == "in" || name == "ce" || name == "bp") {
      flush();
      return;
    }
    if (name == "sp" || name == "ne") {
      if (name == "sp") {
        flush();
        blankLine();
      }
      return;
    }
    if (name == "nf" || name == "EX" || name == "Vb") {
      flush();
      fill_ = false;
      return;
    }
    if (name == "fi" || name == "EE" || name == "Ve") {
      flush();
      fill_ = true;
      return;
    }
    if (name == "B" || name == "I" || name == "SM" || name == "SB" || name == "CW") {
      std::string font = name == "I" ? "\\fI" : name == "SM" ? "" : "\\fB";
      if (args.empty()) {
        pendingFont_ = font.empty() ? "\\fR" : font;
        return;
      }
      bool join = false;
      addText(expand(font + joined() + "\\fR", &join), join);
      return;
    }
    if (name.size() == 2 && std::string_view("BIR").find(name[0]) != std::string_view::npos &&
        std::string_view("BIR").find(name[1]) != std::string_view::npos && name[0] != name[1]) {
      bool join = false;
      addText(expand(alternate(args, name[0], name[1]), &join), join);
      return;
    }
    if (name == "SY") {
      flush();
      indent_ = margin_;
      addText(expand("\\fB" + joined() + "\\fR"));
      return;
    }
    if (name == "YS") {
      flush();
      return;
    }
    if (name == "OP") {
      std::string s = "[\\fB" + (args.empty() ? std::string() : args[0]) + "\\fR";
      // The blank is written before the change to italic, so expand() finds no flag directly in
      // front of it and adds none: "-o" and "file" give "[-o file]".
      if (args.size() > 1) s += " \\fI" + joined(1) + "\\fR";
      addText(expand(s + "]"));
      return;
    }
    if (name == "UR" || name == "MT") {
      if (!args.empty()) addText(expand(args[0]));
      return;
    }
    if (name == "UE" || name == "ME") {
      if (!args.empty()) {
        // Added without a blank, so that ".UE ." puts the full stop right after the last word of
        // the link.
        line_ += expand(args[0]);
      }
      return;
    }
    if (name == "ds" || name == "ds1" || name == "as") {
      std::size_t i = 0;
      while (i < rest.size() && isBlank(rest[i])) ++i;
      std::size_t start = i;
      while (i < rest.size() && !isBlank(rest[i])) ++i;
      std::string key(rest.substr(start, i - start));
      while (i < rest.size() && isBlank(rest[i])) ++i;
      std::string value(rest.substr(i));
      // One leading quote is dropped, which lets a value start with blanks. A closing quote would
      // stay, since the value is the rest of the line and not an argument.
      if (!value.empty() && value[0] == '"') value.erase(0, 1);
      if (key.empty() || strings_.size() >= kDefinitionLimit || value.size() > 4096) return;
      if (name == "as")
        strings_[key] += value;
      else
        strings_[key] = value;
      return;
    }
    if (name == "rm") {
      for (const auto& a : args) {
        strings_.erase(a);
        macros_.erase(a);
      }
      return;
    }
    if (name == "TS") {
      // Rows are sent straight to emitLine(), so the paragraph before the table has to go out
      // first. The settings below are reset so that one table's separator or cells do not leak
      // into the next.
      flush();
      table_ = true;
      tableStage_ = 0;
      tab_ = '\t';
      row_.clear();
      textBlock_ = false;
      return;
    }
    if (name == "EQ" || name == "PS") {
      std::string end = name == "EQ" ? ".EN" : ".PE";
      while (k + 1 < lines.size() && !text::startsWith(lines[k + 1], end)) ++k;
      if (k + 1 < lines.size()) ++k;
      return;
    }
    // Anything else (.ad, .na, .nh, .hy, .ll, .ta, .IX, .lf…) prints nothing.
  }

  // ---- tables ----
  void tableLine(const std::string& line) {
    if (text::startsWith(line, ".TE")) {
      table_ = false;
      // A row still being collected when the table ends is printed rather than lost.
      if (!row_.empty()) emitRow();
      flush();
      return;
    }
    if (tableStage_ == 0) {
      tableStage_ = 1;
      std::string t = squeezeBlanks(line);
      // The options line is optional and known by its ";". With "tab(|) box;" the separator
      // becomes "|". Without the ";" the same line falls through and is read as the first format
      // line.
      if (!t.empty() && t.back() == ';') {
        if (auto p = t.find("tab("); p != std::string::npos && p + 4 < t.size()) tab_ = t[p + 4];
        return;
      }
    }
    if (tableStage_ == 1) {
      std::string t = squeezeBlanks(line);
      // The format may take several lines, and the one that ends in "." is the last. Its columns
      // are not used, as rows are printed without alignment.
      if (!t.empty() && t.back() == '.') tableStage_ = 2;
      return;
    }
    if (text::startsWith(line, ".T&")) {
      tableStage_ = 1;
      return;
    }
    if (textBlock_) {
      if (text::startsWith(line, "T}")) {
        textBlock_ = false;
        std::string after = line.substr(2);
        if (!after.empty() && after[0] == tab_) {
          // After the block's end mark more cells may follow on the same line. With "|" as
          // separator, "T}|x|y" leaves "|x|y", and the loop adds "x" and "y" to the row that
          // already holds the block's text.
          std::size_t from = 1;
          for (std::size_t p = 1; p <= after.size(); ++p)
            if (p == after.size() || after[p] == tab_) {
              row_.push_back(squeezeBlanks(expand(after.substr(from, p - from))));
              from = p + 1;
            }
        }
        if (after.empty() || after.back() != '{') emitRow();
        return;
      }
      if (line[0] == '.' || line[0] == '\'') return;
      if (row_.empty()) row_.emplace_back();
      // The lines of a text block are joined with one blank in the last cell, which was added when
      // the block was opened.
      row_.back() += (row_.back().empty() ? "" : " ") + squeezeBlanks(expand(line));
      return;
    }
    if (line[0] == '.' || line[0] == '\'') return;
    std::string t = squeezeBlanks(line);
    if (t == "_" || t == "=") return;
    std::size_t from = 0;
    // p runs one past the last character so that the end of the line closes the last cell. Two
    // separators in a row give an empty cell, which emitRow() leaves out.
    for (std::size_t p = 0; p <= line.size(); ++p) {
      if (p < line.size() && line[p] != tab_) continue;
      std::string cell = line.substr(from, p - from);
      from = p + 1;
      // The row stays unfinished: an empty cell is added for the block, and the row is printed
      // only after the block's end mark.
      if (cell == "T{") {
        row_.emplace_back();
        textBlock_ = true;
        return;
      }
      row_.push_back(squeezeBlanks(expand(cell)));
    }
    emitRow();
  }

  void emitRow() {
    std::string text;
    for (const auto& cell : row_) {
      if (cell.empty() || cell == "\\^") continue;
      // Three blanks between cells mark the columns for a reader of the text; .Ta in an mdoc list
      // writes the same gap.
      if (!text.empty()) text += "   ";
      text += cell;
    }
    row_.clear();
    emitLine(indent_, text);
  }

  // ---- mdoc ----
  // The text of an mdoc macro line's words: callable macros read, punctuation kept close.
  std::string mdocInline(const std::vector<std::string>& words, std::size_t from = 0) {
    std::string out;
    bool noSpace = false;
    // Each put() sets noSpace anew, to true only after an opening bracket or parenthesis. A macro
    // that wants the next word attached must therefore set noSpace after its put(), not before.
    auto put = [&](const std::string& s, bool close = false) {
      if (s.empty()) return;
      if (!out.empty() && !noSpace && !close && !spacingOff_) out += ' ';
      out += s;
      noSpace = openingPunct(s);
    };
    std::string mode;  // the macro whose words are being read ("Fl" prefixes them with "-")
    // Closing marks owed by macros that enclose the rest of the line, written last in, first out.
    // For the words Op Fl o Ar file, "[" is printed and "]" is kept, then "-o" and "file" follow,
    // and closeAll() completes "[-o file]". Pairs such as Oo and Oc print their own ends, as they
    // may stand on different lines.
    std::vector<std::string> closers;
    auto closeAll = [&] {
      while (!closers.empty()) {
        put(closers.back(), true);
        closers.pop_back();
      }
    };
    for (std::size_t i = from; i < words.size(); ++i) {
      const std::string& w = words[i];
      if (mdocCallable(w)) {
        mode = w;
        if (w == "Ns") {
          noSpace = true;
        } else if (w == "Ap") {
          out += '\'';
          noSpace = true;
        } else if (w == "Fl") {
          // A macro counts as having an argument when the next word is neither another macro nor
          // closing punctuation. Without one, Fl prints a lone dash, Ar prints "file ..." and Nm
          // the page's name.
          bool argument = i + 1 < words.size() && !mdocCallable(words[i + 1]) && !closingPunct(words[i + 1]);
          if (!argument) put("-");
          // ".Fl Fl apple" is "--apple".
          if (!argument && i + 1 < words.size() && words[i + 1] == "Fl") noSpace = true;
        } else if (w == "Ar") {
          bool argument = i + 1 < words.size() && !mdocCallable(words[i + 1]) && !closingPunct(words[i + 1]);
          if (!argument) put("file ...");
        } else if (w == "Op" || w == "Oo") {
          put("[");
          noSpace = true;
          if (w == "Op") closers.push_back("]");
        } else if (w == "Oc") {
          put("]", true);
        } else if (w == "Pq" || w == "Po") {
          put("(");
          noSpace = true;
          if (w == "Pq") closers.push_back(")");
        } else if (w == "Pc") {
          put(")", true);
        } else if (w == "Dq" || w == "Do" || w == "Qq" || w == "Qo") {
          put("\"");
          noSpace = true;
          if (w == "Dq" || w == "Qq") closers.push_back("\"");
        } else if (w == "Dc" || w == "Qc") {
          put("\"", true);
        } else if (w == "Sq" || w == "So" || w == "Ql") {
          put("'");
          noSpace = true;
          if (w != "So") closers.push_back("'");
        } else if (w == "Sc") {
          put("'", true);
        } else if (w == "Aq" || w == "Ao") {
          put("<");
          noSpace = true;
          if (w == "Aq") closers.push_back(">");
        } else if (w == "Ac") {
          put(">", true);
        } else if (w == "Bq" || w == "Bo") {
          put("[");
          noSpace = true;
          if (w == "Bq") closers.push_back("]");
        } else if (w == "Bc") {
          put("]", true);
        } else if (w == "Brq" || w == "Bro") {
          put("{");
          noSpace = true;
          if (w == "Brq") closers.push_back("}");
        } else if (w == "Brc") {
          put("}", true);
        } else if (w == "Nm") {
          bool argument = i + 1 < words.size() && !mdocCallable(words[i + 1]) && !closingPunct(words[i + 1]);
          if (!argument) put(name_);
        } else if (w == "Ux") {
          put("UNIX");
        } else if (w == "Bx" || w == "Bsx" || w == "Fx" || w == "Nx" || w == "Ox" || w == "Dx" || w == "At") {
          put(w == "At" ? "AT&T UNIX" : "BSD");
        } else if (w == "Ta") {
          put("   ", true);
          noSpace = true;
        }
        continue;
      }
      std::string t = expand(w);
      if (closingPunct(w)) {
        // Punctuation closes what is open only at the end of the line.
        bool last = true;
        for (std::size_t j = i + 1; j < words.size(); ++j)
          if (!closingPunct(words[j])) last = false;
        // For the words Op Ar x . the full stop ends the line, so the bracket is closed first:
        // "[x].". In Op a , b the comma is not last and stays inside: "[a, b]".
        if (last) closeAll();
        put(t, true);
        continue;
      }
      if (mode == "Fl") {
        // The mode lasts until the next macro word, so each word after Fl gets its own dash: Fl a
        // b is "-a -b".
        put("-" + t);
      } else if (mode == "Xr") {
        if (i + 1 < words.size() && !mdocCallable(words[i + 1]) && !closingPunct(words[i + 1])) {
          // Takes the section together with the name, so Xr ls 1 gives "ls(1)"; i moves on so that
          // the 1 is not printed again.
          put(t + "(" + expand(words[i + 1]) + ")");
          ++i;
        } else {
          put(t);
        }
        mode.clear();
      } else if (mode == "Pf") {
        put(t);
        noSpace = true;
        mode.clear();
      } else if (mode == "St" || mode == "Lb" || mode == "Tg") {
        // The first word after these is an identifier and is dropped; clearing the mode lets the
        // words after it print.
        mode.clear();
      } else {
        put(t);
      }
    }
    closeAll();
    return out;
  }

  bool mdocRequest(const std::string& name, const std::vector<std::string>& args) {
    // While an item's tag is open, any macro line adds to it. The macro's own name is put back in
    // front of its words so that mdocInline() reads it as on a single line. Xc ends the tag,
    // either as the line's name or among its words.
    if (xo_) {
      std::string t = name == "Xc" ? std::string() : mdocInline(args);
      bool ends = name == "Xc" || std::find(args.begin(), args.end(), "Xc") != args.end();
      if (name != "Xc") {
        std::vector<std::string> all{name};
        all.insert(all.end(), args.begin(), args.end());
        t = mdocInline(all);
      }
      if (!t.empty()) xoText_ += (xoText_.empty() ? "" : " ") + t;
      if (ends) {
        xo_ = false;
        itemTag(squeezeBlanks(xoText_));
        xoText_.clear();
      }
      return true;
    }
    // Headings are left to request(), which treats them like SH and SS.
    if (name == "Sh" || name == "Ss") return false;
    if (name == "Pp" || name == "Lp") {
      flush();
      blankLine();
      return true;
    }
    if (name == "Nm") {
      if (name_.empty() && !args.empty()) name_ = expand(args[0]);
      // In the synopsis each .Nm begins another form of the command, so it starts a new line at
      // the margin; elsewhere it is a word in the sentence.
      if (section_ == "synopsis") {
        flush();
        indent_ = margin_;
      }
      std::vector<std::string> all{name};
      all.insert(all.end(), args.begin(), args.end());
      addText(mdocInline(all));
      return true;
    }
    if (name == "Nd") {
      addText("- " + mdocInline(args));
      return true;
    }
    if (name == "Bl") {
      flush();
      List list;
      list.savedMargin = margin_;
      for (const auto& a : args) {
        if (a == "-compact")
          list.compact = true;
        else if (list.type.empty() && a.size() > 1 && a[0] == '-' && a != "-width" && a != "-offset")
          list.type = a.substr(1);
      }
      if (lists_.size() < 64) lists_.push_back(list);
      // The list starts where text stands now, so a list inside an item is set under that item's
      // text. With margin 7 and item text at 14, the inner list gets margin 14, and .El returns to
      // 7.
      margin_ = indent_;
      return true;
    }
    if (name == "El") {
      flush();
      if (!lists_.empty()) {
        margin_ = lists_.back().savedMargin;
        lists_.pop_back();
      }
      indent_ = margin_;
      return true;
    }
    if (name == "It") {
      List* list = lists_.empty() ? nullptr : &lists_.back();
      flush();
      if (!list || !list->compact) blankLine();
      // An .It outside any list is laid out as a tag on its own line.
      std::string type = list ? list->type : "tag";
      if (type == "bullet" || type == "dash" || type == "hyphen" || type == "enum" || type == "item") {
        indent_ = margin_;
        if (type == "bullet")
          line_ = "•";
        else if (type == "dash" || type == "hyphen")
          line_ = "•";
        else if (type == "enum")
          line_ = std::to_string(++list->counter) + ".";
        // The mark is already in line_, so the words follow it after one blank, as in "1. text".
        // For type "item" there is no mark and line_ is still empty.
        if (!args.empty()) addText(mdocInline(args));
        return true;
      }
      if (type == "column") {
        indent_ = margin_;
        std::string row = mdocInline(args);
        line_ = row;
        return true;
      }
      // Without Xc on the same line the tag goes on over the next lines, so it is kept in xoText_
      // and printed by mdocRequest() when Xc comes.
      if (std::find(args.begin(), args.end(), "Xo") != args.end() &&
          std::find(args.begin(), args.end(), "Xc") == args.end()) {
        xo_ = true;
        xoText_ = mdocInline(args);
        return true;
      }
      itemTag(squeezeBlanks(mdocInline(args)));
      return true;
    }
    if (name == "Bd") {
      flush();
      List display;
      display.type = "display";
      display.savedMargin = margin_;
      bool literal = std::find(args.begin(), args.end(), "-literal") != args.end() ||
                     std::find(args.begin(), args.end(), "-unfilled") != args.end();
      bool offset = std::find(args.begin(), args.end(), "-offset") != args.end();
      if (lists_.size() < 64) lists_.push_back(display);
      // A display starts at the column of the text around it, one step further in when an offset
      // is given; the size of the offset is not read.
      margin_ = indent_ + (offset ? kStep : 0);
      indent_ = margin_;
      fill_ = !literal;
      return true;
    }
    if (name == "Ed") {
      flush();
      fill_ = true;
      // The display is popped before the new top entry is looked at. In a tagged item with margin
      // 7 and text at 14, .Bd saves 7 and .Ed restores it; the list is then on top, so indent_
      // becomes 14 and the item's text continues.
      if (!lists_.empty()) {
        margin_ = lists_.back().savedMargin;
        lists_.pop_back();
      }
      // Back in an item's text, or at the margin.
      indent_ = lists_.empty() || lists_.back().type == "display" ? margin_ : margin_ + kStep;
      return true;
    }
    if (name == "D1" || name == "Dl") {
      flush();
      emitLine(indent_ + kStep, squeezeBlanks(mdocInline(args)));
      return true;
    }
    if (name == "Sm") {
      spacingOff_ = !args.empty() && args[0] == "off";
      return true;
    }
    if (name == "Ex" || name == "Rv") {
      addText("The " + name_ + " utility exits 0 on success, and >0 if an error occurs.");
      return true;
    }
    if (name == "Rs") {
      return true;
    }
    // Lines of a bibliographic reference are dropped, and so are the .Rs and .Re around them.
    if (name.size() >= 2 && name[0] == '%') return true;
    if (name == "Re" || name == "Bk" || name == "Ek" || name == "Bf" || name == "Ef" || name == "Tg") return true;
    if (mdocCallable(name) || name == "Ot" || name == "Ft" || name == "Fd" || name == "Vt" || name == "In" ||
        name == "Fn" || name == "Fo" || name == "Fc") {
      std::vector<std::string> all{name};
      all.insert(all.end(), args.begin(), args.end());
      std::string t = mdocInline(all);
      bool close = !args.empty() && closingPunct(args[0]) && args.size() == 1;
      // Must be set before addText(), which reads it. With it the line ".Pc ." puts ")." straight
      // after the last word.
      if (name == "Ns" || close) lineJoin_ = true;
      addText(t);
      return true;
    }
    return false;
  }

  // Does for mdoc what .TP does for man pages, but with the whole tag at hand, so no pending state
  // is needed.
  void itemTag(const std::string& tag) {
    flush();
    emitLine(margin_, tag);
    indent_ = margin_ + kStep;
  }
};

}  // namespace

bool looksLikeRoff(std::string_view text) {
  std::size_t lines = 0;
  // Looks at no more than the first 40 lines, and lines without a request count too.
  for (std::size_t at = 0; at < text.size() && lines < 40; ++lines) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.size() < 2 || (line[0] != '.' && line[0] != '\'')) continue;
    std::string_view rest = line.substr(1);
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    // Names with a trailing blank need an argument after them; "SH" has none because its title may
    // stand on the next line. A comment line also counts as a sign of roff.
    for (std::string_view request : {"\\\"", "TH ", "Dd", "Dt ", "SH", "Sh ", "so ", "ds ", "de ", "if ", "ie "})
      if (text::startsWith(rest, request)) return true;
  }
  return false;
}

std::optional<std::string> roffToText(std::string_view source) {
  // A new Reader for each source, so that strings, macros and layout from one page do not reach
  // the next.
  Reader reader;
  return reader.run(source);
}

}  // namespace quillo::detail
