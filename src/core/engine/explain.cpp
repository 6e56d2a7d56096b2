/*
 * Turns a command text into explained parts with warnings. explain cuts an overlong text and hands
 * it to explainAt, which tries it as a crontab, settles the shell, passes bash to explainTree and
 * splits the rest into commands, operators and redirections itself. parseCommandAt explains one
 * command: its prefix words, its dangers, the record found for it, then its options. Texts run
 * inside come back through explainAt and are folded into the outer part by absorb. One Walk goes
 * down through these calls and bounds depth and work, so a new recursive path must pass it on.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/catalogue/line_words.h"
#include "core/engine/quillo.h"
#include "core/engine/walk.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

// Texts of the explanation.
constexpr const char* kNested = "Commande imbriquée";
constexpr const char* kNotAnalysed = "Non analysé";
constexpr const char* kUnknownCommand = "Commande absente de la base.";
constexpr const char* kTooDeep = "Commande trop imbriquée : non analysée.";

// Words of an unknown command that are checked for a dangerous catalogue command of their own;
// past this many, the rest is not checked (keeps a huge line linear).
constexpr int kMaxCarriedChecks = 16;

// A dash and one more character, as ^-. reads it (a line break is no character there).
bool optionLike(std::string_view v) { return v.size() >= 2 && v[0] == '-' && v[1] != '\n' && v[1] != '\r'; }

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Starts with name=, name+=, name[…]= or name[…]+= (what bash reads as an assignment).
bool startsWithAssignment(std::string_view s) {
  // A name cannot begin with a digit: 2x=1 is an ordinary word.
  if (s.empty() || !(isWordChar(s[0]) && !(s[0] >= '0' && s[0] <= '9'))) return false;
  std::size_t i = 1;
  while (i < s.size() && isWordChar(s[i])) ++i;
  if (i < s.size() && s[i] == '[') {
    // For tab[2]+=x the loop stops at 3, the bracket closes at 5, the plus at 6 is skipped and the
    // = at 7 makes it an assignment.
    const std::size_t close = s.find(']', i + 1);
    if (close == std::string_view::npos) return false;
    i = close + 1;
  }
  if (i < s.size() && s[i] == '+') ++i;
  return i < s.size() && s[i] == '=';
}

// Takes the raw text, since a quoted "if" is an ordinary word for the shell.
bool isKeyword(std::string_view raw) {
  static const std::unordered_set<std::string_view> keywords = {"if",    "then", "elif", "else", "fi", "while",
                                                                "until", "do",   "done", "{",    "}",  "!"};
  return keywords.count(raw) > 0;
}

std::string operatorDesc(std::string_view op) {
  if (op == "|") return "Envoie le résultat à la commande suivante";
  if (op == "|&") return "Envoie le résultat et les erreurs à la commande suivante";
  if (op == "&&") return "Puis, seulement si tout s'est bien passé";
  if (op == "||") return "Sinon, en cas d'échec";
  if (op == ";" || op == "\n") return "Puis";
  if (op == ";;") return "Fin du cas";
  if (op == "&") return "En arrière-plan";
  if (op == "(") return "Début d'un groupe";
  if (op == ")") return "Fin d'un groupe";
  return "";
}

std::string joinRaw(std::span<const Token> words, std::size_t from = 0) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i].raw;
  }
  return out;
}

std::string baseName(const std::string& value) {
  auto slash = value.rfind('/');
  return slash == std::string::npos ? value : value.substr(slash + 1);
}

}  // namespace

ExplainPart notAnalysedPart(const std::string& raw) {
  ExplainPart part;
  part.summary = kTooDeep;
  part.known = false;
  part.complete = false;
  part.items.push_back(ExplainItem::notAnalysed(raw));
  return part;
}

namespace {
// Raises the nesting depth for the lifetime of one nested step.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  // A copy would lower the counter a second time when destroyed.
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};
}  // namespace

ExplainItem ExplainItem::unknownOption(std::string raw) {
  ExplainItem item(std::move(raw), "Option absente de la base", true);
  item.kind = ItemKind::unknownOption;
  return item;
}

ExplainItem ExplainItem::notAnalysed(std::string raw) {
  ExplainItem item(std::move(raw), kNotAnalysed, true);
  item.kind = ItemKind::notAnalysed;
  return item;
}

std::string noticeLines(const Notice& n) {
  return noticeLines(n, [](int line) { return std::to_string(line); });
}

std::string noticeLines(const Notice& n, const std::function<std::string(int)>& number) {
  if (n.lines.empty()) return {};
  constexpr std::size_t kShown = 5;
  std::string list;
  for (std::size_t i = 0; i < n.lines.size() && i < kShown; ++i) list += (i ? ", " : "") + number(n.lines[i]);
  if (n.lines.size() > kShown) list += "…";
  return n.lines.size() == 1 ? tr("ligne {0} : ", {list}) : tr("lignes {0} : ", {list});
}

std::vector<Notice> dedupe(const std::vector<Notice>& warnings) { return dedupe(std::vector<Notice>(warnings)); }

// Only the message decides whether two notices are the same: the first one met keeps its place
// among the others and its other fields, and later ones only add their lines.
std::vector<Notice> dedupe(std::vector<Notice>&& warnings) {
  // Kept notices are moved to the front; a few are compared one by one, many through a map of
  // their messages written out. A notice met again adds the lines where it was raised.
  constexpr std::size_t kFew = 16;
  std::unordered_map<std::string, std::size_t> seen;
  std::string spelled;
  std::size_t kept = 0;
  auto addLines = [](Notice& to, const Notice& from) {
    for (int line : from.lines)
      if (std::find(to.lines.begin(), to.lines.end(), line) == to.lines.end()) to.lines.push_back(line);
    std::sort(to.lines.begin(), to.lines.end());
  };
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    // The value kept stands for "no match", as no kept notice has that index yet. For messages A,
    // B, A the third pass has kept at 2 and finds same at 0, so its lines join the first A.
    std::size_t same = kept;
    if (warnings.size() <= kFew) {
      for (std::size_t k = 0; k < kept && same == kept; ++k)
        if (warnings[k].text == warnings[i].text) same = k;
    } else {
      spelled.clear();
      warnings[i].text.spell(spelled);
      // A new message is entered with the index it is about to take, so this has to happen before
      // kept grows.
      auto [it, fresh] = seen.try_emplace(spelled, kept);
      if (!fresh) same = it->second;
    }
    if (same != kept) {
      if (!warnings[i].lines.empty()) addLines(warnings[same], warnings[i]);
      continue;
    }
    // Skips the move of a notice onto itself, which could leave it empty.
    if (kept != i) warnings[kept] = std::move(warnings[i]);
    ++kept;
  }
  warnings.erase(warnings.begin() + static_cast<std::ptrdiff_t>(kept), warnings.end());
  return std::move(warnings);
}

// Warnings of the inner text rise to the outer part, so a caller sees them without opening the
// nested entry. An incomplete inner text makes the outer one incomplete; a complete one never sets
// the flag back.
void Quillo::absorb(ExplainPart& out, const ExplainResult& inner, const std::string& label) {
  out.nested.push_back(NestedEntry{label, inner.parts});
  out.warnings.insert(out.warnings.end(), inner.warnings.begin(), inner.warnings.end());
  if (!inner.complete) out.complete = false;
}

void Quillo::absorb(ExplainPart& out, const ExplainPart& inner, const std::string& label) {
  out.nested.push_back(NestedEntry{label, {inner}});
  out.warnings.insert(out.warnings.end(), inner.warnings.begin(), inner.warnings.end());
  if (!inner.complete) out.complete = false;
}

void Quillo::absorb(ExplainPart& out, ExplainResult&& inner, const std::string& label) {
  out.warnings.insert(out.warnings.end(), inner.warnings.begin(), inner.warnings.end());
  if (!inner.complete) out.complete = false;
  out.nested.push_back(NestedEntry{label, std::move(inner.parts)});
}

void Quillo::absorb(ExplainPart& out, ExplainPart&& inner, const std::string& label) {
  // Warnings and the complete flag are read before inner is moved away below.
  out.warnings.insert(out.warnings.end(), inner.warnings.begin(), inner.warnings.end());
  if (!inner.complete) out.complete = false;
  std::vector<ExplainPart> parts;
  parts.push_back(std::move(inner));
  out.nested.push_back(NestedEntry{label, std::move(parts)});
}

// Returns the index of the command word, or words.size() when the words are all prefix. In "A=1
// sudo -u bob ls", with a record where -u takes a value, A=1 moves the index to 1, sudo to 2, -u
// and its value to 4, which is returned.
std::size_t Quillo::readPrefix(const std::vector<Token>& words, std::vector<ExplainItem>& items) {
  std::size_t i = 0;
  while (i < words.size()) {
    const Token& w = words[i];
    if (startsWithAssignment(w.raw)) {
      items.push_back(ExplainItem{w.raw, "Définit une variable"});
      ++i;
    } else if (isKeyword(w.raw)) {
      items.push_back(ExplainItem{w.raw, "Structure de script"});
      ++i;
    } else if (const CommandRecord* prefix = catalogue::prefixRecord(w.value)) {
      items.push_back(ExplainItem{w.raw, prefix->summary});
      ++i;
      while (i < words.size() && optionLike(words[i].value)) {
        // An option the record lacks still counts as part of the prefix, but no value is taken
        // after it: the next word, if it has no dash, is read anew.
        const OptionRecord* option = prefix->findOption(words[i].value);
        ExplainItem item{words[i].raw, option ? Message(option->desc) : Message("Option de {0}", {prefix->name})};
        const bool takesValue = option && option->value;
        ++i;
        if (takesValue && i < words.size()) {
          item.raw += ' ';
          item.raw += words[i].raw;
          ++i;
        }
        items.push_back(std::move(item));
      }
    } else {
      break;
    }
  }
  return i;
}

std::string_view explainedPart(std::string_view src) {
  if (src.size() <= kMaxExplainedBytes) return src;
  std::string_view head = src.substr(0, kMaxExplainedBytes);
  // Cuts after the last line feed, unless that would drop more than half of what may be read; then
  // the cut falls inside a line.
  if (std::size_t nl = head.rfind('\n'); nl != std::string_view::npos && nl >= kMaxExplainedBytes / 2)
    return head.substr(0, nl + 1);
  // src[end] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the cut
  // moves back, so no character is split.
  std::size_t end = kMaxExplainedBytes;
  while (end > 0 && (static_cast<unsigned char>(src[end]) & 0xC0) == 0x80) --end;
  return src.substr(0, end);
}

ExplainResult Quillo::explain(std::string_view src, std::optional<Shell> shell) const {
  std::string_view read = explainedPart(src);
  Walk walk;
  ExplainResult res = explainAt(read, shell, walk);
  if (read.size() < src.size()) {
    res.complete = false;
    res.warnings.push_back(Notice{
        Level::warn, "Le texte est trop long : seuls ses premiers 512 Kio sont expliqués, la suite n'est pas lue.",
        "text-too-long"});
  }
  return res;
}

ExplainResult Quillo::explain(std::string_view src, std::optional<Shell> shell) {
  // as_const picks the const overload, which explains once; without it this call would come back
  // here.
  if (built_ == kAllSteps) return std::as_const(*this).explain(src, shell);
  for (;;) {
    // The const pass leaves in wanted_ the steps it would have needed, so the mark is cleared
    // before each pass.
    wanted_ = 0;
    ExplainResult res = std::as_const(*this).explain(src, shell);
    // Ends when the pass asked for nothing beyond what is built. Otherwise built_ gains at least
    // one bit, so the loop cannot go on forever.
    if (!(wanted_ & ~built_)) return res;
    // A name met in the text belongs to steps not built: build the catalogue again with them,
    // in load order, and explain the text again on it.
    built_ |= wanted_;
    data_ = buildCatalogue(built_);
    index();
  }
}

ExplainPart Quillo::parseCommand(const std::vector<Token>& words, Shell shell) const {
  Walk walk;
  // A call from outside starts with a fresh Walk, its limit widened by 16 for each byte of the
  // command: 100 bytes add 1600.
  walk.limit += 16 * static_cast<long>(joinRaw(words).size());
  return parseCommandAt(words, shell, walk);
}

ParseContext Quillo::parseBash(const CommandRecord& cmd, const std::vector<Token>& words, ExplainPart& out) const {
  Walk walk;
  walk.limit += 16 * static_cast<long>(joinRaw(words).size());
  return parseBashAt(cmd, words, out, walk);
}

// With the depth already at the limit, explainAt and parseCommandAt return a part marked not
// analysed at once.
ParseContext Quillo::parseBashShallow(const CommandRecord& cmd, const std::vector<Token>& words,
                                      ExplainPart& out) const {
  Walk walk;
  walk.depth = kMaxNesting;  // commands written or run inside are not followed
  return parseBashAt(cmd, words, out, walk);
}

ExplainResult Quillo::explainAt(std::string_view src, std::optional<Shell> shell, Walk& walk) const {
  ExplainResult res;
  // The amount asked for grows with the text: 80 bytes ask for 11. Past either limit the text
  // comes back whole, as one part marked not analysed.
  if (walk.depth >= kMaxNesting || walk.exhausted(1 + static_cast<long>(src.size() / 8))) {
    res.shell = shell.value_or(Shell::bash);
    res.parts.push_back(notAnalysedPart(text::sanitizeUtf8(src)));
    res.complete = false;
    return res;
  }
  // Placed after the limit test, so a refused text does not raise the depth. From here on the
  // depth counts this text too; the test for depth 1 below picks out the outermost one.
  DepthGuard guard(walk.depth);

  if (shell != Shell::powershell) {
    if (auto cron = explainCron(src, walk)) return *cron;
  }
  const Shell use = shell ? *shell : detectShell(src);
  res.shell = use;
  if (use == Shell::cmd) {
    res.complete = false;
    res.warnings.push_back(
        Notice{Level::warn, "Cette commande utilise la syntaxe CMD, pas encore prise en charge.", "cmd-syntax"});
    return res;
  }

  if (use == Shell::bash) return explainTree(src, walk);

  TokenizeResult tok = tokenize(src, use);
  // Room for every word of the line, for the carried commands of unknown ones and for nesting.
  if (walk.depth == 1) walk.limit = std::max(walk.limit, 20000 + 16 * static_cast<long>(src.size()));
  if (tok.unclosed) {
    res.complete = false;
    res.warnings.push_back(Notice{Level::warn, "Un guillemet ou une parenthèse n'est pas fermé.", "unclosed"});
  }

  static const Pattern dup(R"(&[\d-]$)");
  static const Pattern heredoc(R"(<<-?$)");
  static const Pattern nullTarget(R"(^(\/dev\/null|\$null)$)", Pattern::CaseInsensitive);
  static const Pattern diskDevice(R"(^\/dev\/(sd|nvme|hd|vd|mmcblk))");
  // Takes >, 1>, >| and 1>|, but neither >> nor 2>.
  static const Pattern truncating(R"(^1?>\|?$)");
  // The name must start the path or follow a slash: ~/.bashrc matches, my.bashrc does not.
  static const Pattern startupFile(R"((^|\/)\.(bashrc|profile|bash_profile|bash_aliases|zshrc)$)");

  // These three gather one command until an operator or the end of the text; flush turns them into
  // a part and empties them.
  std::vector<Token> words;
  std::vector<ExplainItem> redirItems;
  std::vector<Notice> redirWarnings;
  auto flush = [&] {
    if (words.empty() && redirItems.empty()) return;
    ExplainPart part = parseCommandAt(words, use, walk);
    part.items.insert(part.items.end(), redirItems.begin(), redirItems.end());
    part.warnings.insert(part.warnings.end(), redirWarnings.begin(), redirWarnings.end());
    res.warnings.insert(res.warnings.end(), part.warnings.begin(), part.warnings.end());
    if (!part.complete) res.complete = false;
    res.parts.push_back(std::move(part));
    words.clear();
    redirItems.clear();
    redirWarnings.clear();
  };

  const auto& tokens = tok.tokens;
  // One past the last token that is not a line feed.
  std::size_t lastContent = tokens.size();
  while (lastContent > 0 && tokens[lastContent - 1].type == TokenType::op && tokens[lastContent - 1].raw == "\n")
    --lastContent;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.type == TokenType::word) {
      words.push_back(t);
      continue;
    }
    if (t.type == TokenType::op) {
      // A leading & is PowerShell's call operator: it is skipped so that the next word becomes the
      // command word.
      if (use == Shell::powershell && t.raw == "&" && words.empty()) continue;
      flush();
      if (t.raw == "\n") {
        // Leading, trailing and lone line feeds give nothing; a run of them between commands
        // gives one part each.
        if (res.parts.empty() || i + 1 >= lastContent) continue;
      }
      ExplainPart op;
      op.type = PartType::op;
      op.raw = t.raw;
      op.desc = operatorDesc(t.raw);
      res.parts.push_back(std::move(op));
      continue;
    }
    // Redirections.
    if (dup.test(t.raw)) {
      redirItems.push_back(
          ExplainItem{t.raw, "Redirige une sortie vers une autre (souvent les erreurs)", false, {}, t.start});
      continue;
    }
    // The pattern is not anchored at the start, so <<< matches it too and is kept out here.
    if (heredoc.test(t.raw) && !text::endsWith(t.raw, "<<<")) {
      redirItems.push_back(ExplainItem{t.raw, "Texte intégré à la commande, non analysé", true, {}, -1});
      res.complete = false;
      // What follows is the body of the text, not commands; the flush after the loop still
      // explains the words gathered so far.
      break;
    }
    const Token* target = nullptr;
    // Takes the target word out of the flow, otherwise it would be read as an argument. A
    // redirection at the end of the text, or right before an operator, has no target and an empty
    // value.
    if (i + 1 < tokens.size() && tokens[i + 1].type == TokenType::word) target = &tokens[++i];
    std::string value = target ? target->value : std::string();
    const Message subject(text::startsWith(t.raw, "2") ? "les erreurs" : "le résultat");
    Message desc;
    // The order of these tests matters: < /dev/null is a read, and 2>> /dev/null discards rather
    // than appends.
    if (t.raw.find('<') != std::string::npos) {
      desc = "Lit les données depuis cette source";
    } else if (nullTarget.test(value)) {
      desc = Message::of("Ignore {0}", {subject});
    } else if (text::endsWith(t.raw, ">>")) {
      desc = Message::of("Ajoute {0} à la fin de ce fichier", {subject});
    } else {
      desc = Message::of("Écrit {0} dans ce fichier, en remplaçant son contenu", {subject});
      if (diskDevice.test(value))
        redirWarnings.push_back(Notice{
            Level::danger, Message{"Écrit directement sur le disque {0} : ses données seront détruites.", {value}},
            "disk-overwrite"});
    }
    if (truncating.test(t.raw) && startupFile.test(value))
      redirWarnings.push_back(Notice{
          Level::danger, Message{"Efface tout le contenu de {0}. Pour ajouter une ligne, utilisez « >> ».", {value}},
          "startup-file-write"});
    std::string raw = t.raw;
    if (target) raw += " " + target->raw;
    redirItems.push_back(ExplainItem{raw, desc, false, {}, t.start});
    if (target) {
      // Commands inside the target are added as parts of their own and land before the command
      // they belong to, since that one is only flushed later.
      for (const auto& sub : target->subs) {
        ExplainResult inner = explainAt(sub, use, walk);
        for (auto& p : inner.parts) res.parts.push_back(std::move(p));
        res.warnings.insert(res.warnings.end(), inner.warnings.begin(), inner.warnings.end());
        if (!inner.complete) res.complete = false;
      }
    }
  }
  flush();

  static const Pattern shellName(R"(^(ba|z|da)?sh$)");
  static const Pattern downloader(R"(^(curl|wget)$)");
  // Looks at three neighbouring parts: for "curl x | sh" i is 2, with curl at 0 and the pipe at 1.
  // It needs the finished list, hence its place after the last flush.
  for (std::size_t i = 2; i < res.parts.size(); ++i) {
    const ExplainPart& p = res.parts[i];
    const ExplainPart& op = res.parts[i - 1];
    const ExplainPart& dl = res.parts[i - 2];
    if (!p.isOp() && shellName.test(p.name) && !dl.isOp() && downloader.test(dl.name) && op.isOp() &&
        text::startsWith(op.raw, "|"))
      res.warnings.push_back(Notice{Level::danger,
                                    "Exécute directement un script téléchargé, sans que vous puissiez le lire avant.",
                                    "download-run"});
    if (use == Shell::powershell && !p.isOp() && !dl.isOp() && op.isOp() && op.raw == "|")
      if (auto n = risks::powershellPipe(dl.name, p.name)) res.warnings.push_back(*n);
  }
  res.warnings = dedupe(std::move(res.warnings));
  return res;
}

namespace {

// Where a program that reads several commands from its words (tmux neww \; splitw) ends the first one:
// the index in words of a word ";", or of a word whose last ";" is not written "\;" ('neww;').
std::optional<std::size_t> chainEnd(const std::vector<Token>& words, std::size_t from) {
  for (std::size_t k = from; k < words.size(); ++k) {
    const std::string& v = words[k].value;
    // The word neww; ends the command, while a word ending in \; is passed over. A one-character
    // word can only match as ";", so v.size() - 2 never wraps around.
    if (v == ";" || (v.size() > 1 && v.back() == ';' && v[v.size() - 2] != '\\')) return k;
  }
  return std::nullopt;
}

}  // namespace

ExplainPart Quillo::parseCommandAt(std::vector<Token> words, Shell shell, Walk& walk, bool withSubs) const {
  if (walk.depth >= kMaxNesting || walk.exhausted(1 + static_cast<long>(words.size())))
    return notAnalysedPart(joinRaw(words));
  DepthGuard guard(walk.depth);
  const bool bash = shell != Shell::powershell;

  if (bash) {
    // tmux new-session -d \; split-window: each command of the program is explained on its own, the
    // next one nested under the first, as the program would read it again.
    std::vector<ExplainItem> prefix;
    // These items are thrown away: only the index is needed here, and the calls below read the
    // prefix again.
    const std::size_t at = readPrefix(words, prefix);
    const CommandRecord* program = at < words.size() ? bashRecord(words[at].value) : nullptr;
    if (auto end = program && program->chains ? chainEnd(words, at + 1) : std::nullopt) {
      const bool own = words[*end].value == ";";
      // For the words "tmux a ; b c" the end is 2: the first command is tmux a and the next one
      // tmux b c. For "tmux", "a;", "b", "c" the end is 1, and that word stays in the first
      // command, its value without the semicolon.
      std::vector<Token> first(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(*end) + (own ? 0 : 1));
      if (!own) first.back().value.pop_back();
      // The program word is repeated so that the rest is read as a command of the same program.
      // Words before it, such as sudo, stay with the first command only.
      std::vector<Token> next{words[at]};
      next.insert(next.end(), words.begin() + static_cast<std::ptrdiff_t>(*end) + 1, words.end());
      ExplainPart part = parseCommandAt(std::move(first), shell, walk, withSubs);
      part.items.push_back(
          ExplainItem{own ? words[*end].raw : std::string(";"),
                      tr("Fin de cette commande de {0} : la suite en est une autre", {program->name})});
      // A semicolon with nothing behind it leaves just the program word, and nothing is nested.
      // With three commands the recursion nests the third under the second.
      if (next.size() > 1) absorb(part, parseCommandAt(std::move(next), shell, walk, withSubs), "Commande suivante");
      return part;
    }
  }

  ExplainPart part;
  if (withSubs) {
    for (const auto& w : words)
      for (const auto& sub : w.subs) absorb(part, explainAt(sub, shell, walk), kNested);
  }

  std::size_t head = 0;
  if (bash) {
    head = readPrefix(words, part.items);
  } else if (words.size() >= 2 && text::startsWith(words[0].value, "$") && words[1].value == "=") {
    part.items.push_back(ExplainItem{words[0].raw + " =", "Stocke le résultat dans une variable"});
    head = 2;
  }
  {
    // Checked on the words alone, so a command with no record gets these warnings too. The bash
    // check receives all the words and head; the PowerShell one starts at the command word.
    std::vector<Notice> risky = bash ? risks::bashCommand(words, head, walk.line)
                                     : risks::powershellCommand(std::vector<Token>(
                                           words.begin() + static_cast<std::ptrdiff_t>(head), words.end()));
    part.warnings.insert(part.warnings.end(), risky.begin(), risky.end());
  }
  if (head >= words.size()) {
    part.summary = part.items.empty() ? Message() : part.items.front().desc;
    // sudo -i, sudo -u www-data -s: a prefix with nothing after it is the command; an option of
    // its own that takes no value (a shell, a list) says what it does.
    if (bash && !words.empty())
      if (const CommandRecord* prefix = catalogue::prefixRecord(words.front().value)) {
        part.name = words.front().value;
        for (std::size_t k = 1; k < words.size(); ++k)
          if (const OptionRecord* option = prefix->findOption(words[k].value); option && !option->value)
            part.summary = Message(option->desc);
      }
    return part;
  }

  const Token& headTok = words[head];
  // The words after the command word, read in place: `words` stays as it is until the end.
  const std::span<const Token> rest = std::span<const Token>(words).subspan(head + 1);
  part.name = headTok.value;

  std::optional<Found> lookup;
  const CommandRecord* cmd = nullptr;
  if (bash) {
    // May match more than the command word: the words of a subcommand end up in lookup->sub, and
    // those left to parse come from rest().
    lookup = findBash(headTok.value, rest);
    if (lookup) cmd = lookup->cmd;
  } else {
    cmd = powershellRecord(headTok.value);
  }

  if (bash) {
    if (catalogue::diskTool(headTok.value)) {
      std::vector<Word> after;
      after.reserve(rest.size());
      for (const auto& t : rest) after.push_back(Word{t.raw, t.value});
      if (catalogue::wipesDisk(headTok.value, after))
        part.warnings.push_back(
            Notice{Level::danger, Message{"{0} peut effacer un disque entier.", {headTok.value}}, "disk-tool"});
    }
    // A command without a catalogue record of its own may run another one: for "foo mkfs /dev/sda"
    // the words from mkfs on are parsed as a command.
    if (!cmd || cmd->fromManual) {
      int checked = 0;
      // A name with nothing after it (apropos mkfs, man dd) is only named, not run on anything.
      for (std::size_t k = 0; k + 1 < rest.size() && checked < kMaxCarriedChecks; ++k) {
        const CommandRecord* carried = bashRecord(rest[k].value);
        if (!carried || carried->fromManual) continue;
        // Only words that name a catalogue command count, so ordinary arguments do not use up the
        // 16 checks.
        ++checked;
        std::vector<Token> carriedWords(rest.begin() + static_cast<std::ptrdiff_t>(k), rest.end());
        // The substitutions of these words were explained above already.
        ExplainPart sub = parseCommandAt(std::move(carriedWords), Shell::bash, walk, false);
        // Only dangers are taken over; the part itself and its milder warnings are dropped.
        for (const auto& n : sub.warnings)
          if (n.level == Level::danger) part.warnings.push_back(n);
      }
    }
  }

  if (!cmd && bash) {
    if (auto held = heldCommand(headTok.raw)) {
      // The other words are its arguments; the dangers of a catalogue command among them were
      // looked for above.
      part.summary = std::move(*held);
      for (const auto& w : rest) part.items.push_back(ExplainItem{w.raw, "Argument de cette commande"});
      return part;
    }
  }
  if (!cmd && bash && headTok.raw == "eval" && !rest.empty()) {
    // eval runs its words, joined by spaces, as a command line (also after builtin, command or
    // another command that runs it): that text is explained under it, its dangers with it.
    part.summary =
        "Lance ce texte comme une commande du shell (ses $variables et $(commandes) sont lues une seconde fois).";
    // Joins values, not raw texts, since the quotes are gone when eval reads its words: eval "ls
    // -l" '&& pwd' gives ls -l && pwd.
    std::string text;
    for (const auto& w : rest) {
      if (!text.empty()) text += ' ';
      text += w.value;
    }
    // A substitution alone: its command is explained with the word; what it prints is not known here.
    const bool printed = onlySubstitution(text);
    for (const auto& w : rest)
      part.items.push_back(ExplainItem{
          w.raw, printed ? "Texte lancé comme une commande : ce qu'affiche la commande imbriquée, connu seulement à "
                           "l'exécution"
                         : "Texte lancé comme une commande"});
    if (printed) return part;
    ExplainResult inner = explainAt(text, Shell::bash, walk);
    if (!inner.complete) part.complete = false;
    absorb(part, std::move(inner), "Texte lancé comme une commande");
    return part;
  }
  if (!cmd) {
    part.known = false;
    part.complete = false;
    if (bash) {
      ManualRequest request;
      std::string base = baseName(headTok.value);
      // For "/usr/bin/foo bar" the pages asked for are foo-bar, then foo. The first is left out
      // when the next word is an option.
      if (!rest.empty() && !text::startsWith(rest.front().value, "-"))
        request.pages.push_back(ManualPage{base + "-" + rest.front().value, base + " " + rest.front().value});
      request.pages.push_back(ManualPage{base, base});
      part.manual = std::move(request);
    }
    static const Pattern letterStart(R"(^[A-Za-z])");
    // A PowerShell text such as $x.Count or 1+2 names no command, so the whole of it becomes the
    // name.
    if (!bash && !letterStart.test(headTok.value)) {
      part.summary = "Expression PowerShell, non détaillée.";
      part.name = joinRaw(words, head);
    } else {
      part.summary = kUnknownCommand;
      if (!rest.empty()) part.items.push_back(ExplainItem::notAnalysed(joinRaw(rest)));
    }
    return part;
  }

  part.summary = cmd->summary;
  if (bash && (text::startsWith(headTok.value, "./") || text::startsWith(headTok.value, "~/"))) {
    // ./perf probe: a copy of the program built in its source folder (or installed in the home folder), which the
    // record names among its forms.
    const std::string program = cmd->name.substr(0, cmd->name.find(' '));
    // A record named "perf probe" gives the program perf, and a one-word name gives itself.
    // Another file name keeps the plain summary.
    if (baseName(headTok.value) == program)
      part.summary = tr("{0} est lu comme {1} : une copie construite ou installée à part. {2}",
                        {headTok.value, program, tr(cmd->summary)});
  }
  std::vector<ExplainItem> globals;
  // Shown as items here and handed on in ParsedCommand, where Quillo::edit refuses a command that
  // has any.
  if (lookup) globals = std::move(lookup->globals);
  part.items.insert(part.items.end(), globals.begin(), globals.end());
  // PowerShell ignores case in names: GET-DATE is no alias of Get-Date, while gci is one of
  // Get-ChildItem.
  if (!bash && text::toLower(headTok.value) != text::toLower(cmd->name)) part.alias = cmd->name;

  ParseContext ctx = bash ? parseBashAt(*cmd, lookup->rest(), part, walk)
                          : parsePowerShell(*cmd, std::vector<Token>(rest.begin(), rest.end()), part);
  if (lookup && !lookup->sub.empty()) part.name = headTok.value + " " + text::join(lookup->sub, " ");
  // Reads ctx, so it has to run before ctx is moved into ParsedCommand below.
  if (cmd->check) {
    auto notices = cmd->check(ctx);
    part.warnings.insert(part.warnings.end(), notices.begin(), notices.end());
  }
  if (cmd->fromManual)
    part.warnings.push_back(Notice{Level::warn,
                                   cmd->manualLang == "en" && i18n::lang() == "fr"
                                       ? "Explication tirée du manuel en anglais (pas de page en français) : quillo ne "
                                         "vérifie pas les risques de cette commande."
                                       : "Explication tirée du manuel : quillo ne vérifie pas les risques de cette "
                                         "commande.",
                                   "manual-only"});
  if (bash && std::any_of(part.items.begin(), part.items.end(),
                          [](const ExplainItem& it) { return it.kind == ItemKind::unknownOption; })) {
    ManualRequest request;
    request.cmd = cmd;
    // A record without pages of its own is looked up under the first word of its name; man may
    // list several pages, separated by spaces.
    std::string pages = cmd->man.empty() ? text::split(cmd->name, ' ').front() : cmd->man;
    for (const auto& p : text::split(pages, ' '))
      if (!p.empty()) request.pages.push_back(ManualPage{p, {}});
    part.manual = std::move(request);
  }
  // Must stay the last step, as ctx, words and globals are moved from here. The returns for an
  // unknown command, a bare prefix or eval leave parsed null, and Quillo::edit refuses such parts.
  part.parsed = std::make_shared<const ParsedCommand>(
      ParsedCommand{cmd, std::move(ctx), std::move(words), head, std::move(globals)});
  return part;
}

}  // namespace quillo
