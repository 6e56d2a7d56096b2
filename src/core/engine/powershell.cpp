// Shell detection, and the parameter binder of PowerShell command lines: parameter names in any
// case and as unambiguous abbreviations, values after a colon, switches turned off with :$false,
// arrays written with commas, and unnamed words bound in the record's declared order.
#include <algorithm>
#include <array>
#include <set>

#include "core/catalogue/helpers.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {

namespace {

constexpr const char* kExtraArgument = "Argument en trop ?";
// Composed without the translation lookup: they read the same in both languages.
constexpr const char* kAmbiguous = "Abréviation ambiguë : ";

// The common parameters, understood for every command after its own parameters.
const std::vector<OptionRecord>& commonPowerShell() {
  using catalogue::o;
  using catalogue::val;
  static const std::vector<OptionRecord> common = {
      o("-Verbose -vb", "Affiche le détail des opérations"),
      o("-Debug -db", "Affiche les informations de débogage"),
      o("-ErrorAction -ea", "Que faire en cas d'erreur", val("action")),
      o("-WarningAction -wa", "Que faire en cas d'avertissement", val("action")),
      o("-ErrorVariable -ev", "Variable où stocker les erreurs", val("variable")),
      o("-OutVariable -ov", "Variable où stocker le résultat", val("variable")),
  };
  return common;
}

// One parameter of a command: an option, or the named parameter that carries a role.
struct Parameter {
  OptionRecord option;
  const ArgRecord* role = nullptr;

  // The name under which the parameter counts as bound: the role's name, or the first flag.
  const std::string& boundName() const { return role ? role->name : option.key(); }
};

std::vector<Parameter> parametersOf(const CommandRecord& cmd) {
  std::vector<Parameter> out;
  for (const auto& opt : cmd.options) out.push_back(Parameter{opt, nullptr});
  for (const auto& role : cmd.args) {
    if (role.flag.empty()) continue;
    OptionRecord opt;
    opt.flags = {role.flag};
    opt.desc = role.label;
    opt.value = ValueSpec{};
    opt.value->label = role.label;
    out.push_back(Parameter{std::move(opt), &role});
  }
  for (const auto& opt : commonPowerShell()) out.push_back(Parameter{opt, nullptr});
  return out;
}

// The parameters that a written name designates: the one with that exact flag (any case), or
// else every parameter whose first flag begins with the name.
std::vector<const Parameter*> findParameters(const std::vector<Parameter>& params, std::string_view name) {
  const std::string lower = text::toLower(name);
  for (const auto& p : params)
    for (const auto& f : p.option.flags)
      if (text::toLower(f) == lower) return {&p};
  std::vector<const Parameter*> out;
  for (const auto& p : params)
    if (text::startsWith(text::toLower(p.option.key()), lower)) out.push_back(&p);
  return out;
}

// The pieces of an array written with commas; empty pieces are dropped.
std::vector<std::string> splitArray(const std::string& value) {
  std::vector<std::string> out;
  for (auto& piece : text::split(value, ','))
    if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

bool isSwitchValue(std::string_view value, std::string_view which) { return text::toLower(value) == which; }

// The text without the blanks at both ends.
std::string_view trimmed(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && (s[begin] == ' ' || s[begin] == '\t' || s[begin] == '\n' || s[begin] == '\r')) ++begin;
  while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\n' || s[end - 1] == '\r')) --end;
  return s.substr(begin, end - begin);
}

bool endsWord(char ch) {
  static constexpr std::string_view stops = " \t\r\n\f\v|;&(){}<>=";
  return stops.find(ch) != std::string_view::npos;
}

}  // namespace

Shell Quillo::detectShell(std::string_view src) const {
  const std::string clean = text::sanitizeUtf8(trimmed(src));
  std::size_t firstEnd = 0;
  while (firstEnd < clean.size() && !endsWord(clean[firstEnd])) ++firstEnd;
  const std::string first = text::toLower(std::string_view(clean).substr(0, firstEnd));

  // 1. A command of the Windows command interpreter with a switch such as /s, /q or /?.
  static const std::set<std::string, std::less<>> cmdNames = {"dir",   "del", "copy",  "move",     "erase", "rd",
                                                              "rmdir", "md",  "xcopy", "robocopy", "type"};
  static const Pattern cmdSwitch(R"(\s\/[a-z?](?=\s|$|:|\/))", Pattern::CaseInsensitive);
  if (cmdNames.count(first) && cmdSwitch.test(clean)) return Shell::cmd;

  // 2. A cmdlet name, Verb-Noun with one of the usual verbs, at the start of a command. A word that
  // is itself a bash command (a learned one such as start-stop-daemon) is not taken as a cmdlet.
  static const Pattern blanks(R"(\s*)");
  static const Pattern cmdlet(
      R"((?:get|set|new|remove|copy|move|select|stop|start|where|foreach|out|write|test|import|export|format|sort|invoke|rename|add|clear|measure)-[a-z]{3,}\b)",
      Pattern::CaseInsensitive);
  static constexpr std::string_view separators = "|;&({=";
  for (std::size_t i = 0; i < clean.size(); ++i) {
    std::size_t at = i;
    if (i > 0 || separators.find(clean[0]) != std::string_view::npos) {
      if (separators.find(clean[i]) == std::string_view::npos) continue;
      at = i + 1 + blanks.matchAt(clean, i + 1, true).value_or(0);
    }
    if (!cmdlet.matchAt(clean, at, true)) continue;
    std::size_t end = at;
    while (end < clean.size() && !endsWord(clean[end])) ++end;
    if (!bashRecord(clean.substr(at, end - at))) return Shell::powershell;
  }

  const CommandRecord* ps = powershellRecord(first);
  if (ps) {
    // 3. A PowerShell name or alias that bash does not know.
    if (!bashRecord(first) && first != "rmdir") return Shell::powershell;
    // 4. A name both shells know, with a parameter only PowerShell writes that way.
    static const Pattern psParameter(
        R"(\s-(recurse|force|path|filter|include|exclude|name|literalpath|destination|whatif|directory|file|id)(?![\w-]))",
        Pattern::CaseInsensitive);
    if (psParameter.test(clean)) return Shell::powershell;
  }
  return Shell::bash;
}

