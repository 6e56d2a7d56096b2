// The explanation of a bash text as a pass over its tree: simple commands as catalogue records
// (their substitutions explained from their sub-trees), compound commands as structure parts
// whose branches hold the commands inside, redirections and here-documents as items, and the
// first syntax error bash would report as one notice.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/engine/flow.h"
#include "core/engine/quillo.h"
#include "core/engine/risks.h"
#include "core/engine/syntax.h"
#include "core/engine/walk.h"
#include "core/engine/word_parts.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

using namespace syntax;

constexpr const char* kNested = "Commande imbriquée";
constexpr const char* kTooDeep = "Commande trop imbriquée : non analysée.";
// Here-document bodies longer than this are shown cut.
constexpr std::size_t kBodyPreview = 200;
// Source quoted inside a structure's summary, in characters, before it is cut.
constexpr std::size_t kQuoted = 48;

std::string operatorDesc(std::string_view op) {
  if (op == "|") return "Envoie le résultat à la commande suivante";
  if (op == "|&") return "Envoie le résultat et les erreurs à la commande suivante";
  if (op == "&&") return "Puis, seulement si tout s'est bien passé";
  if (op == "||") return "Sinon, en cas d'échec";
  if (op == ";" || op == "\n") return "Puis";
  if (op == "&") return "En arrière-plan";
  if (op == "!") return "Inverse la réussite de la commande : réussit si elle échoue";
  if (op == "time") return "Mesure la durée de la commande";
  return "";
}

ExplainPart opPart(std::string_view raw) {
  ExplainPart op;
  op.type = PartType::op;
  op.raw = std::string(raw);
  op.desc = operatorDesc(raw);
  return op;
}

// Source shown inside a sentence: blanks collapsed, cut past kQuoted characters.
std::string quoted(std::string_view src) {
  std::string out;
  bool blank = false;
  for (char c : src) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  std::u32string cps = text::decode(out);
  if (cps.size() > kQuoted) return text::encode(cps.substr(0, kQuoted - 1)) + "…";
  return out;
}

