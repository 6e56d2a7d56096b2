// Manual pages: reading the text that `man` prints, and learning the options and commands that
// the catalogue lacks. What is learned lives in the engine object until it is destroyed.
#include "core/engine/manual.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/engine/quillo.h"
#include "core/engine/roff.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

// A learned description stops growing past this many characters, and a first sentence is cut
// after this many.
constexpr std::size_t kDescriptionLimit = 400;
constexpr std::size_t kSentenceLimit = 200;
// Dropped option lines kept for diagnosis.
constexpr std::size_t kDroppedShown = 40;

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isWordChar(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

std::size_t charCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// Every run of white space reduced to one space, and no white space at either end.
std::string squeeze(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  if (std::all_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
    bool space = false;
    for (char ch : s) {
      if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
        space = !out.empty();
        continue;
      }
      if (space) out += ' ';
      space = false;
      out += ch;
    }
    return out;
  }
  bool pendingSpace = false;
  for (char32_t cp : text::decode(s)) {
    if (text::isSpace(cp)) {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    text::append(out, cp);
  }
  return out;
}

// Length in characters of the leading white space, and whether the line holds nothing else.
struct Indent {
  std::size_t width = 0;
  bool blank = true;
};

Indent indentOf(std::string_view line) {
  Indent in;
  // ASCII white space is counted without decoding: page lines can be whole paragraphs.
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
  if (i == line.size()) {
    in.width = i;
    return in;
  }
  if (static_cast<unsigned char>(line[i]) < 0x80) {
    in.width = i;
    in.blank = false;
    return in;
  }
  for (char32_t cp : text::decode(line)) {
    if (!text::isSpace(cp)) {
      in.blank = false;
      return in;
    }
    ++in.width;
  }
  return in;
}

std::string trimmed(std::string_view line) { return squeeze(line); }

bool endsWithBackslash(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (isBlank(line[end - 1]) || line[end - 1] == '\r')) --end;
  return end > 0 && line[end - 1] == '\\';
}

// The runs of two or more blanks in an inline description, each made one space.
std::string joinRuns(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (isBlank(s[i])) {
      std::size_t j = i;
      while (j < s.size() && isBlank(s[j])) ++j;
      out += j - i >= 2 ? std::string(" ") : std::string(s.substr(i, j - i));
      i = j;
    } else {
      out += s[i++];
    }
  }
  return out;
}

struct Page {
  std::vector<std::string> lines;
  std::vector<Indent> indents;
};

