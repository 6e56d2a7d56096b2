#pragma once
// Constructor functions that let a catalogue record read like its row in the reference tables:
//   o("-t --target-directory", "Dossier de destination", val("dossier") + replaces("dest") + hidden)
//   arg("source", "Fichiers à copier", "photo.jpg", must + many)
//   c("Archives", "tar", "Crée ou extrait…", "archive …", {options}, {args}, bareFirst + mergeLast("-f"))
// Each mark knows the kinds of record whose fields it sets (hidden: an option, a role or a
// command; must: a role; sudo: a command), and "+" keeps the kinds that both sides share, so a
// mark given to the wrong constructor does not compile: o("-x", "…", sudo) and sudo + must are
// errors. A mark holds the fields it sets, not code: building the catalogue copies values only.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::catalogue {

/// The kinds of record whose fields a mark sets.
namespace kind {
inline constexpr unsigned option = 1, role = 2, command = 4, value = 8, all = 15;
}

namespace notation {

// The fields that marks set, per record type. A field's place in the list is its bit in a mark.
template <class R>
struct Fields;
template <>
struct Fields<OptionRecord> {
  static constexpr auto list =
      std::tuple{&OptionRecord::flags,       &OptionRecord::value,  &OptionRecord::group,  &OptionRecord::replaces,
                 &OptionRecord::explainOnly, &OptionRecord::warn,   &OptionRecord::syntax, &OptionRecord::tail,
                 &OptionRecord::before,      &OptionRecord::persist, &OptionRecord::warnId};
};
template <>
struct Fields<ArgRecord> {
  static constexpr auto list = std::tuple{
      &ArgRecord::placeholder, &ArgRecord::required,    &ArgRecord::many,     &ArgRecord::one,    &ArgRecord::glob,
      &ArgRecord::explainOnly, &ArgRecord::suggestions, &ArgRecord::describe, &ArgRecord::flag,   &ArgRecord::remote,
      &ArgRecord::raw,         &ArgRecord::assign,      &ArgRecord::expand,   &ArgRecord::script, &ArgRecord::dash,
      &ArgRecord::labelWhen,   &ArgRecord::describeIn};
};
template <>
struct Fields<CommandRecord> {
  static constexpr auto list =
      std::tuple{&CommandRecord::aliases,   &CommandRecord::bareAliases, &CommandRecord::sudo,
                 &CommandRecord::builtin,   &CommandRecord::exact,       &CommandRecord::order,
                 &CommandRecord::noDash,    &CommandRecord::number,      &CommandRecord::numberForm,
                 &CommandRecord::plusNo,    &CommandRecord::mergeLast,   &CommandRecord::endsOptions,
                 &CommandRecord::bareFirst, &CommandRecord::bare,        &CommandRecord::bareOptions,
                 &CommandRecord::same,      &CommandRecord::positional,  &CommandRecord::positionalNames,
                 &CommandRecord::runs,      &CommandRecord::man,         &CommandRecord::needs,
                 &CommandRecord::check,     &CommandRecord::canEdit,     &CommandRecord::ordered,
                 &CommandRecord::format,    &CommandRecord::explainOnly, &CommandRecord::reader,
                 &CommandRecord::argEndsOptions};
};
template <>
struct Fields<ValueSpec> {
  static constexpr auto list =
      std::tuple{&ValueSpec::choices, &ValueSpec::suggestions, &ValueSpec::optional, &ValueSpec::many,
                 &ValueSpec::command, &ValueSpec::script,      &ValueSpec::dash,     &ValueSpec::describe,
                 &ValueSpec::code};
};

template <auto M, class P>
constexpr bool sameMember(P p) {
  if constexpr (std::is_same_v<decltype(M), P>)
    return M == p;
  else
    return false;
}

/// The bit of a field in the marks of its record type.
template <class R, auto M>
constexpr std::uint64_t bit() {
  std::uint64_t out = 0;
  std::uint64_t b = 1;
  std::apply([&](auto... m) { ((out |= sameMember<M>(m) ? b : 0, b <<= 1), ...); }, Fields<R>::list);
  return out;
}

// A later mark replaces a field; the labels a role takes with options add up.
template <class T, class From>
void assign(T& to, From&& from) {
  to = std::forward<From>(from);
}
template <class From>
void assign(std::vector<std::pair<std::string, std::string>>& to, From&& from) {
  to.insert(to.end(), from.begin(), from.end());
}

/// The fields that marks set on one record: the values, and which of them are set.
template <class R>
struct Patch {
  R r{};
  std::uint64_t set = 0;

