#pragma once
// The catalogue's record types: commands, options, argument roles, values, needs and notices.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/context.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/shell.h"

namespace quillo {

/// The sections of the Build view. Each has one French title (its English one is in
/// translations/en.po, like every text); PowerShell records have none.
enum class Category : std::uint8_t {
  none,
  files,
  text,
  packages,
  network,
  firewall,
  ssh,
  services,
  system,
  users,
  archives,
  variables,
  git,
  docker,
  scheduled,
  shell,
  programming,
  keys,
  terminal,
  media,
};

/// Every category with its French title, in the order of the Build view.
inline constexpr auto kCategoryTitles = std::to_array<std::pair<Category, std::string_view>>({
    {Category::none, ""},
    {Category::files, "Fichiers et dossiers"},
    {Category::text, "Texte"},
    {Category::packages, "Mises à jour et logiciels"},
    {Category::network, "Réseau"},
    {Category::firewall, "Pare-feu"},
    {Category::ssh, "SSH et transferts"},
    {Category::services, "Services et journaux"},
    {Category::system, "Système et disques"},
    {Category::users, "Droits et utilisateurs"},
    {Category::archives, "Archives"},
    {Category::variables, "Variables et raccourcis"},
    {Category::git, "Git"},
    {Category::docker, "Docker"},
    {Category::scheduled, "Tâches planifiées"},
    {Category::shell, "Scripts et shell"},
    {Category::programming, "Programmation"},
    {Category::keys, "Chiffrement et clés"},
    {Category::terminal, "Terminal"},
    {Category::media, "Images et vidéos"},
});

/// The French title of a category ("" for none).
constexpr std::string_view categoryTitle(Category c) {
  for (const auto& [cat, title] : kCategoryTitles)
    if (cat == c) return title;
  return {};
}

/// The category with this French title, or nothing.
constexpr std::optional<Category> categoryNamed(std::string_view title) {
  for (const auto& [cat, name] : kCategoryTitles)
    if (name == title) return cat;
  return std::nullopt;
}

/// A category compared with a French title, as tests and older records write it.
constexpr bool operator==(Category c, std::string_view title) { return categoryTitle(c) == title; }

/// A value with its French label, in a closed list (choices) or an open one (suggestions).
struct Choice {
  std::string value;
  std::string label;
};
using Choices = std::vector<Choice>;

/// How grave a notice is.
enum class Level { info, warn, danger };

/// The name of a level where it is written out: "info", "warn" or "danger" (the JSON answer,
/// the style classes of the window).
constexpr std::string_view levelName(Level level) {
  switch (level) {
    case Level::info:
      return "info";
    case Level::warn:
      return "warn";
    case Level::danger:
      return "danger";
  }
  return "warn";
}

/// A warning: its level, its text (translated when shown), and the stable name of its kind
/// ("download-run", "disk-wipe"…), the same in every language; docs/explain-json.md lists them.
/// Whoever raises a notice names its kind; an empty id is a notice nobody classified.
struct Notice {
  Level level = Level::warn;
  Message text;
  std::string id;
  /// In a text of several lines: the lines (from 1) of the commands that raised it, in order.
  std::vector<int> lines;