// The first line titled like one of titles (lower case), indented under 4 characters; its
// content runs up to the next line that begins with a non-blank character.
std::optional<std::pair<std::size_t, std::size_t>> section(const Page& page,
                                                           std::initializer_list<std::string_view> titles) {
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    if (page.indents[i].blank || page.indents[i].width >= 4) continue;
    if (page.lines[i].size() > 64) continue;
    std::string title = text::toLower(trimmed(page.lines[i]));
    if (std::find(titles.begin(), titles.end(), title) == titles.end()) continue;
    std::size_t end = i + 1;
    while (end < page.lines.size() && (page.indents[end].blank || page.indents[end].width > 0)) ++end;
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

// An option line: the indentation and the option text, or nothing.
struct OptionLine {
  std::size_t indent = 0;
  std::string text;
};

std::optional<OptionLine> optionLine(const std::string& line) {
  // "-<signal>" belongs to a group of tags even though it names no flag, and so do the flags
  // named by a punctuation mark ("-:, --next", "-(, --start-group", "-, -l, --login", "-!").
  static const Pattern OPTION(R"(^(\s+)(?:[○•·]\s+)?(-{1,2}(?:[\w?#@[<]|[^\w\s](?=[\s,]|$)).*)$)");
  // The pattern begins with white space: a line that does not is never an option line.
  if (line.empty() || !(isBlank(line[0]) || static_cast<unsigned char>(line[0]) >= 0x80)) return std::nullopt;
  if (endsWithBackslash(line)) return std::nullopt;
  // Only "-", a bracket or brace, or a bullet (not ASCII) can follow the indentation.
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  // "+FIRST_PAGE[:LAST_PAGE], --pages=FIRST_PAGE[:LAST_PAGE]" (pr): a "+" form before the flags
  // is an operand of its own; the flags after it are the option.
  static const Pattern PLUS_FIRST(R"(^(\s+)\+\S+?, (-{1,2}\w.*)$)");
  if (line[first] == '+')
    if (auto p = PLUS_FIRST.exec(line)) return OptionLine{text::decode((*p)[1]).size(), (*p)[2]};
  if (char ch = line[first]; ch != '-' && ch != '[' && ch != '{' && static_cast<unsigned char>(ch) < 0x80)
    return std::nullopt;
  auto m = OPTION.exec(line);
  if (m) return OptionLine{text::decode((*m)[1]).size(), (*m)[2]};
  // "[-]icanon" (stty): a setting whose "-" form is a flag; "{-alias alias}: Alias name" and
  // "[-keypass arg]: Key password" (keytool): an option in braces or brackets, then its text.
  static const Pattern NEGATED(R"(^(\s+)\[-\](\w[\w-]*)(.*)$)");
  static const Pattern ENCLOSED(R"(^(\s+)(?:[○•·]\s+)?[{\[](-{1,2}\w[^{}\[\]]*)[}\]]:\s+(\S.*)$)");
  if (auto n = NEGATED.exec(line)) return OptionLine{text::decode((*n)[1]).size(), "-" + (*n)[2] + (*n)[3]};
  if (auto e = ENCLOSED.exec(line)) return OptionLine{text::decode((*e)[1]).size(), (*e)[2] + "  " + (*e)[3]};
  return std::nullopt;
}

// "--help display this help and exit": the flags, then at least three words of description,
// separated by single blanks. The flags end at the first blank that no comma precedes and that
// no other flag, "|", "or" or "ou" follows.
std::optional<std::pair<std::string, std::string>> splitTagged(std::string_view optionText) {
  std::string line = trimmed(optionText);
  for (std::size_t k = 1; k + 1 < line.size(); ++k) {
    if (line[k] != ' ' || line[k - 1] == ',' || line[k - 1] == '|') continue;
    std::string_view after = std::string_view(line).substr(k + 1);
    if (after.front() == '-' || after.front() == '|' || text::startsWith(after, "or ") ||
        text::startsWith(after, "ou "))
      continue;
    // A placeholder in capitals belongs to the flag before it ("-e ADDRESS, --entry ADDRESS Set
    // program start address").
    std::size_t word = 0;
    while (word < after.size() && ((after[word] >= 'A' && after[word] <= 'Z') || after[word] == '_' ||
                                   (word > 0 && after[word] >= '0' && after[word] <= '9')))
      ++word;
    if (word >= 2 && word < after.size() && (after[word] == ',' || after[word] == ' ')) {
      if (after[word] == ',') continue;
      std::string_view text = after.substr(word + 1);
      if (std::count(text.begin(), text.end(), ' ') < 2 ||
          (text.front() >= 'A' && text.front() <= 'Z' && text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        return std::nullopt;
      return std::make_pair(line.substr(0, k + 1 + word), std::string(text));
    }
    if (std::count(after.begin(), after.end(), ' ') < 2) return std::nullopt;
    return std::make_pair(line.substr(0, k), std::string(after));
  }
  return std::nullopt;
}

// The text of an option that its page names without describing it (translated when shown).
constexpr const char* kNoText = "Option nommée par la page de manuel, sans description";

// Sections whose option-like lines are no option list: examples, history, notes, environment,
// references, the synopsis, a shell's test operators.
bool skippedSection(std::string_view title) {
  static constexpr std::string_view kPrefixes[] = {
      "synopsis", "synopsys", "example", "exemple", "histor", "note", "see also", "voir aussi", "environ", "bug",
      "bogue", "author", "auteur", "copyright", "reporting", "signaler", "files", "fichiers", "exit status",
      "exit code", "code de retour", "return value", "valeur renvoy", "conforming", "conformit", "standards",
      "colophon", "traduction", "availability", "disponibilit",
      // the operators of a shell's tests ("-u file: True if file exists and its set-user-id bit is set")
      "conditional expression", "expressions conditionnelles"};
  for (auto prefix : kPrefixes)
    if (text::startsWith(title, prefix)) return true;
  return false;
}

// Whether a page describes sub-commands rather than a command it runs: a section of commands
// ("COMMANDS", "GIT COMMANDS", "COMMAND SUMMARY") or pages of its own family named in the text
// ("perf-record(1)", "perf-stat(1)"…; a few, as ssh-agent(1) and ssh-keygen(1) beside ssh(1), are
// tools of their own).
bool listsSubcommands(const Page& page, std::string_view synopsis) {
  std::string name;
  for (char ch : trimmed(synopsis)) {
    if (isBlank(ch)) break;
    name += ch;
  }
  std::unordered_set<std::string> family;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const std::string& line = page.lines[i];
    if (!page.indents[i].blank && page.indents[i].width == 0 && line.size() <= 64) {
      std::string title = text::toLower(trimmed(line));
      if (title == "commands" || title == "commandes" || title == "subcommands" || title == "sub-commands" ||
          title == "command summary" || text::endsWith(title, " commands"))
        return true;
    }
    if (name.empty()) continue;
    for (std::size_t at = line.find(name + "-"); at != std::string::npos; at = line.find(name + "-", at + 1)) {
      if (at > 0 && (isWordChar(line[at - 1]) || line[at - 1] == '-')) continue;
      std::size_t end = at + name.size() + 1;
      while (end < line.size() && (isWordChar(line[end]) || line[end] == '-')) ++end;
      if (end > at + name.size() + 1 && end < line.size() && line[end] == '(') family.insert(line.substr(at, end - at));
    }
  }
  return family.size() >= 8;
}

struct SynopsisOption {
  std::vector<std::string> flags;
  bool value = false;
  std::string argument;
};

// Whether a word is one-letter flags written together ("-CchipStUv", "-46AaCfGg", "-dehlLmnqv",
// "-asqdyfmubV"): at least four letters and digits after a single "-", none twice, in upper and
// lower case, and unlike a word: the case changes three times or more, or four small consonants
// stand in a row ("-noEmit", "-CAfile", "-noemailDN", "-RSAPublicKey", or "-aes128" in one case,
// are flags of their own).
bool isBundle(std::string_view word) {
  if (word.size() < 5 || word[0] != '-') return false;
  std::string_view w = word.substr(1);
  bool lower = false, upper = false;
  for (std::size_t k = 0; k < w.size(); ++k) {
    char c = w[k];
    lower = lower || (c >= 'a' && c <= 'z');
    upper = upper || (c >= 'A' && c <= 'Z');
    if (!isWordChar(c) || c == '_' || w.find(c, k + 1) != std::string_view::npos) return false;
  }
  if (!lower || !upper) return false;
  int changes = 0, consonants = 0, previous = 0;  // previous: 1 small letter, 2 capital, 3 digit
  for (char c : w) {
    int kind = c >= 'a' && c <= 'z' ? 1 : c >= 'A' && c <= 'Z' ? 2 : 3;
    if (previous && kind != previous) ++changes;
    previous = kind;
    consonants = kind == 1 && std::string_view("aeiou").find(c) == std::string_view::npos ? consonants + 1 : 0;
    if (consonants >= 4) return true;
  }
  // "-RSAPublicKey": an acronym, then words.
  bool acronym = w.size() > 3 && w[0] >= 'A' && w[0] <= 'Z' && w[1] >= 'A' && w[1] <= 'Z' && w[2] >= 'A' && w[2] <= 'Z';
  return changes >= 3 && !acronym;
}

// The flags that a synopsis writes, each once: "-s[tatistics]" gives "-s" and "-statistics",
// "--opt=ARG" and "[-n name]" a flag with a value.
std::vector<SynopsisOption> synopsisOptions(std::string_view synopsis) {
  static const Pattern ABBREVIATED(R"(^(-\w)\[([\w-]+)\]$)");
  static const Pattern FLAG(R"(^--?[A-Za-z0-9][\w.+@:-]*$)");
  struct Token {
    std::string word;
    char mark = 0;
  };
  std::vector<Token> tokens;
  std::string word;
  auto flushWord = [&] {
    if (!word.empty()) tokens.push_back(Token{word, 0});
    word.clear();
  };
  for (std::size_t i = 0; i < synopsis.size(); ++i) {
    char ch = synopsis[i];
    // "-V[ersion]": the bracket belongs to the flag.
    if (ch == '[' && word.size() == 2 && word[0] == '-') {
      std::size_t close = synopsis.find(']', i);
      std::string_view inner =
          close == std::string_view::npos ? std::string_view() : synopsis.substr(i + 1, close - i - 1);
      if (!inner.empty() && std::all_of(inner.begin(), inner.end(), [](char c) { return isWordChar(c) || c == '-'; })) {
        word += synopsis.substr(i, close - i + 1);
        i = close;
        continue;
      }
    }
    if (ch == '[' || ch == ']' || ch == '{' || ch == '}' || ch == '|') {
      flushWord();
      tokens.push_back(Token{"", ch});
    } else if (isBlank(ch) || ch == '\n') {
      flushWord();
      if (ch == '\n') tokens.push_back(Token{"", '\n'});
    } else {
      word += ch;
    }
  }
  flushWord();
  std::vector<SynopsisOption> out;
  std::unordered_set<std::string> seen;
  int depth = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.mark == '[' || t.mark == '{') ++depth;
    if ((t.mark == ']' || t.mark == '}') && depth > 0) --depth;
    if (t.mark == '\n') depth = 0;
    if (t.word.empty()) continue;
    SynopsisOption opt;
    std::string flag = t.word, arg;
    if (auto eq = flag.find('='); eq != std::string::npos && eq > 1) {
      arg = flag.substr(eq + 1);
      flag.resize(eq);
      opt.value = true;
    }
    // "-DDefine", "-oFile": a one-letter flag with its placeholder glued, written as a word.
    if (flag.size() > 3 && flag[1] != '-' && flag[2] >= 'A' && flag[2] <= 'Z' &&
        std::all_of(flag.begin() + 3, flag.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      arg = flag.substr(2);
      flag.resize(2);
      opt.value = true;
    }
    // "[-CchipStUv]", ".Op Fl 46AaCfGg": one-letter flags written together, in mixed case or with
    // digits, each letter once (a flag of its own name, as "-name", is a single word).
    if (depth > 0 && isBundle(flag)) {
      for (std::size_t c = 1; c < flag.size(); ++c) {
        std::string letter = {'-', flag[c]};
        if (seen.insert(letter).second) out.push_back(SynopsisOption{{letter}, false, {}});
      }
      continue;
    }
    if (auto m = ABBREVIATED.exec(flag)) {
      // "-n[no-nice-names]" writes the whole word in the brackets.
      const std::string& rest = (*m)[2];
      opt.flags = {(*m)[1], rest[0] == (*m)[1][1] ? "-" + rest : (*m)[1] + rest};
    } else if (FLAG.test(flag)) {
      while (flag.size() > 2 && (flag.back() == ',' || flag.back() == '.' || flag.back() == ':')) flag.pop_back();
      opt.flags = {flag};
    } else {
      continue;
    }
    // A word right after the flag inside its bracket group is its value ("[-n <rootuid>]").
    if (!opt.value && depth > 0 && k + 1 < tokens.size() && !tokens[k + 1].word.empty() &&
        tokens[k + 1].word[0] != '-' && tokens[k + 1].word != "..." && tokens[k + 1].word != "…") {
      opt.value = true;
      arg = tokens[k + 1].word;
    }
    std::erase_if(opt.flags, [&](const std::string& f) { return !seen.insert(f).second; });
    if (opt.flags.empty()) continue;
    opt.argument = arg;
    out.push_back(std::move(opt));
  }
  return out;
}

}  // namespace

