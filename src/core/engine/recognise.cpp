#include <algorithm>
#include <set>

#include "core/catalogue/helpers.h"
#include "core/catalogue/line_words.h"
#include "core/engine/catalogue_keys.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

const std::vector<OptionRecord>& commonBash() {
  static const std::vector<OptionRecord> common = {
      catalogue::o("--help", "Affiche l'aide de la commande"),
      catalogue::o("--version", "Affiche la version"),
  };
  return common;
}

std::string joinValues(std::span<const Token> words, std::size_t from, bool raw) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += raw ? words[i].raw : words[i].value;
  }
  return out;
}

// A dash and one more character, as ^-. reads it (a line break is no character there).
bool optionLike(std::string_view v) { return v.size() >= 2 && v[0] == '-' && v[1] != '\n' && v[1] != '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isUpper(c) || (c >= 'a' && c <= 'z'); }

// -5, --10: a dash or two, then digits only.
bool digitsOption(std::string_view v) {
  if (v.empty() || v[0] != '-') return false;
  v.remove_prefix(v.size() > 1 && v[1] == '-' ? 2 : 1);
  return !v.empty() && std::all_of(v.begin(), v.end(), isDigit);
}

// The option learned from a manual page whose flag of several letters begins `word` and takes a
// value written right after it (fpc's "-Fuxxx"), the longest such, with the length of its flag.
std::pair<const OptionRecord*, std::size_t> gluedLearned(const CommandRecord& cmd, std::string_view word) {
  const OptionRecord* best = nullptr;
  std::size_t length = 0;
  if (word.size() < 4 || word[0] != '-' || word[1] == '-') return {nullptr, 0};
  for (const auto& opt : cmd.options) {
    if (!opt.manual || !opt.value || opt.value->optional) continue;
    for (const auto& f : opt.flags)
      if (f.size() >= 3 && f.size() > length && f.size() < word.size() && f[1] != '-' && word.starts_with(f)) {
        best = &opt;
        length = f.size();
      }
  }
  return {best, length};
}

// The matches of `p` in `s`, left to right, each with its groups; at most `most`.
std::vector<std::vector<std::string>> matchesOf(const Pattern& p, std::string_view s, std::size_t most) {
  std::vector<std::vector<std::string>> out;
  for (std::size_t from = 0; from < s.size() && out.size() < most;) {
    auto m = p.exec(s.substr(from));
    if (!m) break;
    const std::size_t at = s.substr(from).find((*m)[0]);
    from += (at == std::string_view::npos ? 0 : at) + std::max<std::size_t>(1, (*m)[0].size());
    out.push_back(std::move(*m));
  }
  return out;
}

// A program's code that forks in an endless loop (perl -e 'fork while fork', python's
// "while True: os.fork()", ruby's "loop { fork }").
bool forkLoop(std::string_view code) {
  static const Pattern loop(
      R"(\bfork\b\s*(\(\s*\))?\s*(while|until)\b|\b(while|for)\s*(\(\s*(1|true|;;)\s*\)|\s+(True|1)\s*:))"
      R"(\s*\{?\s*[\w.]*fork\b|\bloop\s*(\{|do)\s*[\w.]*fork\b|\{\s*fork\s*;\s*redo\s*\})");
  return code.find("fork") != std::string_view::npos && loop.test(code);
}

// The shell command lines that a program's code hands to the system, as literal texts:
// os.system("…"), subprocess.run("…", shell=True), subprocess.run(["rm", "-rf", x]) (its words
// joined), Perl's system '…' and `…`, PHP's shell_exec('…'), Node's execSync('…'). At most a few.
std::vector<std::string> shellCommandsOf(std::string_view code) {
  static const Pattern call(
      R"(\b(?:os\.system|os\.popen|subprocess\.(?:run|call|check_call|check_output|Popen)|system|child_process\.exec|execSync|)"
      R"(shell_exec|passthru|popen|spawnSync|qx)\s*\(?\s*(?:\[([^\]]*)\]|(['"])((?:(?!\2).)*)\2))");
  static const Pattern backquote(R"(`([^`]+)`)");
  static const Pattern quoted(R"(['"]([^'"]*)['"])");
  constexpr std::size_t kMost = 8;
  std::vector<std::string> out;
  if (code.find_first_of("(`") == std::string_view::npos && code.find("system") == std::string_view::npos) return out;
  for (const auto& m : matchesOf(call, code, kMost)) {
    if (!m[1].empty()) {
      // A list of words: the literal ones joined, as the program passes them.
      std::string words;
      for (const auto& w : matchesOf(quoted, m[1], m[1].size())) words += (words.empty() ? "" : " ") + w[1];
      if (!words.empty()) out.push_back(words);
    } else if (!m[3].empty()) {
      out.push_back(m[3]);
    }
  }
  for (const auto& m : matchesOf(backquote, code, kMost - std::min(kMost, out.size()))) out.push_back(m[1]);
  return out;
}

