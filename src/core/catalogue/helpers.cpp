#include "core/catalogue/helpers.h"

#include "core/i18n.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using Part = Extra::Part;

Extra onOption(std::function<void(OptionRecord&)> fn) { return Extra(Part{std::move(fn), {}, {}, {}}); }
Extra onArg(std::function<void(ArgRecord&)> fn) { return Extra(Part{{}, std::move(fn), {}, {}}); }
Extra onCommand(std::function<void(CommandRecord&)> fn) { return Extra(Part{{}, {}, std::move(fn), {}}); }
Extra onValue(std::function<void(ValueSpec&)> fn) { return Extra(Part{{}, {}, {}, std::move(fn)}); }

std::vector<std::string> splitBlanks(std::string_view s) {
  std::vector<std::string> out;
  for (auto& piece : text::split(s, ' '))
    if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

}  // namespace

OptionRecord o(std::string_view flagsText, std::string_view desc, const Extra& extra) {
  OptionRecord r;
  r.flags = splitBlanks(flagsText);
  r.desc = std::string(desc);
  extra.apply(r);
  if (r.flags.empty()) r.flags.emplace_back(flagsText);
  return r;
}

Extra val(std::string_view label, std::string_view placeholderText, const Extra& extra) {
  ValueSpec valueSpec;
  valueSpec.label = std::string(label);
  valueSpec.placeholder = std::string(placeholderText);
  extra.apply(valueSpec);
  return onOption([valueSpec](OptionRecord& r) { r.value = valueSpec; });
}

CommandRecord c(std::string_view category, std::string_view name, std::string_view summary, std::string_view keywords,
                std::vector<OptionRecord> options, std::vector<ArgRecord> args, const Extra& extra) {
  CommandRecord r;
  r.shell = Shell::bash;
  r.category = std::string(category);
  r.name = std::string(name);
  r.summary = std::string(summary);
  r.keywords = std::string(keywords);
  r.options = std::move(options);
  r.args = std::move(args);
  extra.apply(r);
  return r;
}

ArgRecord arg(std::string_view name, std::string_view label, std::string_view placeholderText, const Extra& extra) {
  ArgRecord r;
  r.name = std::string(name);
  r.label = std::string(label);
  r.placeholder = std::string(placeholderText);
  extra.apply(r);
  return r;
}

Notice danger(std::string_view id, Message text) { return Notice{Level::danger, std::move(text), std::string(id)}; }
Notice warn(std::string_view id, Message text) { return Notice{Level::warn, std::move(text), std::string(id)}; }
Notice danger(std::string_view text) { return Notice{Level::danger, std::string(text), {}}; }
Notice warn(std::string_view text) { return Notice{Level::warn, std::string(text), {}}; }

const Extra hidden = Extra(Part{[](OptionRecord& r) { r.explainOnly = true; }, [](ArgRecord& r) { r.explainOnly = true; },
                                [](CommandRecord& r) { r.explainOnly = true; }, {}});
const Extra many = Extra(Part{{}, [](ArgRecord& r) { r.many = r.glob = true; }, {}, [](ValueSpec& v) { v.many = true; }});
Extra suggestions(Choices list) {
  return Extra(Part{{}, [list](ArgRecord& r) { r.suggestions = list; }, {}, [list](ValueSpec& v) { v.suggestions = list; }});
}
const Extra script = Extra(Part{{}, [](ArgRecord& r) { r.script = true; }, {}, [](ValueSpec& v) { v.script = true; }});

const Extra optional = onValue([](ValueSpec& v) { v.optional = true; });
const Extra command = onValue([](ValueSpec& v) { v.command = true; });
Extra choices(Choices list) { return onValue([list](ValueSpec& v) { v.choices = list; }); }

Extra group(std::string_view name) { return onOption([n = std::string(name)](OptionRecord& r) { r.group = n; }); }
Extra replaces(std::string_view role) { return onOption([n = std::string(role)](OptionRecord& r) { r.replaces = n; }); }
Extra warnText(std::string_view id, std::string_view text) {
  return onOption([i = std::string(id), t = std::string(text)](OptionRecord& r) {
    r.warn = t;
    r.warnId = i;
  });
}
Extra warnText(std::string_view text) { return onOption([t = std::string(text)](OptionRecord& r) { r.warn = t; }); }
const Extra attached = onOption([](OptionRecord& r) { r.attached = true; });
const Extra equals = onOption([](OptionRecord& r) { r.equals = true; });
const Extra tail = onOption([](OptionRecord& r) { r.tail = true; });
Extra before(std::string_view cmd) { return onOption([t = std::string(cmd)](OptionRecord& r) { r.before = t; }); }
const Extra persist = onOption([](OptionRecord& r) { r.persist = true; });
Extra flags(std::vector<std::string> list) { return onOption([list](OptionRecord& r) { r.flags = list; }); }