namespace detail {

bool synopsisRuns(std::string_view synopsis, const std::vector<std::string>& names, bool summaryRuns) {
  // What names the command to run, and what may follow it: its own arguments only.
  static const std::unordered_set<std::string> kCommand = {"command",  "cmd",       "program",      "prog",
                                                           "commande", "programme", "your-program", "utility"};
  static const std::unordered_set<std::string> kArguments = {
      "arg",    "args",    "argument",    "arguments", "argv", "initial-arguments", "your-program-options",
      "params", "args...", "arguments..."};
  auto bare = [](std::string_view word) {
    std::string out = text::toLower(std::string(word));
    while (!out.empty() && (out.front() == '<' || out.front() == '\'')) out.erase(out.begin());
    while (!out.empty() && (out.back() == '>' || out.back() == '.' || out.back() == '\'')) out.pop_back();
    return out;
  };
  // One usage per line at the synopsis's indentation; deeper lines continue it.
  std::vector<std::string> usages;
  std::size_t base = std::string::npos;
  for (const auto& line : text::split(std::string(synopsis), '\n')) {
    Indent in = indentOf(line);
    if (in.blank) continue;
    if (base == std::string::npos) base = in.width;
    // At the synopsis's indentation, a line that begins with a bracket or an option goes on with
    // the usage above it when names tell usages apart ("fakeroot [-l|--lib library]" then
    // "[-u|--unknown-is-real ] … [command]").
    std::string_view start = std::string_view(line).substr(std::min(line.size(), line.find_first_not_of(" \t")));
    bool goesOn = !names.empty() && !start.empty() && (start[0] == '[' || start[0] == '-' || start[0] == '{');
    if (usages.empty() || (in.width <= base && !goesOn))
      usages.push_back(line);
    else
      usages.back() += " " + line;
  }
  for (const auto& usage : usages) {
    // Words and the brackets, braces and bars between them.
    struct Token {
      std::string word;  // empty for a bracket, brace or bar
      char mark = 0;
      int braces = 0;  // depth of "{" around the word
    };
    std::vector<Token> tokens;
    int braces = 0;
    std::string word;
    auto flush = [&] {
      if (!word.empty() && word != "..." && word != "…") tokens.push_back(Token{word, 0, braces});
      word.clear();
    };
    for (char ch : usage) {
      if (ch == '[' || ch == ']' || ch == '{' || ch == '}' || ch == '|') {
        flush();
        if (ch == '{') ++braces;
        tokens.push_back(Token{"", ch, braces});
        if (ch == '}' && braces > 0) --braces;
      } else if (isBlank(ch)) {
        flush();
      } else {
        word += ch;
      }
    }
    flush();
    // A usage begins with one of the page's names ("/lib/systemd/systemd" for systemd, "ip vrf"
    // for ip-vrf); other lines are the definitions or prose that some pages put there.
    if (!names.empty()) {
      if (tokens.empty() || tokens[0].word.empty()) continue;
      std::string first = tokens[0].word.substr(tokens[0].word.rfind('/') + 1);
      if (std::find(names.begin(), names.end(), first) == names.end()) continue;
    }
    // The last word that names a command, after the command's own name.
    std::size_t found = std::string::npos;
    for (std::size_t k = tokens.size(); k-- > 1;)
      if (!tokens[k].word.empty() && kCommand.count(bare(tokens[k].word))) {
        found = k;
        break;
      }
    if (found == std::string::npos) continue;
    bool own = true;
    for (std::size_t k = found + 1; k < tokens.size() && own; ++k)
      if (!tokens[k].word.empty() && !kArguments.count(bare(tokens[k].word))) own = false;
    if (!own) continue;
    auto previousWord = [&](std::size_t k) {
      while (k > 0 && tokens[k - 1].word.empty()) --k;
      return k > 0 ? bare(tokens[k - 1].word) : std::string();
    };
    // "program [program...]": names of programs, not one to run.
    if (previousWord(found) == bare(tokens[found].word)) continue;
    // "[COMMAND]" or "{COMMAND}" alone at the end: a sub-command ("perf help [COMMAND]"), unless
    // "--" comes before it or the summary says that the command runs one ("fakeroot - run a
    // command in an environment…").
    bool followed = false;
    for (std::size_t k = found + 1; k < tokens.size(); ++k) followed = followed || !tokens[k].word.empty();
    if (!followed && (tokens[found - 1].mark == '[' || tokens[found - 1].mark == '{') && !summaryRuns &&
        previousWord(found) != "--")
      continue;
    // "-c command": an option's argument.
    std::size_t before = found;
    while (before > 0 && tokens[before - 1].mark == '[') --before;
    if (before > 0 && tokens[before - 1].word.size() > 1 && tokens[before - 1].word[0] == '-') continue;
    // "{ COMMAND | help }": one of a choice of sub-commands.
    if (tokens[found].braces > 0) {
      bool alone = true, choice = false;
      for (std::size_t k = found; k-- > 0 && tokens[k].mark != '{';) {
        if (tokens[k].mark == '|') {
          choice = true;
          break;
        }
        if (!tokens[k].word.empty()) alone = false;
      }
      for (std::size_t k = found + 1; k < tokens.size() && tokens[k].mark != '}'; ++k)
        if (tokens[k].mark == '|') choice = true;
      if (choice && alone) continue;
    }
    return true;
  }
  return false;
}

std::string cleanManual(std::string_view textIn) {
  // Text with no backspace, U+2010 or U+2212 (a page laid out from its source) has nothing to
  // mend but its encoding.
  if (textIn.find('\b') == std::string_view::npos && textIn.find("\xe2\x80\x90") == std::string_view::npos &&
      textIn.find("\xe2\x88\x92") == std::string_view::npos)
    return text::sanitizeUtf8(textIn);
  std::u32string cps;
  {
    std::u32string raw = text::decode(text::sanitizeUtf8(textIn));
    cps.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == U'\b') continue;  // a backspace with nothing before it
      if (i + 1 < raw.size() && raw[i + 1] == U'\b') {
        ++i;  // the character is struck over by the one after the backspace
        continue;
      }
      cps.push_back(raw[i]);
    }
  }
  auto isLetter = [](char32_t cp) {
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0x24F);
  };
  std::string out;
  out.reserve(textIn.size());
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t cp = cps[i];
    if (cp == 0x2010 && i > 0 && isLetter(cps[i - 1]) && i + 1 < cps.size() && cps[i + 1] == U'\n') {
      // A word broken by hyphenation at the end of a line ("destina‐" then "tion host"): the
      // rest of the word comes up, the next line keeps its indentation and what follows.
      std::size_t j = i + 2;
      while (j < cps.size() && (cps[j] == U' ' || cps[j] == U'\t')) ++j;
      std::size_t k = j;
      while (k < cps.size() && cps[k] != U' ' && cps[k] != U'\t' && cps[k] != U'\n') ++k;
      if (k > j && cps[j] >= U'a' && cps[j] <= U'z') {
        for (std::size_t m = j; m < k; ++m) text::append(out, cps[m]);
        out += '\n';
        for (std::size_t m = i + 2; m < j; ++m) text::append(out, cps[m]);
        std::size_t after = k;
        while (after < cps.size() && cps[after] == U' ') ++after;  // the word's separator went with it
        i = after - 1;
        continue;
      }
    }
    if (cp == 0x2010 || cp == 0x2212) cp = U'-';
    text::append(out, cp);
  }
  return out;
}