// /dev/null or $null, in any case.
bool isNullTarget(std::string_view v) {
  auto same = [&](std::string_view want) {
    return v.size() == want.size() && std::equal(v.begin(), v.end(), want.begin(), [](char a, char b) {
             return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
  };
  return same("/dev/null") || same("$null");
}

Message subjectOf(int fd) {
  if (fd == 2) return "les erreurs";
  if (fd == 0) return "l'entrée";
  if (fd < 0 || fd == 1) return "le résultat";
  return Message("le descripteur {0}", {std::to_string(fd)});
}

}  // namespace

class TreeExplainer {
  using Word = syntax::Word;  // not the catalogue's words of a parsed command

 public:
  TreeExplainer(const Quillo& q, Tree& t, Quillo::Walk& walk)
      : q_(q), t_(t), root_(t.root), walk_(walk), ownText_(walk.depth == 1 && !walk.cronCommand) {
    // Where a catalogue command that runs another one (flock, runuser, chroot…) puts it: where the
    // explanation of its words finds the command it runs.
    wrapped_ = [this](const std::vector<std::string>& v, std::size_t at) -> std::size_t {
      std::vector<Token> words;
      words.reserve(v.size() - at);
      for (std::size_t k = at; k < v.size(); ++k) {
        Token w;
        w.raw = v[k];
        w.value = v[k];
        words.push_back(std::move(w));
      }
      const ExplainPart part = q_.parseCommandAt(std::move(words), Shell::bash, walk_, false);
      if (!part.known || !part.inner || part.inner->empty() || part.inner->size() >= v.size() - at) return at;
      // A command line written as one word (sg docker "bash -s") is not a command's name.
      if (part.inner->size() == 1 && part.inner->front().value.find(' ') != std::string::npos) return at;
      return v.size() - part.inner->size();
    };
  }

  ExplainResult run() {
    // Each command of the text is let go once explained: the tree and the explanation are not
    // both held whole at once.
    // The dangers found by following the data come first, on the line and on their command.
    defined(root_);
    std::vector<Notice> flowFirst;
    for (auto& f : flow::analyse(t_, wrapped_)) {
      flowFirst.push_back(f.notice);
      flowAt_[f.command].push_back(std::move(f.notice));
    }
    ExplainResult res = list(root_, false, &root_);
    res.warnings.insert(res.warnings.begin(), flowFirst.begin(), flowFirst.end());
    if (cut_) {
      res.complete = false;
      static_assert(kMaxExplainedCommands == 50000, "the notice names the bound");
      res.warnings.push_back(Notice{Level::warn,
                                    "Le texte compte plus de 50 000 commandes : seules les 50 000 premières sont "
                                    "expliquées, la suite n'est pas lue.",
                                    "too-many-commands"});
    }
    if (t_.error && t_.error->kind != ErrorKind::tooDeep) {
      res.complete = false;
      res.warnings.insert(res.warnings.begin(), Notice{Level::warn, errorText(*t_.error), "syntax-error"});
      res.errorAt = t_.u16(t_.error->at.begin);
      if (ownText_ && severalLines()) res.warnings.front().lines = {lineAt(res.errorAt)};
    }
    res.warnings = dedupe(std::move(res.warnings));
    return res;
  }

 private:
  // Whether a name is a function of the text where it is called: one defined before it on the
  // line, or, in a function body or a text run later (a trap, an eval), one defined anywhere.
  bool callable(const std::string& name) const {
    return functions_.count(name) || ((inFunction_ > 0 || walk_.depth > 1) && walk_.functions.count(name));
  }

  // Records the names of the functions defined in a list, in compound commands included.
  void defined(const List& l) {
    for (const auto& item : l.items)
      for (const auto& p : item.andOr.pipelines)
        for (const auto& c : p.commands) {
          if (c.kind == CommandKind::function) walk_.functions.insert(std::string(t_.at(c.name)));
          for (const auto& cl : c.clauses)
            if (cl.list) defined(*cl.list);
        }
  }

  // ---- lists -------------------------------------------------------------------------------

  // The parts of a list; inside a structure or substitution (nested), the ; that ends the last
  // command says nothing and is left out.
  ExplainResult list(const List& l, bool nested = true, List* release = nullptr) {
    ExplainResult res;
    // Room for every command and operator of the list (a part is large: growing the vector moves
    // them): per pipeline its commands and the pipes between them, the && and || between
    // pipelines, the separator and the blank lines (time, ! and lifted commands are rare).
    std::size_t room = 0;
    for (const auto& item : l.items) {
      room += item.lines + item.andOr.pipelines.size();
      for (const auto& p : item.andOr.pipelines) room += p.commands.empty() ? 0 : 2 * p.commands.size() - 1;
    }
    res.parts.reserve(room);
    for (std::size_t i = 0; i < l.items.size() && !cut_; ++i) {
      const ListItem& item = l.items[i];
      const bool last = i + 1 == l.items.size();
      andOr(item.andOr, res);
      std::string_view sep = t_.at(item.separator);
      if (sep == "&" || (sep == ";" && !(last && nested)))
        res.parts.push_back(opPart(sep));
      else if (sep == "\n" && !last)
        res.parts.push_back(opPart(sep));
      if (!last)
        for (std::uint32_t k = 0; k < item.lines; ++k) res.parts.push_back(opPart("\n"));
      if (release) release->items[i] = ListItem{};
    }
    return res;
  }

  // A list inside a structure or a substitution.
  ExplainResult inside(const List& l) {
    ++inside_;
    ExplainResult res = list(l);
    --inside_;
    return res;
  }

  void add(ExplainResult& res, ExplainPart&& part) {
    if (part.start >= 0 && !part.warnings.empty() && severalLines()) {
      const int line = lineAt(part.start);
      for (auto& w : part.warnings)
        if (w.lines.empty()) w.lines.push_back(line);
    }
    res.warnings.insert(res.warnings.end(), part.warnings.begin(), part.warnings.end());
    if (!part.complete) res.complete = false;
    res.parts.push_back(std::move(part));
  }

  void andOr(const AndOr& a, ExplainResult& res) {
    for (std::size_t i = 0; i < a.pipelines.size() && !cut_; ++i) {
      if (i > 0) res.parts.push_back(opPart(t_.at(a.ops[i - 1])));
      pipeline(a.pipelines[i], res);
    }
  }

  void pipeline(const Pipeline& p, ExplainResult& res) {
    std::vector<Token> timeWords;
    if (!p.time.empty()) {
      const bool simpleFirst = !p.commands.empty() && p.commands[0].kind == CommandKind::simple && p.bang.empty();
      if (simpleFirst) {
        // time and its option are read with the command, as its prefix.
        std::string_view s = t_.at(p.time);
        std::size_t at = 0;
        while (at < s.size()) {
          while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
          std::size_t end = at;
          while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
          if (end > at) {
            Token tok;
            tok.raw = tok.value = std::string(s.substr(at, end - at));
            tok.start = t_.u16(p.time.begin + static_cast<std::uint32_t>(at));
            tok.end = t_.u16(p.time.begin + static_cast<std::uint32_t>(end));
            timeWords.push_back(std::move(tok));
          }
          at = end;
        }
      } else {
        res.parts.push_back(opPart("time"));
      }
    }
    if (!p.bang.empty()) res.parts.push_back(opPart("!"));
    for (std::size_t i = 0; i < p.commands.size() && !cut_; ++i) {
      if (i > 0) res.parts.push_back(opPart(t_.at(p.pipes[i - 1])));
      piped_ = i > 0 && p.commands[i].kind == CommandKind::simple ? printedText(p.commands[i - 1]) : std::nullopt;
      command(p.commands[i], res, i == 0 ? std::move(timeWords) : std::vector<Token>{});
      piped_.reset();
    }
  }

  // The text that an echo or printf command writes (echo "rm -rf /" | bash), as far as it can be
  // read without running anything: echo's words joined by blanks (with -e, its backslash escapes
  // read), printf's format with its %s filled in order. Nothing for other commands.
  std::optional<std::string> printedText(const Command& c) const {
    if (c.kind != CommandKind::simple || !c.redirects.empty()) return std::nullopt;
    std::size_t h = 0;
    while (h < c.words.size() && c.words[h].has(word::assignment)) ++h;
    if (h >= c.words.size() || c.words[h].has(word::quoted | word::expands)) return std::nullopt;
    const std::string name = value(t_, c.words[h]);
    if ((name != "echo" && name != "printf") || callable(name)) return std::nullopt;
    std::vector<std::string> args;
    for (std::size_t i = h + 1; i < c.words.size(); ++i) args.push_back(value(t_, c.words[i]));
    auto unescape = [](std::string_view s) {
      std::string out;
      for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
          out += s[i];
          continue;
        }
        const char e = s[++i];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      return out;
    };
    std::string text;
    if (name == "echo") {
      bool escapes = false;
      std::size_t k = 0;
      for (; k < args.size() && args[k].size() > 1 && args[k][0] == '-' &&
             args[k].find_first_not_of("neE", 1) == std::string::npos;
           ++k)
        if (args[k].find('e') != std::string::npos) escapes = true;
      for (std::size_t i = k; i < args.size(); ++i) text += (i > k ? " " : "") + args[i];
      return escapes ? unescape(text) : text;
    }
    std::size_t k = 0;
    if (k < args.size() && args[k] == "--") ++k;
    if (k >= args.size() || (!args[k].empty() && args[k][0] == '-')) return std::nullopt;
    const std::string format = unescape(args[k]);
    std::size_t next = k + 1;
    for (std::size_t i = 0; i < format.size(); ++i) {
      if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'b')) {
        if (next < args.size()) text += format[i + 1] == 'b' ? unescape(args[next]) : args[next];
        ++next;
        ++i;
      } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
        text += '%';
        ++i;
      } else {
        text += format[i];
      }
    }
    return text;
  }

  // ---- commands ----------------------------------------------------------------------------

  void command(const Command& c, ExplainResult& res, std::vector<Token> prefix) {
    if (++commands_ > kMaxExplainedCommands) {
      cut_ = true;
      return;
    }
    switch (c.kind) {
      case CommandKind::simple:
      case CommandKind::test:
        simple(c, res, std::move(prefix));
        return;
      case CommandKind::unread:
        add(res, notAnalysedPart(std::string(t_.at(c.span))));
        return;
      default:
        structure(c, res);
    }
  }

  Token token(const Word& w) const {
    Token tok;
    tok.type = TokenType::word;
    tok.raw = std::string(t_.at(w.span));
    tok.value = value(t_, w);
    tok.quoted = w.has(word::quoted);
    tok.start = t_.u16(w.span.begin);
    tok.end = t_.u16(w.span.end);
    return tok;
  }

  // The commands written inside parts (substitutions, here-document bodies), each explained
  // into `into` under the nested label.
  void substitutions(const std::vector<WordPart>& parts, ExplainPart& into) {
    for (const auto& p : parts) {
      switch (p.kind) {
        case PartKind::command:
        case PartKind::backquote:
        case PartKind::processIn:
        case PartKind::processOut:
          if (p.unread || !p.list)
            Quillo::absorb(into, notAnalysedPart(std::string(t_.at(p.span))), kNested);
          else
            Quillo::absorb(into, inside(*p.list), kNested);
          break;
        default:
          if (p.unread)
            Quillo::absorb(into, notAnalysedPart(std::string(t_.at(p.span))), kNested);
          else
            substitutions(p.parts, into);
      }
    }
  }
  void substitutions(const Word& w, ExplainPart& into) {
    substitutions(w.parts, into);
    for (const auto& e : w.elements) substitutions(e, into);
  }

  void simple(const Command& c, ExplainResult& res, std::vector<Token> prefix) {
    const std::optional<std::string> piped = std::exchange(piped_, std::nullopt);
    std::vector<Token> words = std::move(prefix);
    words.reserve(words.size() + c.words.size());
    for (const auto& w : c.words) words.push_back(token(w));

    // Substitutions first, in order: their commands run before this one.
    ExplainPart subs;
    for (const auto& w : c.words) substitutions(w, subs);

    ExplainPart part;
    std::size_t head = 0;
    while (head < c.words.size() && c.words[head].has(word::assignment)) ++head;
    if (head < c.words.size() && words.size() == c.words.size() && callable(words[head].value) &&
        !c.words[head].has(word::quoted | word::expands)) {
      part = functionCall(words, head);
      if (bombs_.count(words[head].value))
        part.warnings.push_back(Notice{
            Level::danger,
            "Cette fonction se lance elle-même deux fois à chaque appel, sans fin (une « bombe fork ») : la machine "
            "se fige et il faut la redémarrer. Ne lancez pas ce texte.",
            "fork-bomb"});
    } else {
      part = q_.parseCommandAt(std::move(words), Shell::bash, walk_, false);
      if (!part.known && head + 1 < c.words.size() && c.words[head + 1].has(word::expands) &&
          part.name == value(t_, c.words[head]))
        heldAction(c, head, part);
    }
    if (!subs.nested.empty()) {
      part.nested.insert(part.nested.begin(), std::make_move_iterator(subs.nested.begin()),
                         std::make_move_iterator(subs.nested.end()));
      part.warnings.insert(part.warnings.begin(), subs.warnings.begin(), subs.warnings.end());
      if (!subs.complete) part.complete = false;
    }
    std::vector<ExplainPart> lifted;
    redirects(c.redirects, part, lifted);
    annotate(part, c, head);
    inputRun(c, part, piped);
    flowWarnings(c, part);
    place(part, c.span);
    // Only a command at the top of the text can be edited: the others keep no parsed words.
    if (inside_ > 0) part.parsed.reset();
    for (auto& l : lifted) add(res, std::move(l));
    add(res, std::move(part));
  }

  // Adds to the item that shows each word what bash makes of its wildcards, braces, tilde and
  // expansions (the command's name aside), and the same for the redirection targets.
  void annotate(ExplainPart& part, const Command& c, std::size_t head) const {
    std::vector<bool> done(part.items.size(), false);
    auto note = [&](const Word& w) {
      std::vector<std::string> notes = notesOf(w);
      if (notes.empty()) return;
      const std::string raw(t_.at(w.span));
      for (std::size_t k = 0; k < part.items.size(); ++k) {
        ExplainItem& it = part.items[k];
        // An item not understood keeps its text: it says what is missing.
        if (done[k] || it.unknown || !(it.raw == raw || text::endsWith(it.raw, " " + raw))) continue;
        it.desc = Message::of("{0} — {1}", {std::move(it.desc), Message::shown(text::join(notes, tr(" ; ")))});
        done[k] = true;
        return;
      }
    };
    for (std::size_t i = 0; i < c.words.size(); ++i)
      if (i != head) note(c.words[i]);
    for (const auto& r : c.redirects)
      if (r.op != RedirOp::hereDoc && r.op != RedirOp::hereDocTab) note(r.target);
  }

  // What bash makes of a word's parts; a sentence about the whole word does not repeat it (nor,
  // standing alone beside the word, does "f{1..3} becomes…").
  std::vector<std::string> notesOf(const Word& w, bool alone = false) const {
    std::vector<std::string> notes = wordParts::describe(t_, w);
    const std::string raw(t_.at(w.span));
    for (auto& n : notes) {
      for (const std::string& lead : {raw + tr(" : "), alone ? raw + " " : std::string()}) {
        if (!lead.empty() && text::startsWith(n, lead) && n.size() > lead.size()) {
          n = n.substr(lead.size());
          break;
        }
      }
    }
    return notes;
  }

  // Items for the words of a structure's head (for f in *.jpg, case "$1" in) that bash expands.
  void annotateWords(ExplainPart& s, const std::vector<Word>& ws) const {
    for (const auto& w : ws) {
      std::vector<std::string> notes = notesOf(w, true);
      if (!notes.empty())
        s.items.push_back(ExplainItem{std::string(t_.at(w.span)), Message::shown(text::join(notes, tr(" ; ")))});
    }
  }

  // The dangers the data flow found on this command, before its own warnings.
  void flowWarnings(const Command& c, ExplainPart& part) {
    if (flowAt_.empty()) return;
    auto it = flowAt_.find(&c);
    if (it == flowAt_.end()) return;
    part.warnings.insert(part.warnings.begin(), it->second.begin(), it->second.end());
  }

  // Commands other than shells that run the commands they read on their input: ssh with a
  // machine and no command (a session on that machine), at and batch without a file or a query.
  // The label the text is explained under, or nothing.
  const char* readsCommands(const Command& c) const {
    std::vector<std::string> v;
    for (const auto& w : c.words) v.push_back(value(t_, w));
    std::size_t h = 0;
    while (h < c.words.size() && c.words[h].has(word::assignment)) ++h;
    if (h < v.size() && v[h] == "sudo") ++h;
    if (h >= v.size() || c.words[h].has(word::quoted | word::expands) || callable(v[h])) return nullptr;
    const std::string& name = v[h];
    if (name == "at" || name == "batch") {
      for (std::size_t i = h + 1; i < v.size(); ++i)
        if (v[i].size() > 1 && v[i][0] == '-' && v[i].find_first_of("flrdcVh", 1) != std::string::npos) return nullptr;
      return "Lancé plus tard";
    }
    if (name != "ssh") return nullptr;
    const CommandRecord* ssh = q_.bashRecord("ssh");
    std::size_t positionals = 0;
    for (std::size_t i = h + 1; i < v.size(); ++i) {
      const std::string& w = v[i];
      if (w == "--") {
        positionals += v.size() - i - 1;
        break;
      }
      if (w.size() > 1 && w[0] == '-') {
        // The last letter of a cluster may take the next word as its value (-p 2222, -vi key).
        const OptionRecord* opt = ssh ? ssh->findOption(std::string("-") + w.back()) : nullptr;
        if (opt && opt->value && !opt->value->optional && (w.size() == 2 || !ssh->findOption(w))) ++i;
        continue;
      }
      ++positionals;
    }
    return positionals == 1 ? "Sur l'autre machine" : nullptr;
  }

  // A shell that reads its commands from a here-document, a here-string or the text that echo or
  // printf pipe to it (piped): that text is explained under the command (quoted or not, the shell
  // runs it).
  void inputRun(const Command& c, ExplainPart& part, const std::optional<std::string>& piped) {
    const Redirect* input = nullptr;
    for (const auto& r : c.redirects)
      if ((r.op == RedirOp::hereDoc || r.op == RedirOp::hereDocTab || r.op == RedirOp::hereString) &&
          (r.fd < 0 || r.fd == 0))
        input = &r;
    if (!input && piped) {
      const char* label = flow::runsInput(t_, c, wrapped_) ? "Texte lancé comme une commande" : readsCommands(c);
      if (!label) return;
      ExplainResult inner = q_.explainAt(*piped, Shell::bash, walk_);
      if (!inner.complete) part.complete = false;
      Quillo::absorb(part, std::move(inner), label);
      return;
    }
    if (!input || !flow::runsInput(t_, c, wrapped_)) return;
    std::string text;
    if (input->op == RedirOp::hereString) {
      text = value(t_, input->target);
    } else {
      if (input->hereDoc < 0) return;
      text = std::string(t_.at(t_.hereDocs[static_cast<std::size_t>(input->hereDoc)].body));
    }
    ExplainResult inner = q_.explainAt(text, Shell::bash, walk_);
    if (!inner.complete) part.complete = false;
    Quillo::absorb(part, std::move(inner), "Texte lancé comme une commande");
  }

  // A command of sub-commands whose sub-command is a variable (systemctl "$1" nginx): which one
  // runs is only known when the line runs.
  void heldAction(const Command& c, std::size_t head, ExplainPart& part) const {
    const std::string prefix = part.name + " ";
    q_.missed(part.name);
    const auto& all = q_.commands();
    if (std::none_of(all.begin(), all.end(), [&](const CommandRecord& r) {
          return r.shell == Shell::bash && text::startsWith(r.name, prefix);
        }))
      return;
    const std::string action(t_.at(c.words[head + 1].span));
    part.summary = Message("Lance {0} avec l'action contenue dans {1} : elle n'est connue qu'au moment de l'exécution.",
                           {part.name, action});
    part.known = true;
    part.complete = true;
    part.manual.reset();
    part.items.erase(std::remove_if(part.items.begin(), part.items.end(),
                                    [](const ExplainItem& it) { return it.kind == ItemKind::notAnalysed; }),
                     part.items.end());
    part.items.push_back(ExplainItem{action, Message("Action de {0}, connue à l'exécution", {part.name})});
    for (std::size_t i = head + 2; i < c.words.size(); ++i)
      part.items.push_back(ExplainItem{std::string(t_.at(c.words[i].span)), "Argument de cette commande"});
  }

  ExplainPart functionCall(const std::vector<Token>& words, std::size_t head) {
    ExplainPart part;
    std::vector<ExplainItem> items;
    Quillo::readPrefix(words, items);
    part.items = std::move(items);
    part.name = words[head].value;
    part.summary = Message("Appelle la fonction {0}, définie dans ce texte", {part.name});
    for (std::size_t i = head + 1; i < words.size(); ++i)
      part.items.push_back(
          ExplainItem{words[i].raw, Message("Argument ${0} de la fonction", {std::to_string(i - head)})});
    return part;
  }

  // Items for the redirections of a command; commands inside a target are lifted before it.
  void redirects(const std::vector<Redirect>& rs, ExplainPart& part, std::vector<ExplainPart>& lifted) {
    for (const auto& r : rs) {
      const std::string op(t_.at(r.opSpan));
      const std::string target(t_.at(r.target.span));
      const std::string value = syntax::value(t_, r.target);
      const int start = t_.u16(r.span.begin);
      Message desc;
      std::string raw = op + " " + target;
      switch (r.op) {
        case RedirOp::dupOut:
        case RedirOp::dupIn:
          raw = op + target;
          if (value == "-")
            desc = Message::of("Ferme {0}", {subjectOf(r.fd < 0 ? (r.op == RedirOp::dupIn ? 0 : 1) : r.fd)});
          else if (r.op == RedirOp::dupIn)
            desc = Message("Lit les données depuis le descripteur {0}", {value});
          else if ((r.fd < 0 || r.fd == 1) && value == "2")
            desc = "Envoie le résultat vers la sortie des erreurs";
          else
            desc = "Redirige une sortie vers une autre (souvent les erreurs)";
          break;
        case RedirOp::in:
          desc = "Lit les données depuis cette source";
          break;
        case RedirOp::readWrite:
          desc = "Ouvre ce fichier en lecture et en écriture";
          break;
        case RedirOp::hereString:
          desc = "Donne ce texte à la commande comme données d'entrée";
          break;
        case RedirOp::hereDoc:
        case RedirOp::hereDocTab:
          hereDoc(r, part);
          continue;
        case RedirOp::append:
        case RedirOp::appendErr: {
          Message subject = r.op == RedirOp::appendErr ? Message("le résultat et les erreurs") : subjectOf(r.fd);
          desc = Message::of("Ajoute {0} à la fin de ce fichier", {std::move(subject)});
          break;
        }
        case RedirOp::out:
        case RedirOp::clobber:
        case RedirOp::outErr: {
          Message subject = r.op == RedirOp::outErr ? Message("le résultat et les erreurs") : subjectOf(r.fd);
          if (isNullTarget(value)) {
            desc = Message::of("Ignore {0}", {std::move(subject)});
          } else {
            // What the write destroys is said by the data flow (flow.cpp).
            desc = Message::of("Écrit {0} dans ce fichier, en remplaçant son contenu", {std::move(subject)});
          }
          break;
        }
      }
      systemRisks(r, value, part);
      part.items.push_back(ExplainItem{raw, desc, false, {}, start});
      // Commands written in a target run before the command itself.
      ExplainPart holder;
      substitutions(r.target, holder);
      for (auto& n : holder.nested)
        for (auto& p : n.parts) lifted.push_back(std::move(p));
    }
  }

  // What a redirection does to the system: a shell handed to a network connection, a write onto
  // the kernel's trigger file, the history emptied.
  static void systemRisks(const Redirect& r, const std::string& value, ExplainPart& part) {
    if (auto n = risks::shellOnNetwork(part.name, value)) part.warnings.push_back(*n);
    const bool writes = r.op == RedirOp::out || r.op == RedirOp::clobber || r.op == RedirOp::outErr ||
                        r.op == RedirOp::append || r.op == RedirOp::appendErr;
    const bool truncates = r.op == RedirOp::out || r.op == RedirOp::clobber || r.op == RedirOp::outErr;
    if (writes)
      if (auto n = risks::writeOnto(value, truncates)) part.warnings.push_back(*n);
  }

  void hereDoc(const Redirect& r, ExplainPart& part) {
    const std::string delimiter = syntax::value(t_, r.target);
    const int start = t_.u16(r.span.begin);
    part.items.push_back(ExplainItem{std::string(t_.at(r.span)),
                                     Message("Document en ligne : les lignes qui suivent, jusqu'à la ligne {0}, sont "
                                             "données à la commande",
                                             {delimiter}),
                                     false,
                                     {},
                                     start});
    if (r.hereDoc < 0) return;
    const HereDoc& doc = t_.hereDocs[static_cast<std::size_t>(r.hereDoc)];
    std::string_view body = t_.at(doc.body);
    if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    std::u32string cps = text::decode(body);
    std::string shown = cps.size() > kBodyPreview ? text::encode(cps.substr(0, kBodyPreview)) + "…" : std::string(body);
    part.items.push_back(ExplainItem{shown,
                                     doc.expands
                                         ? "Contenu du document : les $variables et $(commandes) y sont remplacées"
                                         : "Contenu du document, donné tel quel (délimiteur entre guillemets)",
                                     false,
                                     {},
                                     -1});
    if (doc.endLine.empty())
      part.warnings.push_back(
          Notice{Level::warn,
                 Message{"Le document en ligne n'est jamais fermé par une ligne {0} : il va jusqu'à la fin du texte.",
                         {delimiter}},
                 "unclosed-heredoc"});
    if (doc.expands) {
      ExplainPart holder;
      substitutions(doc.parts, holder);
      moveNested(holder, part);
    }
  }

  // ---- compound commands -------------------------------------------------------------------

  void branch(ExplainPart& s, const std::string& label, const Clause& c) {
    ExplainResult inner = c.list ? inside(*c.list) : ExplainResult{};
    Quillo::absorb(s, std::move(inner), label);
  }

  std::string listText(const Clause& c) const { return c.list ? quoted(t_.at(c.list->span)) : std::string(); }

  std::string wordsText(const std::vector<Word>& ws) const {
    if (ws.empty()) return {};
    return quoted(t_.at(Span{ws.front().span.begin, ws.back().span.end}));
  }

  void structure(const Command& c, ExplainResult& res) {
    ExplainPart s;
    s.type = PartType::structure;
    place(s, c.span);
    switch (c.kind) {
      case CommandKind::forIn:
      case CommandKind::select: {
        const bool sel = c.kind == CommandKind::select;
        s.name = sel ? "select" : "for";
        const std::string name(t_.at(c.name));
        if (sel)
          s.summary = c.hasIn ? Message("Propose un menu des valeurs {0} ; pour chaque choix, mis dans {1}, lance :",
                                        {wordsText(c.words), name})
                              : Message(
                                    "Propose un menu des arguments du script ; pour chaque choix, mis dans {0}, "
                                    "lance :",
                                    {name});
        else
          s.summary = c.hasIn
                          ? (c.words.empty()
                                 ? Message("Pour aucune valeur de {0} (la liste est vide) :", {name})
                                 : Message("Pour chaque valeur de {0} dans {1}, lance :", {name, wordsText(c.words)}))
                          : Message("Pour chaque argument du script, mis dans {0}, lance :", {name});
        annotateWords(s, c.words);
        ExplainPart words;
        for (const auto& w : c.words) substitutions(w, words);
        moveNested(words, s);
        if (!c.clauses.empty()) branch(s, sel ? "À chaque choix" : "À chaque tour", c.clauses[0]);
        break;
      }
      case CommandKind::forArith: {
        s.name = "for";
        std::string expr = c.words.empty() ? std::string() : std::string(t_.at(c.words[0].span));
        std::vector<std::string> pieces = text::split(expr, ';');
        while (pieces.size() < 3) pieces.emplace_back();
        s.summary = Message("Au départ {0}, puis tant que {1}, lance ce qui suit, puis {2} :",
                            {quoted(pieces[0]), quoted(pieces[1]), quoted(pieces[2])});
        ExplainPart words;
        for (const auto& w : c.words) substitutions(w, words);
        moveNested(words, s);
        if (!c.clauses.empty()) branch(s, "À chaque tour", c.clauses[0]);
        break;
      }
      case CommandKind::whileLoop:
      case CommandKind::untilLoop: {
        const bool until = c.kind == CommandKind::untilLoop;
        s.name = until ? "until" : "while";
        const std::string cond = c.clauses.empty() ? std::string() : listText(c.clauses[0]);
        s.summary = until ? Message("Répète jusqu'à ce que « {0} » réussisse :", {cond})
                          : Message("Répète tant que « {0} » réussit :", {cond});
        if (!c.clauses.empty()) branch(s, "Condition, testée avant chaque tour", c.clauses[0]);
        if (c.clauses.size() > 1) branch(s, "À chaque tour", c.clauses[1]);
        break;
      }
      case CommandKind::ifClause: {
        s.name = "if";
        const std::string cond = c.clauses.empty() ? std::string() : listText(c.clauses[0]);
        const bool otherwise = std::any_of(c.clauses.begin(), c.clauses.end(),
                                           [](const Clause& cl) { return cl.kind == ClauseKind::otherwise; });
        const std::size_t conditions = static_cast<std::size_t>(std::count_if(
            c.clauses.begin(), c.clauses.end(), [](const Clause& cl) { return cl.kind == ClauseKind::condition; }));
        if (conditions > 1)
          s.summary = Message(
              "Si « {0} » réussit, lance « Alors » ; sinon, essaie les conditions suivantes dans l'ordre :", {cond});
        else if (otherwise)
          s.summary = Message("Si « {0} » réussit, lance « Alors » ; sinon, « Sinon » :", {cond});
        else
          s.summary = Message("Si « {0} » réussit, lance :", {cond});
        bool first = true;
        for (const auto& cl : c.clauses) {
          switch (cl.kind) {
            case ClauseKind::condition:
              branch(s, first ? "Condition" : "Sinon, si", cl);
              first = false;
              break;
            case ClauseKind::then:
              branch(s, "Alors", cl);
              break;
            default:
              branch(s, "Sinon", cl);
          }
        }
        break;
      }
      case CommandKind::caseClause: {
        s.name = "case";
        s.summary = Message("Compare {0} aux motifs, dans l'ordre, et lance la branche du premier qui correspond :",
                            {wordsText(c.words)});
        annotateWords(s, c.words);
        ExplainPart words;
        for (const auto& w : c.words) substitutions(w, words);
        moveNested(words, s);
        for (const auto& item : c.clauses) {
          std::vector<std::string> patterns;
          for (const auto& p : item.patterns) patterns.push_back(std::string(t_.at(p.span)));
          std::string joined;
          for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (i) joined += tr(" ou ");
            joined += patterns[i];
          }
          std::string_view term = t_.at(item.terminator);
          std::string label =
              term == ";&"    ? tr("Si la valeur correspond à {0} (puis lance aussi la branche suivante)", {joined})
              : term == ";;&" ? tr("Si la valeur correspond à {0} (puis essaie les motifs suivants)", {joined})
                              : tr("Si la valeur correspond à {0}", {joined});
          branch(s, label, item);
        }
        break;
      }
      case CommandKind::function: {
        s.name = std::string(t_.at(c.name));
        functions_.insert(s.name);
        ++inFunction_;
        if (!c.clauses.empty() && c.clauses[0].list && pipesItself(*c.clauses[0].list, s.name))
          bombs_.insert(s.name);
        else
          bombs_.erase(s.name);
        s.summary = Message("Définit la fonction {0} (ces commandes s'exécuteront à chaque appel de {0}) :", {s.name});
        if (!c.clauses.empty()) {
          // A body in braces is shown as the commands inside them.
          const Clause& body = c.clauses[0];
          const Command* only = body.list && body.list->items.size() == 1 &&
                                        body.list->items[0].andOr.pipelines.size() == 1 &&
                                        body.list->items[0].andOr.pipelines[0].commands.size() == 1
                                    ? &body.list->items[0].andOr.pipelines[0].commands[0]
                                    : nullptr;
          if (only && only->kind == CommandKind::group && only->redirects.empty() && !only->clauses.empty())
            branch(s, "Corps de la fonction", only->clauses[0]);
          else
            branch(s, "Corps de la fonction", body);
        }
        --inFunction_;
        break;
      }
      case CommandKind::subshell:
        s.name = "( )";
        s.summary = "Exécute dans un sous-shell : les changements de dossier ou de variables restent à l'intérieur :";
        if (!c.clauses.empty()) branch(s, "Commandes", c.clauses[0]);
        break;
      case CommandKind::group:
        s.name = "{ }";
        s.summary = "Regroupe ces commandes (une redirection ou un opérateur s'applique à toutes) :";
        if (!c.clauses.empty()) branch(s, "Commandes", c.clauses[0]);
        break;
      case CommandKind::arithmetic: {
        s.name = "(( ))";
        std::string expr = c.words.empty() ? std::string() : quoted(t_.at(c.words[0].span));
        s.summary = Message("Calcule {0} : réussit si le résultat n'est pas zéro", {expr});
        ExplainPart words;
        for (const auto& w : c.words) substitutions(w, words);
        moveNested(words, s);
        break;
      }
      default:
        break;
    }
    std::vector<ExplainPart> lifted;
    redirects(c.redirects, s, lifted);
    flowWarnings(c, s);
    for (auto& l : lifted) add(res, std::move(l));
    add(res, std::move(s));
  }

  // Whether the text being explained has more than one line with something on it after the first.
  bool severalLines() {
    if (!lineStarts_) {
      lineStarts_.emplace();
      const std::string_view text = t_.text;
      const std::size_t last = text.find_last_not_of(" \t\r\n");
      for (std::size_t i = 0; last != std::string_view::npos && i < last; ++i)
        if (text[i] == '\n') lineStarts_->push_back(t_.u16(static_cast<std::uint32_t>(i + 1)));
    }
    return !lineStarts_->empty();
  }
  // The line (from 1) of a UTF-16 offset of the text.
  int lineAt(int u16) {
    severalLines();
    return 1 + static_cast<int>(std::upper_bound(lineStarts_->begin(), lineStarts_->end(), u16) - lineStarts_->begin());
  }

  // The offsets of a part, when the tree is of the text being explained (not of a text that a
  // command of it runs, such as the value of bash -c or a crontab line's command).
  void place(ExplainPart& part, Span span) const {
    if (!ownText_) return;
    part.start = t_.u16(span.begin);
    part.end = t_.u16(span.end);
  }

  static void moveNested(ExplainPart& from, ExplainPart& to) {
    for (auto& n : from.nested) to.nested.push_back(std::move(n));
    to.warnings.insert(to.warnings.end(), from.warnings.begin(), from.warnings.end());
    if (!from.complete) to.complete = false;
  }

  // A body that pipes the function into itself (:|:&): each call starts two more, without end.
  bool pipesItself(const List& l, const std::string& name) const {
    for (const auto& item : l.items)
      for (const auto& p : item.andOr.pipelines)
        for (const auto& c : p.commands) {
          if (c.kind == CommandKind::simple && p.commands.size() >= 2 && !c.words.empty() &&
              value(t_, c.words.front()) == name)
            return true;
          if (c.kind == CommandKind::group || c.kind == CommandKind::subshell)
            for (const auto& cl : c.clauses)
              if (cl.list && pipesItself(*cl.list, name)) return true;
        }
    return false;
  }

  // ---- errors ------------------------------------------------------------------------------

  // " (ligne N)" after a place in a text of several lines; nothing in a one-line text.
  // " (ligne N)" when the text has several lines, otherwise nothing.
  Message lineOf(std::uint32_t byte) const {
    const std::string_view text(t_.text);
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || text.substr(0, last).find('\n') == std::string_view::npos)
      return Message::shown({});
    const std::size_t upTo = std::min<std::size_t>(byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(upTo), '\n');
    return Message(" (ligne {0})", {std::to_string(line)});
  }

  Message errorText(const SyntaxError& e) const {
    const Message opener = Message::shown(std::string(t_.at(e.opener)));
    const Message where = lineOf(e.opener.begin);
    const std::string atText = quoted(t_.at(e.at));
    const Message at = Message::shown(atText);
    const Message atLine = lineOf(e.at.begin);
    const Message expected = Message::shown(e.expected);
    switch (e.kind) {
      case ErrorKind::unclosedQuote:
        return Message::of("bash s'arrêterait à la fin du texte : le guillemet {0} ouvert{1} n'est jamais fermé.",
                           {opener, where});
      case ErrorKind::unclosedSubst:
        return Message::of("bash s'arrêterait à la fin du texte : le {0} ouvert{1} n'est jamais fermé par {2}.",
                           {opener, where, expected});
      case ErrorKind::unclosed:
        if (e.expected == "done")
          return Message::of(
              "bash s'arrêterait à la fin du texte : la boucle ouverte par {0}{1} n'est jamais fermée par done.",
              {opener, where});
        if (e.expected == "fi")
          return Message::of(
              "bash s'arrêterait à la fin du texte : le test ouvert par if{0} n'est jamais fermé par fi.", {where});
        if (e.expected == "esac")
          return Message::of(
              "bash s'arrêterait à la fin du texte : le choix ouvert par case{0} n'est jamais fermé par esac.",
              {where});
        return Message::of("bash s'arrêterait à la fin du texte : le {0} ouvert{1} n'est jamais fermé par {2}.",
                           {opener, where, expected});
      case ErrorKind::missing:
      case ErrorKind::unexpected:
        if (!e.expected.empty() && !atText.empty())
          return Message::of("bash s'arrêterait à « {0} »{1} : il attend {2} à cet endroit.", {at, atLine, expected});
        if (!e.expected.empty())
          return Message::of("bash s'arrêterait à la fin du texte : il attend encore {0}.", {expected});
        if (atText.empty()) return "bash s'arrêterait à la fin du texte : la ligne s'arrête au milieu d'une commande.";
        return Message::of("bash s'arrêterait à « {0} »{1} : ce mot n'est pas permis à cet endroit.", {at, atLine});
      case ErrorKind::tooDeep:
        break;
    }
    return kTooDeep;
  }

  std::optional<std::vector<int>> lineStarts_;  ///< UTF-16 offsets where the 2nd, 3rd… lines start
  const Quillo& q_;
  const Tree& t_;
  List& root_;
  Quillo::Walk& walk_;
  const bool ownText_;
  int inside_ = 0;                    // lists entered inside structures and substitutions
  std::optional<std::string> piped_;  // what the command before this one in a pipeline prints
  std::size_t commands_ = 0;          // commands explained so far, nested ones included
  bool cut_ = false;                  // kMaxExplainedCommands reached: the rest is not read
  std::unordered_map<const Command*, std::vector<Notice>> flowAt_;
  std::unordered_set<std::string> functions_;  // defined so far, in the order of the text
  int inFunction_ = 0;                         // function bodies entered
  std::unordered_set<std::string> bombs_;      // functions whose body pipes them into themselves
  flow::Wrapped wrapped_;                      // where a command that runs another one puts it
};

