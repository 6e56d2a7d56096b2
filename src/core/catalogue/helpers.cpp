/*
 * Turns the short catalogue notation into records, and holds the target patterns and the
 * permission mode describer that go with it. A mark is a partly filled record plus a bit set
 * saying which fields were given; "+" merges marks by those bits, and the make functions move the
 * filled record out after writing their own arguments into it. Where a mark and a plain argument
 * can give the same field, the bits decide which one stays. The constant marks are namespace-scope
 * objects with dynamic initialization, so records that use them have to be built after it has run.
 * The patterns and lists are function-local statics instead, built on first call.
 */
#include "core/catalogue/helpers.h"

#include <algorithm>

#include "core/i18n.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// Goes through put rather than writing the field directly, because put also sets the field's bit.
// Without the bit, a later "+" would skip the field, and a mark that sets false could not be told
// from no mark at all.
template <class R, auto M, class V>
auto mark(V&& v) {
  Marks<notation::kindOf<R>()> out;
  out.template patch<R>().template put<M>(std::forward<V>(v));
  return out;
}

// Leaves out empty pieces, so leading, trailing or doubled blanks add nothing, and an empty or
// blank text gives an empty list. For "-t --dir", the first pass takes positions 0 to 2 and the
// second starts at 3 and runs to the end.
std::vector<std::string> splitBlanks(std::string_view s) {
  std::vector<std::string> out;
  // The number of blanks plus one is an upper bound on the pieces, so the vector does not grow in
  // the loop.
  out.reserve(static_cast<std::size_t>(std::count(s.begin(), s.end(), ' ')) + 1);
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find(' ', start);
    if (end == std::string_view::npos) end = s.size();
    if (end > start) out.emplace_back(s.substr(start, end - start));
    // Steps over the blank. After the last piece, end is s.size(), so start becomes s.size() + 1
    // and the loop condition fails.
    start = end + 1;
  }
  return out;
}

}  // namespace

OptionRecord makeOption(std::string_view flagsText, std::string_view desc, OptionExtra&& extra) {
  auto& p = extra.option.p;
  // A flags mark wins over the text. It can hold flags that splitting at blanks would break, such
  // as one that contains a blank itself.
  if (!p.has<&OptionRecord::flags>()) p.r.flags = splitBlanks(flagsText);
  p.r.desc = std::string(desc);
  // Guarantees at least one entry, so that a first flag exists to serve as the canonical one. It
  // applies when the text has nothing but blanks, or when a flags mark holds an empty list; the
  // text then goes in whole, unsplit.
  if (p.r.flags.empty()) p.r.flags.emplace_back(flagsText);
  // p is a reference, so a plain return would copy the record; the explicit move takes it out of
  // extra, which is spent afterwards.
  return std::move(p.r);
}

// Wraps the whole ValueSpec as one field of an option. The bits of the value marks are dropped
// here, so in val(…) + val(…) the second value replaces the first entirely, with no merging of
// their inner fields.
OptionExtra makeValue(std::string_view label, std::string_view placeholderText, ValueExtra&& extra) {
  ValueSpec v = std::move(extra.value.p.r);
  v.label = std::string(label);
  v.placeholder = std::string(placeholderText);
  return mark<OptionRecord, &OptionRecord::value>(std::optional<ValueSpec>(std::move(v)));
}

// The arguments are written over the record that the marks filled. No bit has to be checked,
// because none of the fields written here is in the list that command marks can set.
CommandRecord makeCommand(Category category, std::string_view name, std::string_view summary, std::string_view keywords,
                          std::vector<OptionRecord>&& options, std::vector<ArgRecord>&& args, CommandExtra&& extra) {
  CommandRecord& r = extra.command.p.r;
  r.shell = Shell::bash;
  r.category = category;
  r.name = std::string(name);
  r.summary = std::string(summary);
  r.keywords = std::string(keywords);
  r.options = std::move(options);
  r.args = std::move(args);
  return std::move(r);
}