  template <auto M, class V>
  void put(V&& v) {
    constexpr std::uint64_t b = bit<R, M>();
    static_assert(b != 0, "this field is not one that marks set");
    assign(r.*M, std::forward<V>(v));
    set |= b;
  }
  template <auto M>
  bool has() const {
    return (set & bit<R, M>()) != 0;
  }
  template <class Other>
  void merge(Other&& other) {
    if (!other.set) return;
    std::uint64_t b = 1;
    std::apply(
        [&](auto... m) { ((other.set & b ? assign(r.*m, std::forward<Other>(other).r.*m) : void(), b <<= 1), ...); },
        Fields<R>::list);
    set |= other.set;
  }
};

template <bool On, class R>
struct Slot {
  Patch<R> p;
};
template <class R>
struct Slot<false, R> {};

template <class R>
constexpr unsigned kindOf() {
  if constexpr (std::is_same_v<R, OptionRecord>) return kind::option;
  if constexpr (std::is_same_v<R, ArgRecord>) return kind::role;
  if constexpr (std::is_same_v<R, CommandRecord>) return kind::command;
  if constexpr (std::is_same_v<R, ValueSpec>) return kind::value;
}

}  // namespace notation

struct Extra;

/// Marks for the record kinds K (a set of kind:: bits), merged with "+" in writing order.
template <unsigned K>
struct Marks {
  static_assert(K != 0 && (K & ~kind::all) == 0);
  static constexpr unsigned kinds = K;
  [[no_unique_address]] notation::Slot<(K & kind::option) != 0, OptionRecord> option;
  [[no_unique_address]] notation::Slot<(K & kind::role) != 0, ArgRecord> role;
  [[no_unique_address]] notation::Slot<(K & kind::command) != 0, CommandRecord> command;
  [[no_unique_address]] notation::Slot<(K & kind::value) != 0, ValueSpec> value;

  Marks() = default;
  /// Marks for more kinds, kept for the kinds of this one (hidden given to an option).
  template <unsigned From>
  requires((From & K) == K && From != K) Marks(const Marks<From>& from) { take(from); }
  template <unsigned From>
  requires((From & K) == K && From != K) Marks(Marks<From>&& from) { take(std::move(from)); }
  /// Marks passed on without their kinds (a helper's Extra parameter): checked when converted.
  explicit Marks(const Extra& from);

  /// The patch of one record type.
  template <class R>
  notation::Patch<R>& patch() {
    static_assert((notation::kindOf<R>() & K) != 0);
    if constexpr (std::is_same_v<R, OptionRecord>) return option.p;
    if constexpr (std::is_same_v<R, ArgRecord>) return role.p;
    if constexpr (std::is_same_v<R, CommandRecord>) return command.p;
    if constexpr (std::is_same_v<R, ValueSpec>) return value.p;
  }

  /// Adds the fields of later marks, which win where both set one.
  template <class Other>
  void merge(Other&& other) {
    if constexpr (K & kind::option) option.p.merge(std::forward<Other>(other).option.p);
    if constexpr (K & kind::role) role.p.merge(std::forward<Other>(other).role.p);
    if constexpr (K & kind::command) command.p.merge(std::forward<Other>(other).command.p);
    if constexpr (K & kind::value) value.p.merge(std::forward<Other>(other).value.p);
  }

 private:
  template <class Other>
  void take(Other&& from) {
    if constexpr (K & kind::option) option.p = std::forward<Other>(from).option.p;
    if constexpr (K & kind::role) role.p = std::forward<Other>(from).role.p;
    if constexpr (K & kind::command) command.p = std::forward<Other>(from).command.p;
    if constexpr (K & kind::value) value.p = std::forward<Other>(from).value.p;
  }
};

using OptionExtra = Marks<kind::option>;
using RoleExtra = Marks<kind::role>;
using CommandExtra = Marks<kind::command>;
using ValueExtra = Marks<kind::value>;

template <class T>
struct IsMarks : std::false_type {};
template <unsigned K>
struct IsMarks<Marks<K>> : std::true_type {};
template <class T>
concept AnyMarks = IsMarks<std::remove_cvref_t<T>>::value;

