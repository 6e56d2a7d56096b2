#pragma once
// Constructor functions that let a catalogue record read like its row in the reference tables:
//   o("-t --target-directory", "Dossier de destination", val("dossier") + replaces("dest") + hidden)
//   arg("source", "Fichiers à copier", "photo.jpg", must + many)
//   c("Archives", "tar", "Crée ou extrait…", "archive …", {options}, {args}, bareFirst + mergeLast("-f"))
// A fragment may set fields of several record kinds (hidden marks an option, a role or a command);
// each constructor applies the parts meant for its own kind, in writing order.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::catalogue {

/// A list of field setters, merged with "+" in writing order.
struct Extra {
  struct Part {
    std::function<void(OptionRecord&)> option;
    std::function<void(ArgRecord&)> arg;
    std::function<void(CommandRecord&)> command;
    std::function<void(ValueSpec&)> value;
  };
  std::vector<Part> parts;

  Extra() = default;
  explicit Extra(Part p) { parts.push_back(std::move(p)); }
  Extra operator+(const Extra& other) const& {
    Extra out = *this;
    out.parts.insert(out.parts.end(), other.parts.begin(), other.parts.end());
    return out;
  }
  // A temporary on the left (a + b + c) grows in place instead of being copied.
  Extra operator+(const Extra& other) && {
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    return std::move(*this);
  }
  void apply(OptionRecord& r) const { for (const auto& p : parts) if (p.option) p.option(r); }
  void apply(ArgRecord& r) const { for (const auto& p : parts) if (p.arg) p.arg(r); }
  void apply(CommandRecord& r) const { for (const auto& p : parts) if (p.command) p.command(r); }
  void apply(ValueSpec& r) const { for (const auto& p : parts) if (p.value) p.value(r); }
};

// ---- records -------------------------------------------------------------------------------

/// An option: flags separated by single blanks (the first is canonical), its description, extras.
OptionRecord o(std::string_view flags, std::string_view desc, const Extra& extra = {});
/// The fragment that gives an option a value.
Extra val(std::string_view label, std::string_view placeholder = "", const Extra& extra = {});
/// A bash command record.
CommandRecord c(std::string_view category, std::string_view name, std::string_view summary,
                std::string_view keywords, std::vector<OptionRecord> options = {},
                std::vector<ArgRecord> args = {}, const Extra& extra = {});
/// A positional role.
ArgRecord arg(std::string_view name, std::string_view label, std::string_view placeholder = "",
              const Extra& extra = {});
/// Notices: the kind's id (a name listed in docs/explain-json.md), then the text. The forms
/// without an id give an unclassified notice; new rules name the kind.
Notice danger(std::string_view id, Message text);
Notice warn(std::string_view id, Message text);
Notice danger(std::string_view text);
Notice warn(std::string_view text);

// ---- fragments shared by several kinds ------------------------------------------------------

extern const Extra hidden;          ///< explainOnly (option, role or command)
extern const Extra many;            ///< role: many and glob; value: repeatable
Extra suggestions(Choices list);    ///< role or value
extern const Extra script;          ///< value: explained as a command; role: name=command explained
Extra describe(Describer fn);       ///< role or value: what this value does, in one short text
Extra dash(std::string_view text);  ///< role or value: what "-" stands for

// ---- value fragments ------------------------------------------------------------------------

extern const Extra optional;
extern const Extra command;
Extra choices(Choices list);

// ---- option fragments -----------------------------------------------------------------------

Extra group(std::string_view name);
Extra replaces(std::string_view role);
/// The danger raised whenever the option occurs: its kind's id, then its text.
Extra warnText(std::string_view id, std::string_view text);
Extra warnText(std::string_view text);
extern const Extra attached;
extern const Extra equals;  ///< -type=mx, +time=5: the value after "=" in the same word
extern const Extra tail;
Extra before(std::string_view command);
extern const Extra persist;
Extra flags(std::vector<std::string> list);

// ---- role fragments -------------------------------------------------------------------------

extern const Extra must;
extern const Extra one;
extern const Extra glob;
extern const Extra noGlob;  ///< after many: the words are not paths, wildcards are quoted like any text
Extra flag(std::string_view name);
extern const Extra remote;
extern const Extra remoteExec;
extern const Extra remoteLocal;
extern const Extra raw;
extern const Extra assign;
extern const Extra expand;
Extra placeholder(std::string_view text);
Extra describeIn(std::function<std::optional<std::string>(const std::string&, const ParseContext&)> fn);
Extra labelWhen(std::string_view option, std::string_view label);  ///< the role's label once the option is met

// ---- command fragments ----------------------------------------------------------------------

extern const Extra sudo;
extern const Extra builtin;
extern const Extra exact;
extern const Extra argsFirst;
extern const Extra preSub;
extern const Extra noDash;
extern const Extra bareFirst;
extern const Extra runs;
extern const Extra ordered;
Extra number(std::string_view flag);
Extra signedNumber(std::string_view flag);  ///< -5 is the option with the value -5
extern const Extra numberNames;             ///< -HUP is the number option with the value HUP
extern const Extra plusNo;                  ///< +noX switches +X off
Extra bareOptions(std::vector<std::pair<char, std::string>> letters);
Extra mergeLast(std::string_view flag);
/// After an option of this group, every word is an argument (kill -9 -1: -1 is a process).
Extra endsOptions(std::string_view group);
Extra bare(std::vector<std::pair<char, std::string>> letters);
Extra same(std::map<std::string, std::string> forms);
Extra positional(std::string_view pattern);
Extra positionalNames(std::vector<std::string> names);
Extra aliases(std::vector<std::string> names);
Extra bareAliases(std::vector<std::string> names);
Extra man(std::string_view pages);
Extra needs(std::vector<Need> list);
Extra check(Rule rule);
Extra canEdit(EditGuard guard);
Extra format(Formatter fn);
Extra reader(WordsReader fn);

/// Appends records or options in place, without the copy of each one that a braced list makes.
template <typename T, typename... Items>
void appendAll(std::vector<T>& to, Items&&... items) {
  to.reserve(to.size() + sizeof...(Items));
  (to.push_back(std::forward<Items>(items)), ...);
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