const Extra must = onArg([](ArgRecord& r) { r.required = true; });
const Extra one = onArg([](ArgRecord& r) { r.one = true; });
const Extra glob = onArg([](ArgRecord& r) { r.glob = true; });
const Extra noGlob = onArg([](ArgRecord& r) { r.glob = false; });
Extra describe(Describer fn) {
  return Extra(Part{{}, [fn](ArgRecord& r) { r.describe = fn; }, {}, [fn](ValueSpec& v) { v.describe = fn; }});
}
Extra dash(std::string_view text) {
  return Extra(Part{{},
                    [t = std::string(text)](ArgRecord& r) { r.dash = t; },
                    {},
                    [t = std::string(text)](ValueSpec& v) { v.dash = t; }});
}
Extra flag(std::string_view name) {
  return onArg([n = std::string(name)](ArgRecord& r) { r.flag = n; });
}
const Extra remote = onArg([](ArgRecord& r) { r.remote = Remote::ssh; });
const Extra remoteExec = onArg([](ArgRecord& r) { r.remote = Remote::exec; });
const Extra remoteLocal = onArg([](ArgRecord& r) { r.remote = Remote::local; });
const Extra raw = onArg([](ArgRecord& r) { r.raw = true; });
const Extra assign = onArg([](ArgRecord& r) { r.assign = true; });
const Extra expand = onArg([](ArgRecord& r) { r.expand = true; });
Extra describeIn(std::function<std::optional<std::string>(const std::string&, const ParseContext&)> fn) {
  return onArg([fn](ArgRecord& r) { r.describeIn = fn; });
}
Extra labelWhen(std::string_view option, std::string_view label) {
  return onArg([o = std::string(option), l = std::string(label)](ArgRecord& r) { r.labelWhen.emplace_back(o, l); });
}
Extra placeholder(std::string_view text) {
  return onArg([t = std::string(text)](ArgRecord& r) { r.placeholder = t; });
}

const Extra sudo = onCommand([](CommandRecord& r) { r.sudo = true; });
const Extra builtin = onCommand([](CommandRecord& r) { r.builtin = true; });
const Extra exact = onCommand([](CommandRecord& r) { r.exact = true; });
const Extra argsFirst = onCommand([](CommandRecord& r) { r.argsFirst = true; });
const Extra preSub = onCommand([](CommandRecord& r) { r.preSub = true; });
const Extra noDash = onCommand([](CommandRecord& r) { r.noDash = true; });
const Extra bareFirst = onCommand([](CommandRecord& r) { r.bareFirst = true; });
const Extra runs = onCommand([](CommandRecord& r) { r.runs = true; });
const Extra ordered = onCommand([](CommandRecord& r) { r.ordered = true; });
Extra number(std::string_view f) {
  return onCommand([t = std::string(f)](CommandRecord& r) { r.number = t; });
}
Extra signedNumber(std::string_view f) {
  return onCommand([t = std::string(f)](CommandRecord& r) {
    r.number = t;
    r.numberSigned = true;
  });
}
const Extra numberNames = onCommand([](CommandRecord& r) { r.numberNames = true; });
const Extra plusNo = onCommand([](CommandRecord& r) { r.plusNo = true; });
Extra bareOptions(std::vector<std::pair<char, std::string>> letters) {
  return onCommand([letters](CommandRecord& r) { r.bareOptions = letters; });
}
Extra mergeLast(std::string_view f) {
  return onCommand([t = std::string(f)](CommandRecord& r) { r.mergeLast = t; });
}
Extra endsOptions(std::string_view g) {
  return onCommand([t = std::string(g)](CommandRecord& r) { r.endsOptions = t; });
}
Extra bare(std::vector<std::pair<char, std::string>> letters) {
  return onCommand([letters](CommandRecord& r) { r.bare = letters; });
}
Extra same(std::map<std::string, std::string> forms) { return onCommand([forms](CommandRecord& r) { r.same = forms; }); }
Extra positional(std::string_view pattern) {
  return onCommand([p = Pattern(pattern)](CommandRecord& r) { r.positional = p; });
}
Extra positionalNames(std::vector<std::string> names) {
  return onCommand([names](CommandRecord& r) { r.positionalNames = names; });
}
Extra aliases(std::vector<std::string> names) { return onCommand([names](CommandRecord& r) { r.aliases = names; }); }
Extra bareAliases(std::vector<std::string> names) {
  return onCommand([names](CommandRecord& r) { r.bareAliases = names; });
}
Extra man(std::string_view pages) { return onCommand([t = std::string(pages)](CommandRecord& r) { r.man = t; }); }
Extra needs(std::vector<Need> list) { return onCommand([list](CommandRecord& r) { r.needs = list; }); }
Extra check(Rule rule) { return onCommand([rule](CommandRecord& r) { r.check = rule; }); }
Extra canEdit(EditGuard guard) { return onCommand([guard](CommandRecord& r) { r.canEdit = guard; }); }
Extra format(Formatter fn) { return onCommand([fn](CommandRecord& r) { r.format = fn; }); }
Extra reader(WordsReader fn) { return onCommand([fn](CommandRecord& r) { r.reader = fn; }); }