ParseContext Quillo::parsePowerShell(const CommandRecord& cmd, const std::vector<Token>& words,
                                     ExplainPart& out) const {
  // A dash, a letter, then letters, digits or underscores; optionally ":" and a value.
  static const Pattern parameterWord(R"(^(-[A-Za-z]\w*)(:.*)?$)", Pattern::DotAll);

  ParseContext ctx;
  const std::vector<Parameter> params = parametersOf(cmd);
  std::set<std::string> bound;
  struct Positional {
    std::size_t item;
    std::string value;
  };
  std::vector<Positional> positionals;

  auto recordRole = [&](const ArgRecord& role, const std::string& value) {
    for (const auto& piece : splitArray(value)) ctx.addArg(role.name, piece);
  };
  auto bind = [&](const Parameter& p, const std::string& raw, const std::optional<std::string>& value) {
    const OptionRecord& opt = p.option;
    out.items.push_back(ExplainItem{raw, describeValue(opt, value.value_or(std::string())), false, opt.warn});
    if (!opt.warn.empty()) out.warnings.push_back(Notice{Level::danger, opt.warn.str(), opt.warnId.str()});
    bound.insert(p.boundName());
    if (!opt.replaces.empty()) bound.insert(opt.replaces);
    if (p.role)
      recordRole(*p.role, value.value_or(std::string()));
    else
      ctx.setOpt(opt, value);
  };

  for (std::size_t i = 0; i < words.size(); ++i) {
    const Token& w = words[i];
    std::optional<std::vector<std::string>> m;
    const bool quotedStart = !w.raw.empty() && (w.raw[0] == '\'' || w.raw[0] == '"');
    if (!quotedStart) m = parameterWord.exec(w.value);
    if (!m) {
      out.items.push_back(ExplainItem{w.raw, {}});
      positionals.push_back(Positional{out.items.size() - 1, w.value});
      continue;
    }
    const std::string& name = (*m)[1];
    const bool colon = !(*m)[2].empty();
    const std::string afterColon = colon ? (*m)[2].substr(1) : std::string();

    std::vector<const Parameter*> found = findParameters(params, name);
    if (found.size() != 1) {
      if (found.empty()) {
        out.items.push_back(ExplainItem::unknownOption(w.raw));
      } else {
        std::vector<std::string> candidates;
        for (const Parameter* p : found) candidates.push_back(p->option.key());
        out.items.push_back(ExplainItem{w.raw, kAmbiguous + text::join(candidates, " ou "), true});
      }
      out.complete = false;
      continue;
    }
    const Parameter& p = *found.front();

    if (!p.option.value) {
      // A switch. "-Force: $false" carries its value in the next word.
      std::string state = afterColon;
      std::string raw = w.raw;
      if (colon && afterColon.empty() && i + 1 < words.size() &&
          (isSwitchValue(words[i + 1].value, "$false") || isSwitchValue(words[i + 1].value, "$true"))) {
        ++i;
        state = words[i].value;
        raw += " " + words[i].raw;
      }
      if (isSwitchValue(state, "$false"))
        out.items.push_back(ExplainItem{raw, Message::of("Désactivé : {0}", {p.option.desc})});
      else
        bind(p, raw, std::nullopt);
      continue;
    }
    if (colon && !afterColon.empty()) {
      bind(p, w.raw, afterColon);
      continue;
    }
    if (i + 1 < words.size()) {
      ++i;
      bind(p, w.raw + " " + words[i].raw, words[i].value);
      continue;
    }
    bind(p, w.raw, std::string());
    out.warnings.push_back(Notice{Level::warn, Message{"Il manque une valeur après {0}.", {w.raw}}, "missing-value"});
  }

  // Unnamed words take the declared positions that no named parameter has taken.
  std::vector<std::string> freeNames;
  for (const auto& name : cmd.positionalNames)
    if (!bound.count(name)) freeNames.push_back(name);
  for (std::size_t k = 0; k < positionals.size(); ++k) {
    ExplainItem& item = out.items[positionals[k].item];
    const std::string& value = positionals[k].value;
    const ArgRecord* role = nullptr;
    const OptionRecord* opt = nullptr;
    if (k < freeNames.size()) {
      auto r =
          std::find_if(cmd.args.begin(), cmd.args.end(), [&](const ArgRecord& a) { return a.name == freeNames[k]; });
      if (r != cmd.args.end())
        role = &*r;
      else
        opt = cmd.findOption(freeNames[k]);
    }
    if (role) {
      item.desc = role->label;
      if (role->describe) {
        if (auto detail = role->describe(value)) item.desc = withDetail(std::move(item.desc), std::move(*detail));
      }
      recordRole(*role, value);
    } else if (opt) {
      item.desc = describeValue(*opt, value);
      ctx.setOpt(*opt, value);
    } else {
      item.desc = kExtraArgument;
      item.unknown = true;
      out.complete = false;
    }
  }
  return ctx;
}

}  // namespace quillo