ArgRecord makeRole(std::string_view name, std::string_view label, std::string_view placeholderText, RoleExtra&& extra) {
  auto& p = extra.role.p;
  p.r.name = std::string(name);
  p.r.label = std::string(label);
  // Tests the bit, not the content: a placeholder mark holding an empty text still wins over the
  // argument.
  if (!p.has<&ArgRecord::placeholder>()) p.r.placeholder = std::string(placeholderText);
  return std::move(p.r);
}

Notice danger(std::string_view id, Message text) { return Notice{Level::danger, std::move(text), std::string(id)}; }
Notice warn(std::string_view id, Message text) { return Notice{Level::warn, std::move(text), std::string(id)}; }
// Without an id, the last member of the notice stays empty.
Notice danger(std::string_view text) { return Notice{Level::danger, std::string(text), {}}; }
Notice warn(std::string_view text) { return Notice{Level::warn, std::string(text), {}}; }

namespace {

// A mark that sets one field of a role and the same field of a value.
template <auto A, auto V, class T>
RoleOrValueExtra roleOrValue(const T& v) {
  // Both patches are filled because the kind of record is not known yet. Converting to a role or a
  // value, or adding a mark of one kind, keeps just the matching patch.
  RoleOrValueExtra out;
  out.patch<ArgRecord>().put<A>(v);
  out.patch<ValueSpec>().put<V>(v);
  return out;
}

}  // namespace

// Written out patch by patch, since mark fills a single kind. Given to an option, only the option
// patch is taken over.
const AnyRecordExtra hidden = [] {
  AnyRecordExtra out;
  out.patch<OptionRecord>().put<&OptionRecord::explainOnly>(true);
  out.patch<ArgRecord>().put<&ArgRecord::explainOnly>(true);
  out.patch<CommandRecord>().put<&CommandRecord::explainOnly>(true);
  return out;
}();
const RoleOrValueExtra many = [] {
  RoleOrValueExtra out;
  out.patch<ArgRecord>().put<&ArgRecord::many>(true);
  // A repeatable role accepts wildcards by default. many + noGlob turns that off again: the right
  // side has the glob bit set, so its false replaces this true while many stays.
  out.patch<ArgRecord>().put<&ArgRecord::glob>(true);
  out.patch<ValueSpec>().put<&ValueSpec::many>(true);
  return out;
}();
RoleOrValueExtra suggestions(Choices list) {
  return roleOrValue<&ArgRecord::suggestions, &ValueSpec::suggestions>(list);
}
const RoleOrValueExtra script = roleOrValue<&ArgRecord::script, &ValueSpec::script>(true);
RoleOrValueExtra describe(Describer fn) { return roleOrValue<&ArgRecord::describe, &ValueSpec::describe>(fn); }
RoleOrValueExtra dash(std::string_view text) {
  return roleOrValue<&ArgRecord::dash, &ValueSpec::dash>(std::string(text));
}

const ValueExtra optional = mark<ValueSpec, &ValueSpec::optional>(true);
const ValueExtra programCode = mark<ValueSpec, &ValueSpec::code>(true);
const ValueExtra command = mark<ValueSpec, &ValueSpec::command>(true);
ValueExtra choices(Choices list) { return mark<ValueSpec, &ValueSpec::choices>(std::move(list)); }