std::string firstSentence(std::string_view textIn) {
  std::u32string cps = text::decode(squeeze(text::sanitizeUtf8(textIn)));
  std::size_t end = std::u32string::npos;
  for (std::size_t i = 15; i + 2 < cps.size(); ++i) {
    if ((cps[i] != U'.' && cps[i] != U';') || !text::isSpace(cps[i + 1])) continue;
    char32_t next = cps[i + 2];
    if ((next >= U'A' && next <= U'Z') || (next >= 0xC0 && next <= 0xDD) || next == U'(') {
      end = i;
      break;
    }
  }
  std::u32string sentence = end == std::u32string::npos ? cps : cps.substr(0, end);
  // The stop that ends the text goes, not a "." that the text is about ("starting with .",
  // "implied . and ..").
  if (end == std::u32string::npos && sentence.size() > 1 && sentence.back() == U'.' &&
      sentence[sentence.size() - 2] != U' ' && sentence[sentence.size() - 2] != U'.') {
    sentence.pop_back();
    while (!sentence.empty() && sentence.back() == U' ') sentence.pop_back();
  }
  if (sentence.size() > kSentenceLimit) {
    bool wordEnds = text::isSpace(sentence[kSentenceLimit]);
    sentence.resize(kSentenceLimit);
    if (!wordEnds) {
      std::size_t blank = sentence.find_last_of(U' ');
      if (blank != std::u32string::npos && blank > 0) sentence.resize(blank);
    }
    while (!sentence.empty() && text::isSpace(sentence.back())) sentence.pop_back();
    sentence += U'…';
  }
  return text::encode(sentence);
}