// -HUP, -SIGTERM, -RTMIN2: a dash, a capital, then capitals and digits.
bool nameOption(std::string_view v) {
  return v.size() >= 2 && v[0] == '-' && isUpper(v[1]) &&
         std::all_of(v.begin() + 2, v.end(), [](char c) { return isUpper(c) || isDigit(c); });
}

bool onlyLetters(std::string_view v) { return !v.empty() && std::all_of(v.begin(), v.end(), isLetter); }

bool containsSpace(const std::string& s) {
  for (char32_t cp : text::decode(s))
    if (text::isSpace(cp)) return true;
  return false;
}

bool hasPlusOptions(const CommandRecord& cmd) {
  return std::any_of(cmd.options.begin(), cmd.options.end(),
                     [](const OptionRecord& o) { return o.flags.front().front() == '+'; });
}

}  // namespace

Quillo::Quillo() : Quillo(buildCatalogue()) {}

Quillo::Quillo(QuilloData data) : data_(std::move(data)) { index(); }

Quillo::Quillo(StepSet steps) : data_(buildCatalogue(steps)), built_(steps) { index(); }

void Quillo::missed(std::string_view key) const {
  if (built_ == kAllSteps) return;
  wanted_ |= stepsForKey(key) & ~built_;
}

void Quillo::index() {
  bashIndex_.clear();
  psIndex_.clear();
  bashIndex_.reserve(1024);
  for (const auto& r : data_.commands) {
    if (r.shell == Shell::bash) {
      bashIndex_[r.name] = &r;
      for (const auto& a : r.aliases) bashIndex_[a] = &r;
      for (const auto& a : r.bareAliases) bashIndex_[a] = &r;
    } else if (r.shell == Shell::powershell) {
      psIndex_[text::toLower(r.name)] = &r;
      for (const auto& a : r.aliases) psIndex_[text::toLower(a)] = &r;
    }
  }
  for (const auto& r : learned_) bashIndex_[r.name] = &r;
  indexVisible();
}

const CommandRecord* Quillo::bashRecord(std::string_view key) const {
  auto it = bashIndex_.find(key);
  if (it != bashIndex_.end()) return it->second;
  missed(key);
  return nullptr;
}

const CommandRecord* Quillo::powershellRecord(std::string_view name) const {
  const std::string key = text::toLower(name);
  auto it = psIndex_.find(key);
  if (it != psIndex_.end()) return it->second;
  missed(key);
  return nullptr;
}

Message withDetail(Message what, Message detail) {
  return Message::of("{0} : {1}", {std::move(what), std::move(detail)});
}

Message describeValue(const OptionRecord& option, const std::string& value) {
  if (option.value) {
    for (const auto& choice : option.value->choices)
      if (choice.value == value) return withDetail(option.desc, choice.label);
    if (value == "-" && !option.value->dash.empty()) return withDetail(option.desc, option.value->dash);
    if (option.value->describe && !value.empty()) {
      if (auto detail = option.value->describe(value)) return withDetail(option.desc, std::move(*detail));
    }
  }
  return option.desc;
}