OptionExtra group(std::string_view name) { return mark<OptionRecord, &OptionRecord::group>(std::string(name)); }
OptionExtra replaces(std::string_view role) { return mark<OptionRecord, &OptionRecord::replaces>(std::string(role)); }
OptionExtra warnText(std::string_view text) { return mark<OptionRecord, &OptionRecord::warn>(std::string(text)); }
// The two marks set different fields, so "+" keeps both. Adding a warnText without an id
// afterwards replaces the text and leaves this id in place.
OptionExtra warnText(std::string_view id, std::string_view text) {
  return warnText(text) + mark<OptionRecord, &OptionRecord::warnId>(std::string(id));
}
// Shares the syntax field with equals, so the two exclude each other and the later one in a "+"
// chain wins.
const OptionExtra attached = mark<OptionRecord, &OptionRecord::syntax>(OptionSyntax::attached);
const OptionExtra equals = mark<OptionRecord, &OptionRecord::syntax>(OptionSyntax::equals);
const OptionExtra tail = mark<OptionRecord, &OptionRecord::tail>(true);
OptionExtra before(std::string_view cmd) { return mark<OptionRecord, &OptionRecord::before>(std::string(cmd)); }
const OptionExtra persist = mark<OptionRecord, &OptionRecord::persist>(true);
OptionExtra flags(std::vector<std::string> list) { return mark<OptionRecord, &OptionRecord::flags>(std::move(list)); }

const RoleExtra must = mark<ArgRecord, &ArgRecord::required>(true);
const RoleExtra one = mark<ArgRecord, &ArgRecord::one>(true);
const RoleExtra glob = mark<ArgRecord, &ArgRecord::glob>(true);
const RoleExtra noGlob = mark<ArgRecord, &ArgRecord::glob>(false);
RoleExtra flag(std::string_view name) { return mark<ArgRecord, &ArgRecord::flag>(std::string(name)); }
// The three remote marks write one field, so a role keeps the last of them.
const RoleExtra remote = mark<ArgRecord, &ArgRecord::remote>(Remote::ssh);
const RoleExtra remoteExec = mark<ArgRecord, &ArgRecord::remote>(Remote::exec);
const RoleExtra remoteLocal = mark<ArgRecord, &ArgRecord::remote>(Remote::local);
const RoleExtra raw = mark<ArgRecord, &ArgRecord::raw>(true);
const RoleExtra assign = mark<ArgRecord, &ArgRecord::assign>(true);
const RoleExtra expand = mark<ArgRecord, &ArgRecord::expand>(true);
RoleExtra describeIn(std::function<std::optional<std::string>(const std::string&, const ParseContext&)> fn) {
  return mark<ArgRecord, &ArgRecord::describeIn>(std::move(fn));
}
// Holds a list of one pair because merging appends for this field instead of replacing:
// labelWhen("-a", "A") + labelWhen("-b", "B") gives a role with both pairs, in that order.
RoleExtra labelWhen(std::string_view option, std::string_view label) {
  return mark<ArgRecord, &ArgRecord::labelWhen>(
      std::vector<std::pair<std::string, std::string>>{{std::string(option), std::string(label)}});
}
RoleExtra placeholder(std::string_view text) { return mark<ArgRecord, &ArgRecord::placeholder>(std::string(text)); }