OptionSpec parseSpec(std::string_view flagTextIn) {
  // A flag's name may hold ".", "+", "@" and ":" after its first character ("-XX:+UseG1GC",
  // "--disable-@files"); a ":" or "." that ends it is punctuation.
  static const Pattern PIECE(R"(^(--?)(\[no-\])?([\w?#@][\w.+@:-]*)(.*)$)");
  static const Pattern VALUE_START(R"(^[=<\p{L}\d_"'{])");
  std::string flagText = trimmed(flagTextIn);
  if (!flagText.empty() && flagText.back() == ':') flagText.pop_back();

  auto skipBlanks = [&](std::size_t j) {
    while (j < flagText.size() && isBlank(flagText[j])) ++j;
    return j;
  };
  auto dashWord = [&](std::size_t j) {  // "-" or "--" followed by a letter, digit or underscore
    if (j >= flagText.size() || flagText[j] != '-') return false;
    if (j + 1 < flagText.size() && isWordChar(flagText[j + 1])) return true;
    return j + 2 < flagText.size() && flagText[j + 1] == '-' && isWordChar(flagText[j + 2]);
  };
  auto at = [&](std::size_t j, char ch) { return j < flagText.size() && flagText[j] == ch; };

  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t i = 0; i < flagText.size();) {
    std::size_t next = std::string::npos;  // where the next piece starts, when a cut is here
    if (flagText[i] == ',') {
      std::size_t j = skipBlanks(i + 1);
      if (at(j, '-')) next = j;
    } else if (flagText[i] == '|' || isBlank(flagText[i])) {
      std::size_t j = skipBlanks(i);
      if (at(j, '|')) {
        j = skipBlanks(j + 1);
        if (at(j, '-')) next = j;
      } else if (j > i) {
        std::string_view word = std::string_view(flagText).substr(j, 2);
        std::size_t k = skipBlanks(j + 2);
        if ((word == "or" || word == "ou") && k > j + 2 && at(k, '-'))
          next = k;
        else if (dashWord(j))
          next = j;
        else if (at(j, '(') && dashWord(j + 1))  // "--help (-h)": the other form in parentheses
          next = j + 1;
      }
    }
    if (next == std::string::npos) {
      ++i;
      continue;
    }
    pieces.push_back(flagText.substr(from, i - from));
    from = i = next;
  }
  pieces.push_back(flagText.substr(from));

  struct Piece {
    std::string dashes, name, rest;
    bool negatable = false;
  };
  std::vector<Piece> parsed;
  for (const auto& piece : pieces) {
    auto m = PIECE.exec(trimmed(piece));
    if (!m) continue;
    Piece p{(*m)[1], (*m)[3], trimmed((*m)[4]), !(*m)[2].empty()};
    while (p.name.size() > 1 && (p.name.back() == ':' || p.name.back() == '.')) p.name.pop_back();
    // No flag ends with "-": "-rw-a--" is a file's mode in a listing.
    if (p.name.back() == '-') continue;
    parsed.push_back(std::move(p));
  }
  // The argument word written after a flag: "COLS" for "=COLS", "<path>" for "<path>".
  auto argOf = [](const std::string& rest) {
    std::string_view r = rest;
    if (!r.empty() && r.front() == '=') r.remove_prefix(1);
    std::size_t end = 0;
    while (end < r.size() && !isBlank(r[end]) && r[end] != ',') ++end;
    return std::string(r.substr(0, end));
  };
  auto bare = [](std::string_view word) {
    std::string out;
    for (char ch : word)
      if (isWordChar(ch)) out += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return out;
  };
  std::vector<std::string> siblingArgs;
  for (const auto& p : parsed)
    if (std::string a = bare(argOf(p.rest)); !a.empty()) siblingArgs.push_back(a);
  // A placeholder glued to a one-letter flag ("-ftype, --frontend=type", "-oFILE"): the same word
  // as another form's argument, or a usual placeholder name in capitals. "-fPIC" or "-dSAFER" are
  // flags of their own.
  auto gluedPlaceholder = [&](const Piece& p) {
    if (p.dashes != "-" || p.name.size() < 2 || !p.rest.empty() || !isWordChar(p.name[0])) return false;
    std::string_view glued = std::string_view(p.name).substr(1);
    if (std::find(siblingArgs.begin(), siblingArgs.end(), bare(glued)) != siblingArgs.end()) return true;
    static const std::unordered_set<std::string_view> kPlaceholders = {
        "FILE", "FILENAME", "DIR",  "DIRECTORY", "NUM", "NUMBER", "COUNT", "SIZE",    "NAME",   "PATH",
        "WORD", "STRING",   "TEXT", "LIST",      "ARG", "VALUE",  "LEVEL", "PATTERN", "PREFIX", "FORMAT"};
    return kPlaceholders.count(glued) > 0;
  };

  // "[loyear,]hiyear": an optional part before a required word is a required value.
  auto requiredAfterBrackets = [](std::string_view rest) {
    std::size_t close = rest.find(']');
    return close != std::string_view::npos && close + 1 < rest.size() && isWordChar(rest[close + 1]);
  };
  OptionSpec out;
  for (const auto& p : parsed) {
    std::string flag = p.dashes + p.name;
    std::string arg;
    bool value = false, optional = false;
    if (gluedPlaceholder(p)) {
      flag = p.dashes + p.name.substr(0, 1);
      arg = p.name.substr(1);
      value = true;
    } else if (text::startsWith(p.rest, "[") || text::startsWith(p.rest, "=[")) {
      (requiredAfterBrackets(p.rest) ? value : optional) = true;
      arg = argOf(p.rest);
    } else if (VALUE_START.test(p.rest)) {
      value = true;
      arg = argOf(p.rest);
    }
    out.flags.push_back(flag);
    out.args.push_back(arg);
    if (p.negatable) {
      out.flags.push_back(p.dashes + "no-" + p.name);
      out.args.push_back(arg);
    }
    out.value = out.value || value;
    out.optional = out.optional || optional;
  }
  return out;
}