/// a + b: the fields of both, b's where both set one; the kinds that both can mark.
template <AnyMarks A, AnyMarks B>
auto operator+(A&& a, B&& b) {
  constexpr unsigned ka = std::remove_cvref_t<A>::kinds;
  constexpr unsigned kb = std::remove_cvref_t<B>::kinds;
  static_assert((ka & kb) != 0,
                "these marks are for different kinds of record (an option, a role, a command or a value)");
  Marks<ka & kb> out(std::forward<A>(a));
  out.merge(std::forward<B>(b));
  return out;
}

/// Marks whose kinds are only known when the catalogue is built: what a helper's parameter
/// "const Extra& extra" holds. Constructors check that they can take them, and throw otherwise.
struct Extra {
  unsigned kinds = kind::all;
  notation::Patch<OptionRecord> option;
  notation::Patch<ArgRecord> role;
  notation::Patch<CommandRecord> command;
  notation::Patch<ValueSpec> value;

  Extra() = default;
  template <unsigned K>
  Extra(const Marks<K>& m) : kinds(K) {
    take(m);
  }
  template <unsigned K>
  Extra(Marks<K>&& m) : kinds(K) {
    take(std::move(m));
  }

  friend Extra operator+(Extra a, const Extra& b) {
    a.kinds &= b.kinds;
    if (!a.kinds) throw std::logic_error("catalogue: marks for different kinds of record combined");
    a.option.merge(b.option);
    a.role.merge(b.role);
    a.command.merge(b.command);
    a.value.merge(b.value);
    return a;
  }

 private:
  template <class M>
  void take(M&& m) {
    constexpr unsigned K = std::remove_cvref_t<M>::kinds;
    if constexpr (K & kind::option) option = std::forward<M>(m).option.p;
    if constexpr (K & kind::role) role = std::forward<M>(m).role.p;
    if constexpr (K & kind::command) command = std::forward<M>(m).command.p;
    if constexpr (K & kind::value) value = std::forward<M>(m).value.p;
  }
};

template <unsigned K>
Marks<K>::Marks(const Extra& from) {
  if ((from.kinds & K) != K) throw std::logic_error("catalogue: a mark given to a record it does not fit");
  if constexpr (K & kind::option) option.p = from.option;
  if constexpr (K & kind::role) role.p = from.role;
  if constexpr (K & kind::command) command.p = from.command;
  if constexpr (K & kind::value) value.p = from.value;
}

/// The parameter that names a command's category: a Category, or its French title. A title
/// written in the record is checked by the compiler; one held in a variable, when the catalogue
/// is built.
struct CategoryName {
  Category value = Category::none;
  constexpr CategoryName(Category c) : value(c) {}
  template <std::size_t N>
  consteval CategoryName(const char (&title)[N]) : value(known(std::string_view(title, N - 1))) {}
  template <class S>
  requires(std::convertible_to<const S&, std::string_view> && !std::is_array_v<S>) CategoryName(const S& title) {
    auto found = categoryNamed(title);
    if (!found) throw std::logic_error("catalogue: unknown category " + std::string(std::string_view(title)));
    value = *found;
  }

 private:
  static constexpr Category known(std::string_view title) {
    auto found = categoryNamed(title);
    if (!found) throw std::logic_error("unknown category");  // a compile error in a consteval call
    return *found;
  }
};

/// Marks that fit an option, a role or a command (hidden), or a role or a value (many).
using AnyRecordExtra = Marks<kind::option | kind::role | kind::command>;
using RoleOrValueExtra = Marks<kind::role | kind::value>;

namespace notation {
template <class T>
constexpr unsigned kindsOf() {
  if constexpr (IsMarks<T>::value)
    return T::kinds;
  else
    return 0;
}
}  // namespace notation

/// The marks given to a constructor, as marks of the kind it builds. Typed marks that do not fit
/// are a compile error; an Extra is checked when the catalogue is built. Marks of exactly that
/// kind, given as a temporary, are passed on as they are.
template <unsigned Want, class E>
decltype(auto) fitting(E&& e) {
  using T = std::remove_cvref_t<E>;
  if constexpr (std::is_same_v<T, Extra>) {
    return Marks<Want>(e);
  } else {
    static_assert((notation::kindsOf<T>() & Want) == Want,
                  "this mark is not one for this kind of record (an option, a role, a command or a value)");
    if constexpr (std::is_same_v<T, Marks<Want>> && !std::is_lvalue_reference_v<E>)
      return static_cast<Marks<Want>&&>(e);
    else
      return Marks<Want>(std::forward<E>(e));
  }
}