const Pattern& BROAD_UNIX() {
  static const Pattern p(
      R"(^(\/|~|\.{1,2}|\$HOME|\$\{HOME\}|\/(bin|boot|dev|etc|home|lib|lib64|opt|root|sbin|srv|sys|usr|var))?\/?\*?$)");
  return p;
}

const Pattern& BROAD_WIN() {
  static const Pattern p(R"(^([a-z]:|~|\.{1,2}|\$HOME|\$env:\w+|[a-z]:\\(windows|users|program files( \(x86\))?))?[\\/]?\*?$)",
                         Pattern::CaseInsensitive);
  return p;
}

std::vector<std::string> broad(const std::vector<std::string>& values, const Pattern& pattern) {
  std::vector<std::string> out;
  for (const auto& v : values)
    if (!v.empty() && pattern.test(v)) out.push_back(v);
  return out;
}

std::vector<std::string> startsWithVar(const std::vector<std::string>& values) {
  static const Pattern var(R"(^\$(\{\w+\}|\w+)\/)");
  static const Pattern home(R"(^\$(HOME|\{HOME\})\/)");
  std::vector<std::string> out;
  for (const auto& v : values)
    if (var.test(v) && !home.test(v)) out.push_back(v);
  return out;
}

const Choices& MODES() {
  static const Choices modes = {{"+x", "rendre exécutable"},
                                {"644", "fichier normal"},
                                {"755", "programme ou dossier"},
                                {"600", "fichier privé"},
                                {"700", "dossier privé"}};
  return modes;
}

const std::vector<std::string>& WHO() {
  static const std::vector<std::string> who = {"le propriétaire", "le groupe", "les autres"};
  return who;
}

std::optional<std::string> describeMode(const std::string& mode) {
  static const Pattern numeric(R"(^[0-7]{3,4}$)");
  static const Pattern symbolic(R"(^([ugoa]*)([+=-])([rwxXst]*)$)");
  if (numeric.test(mode)) {
    std::string digits = mode.substr(mode.size() - 3);
    std::vector<std::string> classes;
    for (int k = 0; k < 3; ++k) {
      int d = digits[static_cast<std::size_t>(k)] - '0';
      std::vector<std::string> rights;
      if (d & 4) rights.push_back(tr("lire"));
      if (d & 2) rights.push_back(tr("écrire"));
      if (d & 1) rights.push_back(tr("exécuter"));
      std::string list = rights.empty() ? tr("aucun droit") : text::join(rights, ", ");
      classes.push_back(tr(WHO()[static_cast<std::size_t>(k)]) + tr(" : ") + list);
    }
    std::string out = text::join(classes, tr(" ; "));
    if (mode.size() == 4 && mode[0] != '0') out += tr(" ; plus un droit spécial (setuid, setgid ou sticky)");
    return out;
  }
  std::vector<std::string> pieces;
  for (const auto& piece : text::split(mode, ',')) {
    auto m = symbolic.exec(piece);
    if (!m) return std::nullopt;
    const std::string& who = (*m)[1];
    const std::string& action = (*m)[2];
    const std::string& rights = (*m)[3];
    std::vector<std::string> people;
    for (char ch : who) {
      switch (ch) {
        case 'u': people.push_back(tr("le propriétaire")); break;
        case 'g': people.push_back(tr("le groupe")); break;
        case 'o': people.push_back(tr("les autres")); break;
        default: people.push_back(tr("tout le monde")); break;
      }
    }
    std::string peopleText = people.empty() ? tr("tout le monde (selon umask)") : text::join(people, tr(" et "));
    std::string actionText = tr(action == "+" ? "ajoute" : action == "-" ? "retire" : "fixe exactement");
    std::vector<std::string> names;
    for (char ch : rights) {
      switch (ch) {
        case 'r': names.push_back(tr("lecture")); break;
        case 'w': names.push_back(tr("écriture")); break;
        case 'x': names.push_back(tr("exécution")); break;
        case 'X': names.push_back(tr("exécution (dossiers surtout)")); break;
        case 's': names.push_back(tr("setuid/setgid")); break;
        default: names.push_back(tr("sticky")); break;
      }
    }
    std::string rightsText = names.empty() ? tr("aucun droit") : text::join(names, ", ");
    pieces.push_back(tr("{0} pour {1} : {2}", {actionText, peopleText, rightsText}));
  }
  return text::join(pieces, tr(" ; "));
}

}  // namespace quillo::catalogue