ManualInfo parseManual(std::string_view textIn, ManualStats* stats) {
  static const Pattern SEPARATOR(R"( [-–—]+ )");
  ManualStats local;
  ManualStats& st = stats ? *stats : local;
  st = ManualStats{};
  ManualInfo info;

  // A page's roff source is laid out first as `man` would print it.
  std::optional<std::string> laidOut;
  if (looksLikeRoff(textIn)) laidOut = roffToText(textIn);
  Page page;
  page.lines = text::split(cleanManual(laidOut ? std::string_view(*laidOut) : textIn), '\n');
  page.indents.reserve(page.lines.size());
  for (const auto& line : page.lines) page.indents.push_back(indentOf(line));
  st.lines = page.lines.size();

  // The summary: what follows the dash of the NAME section's first paragraph.
  if (auto name = section(page, {"name", "nom"})) {
    st.nameSection = true;
    std::string paragraph;
    std::size_t i = name->first;
    while (i < name->second && page.indents[i].blank) ++i;
    for (; i < name->second && !page.indents[i].blank; ++i) paragraph += page.lines[i] + " ";
    st.nameText = squeeze(paragraph);
    const std::string& nameText = st.nameText;
    for (std::size_t k = nameText.find(' '); k != std::string::npos; k = nameText.find(' ', k + 1)) {
      if (auto len = SEPARATOR.matchAt(nameText, k, true)) {
        st.nameSeparator = true;
        info.summary = firstSentence(std::string_view(nameText).substr(k + *len));
        break;
      }
    }
  }

  std::string synopsisText, synopsisUsage;
  if (auto synopsis = section(page, {"synopsis"})) {
    st.synopsisSection = true;
    std::string& content = synopsisText;
    for (std::size_t i = synopsis->first; i < synopsis->second; ++i) content += page.lines[i] + "\n";
    // The names before the NAME section's dash, each also cut at its first "-" ("ip-vrf" is
    // written "ip vrf").
    std::vector<std::string> names;
    std::string listed = st.nameText.substr(0, st.nameText.find(" - "));
    for (auto& word : text::split(listed, ' ')) {
      while (!word.empty() && word.back() == ',') word.pop_back();
      if (word.empty()) continue;
      names.push_back(word);
      if (std::size_t dash = word.find('-'); dash != std::string::npos && dash > 0)
        names.push_back(word.substr(0, dash));
    }
    static const Pattern RUN_WORD(R"(\b(runs?|running|execute[sd]?|executing|lance|exécute)\b)",
                                  Pattern::CaseInsensitive);
    info.runs = synopsisRuns(content, names, RUN_WORD.test(info.summary)) && !listsSubcommands(page, content);
    // Flags are read only in the usage lines: those that begin with one of the names, define a
    // placeholder ("OPTIONS := { … }"), or go on with the line above (a bracket, a flag or a deeper
    // indentation); not in the prose that some synopses hold.
    if (!names.empty()) {
      std::string usage;
      bool inUsage = false;
      std::size_t base = std::string::npos;
      for (const auto& line : text::split(content, '\n')) {
        Indent in = indentOf(line);
        if (in.blank) continue;
        if (base == std::string::npos) base = in.width;
        std::string_view rest = std::string_view(line).substr(line.find_first_not_of(" \t"));
        std::string first(rest.substr(0, rest.find_first_of(" \t[{")));
        first = first.substr(first.rfind('/') + 1);
        std::string stem = first.substr(0, first.find('-'));
        bool named = std::find(names.begin(), names.end(), first) != names.end() ||
                     std::find(names.begin(), names.end(), stem) != names.end();
        bool goesOn =
            inUsage && (in.width > base || rest[0] == '[' || rest[0] == '{' || rest[0] == '-' || rest[0] == '|');
        inUsage = named || goesOn || line.find(":=") != std::string::npos;
        if (inUsage) usage += line + "\n";
      }
      synopsisUsage = std::move(usage);
    }
  }

  // Options are read in the sections that describe the command, not in its examples, history,
  // notes, environment or references; in the synopsis only when nothing else lists any (the
  // usage text that Perl scripts' pages print there).
  const std::size_t n = page.lines.size();
  std::vector<std::string> sectionOf(n);  // the title of the section that holds each line
  auto readableLines = [&](bool synopsis) {
    std::vector<bool> readable(n, true);
    bool inside = true;
    std::string current;
    for (std::size_t i = 0; i < n; ++i) {
      if (!page.indents[i].blank && page.indents[i].width == 0 && page.lines[i].size() <= 64) {
        current = trimmed(page.lines[i]);
        std::string title = text::toLower(current);
        inside = synopsis ? text::startsWith(title, "synopsis") : !skippedSection(title);
      }
      readable[i] = inside;
      sectionOf[i] = current;
    }
    return readable;
  };
  // A line that begins with an option but continues the prose line above it (same indentation,
  // no option line, no introduction ending with ":").
  auto continuesProse = [&](std::size_t j) {
    return j > 0 && !page.indents[j - 1].blank && page.indents[j - 1].width == page.indents[j].width &&
           !text::endsWith(trimmed(page.lines[j - 1]), ":") && !optionLine(page.lines[j - 1]);
  };

  struct Learned {
    std::vector<std::string> args;     ///< per flag of the record, its argument as written
    std::vector<std::string> written;  ///< every flag of the option's text, claimed before or not
  };
  std::vector<Learned> learnedArgs;
  std::unordered_map<std::string, std::unordered_set<std::string>> longArgs;  // every argument of a long flag
  std::unordered_set<std::string> claimed;
  for (bool synopsis : {false, true}) {
    if (synopsis && (!info.options.empty() || !st.synopsisSection)) break;
    const std::vector<bool> readable = readableLines(synopsis);
    for (std::size_t i = 0; i < n; ++i) {
      if (!readable[i]) continue;
      if (endsWithBackslash(page.lines[i]) && text::startsWith(trimmed(page.lines[i]), "-")) ++st.examples;
      std::optional<OptionLine> head = optionLine(page.lines[i]);
      if (!head) continue;
      ++st.optionLines;
      // A paragraph's line that happens to begin with an option ("--failed are used, units are
      // additionally filtered…") continues the prose line above it.
      if (continuesProse(i)) {
        ++st.prose;
        continue;
      }

      auto split = [](const std::string& optionText, std::string& inlineDesc) {
        std::size_t gap = std::string::npos;
        for (std::size_t k = 0; k + 1 < optionText.size(); ++k)
          if (isBlank(optionText[k]) && isBlank(optionText[k + 1])) {
            gap = k;
            break;
          }
        if (gap == std::string::npos) {
          inlineDesc.clear();
          return parseSpec(optionText);
        }
        inlineDesc = trimmed(joinRuns(std::string_view(optionText).substr(gap)));
        // "-h --help   - Display available options": a dash that only separates, not an option;
        // alone, the text follows on the next lines.
        if (inlineDesc == "-")
          inlineDesc.clear();
        else if (text::startsWith(inlineDesc, "- "))
          inlineDesc = trimmed(std::string_view(inlineDesc).substr(2));
        return parseSpec(std::string_view(optionText).substr(0, gap));
      };

      std::string description;
      const std::size_t first = i;
      OptionSpec flagText = split(head->text, description);
      // Several option lines at one indentation sharing the description that follows the last
      // ("-<signal>", "-s <signal>", "--signal <signal>").
      while (description.empty() && i + 1 < n) {
        std::optional<OptionLine> more = optionLine(page.lines[i + 1]);
        if (!more || more->indent != head->indent) break;
        ++i;
        ++st.optionLines;
        OptionSpec extra = split(more->text, description);
        flagText.flags.insert(flagText.flags.end(), extra.flags.begin(), extra.flags.end());
        flagText.args.insert(flagText.args.end(), extra.args.begin(), extra.args.end());
        flagText.value = flagText.value || extra.value;
        flagText.optional = flagText.optional || extra.optional;
      }
      const bool joined = i > first;
      std::size_t next = i + 1;  // the first line after the option's text
      for (std::size_t j = i + 1; j < n && charCount(description) < kDescriptionLimit; ++j) {
        if (page.indents[j].blank) continue;
        if (page.indents[j].width <= head->indent) break;
        // A wrapped line that begins with an option ("… set with" / "--iterations= is exhausted")
        // goes on with the text; after a blank line or a ":" it starts a nested list.
        if (!description.empty() && optionLine(page.lines[j]) && !continuesProse(j)) break;
        if (!description.empty()) description += ' ';
        description += trimmed(page.lines[j]);
        next = j + 1;
      }
      // A tag that fills its indentation exactly is followed by a single blank ("--help display
      // this help and exit"): read the words after the flags as the description.
      if (description.empty() && !joined) {
        if (auto tagged = splitTagged(head->text)) {
          flagText = parseSpec(tagged->first);
          description = tagged->second;
        }
      }
      for (std::size_t k = 0; k < flagText.flags.size(); ++k)
        if (text::startsWith(flagText.flags[k], "--") && !flagText.args[k].empty())
          longArgs[flagText.flags[k]].insert(flagText.args[k]);

      std::vector<std::string> flags, args;
      std::unordered_set<std::string> kept;
      for (std::size_t k = 0; k < flagText.flags.size(); ++k) {
        const std::string& f = flagText.flags[k];
        if (!claimed.count(f) && kept.insert(f).second) {
          flags.push_back(f);
          args.push_back(flagText.args[k]);
        }
      }
      description = trimmed(description);
      auto drop = [&](std::size_t& counter) {
        ++counter;
        if (st.dropped.size() < kDroppedShown)
          st.dropped.push_back(std::to_string(first + 1) + ": " + trimmed(page.lines[first]));
      };
      if (flags.empty()) {
        drop(st.noFlag);
        continue;
      }
      if (description.empty()) {
        // A tag without any text, in a list of such tags (pages converted from HTML): the flag is
        // still worth knowing. Before a paragraph, it is more likely a word of the prose.
        std::size_t k = next;
        while (k < n && page.indents[k].blank) ++k;
        const bool list = k < n && (page.indents[k].width < head->indent ||
                                    (page.indents[k].width == head->indent && optionLine(page.lines[k])));
        if (!list) {
          drop(st.blank);
          continue;
        }
        ++st.noText;
        description = kNoText;
      }
      if (description.front() == '-') {
        drop(st.listOnly);
        continue;
      }
      // "-Wignore   # Never warn": a line of an example with its comment, inside a description.
      if (description.front() == '#') {
        drop(st.examples);
        continue;
      }
      claimed.insert(flags.begin(), flags.end());
      OptionRecord opt;
      opt.flags = std::move(flags);
      opt.desc = description == kNoText ? description : firstSentence(description);
      if (flagText.value)
        opt.value = ValueSpec{};
      else if (flagText.optional)
        opt.syntax = OptionSyntax::attached;
      info.options.push_back(std::move(opt));
      ManualSource source{sectionOf[first], {}};
      for (const auto& a : args)
        if (!a.empty()) {
          source.argument = a;
          break;
        }
      info.sources.push_back(std::move(source));
      learnedArgs.push_back(Learned{std::move(args), std::move(flagText.flags)});
    }
  }

  // A flag that its list names bare but the synopsis writes with a word inside its brackets
  // ("[-lowdotrange n]") takes a value.
  if (!info.options.empty() && !synopsisText.empty()) {
    std::unordered_map<std::string, std::string> valued;
    for (const auto& found : synopsisOptions(synopsisUsage.empty() ? synopsisText : synopsisUsage))
      if (found.value)
        for (const auto& f : found.flags) valued.emplace(f, found.argument);
    for (std::size_t r = 0; r < info.options.size(); ++r) {
      OptionRecord& opt = info.options[r];
      if (opt.value || opt.attached() || opt.desc == kNoText) continue;
      for (const auto& f : opt.flags)
        if (auto hit = valued.find(f); hit != valued.end()) {
          opt.value = ValueSpec{};
          if (info.sources[r].argument.empty()) info.sources[r].argument = hit->second;
          break;
        }
    }
  }

  // Options written only in the synopsis (iproute2's "OPTIONS := { -V[ersion] | -n[etns] name }",
  // polkit's "pkaction [--verbose]", netstat's "[--ax25]" beside its list): learned as flags, with
  // a value when a word follows the flag inside its bracket group. A flag that extends a learned
  // one-letter flag ("-Olevel" beside "-O") is that flag with a glued placeholder.
  // Beside a list, only from a page whose NAME section tells its usage lines from prose.
  // The one-letter flags that extend are those of the list: the synopsis's own ("-v" of
  // "[-CchipStUv]") leave "[-version]" whole.
  if (!synopsisText.empty() && (info.options.empty() || st.nameSeparator)) {
    const std::unordered_set<std::string> listed = claimed;
    for (auto& found : synopsisOptions(info.options.empty() ? synopsisText : synopsisUsage)) {
      std::erase_if(found.flags, [&](const std::string& f) {
        return claimed.count(f) || (f.size() > 2 && f[1] != '-' && listed.count(f.substr(0, 2)));
      });
      if (found.flags.empty()) continue;
      claimed.insert(found.flags.begin(), found.flags.end());
      OptionRecord opt;
      opt.flags = std::move(found.flags);
      opt.desc = kNoText;
      if (found.value) opt.value = ValueSpec{};
      ++st.noText;
      info.options.push_back(std::move(opt));
      info.sources.push_back(ManualSource{"SYNOPSIS", found.argument});
      learnedArgs.push_back(
          Learned{std::vector<std::string>(info.options.back().flags.size()), info.options.back().flags});
    }
  }

  // A long flag written with several fixed words on one page ("-p, --order=path", "-t,
  // --order=tasks"): the words are choices, and the short forms beside it take no value.
  std::vector<OptionRecord> options;
  std::vector<ManualSource> sources;
  for (std::size_t r = 0; r < info.options.size(); ++r) {
    OptionRecord& opt = info.options[r];
    const Learned& learned = learnedArgs[r];
    bool choices = false;
    for (const auto& flag : learned.written)
      if (auto found = longArgs.find(flag); found != longArgs.end() && found->second.size() > 1) choices = true;
    if (!choices || !opt.value) {
      options.push_back(std::move(opt));
      sources.push_back(info.sources[r]);
      continue;
    }
    OptionRecord shortForms = opt, longForms = opt;
    shortForms.flags.clear();
    longForms.flags.clear();
    for (std::size_t k = 0; k < opt.flags.size(); ++k)
      (!text::startsWith(opt.flags[k], "--") && learned.args[k].empty() ? shortForms : longForms)
          .flags.push_back(opt.flags[k]);
    shortForms.value.reset();
    if (!shortForms.flags.empty()) {
      options.push_back(std::move(shortForms));
      sources.push_back(ManualSource{info.sources[r].section, {}});
    }
    if (!longForms.flags.empty()) {
      options.push_back(std::move(longForms));
      sources.push_back(info.sources[r]);
    }
  }
  info.options = std::move(options);
  info.sources = std::move(sources);
  return info;
}

}  // namespace detail