// ---- records -------------------------------------------------------------------------------

/// A list of options, roles or records written as a braced list: {o(…), o(…)} moves each item
/// in, where a std::vector would copy them all out of its initializer list.
template <class T>
struct Items : std::vector<T> {
  Items() = default;
  Items(std::vector<T>&& list) : std::vector<T>(std::move(list)) {}
  Items(const std::vector<T>& list) : std::vector<T>(list) {}
  template <class... U>
  requires(sizeof...(U) > 0 && (std::is_constructible_v<T, U&&> && ...)) Items(U&&... items) {
    this->reserve(sizeof...(U));
    (this->emplace_back(std::forward<U>(items)), ...);
  }
};

OptionRecord makeOption(std::string_view flags, std::string_view desc, OptionExtra&& extra);
OptionExtra makeValue(std::string_view label, std::string_view placeholder, ValueExtra&& extra);
CommandRecord makeCommand(Category category, std::string_view name, std::string_view summary, std::string_view keywords,
                          std::vector<OptionRecord>&& options, std::vector<ArgRecord>&& args, CommandExtra&& extra);
ArgRecord makeRole(std::string_view name, std::string_view label, std::string_view placeholder, RoleExtra&& extra);

/// An option: flags separated by single blanks (the first is canonical), its description, extras.
template <class E = OptionExtra>
OptionRecord o(std::string_view flags, std::string_view desc, E&& extra = {}) {
  return makeOption(flags, desc, fitting<kind::option>(std::forward<E>(extra)));
}
/// The mark that gives an option a value.
template <class E = ValueExtra>
OptionExtra val(std::string_view label, std::string_view placeholder = "", E&& extra = {}) {
  return makeValue(label, placeholder, fitting<kind::value>(std::forward<E>(extra)));
}
/// A bash command record.
template <class E = CommandExtra>
CommandRecord c(CategoryName category, std::string_view name, std::string_view summary, std::string_view keywords,
                Items<OptionRecord> options = {}, Items<ArgRecord> args = {}, E&& extra = {}) {
  return makeCommand(category.value, name, summary, keywords, std::move(options), std::move(args),
                     fitting<kind::command>(std::forward<E>(extra)));
}
/// A positional role.
template <class E = RoleExtra>
ArgRecord arg(std::string_view name, std::string_view label, std::string_view placeholder = "", E&& extra = {}) {
  return makeRole(name, label, placeholder, fitting<kind::role>(std::forward<E>(extra)));
}
/// Notices: the kind's id (a name listed in docs/explain-json.md), then the text. The forms
/// without an id give an unclassified notice; new rules name the kind.
Notice danger(std::string_view id, Message text);
Notice warn(std::string_view id, Message text);
Notice danger(std::string_view text);
Notice warn(std::string_view text);

// ---- marks shared by several kinds ----------------------------------------------------------

extern const AnyRecordExtra hidden;            ///< explainOnly (option, role or command)
extern const RoleOrValueExtra many;            ///< role: many and glob; value: repeatable
RoleOrValueExtra suggestions(Choices list);    ///< role or value
extern const RoleOrValueExtra script;          ///< value: explained as a command; role: name=command explained
RoleOrValueExtra describe(Describer fn);       ///< role or value: what this value does, in one short text
RoleOrValueExtra dash(std::string_view text);  ///< role or value: what "-" stands for

// ---- value marks ----------------------------------------------------------------------------

extern const ValueExtra optional;
extern const ValueExtra programCode;  ///< value: a program's code, whose shell commands and fork loops are read
extern const ValueExtra command;
ValueExtra choices(Choices list);

// ---- option marks ---------------------------------------------------------------------------

OptionExtra group(std::string_view name);
OptionExtra replaces(std::string_view role);
/// The danger raised whenever the option occurs: its kind's id, then its text.
OptionExtra warnText(std::string_view id, std::string_view text);
OptionExtra warnText(std::string_view text);
extern const OptionExtra attached;
extern const OptionExtra equals;  ///< -type=mx, +time=5: the value after "=" in the same word
extern const OptionExtra tail;
OptionExtra before(std::string_view command);
extern const OptionExtra persist;
OptionExtra flags(std::vector<std::string> list);