  Notice() = default;
  Notice(Level level_, Message text_, std::string id_ = {})
      : level(level_), text(std::move(text_)), id(std::move(id_)) {}
  /// The same warning: where it was raised is not part of what it says.
  bool operator==(const Notice& o) const { return level == o.level && text == o.text && id == o.id; }
};

/// What one value does, in the current language (or a French reference text), or nothing.
using Describer = std::function<std::optional<std::string>(const std::string&)>;

/// What an option's value looks like.
struct ValueSpec {
  std::string label;        ///< short French noun naming the value (shown by no view)
  std::string placeholder;  ///< example shown in an empty field and in typing hints
  Choices choices;          ///< closed list
  Choices suggestions;      ///< open list
  bool optional = false;    ///< complete without a value; a value then only comes glued
  bool many = false;        ///< repeatable: one value per line, the flag written once per value
  bool command = false;     ///< a whole command running to ";" or to "{}" "+"
  bool script = false;      ///< a command line explained as a nested command
  bool code = false;        ///< a program's code: the shell commands it runs are explained (os.system("…"))
  std::string dash;         ///< what "-" given as the value stands for (standard input, …)
  Describer describe;       ///< what this value does
};

/// How an option's value may be written in the option's own word.
enum class OptionSyntax : std::uint8_t {
  separate,  ///< only as the next word (or --flag=value for a long option)
  attached,  ///< also glued (-i.bak, --in-place=.bak)
  equals,    ///< a single-dash or "+" option whose value follows "=" (-type=mx, +time=5)
};

/// One option of a command. The first flag is its key everywhere.
struct OptionRecord {
  std::vector<std::string> flags;
  std::string desc;
  std::optional<ValueSpec> value;
  std::string group;     ///< options of one group exclude each other
  std::string replaces;  ///< a role that the option makes unnecessary
  bool explainOnly = false;
  std::string warn;                              ///< danger text raised whenever the option occurs
  std::string warnId;                            ///< the kind of that danger (a Notice id)
  OptionSyntax syntax = OptionSyntax::separate;  ///< how a value may be written in the option's word
  bool tail = false;                             ///< written at the very end of a built command
  std::string before;                            ///< a command the builder runs first
  bool persist = false;                          ///< the builder also appends the command to ~/.bashrc
  bool manual = false;                           ///< learned from a manual page