ManualInfo Quillo::parseManual(std::string_view text) { return detail::parseManual(text, nullptr); }

namespace {

void collectRequests(const std::vector<ExplainPart>& parts, std::vector<ManualRequest>& out) {
  for (const auto& part : parts) {
    if (part.isOp()) continue;
    if (part.manual) out.push_back(*part.manual);
    for (const auto& nested : part.nested) collectRequests(nested.parts, out);
  }
}

}  // namespace

std::vector<ManualRequest> Quillo::missingManuals(const ExplainResult& result) {
  std::vector<ManualRequest> out;
  collectRequests(result.parts, out);
  return out;
}

bool Quillo::learn(const ManualRequest& request, std::string_view page, std::string_view textIn,
                   std::string_view pageLang) {
  static const Pattern LONG_SINGLE(R"(^-\w{2,})");
  ManualInfo info = parseManual(textIn);
  for (auto& opt : info.options) {
    opt.manual = true;
    opt.explainOnly = true;
  }

  if (request.cmd) {
    // Only a record of this engine can be completed.
    CommandRecord* target = nullptr;
    for (auto& r : data_.commands)
      if (&r == request.cmd) target = &r;
    for (auto& r : learned_)
      if (&r == request.cmd) target = &r;
    if (!target) return false;
    // The shell's own page lists the shell's options ("-r: the shell becomes restricted"), not
    // those of its builtins: a builtin learns nothing from it.
    if (target->builtin && (page == "bash" || page == "sh" || page == "dash")) return false;
    bool added = false;
    for (auto& opt : info.options) {
      std::erase_if(opt.flags, [&](const std::string& f) { return target->findOption(f) != nullptr; });
      if (opt.flags.empty()) continue;
      target->options.push_back(std::move(opt));
      added = true;
    }
    learnedFromManuals_ = learnedFromManuals_ || added;
    return added;
  }

  if (info.summary.empty() && info.options.empty()) return false;
  auto found =
      std::find_if(request.pages.begin(), request.pages.end(), [&](const ManualPage& p) { return p.page == page; });
  if (found == request.pages.end()) return false;
  const std::string key = found->key.empty() ? found->page : found->key;

  CommandRecord learned;
  learned.shell = Shell::bash;
  learned.name = key;
  learned.summary = info.summary;
  learned.runs = info.runs;
  learned.fromManual = true;
  learned.manualLang = std::string(pageLang);
  std::size_t single = 0;
  for (const auto& opt : info.options)
    if (std::any_of(opt.flags.begin(), opt.flags.end(), [](const std::string& f) { return LONG_SINGLE.test(f); }))
      ++single;
  learned.exact = single * 3 > info.options.size();
  learned.options = std::move(info.options);
  ArgRecord args;
  args.name = "args";
  args.label = "Argument";
  args.many = true;
  learned.args.push_back(std::move(args));
  learned_.push_back(std::move(learned));
  bashIndex_[key] = &learned_.back();
  learnedFromManuals_ = true;
  return true;
}

}  // namespace quillo