// ---- role marks -----------------------------------------------------------------------------

extern const RoleExtra must;
extern const RoleExtra one;
extern const RoleExtra glob;
extern const RoleExtra noGlob;  ///< after many: the words are not paths, wildcards are quoted like any text
RoleExtra flag(std::string_view name);
extern const RoleExtra remote;
extern const RoleExtra remoteExec;
extern const RoleExtra remoteLocal;
extern const RoleExtra raw;
extern const RoleExtra assign;
extern const RoleExtra expand;
RoleExtra placeholder(std::string_view text);
RoleExtra describeIn(std::function<std::optional<std::string>(const std::string&, const ParseContext&)> fn);
RoleExtra labelWhen(std::string_view option, std::string_view label);  ///< the role's label once the option is met

// ---- command marks --------------------------------------------------------------------------

extern const CommandExtra sudo;
extern const CommandExtra builtin;
extern const CommandExtra exact;
extern const CommandExtra argsFirst;  ///< the builder writes the arguments before the options
extern const CommandExtra preSub;     ///< the builder writes the options before the sub-command
extern const CommandExtra noDash;
extern const CommandExtra bareFirst;
extern const CommandExtra runs;
extern const CommandExtra ordered;
CommandExtra number(std::string_view flag);
CommandExtra signedNumber(std::string_view flag);  ///< -5 is the option with the value -5
extern const CommandExtra numberNames;             ///< -HUP is the number option with the value HUP
extern const CommandExtra plusNo;                  ///< +noX switches +X off
CommandExtra bareOptions(std::vector<std::pair<char, std::string>> letters);
CommandExtra mergeLast(std::string_view flag);
/// After an option of this group, every word is an argument (kill -9 -1: -1 is a process).
CommandExtra endsOptions(std::string_view group);
CommandExtra bare(std::vector<std::pair<char, std::string>> letters);
CommandExtra same(std::map<std::string, std::string> forms);
CommandExtra positional(std::string_view pattern);
CommandExtra positionalNames(std::vector<std::string> names);
CommandExtra aliases(std::vector<std::string> names);
CommandExtra bareAliases(std::vector<std::string> names);
CommandExtra man(std::string_view pages);
CommandExtra needs(std::vector<Need> list);
CommandExtra check(Rule rule);
CommandExtra canEdit(EditGuard guard);
CommandExtra format(Formatter fn);
CommandExtra reader(WordsReader fn);

/// Appends records or options in place, without the copy of each one that a braced list makes.
template <typename T, typename... Items>
void appendAll(std::vector<T>& to, Items&&... items) {
  to.reserve(to.size() + sizeof...(Items));
  (to.push_back(std::forward<Items>(items)), ...);
}

/// Adds to a record the options it does not know yet: an option none of whose flags the record
/// already has. Used where one family of records, or another module, completes a record.
void addMissing(CommandRecord& r, std::vector<OptionRecord> options);
template <typename... Options>
void addMissing(CommandRecord& r, OptionRecord first, Options&&... more) {
  std::vector<OptionRecord> options;
  options.reserve(1 + sizeof...(Options));
  options.push_back(std::move(first));
  (options.push_back(std::forward<Options>(more)), ...);
  addMissing(r, std::move(options));
}

// ---- shared risk patterns and mode describer ------------------------------------------------

/// Unix targets whose mass deletion or change is almost always an error.
const Pattern& BROAD_UNIX();
/// The same for Windows targets (case-insensitive).
const Pattern& BROAD_WIN();
/// The non-empty values that match the pattern, in order.
std::vector<std::string> broad(const std::vector<std::string>& values, const Pattern& pattern);
/// The values that begin with a variable followed by "/" (except $HOME/ and ${HOME}/).
std::vector<std::string> startsWithVar(const std::vector<std::string>& values);
/// A description of a permission mode in the current language, or nothing.
std::optional<std::string> describeMode(const std::string& mode);
/// Suggestions for a permission mode.
const Choices& MODES();
/// The three classes of a numeric mode.
const std::vector<std::string>& WHO();

}  // namespace quillo::catalogue