const CommandExtra sudo = mark<CommandRecord, &CommandRecord::sudo>(true);
const CommandExtra builtin = mark<CommandRecord, &CommandRecord::builtin>(true);
const CommandExtra exact = mark<CommandRecord, &CommandRecord::exact>(true);
// Writes the same field as preSub; of the two, the later one counts.
const CommandExtra argsFirst = mark<CommandRecord, &CommandRecord::order>(BuildOrder::subArgsOptions);
const CommandExtra preSub = mark<CommandRecord, &CommandRecord::order>(BuildOrder::optionsSubArgs);
const CommandExtra noDash = mark<CommandRecord, &CommandRecord::noDash>(true);
const CommandExtra bareFirst = mark<CommandRecord, &CommandRecord::bareFirst>(true);
const CommandExtra runs = mark<CommandRecord, &CommandRecord::runs>(true);
const CommandExtra ordered = mark<CommandRecord, &CommandRecord::ordered>(true);
CommandExtra number(std::string_view f) { return mark<CommandRecord, &CommandRecord::number>(std::string(f)); }
// Sets the flag and the accepted form together. A numberNames added after it changes the form and
// keeps the flag.
CommandExtra signedNumber(std::string_view f) {
  return number(f) + mark<CommandRecord, &CommandRecord::numberForm>(NumberForm::signedDigits);
}
// Sets the form alone, so it has to be combined with number(…) to name the flag that receives the
// value.
const CommandExtra numberNames = mark<CommandRecord, &CommandRecord::numberForm>(NumberForm::digitsOrNames);
const CommandExtra plusNo = mark<CommandRecord, &CommandRecord::plusNo>(true);
// The pairs start with a char, so the appending merge of labelWhen does not apply: a second
// bareOptions replaces the whole list.
CommandExtra bareOptions(std::vector<std::pair<char, std::string>> letters) {
  return mark<CommandRecord, &CommandRecord::bareOptions>(std::move(letters));
}
CommandExtra mergeLast(std::string_view f) { return mark<CommandRecord, &CommandRecord::mergeLast>(std::string(f)); }
CommandExtra endsOptions(std::string_view g) {
  return mark<CommandRecord, &CommandRecord::endsOptions>(std::string(g));
}
CommandExtra bare(std::vector<std::pair<char, std::string>> letters) {
  return mark<CommandRecord, &CommandRecord::bare>(std::move(letters));
}
CommandExtra same(std::map<std::string, std::string> forms) {
  return mark<CommandRecord, &CommandRecord::same>(std::move(forms));
}
CommandExtra positional(std::string_view pattern) {
  return mark<CommandRecord, &CommandRecord::positional>(std::optional<Pattern>(Pattern(pattern)));
}
CommandExtra positionalNames(std::vector<std::string> names) {
  return mark<CommandRecord, &CommandRecord::positionalNames>(std::move(names));
}
CommandExtra aliases(std::vector<std::string> names) {
  return mark<CommandRecord, &CommandRecord::aliases>(std::move(names));
}
CommandExtra bareAliases(std::vector<std::string> names) {
  return mark<CommandRecord, &CommandRecord::bareAliases>(std::move(names));
}
CommandExtra man(std::string_view pages) { return mark<CommandRecord, &CommandRecord::man>(std::string(pages)); }
CommandExtra needs(std::vector<Need> list) { return mark<CommandRecord, &CommandRecord::needs>(std::move(list)); }
CommandExtra check(Rule rule) { return mark<CommandRecord, &CommandRecord::check>(std::move(rule)); }
CommandExtra canEdit(EditGuard guard) { return mark<CommandRecord, &CommandRecord::canEdit>(std::move(guard)); }
CommandExtra format(Formatter fn) { return mark<CommandRecord, &CommandRecord::format>(std::move(fn)); }
CommandExtra reader(WordsReader fn) { return mark<CommandRecord, &CommandRecord::reader>(std::move(fn)); }

const Pattern& BROAD_UNIX() {
  static const Pattern p(
      R"(^(\/|~|\.{1,2}|\$HOME|\$\{HOME\}|\/(bin|boot|dev|etc|home|lib|lib64|opt|root|sbin|srv|sys|usr|var))?\/?\*?$)");
  return p;
}

const Pattern& BROAD_WIN() {
  // Matches "C:\", "C:\Users\*" and "$env:TEMP\*", but not "C:\Users\ana". The letters are written
  // in lower case and rely on the CaseInsensitive option. The empty string matches here as well.
  static const Pattern p(R"(^([a-z]:|~|\.{1,2}|\$HOME|\$env:\w+|[a-z]:\\(windows|users|program files( \(x86\))?))?[\\/]?\*?$)",
                         Pattern::CaseInsensitive);
  return p;
}

// The empty check is needed because both broad patterns match an empty string. Duplicates are
// kept.
std::vector<std::string> broad(const std::vector<std::string>& values, const Pattern& pattern) {
  std::vector<std::string> out;
  for (const auto& v : values)
    if (!v.empty() && pattern.test(v)) out.push_back(v);
  return out;
}