namespace {

// The one part a word is made of, looking inside double quotes ("$@"), or null.
const WordPart* onlyPart(const syntax::Word& w) {
  const std::vector<WordPart>* parts = &w.parts;
  while (parts->size() == 1 && ((*parts)[0].kind == PartKind::doubleQuoted || (*parts)[0].kind == PartKind::localized))
    parts = &(*parts)[0].parts;
  return parts->size() == 1 ? &(*parts)[0] : nullptr;
}

}  // namespace

std::optional<Message> heldCommand(std::string_view word) {
  if (word.find_first_of("$`") == std::string_view::npos) return std::nullopt;
  Tree t = parse(word);
  if (t.root.items.size() != 1 || t.root.items[0].andOr.pipelines.size() != 1 ||
      t.root.items[0].andOr.pipelines[0].commands.size() != 1)
    return std::nullopt;
  const Command& c = t.root.items[0].andOr.pipelines[0].commands[0];
  if (c.kind != CommandKind::simple || c.words.size() != 1 || !c.words[0].has(word::expands)) return std::nullopt;
  const WordPart* only = onlyPart(c.words[0]);
  if (only && only->kind == PartKind::parameter && (only->op.empty() || t.at(only->op) != "#")) {
    const std::string name(t.at(only->name));
    if (name == "@" || name == "*")
      return std::string(
          "Lance la commande formée par les arguments du script : le premier est la commande, les suivants ses "
          "arguments.");
    if (name == "0") return std::string("Relance ce script lui-même ($0 est le nom sous lequel il a été lancé).");
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      return Message(
          "Lance la commande donnée en argument n° {0} du script : elle n'est connue qu'au moment de l'exécution.",
          {name});
    return Message("Lance la commande contenue dans la variable {0} : elle n'est connue qu'au moment de l'exécution.",
                   {name});
  }
  if (only && (only->kind == PartKind::command || only->kind == PartKind::backquote))
    return Message("Lance comme commande le texte qu'affiche « {0} » : il n'est connu qu'au moment de l'exécution.",
                   {quoted(t.at(only->inner))});
  return Message("Lance la commande {0}, dont le nom n'est connu qu'au moment de l'exécution.", {quoted(word)});
}

bool onlySubstitution(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string_view::npos || (text[first] != '$' && text[first] != '`')) return false;
  Tree t = parse(text);
  if (t.error || t.root.items.size() != 1) return false;
  const AndOr& a = t.root.items[0].andOr;
  if (a.pipelines.size() != 1 || a.pipelines[0].commands.size() != 1) return false;
  const Command& c = a.pipelines[0].commands[0];
  if (c.kind != CommandKind::simple || c.words.size() != 1 || !c.redirects.empty()) return false;
  const auto& parts = c.words[0].parts;
  return parts.size() == 1 && (parts[0].kind == PartKind::command || parts[0].kind == PartKind::backquote);
}

ExplainResult Quillo::explainTree(std::string_view src, Walk& walk) const {
  Tree tree = parse(src);
  if (walk.depth == 1) walk.limit = std::max(walk.limit, 20000 + 16 * static_cast<long>(src.size()));
  return TreeExplainer(*this, tree, walk).run();
}

}  // namespace quillo