std::vector<int> assignRoles(const std::vector<const ArgRecord*>& roles, std::size_t words) {
  int m = -1;
  for (std::size_t k = 0; k < roles.size(); ++k)
    if (roles[k]->many) {
      m = static_cast<int>(k);
      break;
    }
  const std::size_t after = m < 0 ? 0 : roles.size() - static_cast<std::size_t>(m) - 1;
  std::vector<int> out(words, -1);
  for (std::size_t i = 0; i < words; ++i) {
    if (m < 0 || static_cast<int>(i) < m) {
      out[i] = i < roles.size() ? static_cast<int>(i) : -1;
    } else if (i + after >= words && static_cast<int>(i) > m) {
      out[i] = static_cast<int>(roles.size() - (words - i));
    } else {
      out[i] = m;
    }
  }
  return out;
}

namespace {

// The role assignRoles(roles, words) gives to the last word, without the others'.
int lastRole(const std::vector<const ArgRecord*>& roles, std::size_t words) {
  int m = -1;
  for (std::size_t k = 0; k < roles.size(); ++k)
    if (roles[k]->many) {
      m = static_cast<int>(k);
      break;
    }
  const std::size_t i = words - 1;
  const std::size_t after = m < 0 ? 0 : roles.size() - static_cast<std::size_t>(m) - 1;
  if (m < 0 || static_cast<int>(i) < m) return i < roles.size() ? static_cast<int>(i) : -1;
  if (i + after >= words && static_cast<int>(i) > m) return static_cast<int>(roles.size() - (words - i));
  return m;
}

}  // namespace

std::optional<Quillo::Found> Quillo::findBash(std::string_view name, std::span<const Token> rest) const {
  static const Pattern binPrefix(R"(^\/(usr\/)?(local\/)?s?bin\/)");
  std::string_view key = name;
  if (!key.empty() && key.front() == '/')
    if (auto m = binPrefix.matchAt(key, 0)) key.remove_prefix(*m);

  const CommandRecord* best = bashRecord(key);
  // At most three words name a sub-command: their indexes in rest.
  constexpr std::size_t kMaxSub = 3;
  std::size_t bestWords[kMaxSub];
  std::size_t bestCount = 0;
  std::size_t used[kMaxSub];
  std::size_t usedCount = 0;
  const std::vector<OptionRecord>* globals = catalogue::optionsBeforeSubcommand(key);
  std::vector<ExplainItem> globalItems;
  std::vector<bool> setAside;  // global options and their values; sized when one is met
  std::string current;
  std::size_t i = 0;
  while (i < rest.size() && usedCount < kMaxSub) {
    const Token& w = rest[i];
    if (bestCount == 0 && globals) {
      // An option of the command itself, before its sub-command: with its value in the next word,
      // after "=" (--git-dir=.git) or none.
      const std::size_t eq = text::startsWith(w.value, "--") ? w.value.find('=') : std::string::npos;
      const std::string_view flag = std::string_view(w.value).substr(0, eq);
      auto g = std::find_if(globals->begin(), globals->end(), [&](const OptionRecord& o) { return o.hasFlag(flag); });
      if (g != globals->end() && (!g->value || eq != std::string::npos)) {
        globalItems.push_back(ExplainItem{w.raw, g->desc});
        if (setAside.empty()) setAside.assign(rest.size(), false);
        setAside[i] = true;
        ++i;
        continue;
      }
      if (g != globals->end() && i + 1 < rest.size()) {
        globalItems.push_back(ExplainItem{w.raw + " " + rest[i + 1].raw, g->desc});
        if (setAside.empty()) setAside.assign(rest.size(), false);
        setAside[i] = setAside[i + 1] = true;
        i += 2;
        continue;
      }
    }
    if (text::startsWith(w.value, "-")) {
      ++i;
      continue;
    }
    if (usedCount == 0) current = key;
    current += ' ';
    current += w.value;
    used[usedCount++] = i;
    if (const CommandRecord* rec = bashRecord(current)) {
      bool isBare = std::find(rec->bareAliases.begin(), rec->bareAliases.end(), current) != rec->bareAliases.end();
      bool laterPlainWord = std::any_of(rest.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest.end(),
                                        [](const Token& t) { return !text::startsWith(t.value, "-"); });
      if (!(isBare && laterPlainWord)) {
        best = rec;
        std::copy(used, used + usedCount, bestWords);
        bestCount = usedCount;
      }
    }
    ++i;
  }
  if (!best) return std::nullopt;
  // The command word alone stands for one of its sub-commands (systemctl is systemctl list-units):
  // only when each later plain word is the value of the option before it (systemctl -t service);
  // otherwise the word is a sub-command that the catalogue lacks.
  if (bestCount == 0 && std::find(best->bareAliases.begin(), best->bareAliases.end(), key) != best->bareAliases.end()) {
    for (std::size_t k = 0; k < rest.size(); ++k) {
      if (text::startsWith(rest[k].value, "-") || (!setAside.empty() && setAside[k])) continue;
      const OptionRecord* before = k > 0 ? best->findOption(rest[k - 1].value) : nullptr;
      if (!before || !before->value || before->value->optional) return std::nullopt;
    }
  }

  Found out;
  out.cmd = best;
  out.globals = std::move(globalItems);
  for (std::size_t k = 0; k < bestCount; ++k) out.sub.push_back(rest[bestWords[k]].value);
  if (bestCount == 0 && setAside.empty()) {
    out.view = rest;
    return out;
  }
  out.copied = true;
  for (std::size_t k = 0; k < rest.size(); ++k) {
    const bool isSub = std::find(bestWords, bestWords + bestCount, k) != bestWords + bestCount;
    if (!isSub && (setAside.empty() || !setAside[k])) out.kept.push_back(rest[k]);
  }
  return out;
}