std::vector<std::string> startsWithVar(const std::vector<std::string>& values) {
  static const Pattern var(R"(^\$(\{\w+\}|\w+)\/)");
  // The slash must follow HOME directly, so "$HOMEDIR/x" is not exempted and is still returned.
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

// The order is that of the digits in a numeric mode, and describeMode indexes it by digit
// position. The texts stay untranslated here: a static list filled through tr would keep the
// language of the first call.
const std::vector<std::string>& WHO() {
  static const std::vector<std::string> who = {"le propriétaire", "le groupe", "les autres"};
  return who;
}

// Tries the numeric form first, then comma-separated symbolic clauses. "75" fits neither and gives
// nothing.
std::optional<std::string> describeMode(const std::string& mode) {
  static const Pattern numeric(R"(^[0-7]{3,4}$)");
  static const Pattern symbolic(R"(^([ugoa]*)([+=-])([rwxXst]*)$)");
  if (numeric.test(mode)) {
    // Keeps the last three digits, so "0755" and "755" read the same; a leading fourth digit is
    // handled below.
    std::string digits = mode.substr(mode.size() - 3);
    std::vector<std::string> classes;
    for (int k = 0; k < 3; ++k) {
      int d = digits[static_cast<std::size_t>(k)] - '0';
      std::vector<std::string> rights;
      // Each digit is a sum of 4 for reading, 2 for writing and 1 for executing: 6 has bits 4 and
      // 2 and gives "lire, écrire", 0 gives "aucun droit".
      if (d & 4) rights.push_back(tr("lire"));
      if (d & 2) rights.push_back(tr("écrire"));
      if (d & 1) rights.push_back(tr("exécuter"));
      std::string list = rights.empty() ? tr("aucun droit") : text::join(rights, ", ");
      classes.push_back(tr(WHO()[static_cast<std::size_t>(k)]) + tr(" : ") + list);
    }
    std::string out = text::join(classes, tr(" ; "));
    // Just "4755" and the like get the addition; "0755" has four digits but no special bit.
    if (mode.size() == 4 && mode[0] != '0') out += tr(" ; plus un droit spécial (setuid, setgid ou sticky)");
    return out;
  }
  std::vector<std::string> pieces;
  for (const auto& piece : text::split(mode, ',')) {
    auto m = symbolic.exec(piece);
    // One clause that does not parse rejects the whole mode, so no partial description is
    // returned. The operator is required, so an empty clause fails, as does "u+r-w" with its two
    // operators.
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
        // The pattern admits only u, g, o and a, so this case is a.
        default: people.push_back(tr("tout le monde")); break;
      }
    }
    // No class letter, as in "+x", is not the same as "a+x": chmod then leaves out the bits masked
    // by umask.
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
        // Only t is left here, given the letters the pattern admits.
        default: names.push_back(tr("sticky")); break;
      }
    }
    // An empty list of rights is valid: "o=" takes all rights from the others.
    std::string rightsText = names.empty() ? tr("aucun droit") : text::join(names, ", ");
    // The argument order is tied to the numbers in the template. "go-w" gives "retire pour le
    // groupe et les autres : écriture" in the source language.
    pieces.push_back(tr("{0} pour {1} : {2}", {actionText, peopleText, rightsText}));
  }
  return text::join(pieces, tr(" ; "));
}

// Appending can reallocate r.options, so pointers or references into it must not be kept across
// this call.
void addMissing(CommandRecord& r, std::vector<OptionRecord> options) {
  for (auto& opt : options) {
    // A single shared flag is enough to skip the option whole: "-v --verbose" is dropped if r
    // knows "--verbose", and "-v" is not added to it. The lookup runs on r as already extended by
    // earlier items of the list.
    const bool known = std::any_of(opt.flags.begin(), opt.flags.end(),
                                   [&r](const std::string& f) { return r.findOption(f) != nullptr; });
    if (!known) r.options.push_back(std::move(opt));
  }
}

}  // namespace quillo::catalogue