  const std::string& key() const { return flags.front(); }
  bool attached() const { return syntax == OptionSyntax::attached; }
  bool equals() const { return syntax == OptionSyntax::equals; }
  bool hasFlag(std::string_view flag) const {
    for (const auto& f : flags)
      if (f == flag) return true;
    return false;
  }
};

/// Where the rest of the command line runs, for a role that carries a command.
enum class Remote { none, ssh, exec, local };

/// One positional role of a command.
struct ArgRecord {
  std::string name;
  std::string label;
  std::string placeholder;
  bool required = false;
  bool many = false;
  bool one = false;
  bool glob = false;
  bool explainOnly = false;
  Choices suggestions;
  Describer describe;
  std::string flag;  ///< PowerShell: the named parameter that carries the role
  Remote remote = Remote::none;
  bool raw = false;
  bool assign = false;
  bool expand = false;
  bool script = false;
  std::string dash;  ///< what "-" given as this role stands for (the previous folder, standard input…)
  std::vector<std::pair<std::string, std::string>> labelWhen;  ///< option key, label the role takes with it
  /// Like describe, with what the rest of the line says (dd count=10 with bs=4M).
  std::function<std::optional<std::string>(const std::string&, const ParseContext&)> describeIn;
};

/// A condition for a built command to be complete.
struct Need {
  std::vector<std::string> any;
  std::string when;
  std::string msg;
};

/// One word of a command line as a record's own reader sees it: as written, and as bash sees it
/// once quotes are removed.
struct Word {
  std::string_view raw;
  std::string_view value;
};

/// How the words of a span are read further.
enum class Nest {
  none,
  line,   ///< the span's one word holds a command line (trap 'rm -f "$tmp"' EXIT)
  words,  ///< the span's words form a command (command ls -l)
};

/// A stretch of a command's words that the record's reader explains as one item.
struct WordSpan {
  std::size_t first = 0;  ///< index of the first word (the command's name is not counted)
  std::size_t count = 1;
  std::string desc;      ///< French reference text, or a text already composed through tr
  bool unknown = false;  ///< not understood: the explanation is incomplete
  bool option = false;   ///< with unknown: an option the record lacks (a manual page may teach it)
  Nest nest = Nest::none;
  std::string label;  ///< with nest: the French label of the nested explanation
};

/// What a record's reader makes of the command's words: items in word order, and notices.
struct WordsReading {
  std::vector<WordSpan> spans;
  std::vector<Notice> notices;
};

/// Reads the words after the command name where options and roles cannot (test expressions).
using WordsReader = std::function<WordsReading(const std::vector<Word>&)>;

using Rule = std::function<std::vector<Notice>(const ParseContext&)>;
using EditGuard = std::function<bool(const ParseContext&)>;
using Getter = std::function<std::optional<std::string>(const std::string&)>;
using Formatter = std::function<std::string(const Getter&)>;

/// Where the builder writes the sub-command words, the options and the arguments.
enum class BuildOrder : std::uint8_t {
  subOptionsArgs,  ///< git commit -m x file
  optionsSubArgs,  ///< the options before the sub-command (preSub)
  subArgsOptions,  ///< the arguments before the options (argsFirst)
};

/// What a word of digits after a dash stands for, with a number option (head -5, renice -5, kill -HUP).
enum class NumberForm : std::uint8_t {
  digits,         ///< -5 is the number option with the value 5
  signedDigits,   ///< -5 is the number option with the value -5
  digitsOrNames,  ///< also -HUP: the number option with the value HUP
};

/// One command or sub-command.
struct CommandRecord {
  Shell shell = Shell::bash;
  Category category = Category::none;
  std::string name;
  std::string summary;
  std::string keywords;
  std::vector<OptionRecord> options;
  std::vector<ArgRecord> args;
  std::vector<std::string> aliases;
  std::vector<std::string> bareAliases;
  bool sudo = false;
  bool builtin = false;
  bool exact = false;
  BuildOrder order = BuildOrder::subOptionsArgs;
  bool noDash = false;
  std::string number;                          ///< the option that a numeric word stands for (head -5 is head -n 5)
  NumberForm numberForm = NumberForm::digits;  ///< how the numeric word is read
  bool plusNo = false;                         ///< "+noX" switches off the "+X" option (dig +noall)
  std::string mergeLast;
  std::string endsOptions;      ///< a group whose option ends the options: the words after it are arguments
  bool argEndsOptions = false;  ///< the first argument ends the options: the rest is the program's (python3 x.py -v)
  bool bareFirst = false;
  std::vector<std::pair<char, std::string>> bare;         ///< dash-less letters that are not options
  std::vector<std::pair<char, std::string>> bareOptions;  ///< dash-less letters read as an option (ps k)
  std::map<std::string, std::string> same;                ///< first-word forms read as another
  std::optional<Pattern> positional;                      ///< bash: option-like words that are arguments
  std::vector<std::string> positionalNames;               ///< PowerShell: names that take unnamed words
  bool runs = false;
  std::string man;
  std::vector<Need> needs;
  Rule check;
  EditGuard canEdit;
  bool ordered = false;
  Formatter format;
  bool explainOnly = false;
  bool fromManual = false;
  std::string manualLang;  ///< learned from a manual page in this language ("fr", "en"), or empty
  WordsReader reader;      ///< reads the words itself; options and roles then only serve typing help

  const OptionRecord* findOption(std::string_view flag) const {
    for (const auto& opt : options)
      if (opt.hasFlag(flag)) return &opt;
    return nullptr;
  }
  const OptionRecord* bareOption(char letter) const {
    for (const auto& [l, flag] : bareOptions)
      if (l == letter) return findOption(flag);
    return nullptr;
  }
  const std::string* bareLetter(char letter) const {
    for (const auto& [l, desc] : bare)
      if (l == letter) return &desc;
    return nullptr;
  }
};

/// The French month and weekday names used by crontab lines.
struct CronNames {
  std::vector<std::string> months;
  std::vector<std::string> days;
};

/// The assembled catalogue.
struct QuilloData {
  std::vector<CommandRecord> commands;
  std::vector<Category> categories;
  CronNames cronNames;
};

/// Builds the catalogue in load order: the commands module, then linux, dev and the shell builtins.
QuilloData buildCatalogue();

}  // namespace quillo