std::optional<LookupResult> Quillo::lookupBash(std::string_view name, const std::vector<Token>& rest) const {
  std::optional<Found> found = findBash(name, rest);
  if (!found) return std::nullopt;
  LookupResult out;
  out.cmd = found->cmd;
  out.globals = std::move(found->globals);
  out.sub = std::move(found->sub);
  if (found->copied)
    out.rest = std::move(found->kept);
  else
    out.rest.assign(found->view.begin(), found->view.end());
  return out;
}

ParseContext Quillo::parseBashAt(const CommandRecord& cmd, std::span<const Token> words, ExplainPart& out,
                                 Walk& walk) const {
  static const Pattern shortcut(R"(^[^=]+=(.+)$)", Pattern::DotAll);
  static const Pattern heldOptions(R"(^\$\{?[A-Za-z_]*(OPTS|OPTIONS|FLAGS|opts|options|flags)\}?$)");

  ParseContext ctx;
  std::set<std::string> replaced;
  struct Positional {
    std::size_t item;
    std::string value;
  };
  std::vector<Positional> positionals;
  bool onlyArgs = false;
  // About one item per word.
  out.items.reserve(out.items.size() + words.size());

  auto find = [&](std::string_view flag) -> const OptionRecord* {
    if (const OptionRecord* opt = cmd.findOption(flag)) return opt;
    for (const auto& opt : commonBash())
      if (opt.hasFlag(flag)) return &opt;
    return nullptr;
  };
  auto add = [&](const OptionRecord& opt, const std::string& raw, const std::optional<std::string>& value) {
    out.items.push_back(ExplainItem{raw, describeValue(opt, value.value_or(std::string())), false, opt.warn});
    if (!opt.warn.empty()) out.warnings.push_back(Notice{Level::danger, opt.warn.str(), opt.warnId.str()});
    if (!opt.replaces.empty()) replaced.insert(opt.replaces);
    ctx.setOpt(opt, value);
    // A command line given as the value (su -c, su --command=…, script -qc …) is explained
    // whichever way the value is written.
    if (opt.value && opt.value->script && value && !value->empty()) {
      if (onlySubstitution(*value))
        out.items.back().desc = withDetail(std::move(out.items.back().desc),
                                           "ce qu'affiche la commande imbriquée, connu seulement à l'exécution");
      else
        absorb(out, explainAt(*value, Shell::bash, walk), "Commande lancée");
    }
  };
  auto unknown = [&](const std::string& raw) {
    out.items.push_back(ExplainItem::unknownOption(raw));
    out.complete = false;
  };
  // Takes the option's value from words[valueIndex]; returns whether a word was consumed.
  auto takeAt = [&](const OptionRecord& opt, const std::string& raw, std::size_t valueIndex) {
    if (valueIndex >= words.size()) {
      add(opt, raw, std::string());
      out.pending = std::make_shared<const OptionRecord>(opt);
      out.warnings.push_back(Notice{Level::warn, Message{"Il manque une valeur après {0}.", {raw}}, "missing-value"});
      return false;
    }
    const Token& next = words[valueIndex];
    add(opt, raw + " " + next.raw, next.value);
    if (opt.value && opt.value->code) {
      if (forkLoop(next.value))
        out.warnings.push_back(Notice{Level::danger,
                                      "Ce code crée sans fin des copies du programme (une « bombe fork ») : la "
                                      "machine se fige et il faut la redémarrer. Ne le lancez pas.",
                                      "fork-bomb"});
      for (const auto& line : shellCommandsOf(next.value))
        absorb(out, explainAt(line, Shell::bash, walk), "Commande lancée par ce code");
    }
    return true;
  };
  // A "+" word of a record with "+" options: +time=5, +noall (where the record says), a value
  // glued to the bare "+" option (more +10, nano +12,3), or an unknown option.
  auto readPlus = [&](const Token& w) {
    const std::string& v = w.value;
    if (std::size_t eq = v.find('='); eq != std::string::npos) {
      const OptionRecord* opt = find(v.substr(0, eq));
      if (opt && opt->equals() && opt->value) {
        add(*opt, w.raw, v.substr(eq + 1));
        return;
      }
    }
    if (cmd.plusNo && text::startsWith(v, "+no")) {
      if (const OptionRecord* opt = find("+" + v.substr(3)); opt && (!opt->value || opt->value->optional)) {
        out.items.push_back(ExplainItem{w.raw, Message::of("Désactivé : {0}", {opt->desc})});
        ctx.setOptKey(v, std::nullopt);
        return;
      }
    }
    if (const OptionRecord* opt = find("+"); opt && opt->attached()) {
      add(*opt, w.raw, v.substr(1));
      return;
    }
    // set +vx: a run of "+" letters, each a known option without a value.
    bool letters = v.size() > 2;
    for (std::size_t k = 1; letters && k < v.size(); ++k) {
      const OptionRecord* opt = find(std::string("+") + v[k]);
      letters = opt && !opt->value;
    }
    if (letters) {
      for (std::size_t k = 1; k < v.size(); ++k)
        add(*find(std::string("+") + v[k]), std::string("+") + v[k], std::nullopt);
      return;
    }
    unknown(w.raw);
  };
  auto runsHere = [&](std::size_t from, const std::string& label) {
    std::vector<Token> inner(words.begin() + static_cast<std::ptrdiff_t>(from), words.end());
    out.inner = inner;
    absorb(out, parseCommandAt(inner, Shell::bash, walk), label);
  };

  if (cmd.reader) {
    // The record reads its words itself: one item per span, nested commands where it says.
    std::vector<Word> view;
    view.reserve(words.size());
    for (const auto& w : words) view.push_back(Word{w.raw, w.value});
    WordsReading reading = cmd.reader(view);
    for (const auto& span : reading.spans) {
      const std::size_t first = std::min(span.first, words.size());
      const std::size_t last = std::min(first + span.count, words.size());
      if (first == last) continue;
      std::string raw = words[first].raw;
      for (std::size_t k = first + 1; k < last; ++k) raw += " " + words[k].raw;
      out.items.push_back(ExplainItem{std::move(raw), span.desc, span.unknown});
      if (span.unknown && span.option) out.items.back().kind = ItemKind::unknownOption;
      if (span.unknown) out.complete = false;
      for (std::size_t k = first; k < last; ++k) ctx.addArg("words", words[k].value);
      if (span.nest == Nest::line) {
        absorb(out, explainAt(words[first].value, Shell::bash, walk), span.label);
      } else if (span.nest == Nest::words) {
        std::vector<Token> inner(words.begin() + static_cast<std::ptrdiff_t>(first),
                                 words.begin() + static_cast<std::ptrdiff_t>(last));
        out.inner = inner;
        absorb(out, parseCommandAt(inner, Shell::bash, walk), span.label);
      }
    }
    out.warnings.insert(out.warnings.end(), reading.notices.begin(), reading.notices.end());
    return ctx;
  }

  std::size_t i = 0;
  // Dash-less letters first (tar xzf, ps aux); records with letters that stand for options
  // (ps k -%mem o pid) read every such word, each letter with a value taking the next word.
  while (cmd.bareFirst && i < words.size() && (i == 0 || !cmd.bareOptions.empty())) {
    std::string first = words[i].value;
    if (auto it = cmd.same.find(first); it != cmd.same.end()) first = it->second;
    bool candidate = onlyLetters(first);
    for (std::size_t k = 0; candidate && k < first.size(); ++k)
      candidate = cmd.bare.empty() ? find(std::string("-") + first[k]) != nullptr
                                   : cmd.bareLetter(first[k]) != nullptr || cmd.bareOption(first[k]) != nullptr;
    if (!candidate) break;
    {
      std::size_t valueIndex = i + 1;
      if (!cmd.bare.empty()) {
        ctx.order.push_back(first);
        for (std::size_t k = 0; k < first.size(); ++k) {
          const char letter = first[k];
          // A letter written twice in a row is one item (ps auxww: ww, wider still).
          if (k > 0 && first[k - 1] == letter && !cmd.bareOption(letter)) {
            out.items.back().raw += letter;
            continue;
          }
          if (const OptionRecord* opt = cmd.bareOption(letter)) {
            if (opt->value) {
              if (takeAt(*opt, std::string(1, letter), valueIndex)) ++valueIndex;
            } else {
              add(*opt, std::string(1, letter), std::nullopt);
            }
          } else {
            out.items.push_back(ExplainItem{std::string(1, letter), *cmd.bareLetter(letter)});
          }
        }
      } else {
        for (char letter : first) {
          const OptionRecord& opt = *find(std::string("-") + letter);
          if (opt.value) {
            if (takeAt(opt, std::string(1, letter), valueIndex)) ++valueIndex;
          } else {
            add(opt, std::string(1, letter), std::nullopt);
          }
        }
      }
      i = valueIndex;
    }
  }

  for (; i < words.size(); ++i) {
    const Token& w = words[i];
    const std::string& v = w.value;
    const OptionRecord* exactOpt = onlyArgs ? nullptr : find(v);
    // The role the next argument takes, past the roles that an option met before stands for
    // (runuser -u marie -- id: the user is given, the command comes next).
    const ArgRecord* role = nullptr;
    for (std::size_t k = 0, left = positionals.size(); k < cmd.args.size(); ++k) {
      if (!replaced.empty() && replaced.count(cmd.args[k].name)) continue;
      if (left-- == 0) {
        role = &cmd.args[k];
        break;
      }
    }
    const bool dashed = optionLike(v);

    // "--" before the command (kubectl exec pod -- sh) ends the options; the command follows it.
    if (role && role->remote == Remote::exec && !(v == "--" && !onlyArgs)) {
      std::string joined = joinValues(words, i, true);
      ctx.addArg(role->name, joined);
      out.inner = std::vector<Token>(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
      if (text::startsWith(v, "-")) {
        out.items.push_back(ExplainItem{joined, "Options transmises au programme du conteneur", true});
        out.complete = false;
      } else {
        out.items.push_back(ExplainItem{joined, role->label});
        runsHere(i, "Dans le conteneur");
      }
      break;
    }
    if (role && role->remote == Remote::local && !exactOpt && !dashed) {
      std::string joined = joinValues(words, i, true);
      ctx.addArg(role->name, joined);
      out.items.push_back(ExplainItem{joined, role->label});
      if (i + 1 == words.size() && containsSpace(v)) {
        out.inner = std::vector<Token>(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
        absorb(out, explainAt(v, Shell::bash, walk), "Commande lancée");
      } else {
        runsHere(i, "Commande lancée");
      }
      break;
    }
    if (role && role->remote == Remote::ssh && !exactOpt && !dashed) {
      out.items.push_back(ExplainItem{joinValues(words, i, true), role->label});
      out.inner = std::vector<Token>(words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
      std::string values = joinValues(words, i, false);
      ctx.addArg(role->name, values);
      absorb(out, explainAt(values, Shell::bash, walk), "Sur l'autre machine");
      break;
    }
    if (cmd.runs && !exactOpt && bashRecord(v)) {
      runsHere(i, "Commande lancée");
      break;
    }
    if (!onlyArgs && !exactOpt && !cmd.number.empty() &&
        (digitsOption(v) || (cmd.numberForm == NumberForm::digitsOrNames && nameOption(v)))) {
      if (const OptionRecord* opt = find(cmd.number)) {
        add(*opt, w.raw, cmd.numberForm == NumberForm::signedDigits ? v : v.substr(1));
        if (!cmd.endsOptions.empty() && opt->group == cmd.endsOptions) onlyArgs = true;
        continue;
      }
    }
    if (!onlyArgs && !exactOpt && v.size() > 1 && v[0] == '+' && hasPlusOptions(cmd)) {
      readPlus(w);
      continue;
    }
    // $SSHD_OPTS, ${RSYNC_OPTIONS}: options kept in a variable by a script, known when it runs
    // (echo and printf print them).
    if (!onlyArgs && !w.raw.empty() && w.raw[0] == '$' && cmd.name != "echo" && cmd.name != "printf" &&
        heldOptions.test(w.raw)) {
      out.items.push_back(ExplainItem{w.raw, tr("Options contenues dans {0}, connues à l'exécution", {w.raw})});
      continue;
    }
    if (onlyArgs || (!exactOpt && (!dashed || (cmd.positional && cmd.positional->test(v))))) {
      out.items.push_back(ExplainItem{w.raw, {}});
      positionals.push_back(Positional{out.items.size() - 1, v});
      if (cmd.argEndsOptions) onlyArgs = true;
      continue;
    }
    if (v == "--") {
      out.items.push_back(ExplainItem{"--", "Fin des options : la suite est prise telle quelle"});
      onlyArgs = true;
      ctx.order.push_back("--");
      continue;
    }
    if (exactOpt) {
      const OptionRecord& opt = *exactOpt;
      // An option found whole is shown as the shell sees it (quotes removed); its value word
      // keeps its own writing.
      if (opt.value && opt.value->command) {
        add(opt, v, std::nullopt);
        std::size_t close = words.size();
        for (std::size_t k = i + 1; k < words.size(); ++k) {
          if (words[k].value == ";" || (words[k].value == "+" && k > i + 1 && words[k - 1].value == "{}")) {
            close = k;
            break;
          }
        }
        std::vector<Token> inner(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 words.begin() + static_cast<std::ptrdiff_t>(close));
        if (close == words.size()) out.inner = inner;
        absorb(out, parseCommandAt(inner, Shell::bash, walk), "Commande lancée sur chaque résultat");
        if (close < words.size()) out.items.push_back(ExplainItem{words[close].raw, "Fin de la commande à lancer"});
        i = close;
        continue;
      }
      if (!cmd.endsOptions.empty() && opt.group == cmd.endsOptions) onlyArgs = true;
      if (opt.value && !opt.value->optional) {
        if (takeAt(opt, v, i + 1)) ++i;
        continue;
      }
      add(opt, w.raw, std::nullopt);
      continue;
    }
    if (text::startsWith(v, "--")) {
      std::size_t eq = v.find('=', 1);
      if (eq != std::string::npos) {
        const OptionRecord* opt = find(v.substr(0, eq));
        if (opt && (opt->value || opt->attached())) {
          add(*opt, w.raw, v.substr(eq + 1));
          continue;
        }
      }
      // rsync --no-p, wget --no-cookies: the option switched off, where the record says so.
      if (cmd.dashNo && eq == std::string::npos && text::startsWith(v, "--no-") && v.size() > 5) {
        const std::string rest = v.substr(5);
        const OptionRecord* opt = find((rest.size() == 1 ? "-" : "--") + rest);
        if (opt && (!opt->value || opt->value->optional)) {
          out.items.push_back(ExplainItem{w.raw, tr("Désactivé : {0}", {tr(opt->desc)})});
          ctx.setOptKey(v, std::nullopt);
          continue;
        }
      }
      unknown(w.raw);
      continue;
    }
    if (std::size_t eq = v.find('='); eq != std::string::npos && eq > 1) {
      // -type=mx: a single-dash option with its value after "="; an unknown one is shown whole.
      const OptionRecord* opt = find(v.substr(0, eq));
      if (opt && opt->equals() && opt->value) {
        add(*opt, w.raw, v.substr(eq + 1));
        continue;
      }
      if (!find(v.substr(0, 2))) {
        unknown(w.raw);
        continue;
      }
    }
    // fpc -Fu/usr/lib/fpc: a flag of several letters learned from a manual page, with its value
    // glued (pages write "-Fuxxx"). The longest such flag that begins the word takes the rest.
    if (auto [glued, length] = gluedLearned(cmd, v); glued) {
      add(*glued, w.raw, v.substr(length));
      continue;
    }
    if (cmd.exact) {
      const OptionRecord* opt = nullptr;
      std::u32string cps = text::decode(v);
      if (cps.size() >= 2) opt = find(text::encode(cps.substr(0, 2)));
      if (opt && opt->attached())
        add(*opt, w.raw, text::encode(cps.substr(2)));
      else
        unknown(w.raw);
      continue;
    }
    // A run of short options.
    std::u32string cps = text::decode(v);
    for (std::size_t k = 1; k < cps.size(); ++k) {
      std::string flagText = "-" + text::encode(cps.substr(k, 1));
      // The characters after this one are copied only when they become a value: a long run of
      // letters stays linear.
      const bool more = k + 1 < cps.size();
      const OptionRecord* opt = find(flagText);
      if (!opt) {
        unknown(flagText);
        continue;
      }
      if (opt->attached() && more) {
        add(*opt, "-" + text::encode(cps.substr(k)), text::encode(cps.substr(k + 1)));
        break;
      }
      if (!opt->value || opt->value->optional) {
        add(*opt, flagText, std::nullopt);
        continue;
      }
      if (more) {
        std::string following = text::encode(cps.substr(k + 1));
        add(*opt, flagText + " " + following, following);
        break;
      }
      if (takeAt(*opt, flagText, i + 1)) ++i;
      break;
    }
  }

  // Roles.
  std::vector<const ArgRecord*> roles;
  roles.reserve(cmd.args.size());
  for (const auto& r : cmd.args)
    if (!replaced.count(r.name)) roles.push_back(&r);
  std::vector<int> assigned = assignRoles(roles, positionals.size());
  // An option makes a role unnecessary, not impossible: words that no other role takes are that
  // role's (dig -x 127.0.0.1 isc.org ns asks a second question).
  if (!replaced.empty() && std::find(assigned.begin(), assigned.end(), -1) != assigned.end()) {
    const std::size_t kept = roles.size();
    for (const auto& r : cmd.args)
      if (replaced.count(r.name)) roles.push_back(&r);
    std::size_t next = kept;
    for (auto& a : assigned) {
      if (a >= 0 || next >= roles.size()) continue;
      a = static_cast<int>(next);
      if (!roles[next]->many) ++next;
    }
  }
  // Every role's words are known before any is described: a describer may read the others.
  for (std::size_t k = 0; k < positionals.size(); ++k)
    if (assigned[k] >= 0) ctx.addArg(roles[static_cast<std::size_t>(assigned[k])]->name, positionals[k].value);
  for (std::size_t k = 0; k < positionals.size(); ++k) {
    ExplainItem& item = out.items[positionals[k].item];
    const std::string& value = positionals[k].value;
    if (assigned[k] < 0) {
      item.desc = "Argument en trop ?";
      item.unknown = true;
      out.complete = false;
      continue;
    }
    const ArgRecord& role = *roles[static_cast<std::size_t>(assigned[k])];
    item.desc = role.label;
    for (const auto& [key, label] : role.labelWhen)
      if (ctx.has(key)) item.desc = label;
    if (value == "-" && !role.dash.empty()) {
      item.desc = withDetail(std::move(item.desc), role.dash);
    } else if (role.describeIn) {
      if (auto detail = role.describeIn(value, ctx)) item.desc = withDetail(std::move(item.desc), std::move(*detail));
    } else if (role.describe) {
      if (auto detail = role.describe(value)) item.desc = withDetail(std::move(item.desc), std::move(*detail));
    }
    if (role.script) {
      if (auto m = shortcut.exec(value)) absorb(out, explainAt((*m)[1], Shell::bash, walk), "Commande du raccourci");
    }
  }
  int nextRole = lastRole(roles, positionals.size() + 1);
  ctx.next = nextRole < 0 ? nullptr : roles[static_cast<std::size_t>(nextRole)];
  return ctx;
}

}  // namespace quillo
