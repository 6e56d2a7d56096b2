#pragma once
// The records of an explanation: parts (commands and operators), items, nested commands, warnings.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/model.h"
#include "core/engine/context.h"
#include "core/engine/tokenizer.h"

namespace quillo {

/// What an item is, where the engine acts on it.
enum class ItemKind {
  piece,          ///< any piece of a command
  unknownOption,  ///< an option the catalogue lacks: a manual page may teach it
  notAnalysed,    ///< words left unread (those of an unknown command, a text nested too deep)
};

/// One explained piece of a command.
struct ExplainItem {
  std::string raw;       ///< the piece as shown
  Message desc;          ///< what the piece does, translated when shown
  bool unknown = false;  ///< not recognised
  std::string warn;      ///< warning text of the option that this item explains (empty: none)
  int start = -1;        ///< file redirections and descriptor duplications: the token's start
  ItemKind kind = ItemKind::piece;

  ExplainItem() = default;
  ExplainItem(std::string raw_, Message desc_, bool unknown_ = false, std::string warn_ = {}, int start_ = -1)
      : raw(std::move(raw_)), desc(std::move(desc_)), unknown(unknown_), warn(std::move(warn_)), start(start_) {}

  /// The item of an option word the catalogue does not have ("Option absente de la base").
  static ExplainItem unknownOption(std::string raw);
  /// The item of words left unread ("Non analysé").
  static ExplainItem notAnalysed(std::string raw);
};

struct ExplainPart;

/// Commands written inside a command, under a French label naming the relation.
struct NestedEntry {
  std::string label;
  std::vector<ExplainPart> parts;
};

/// A manual page that could complete an explanation, and the key it teaches.
struct ManualPage {
  std::string page;
  std::string key;  ///< for a known command's request: empty
};

/// Manual pages that could complete a command part: for an unknown command, pages with keys;
/// for a known command with unknown options, the record and its pages.
struct ManualRequest {
  const CommandRecord* cmd = nullptr;
  std::vector<ManualPage> pages;
};

/// What parsing kept about a command found in the catalogue (used by round-trip editing).
struct ParsedCommand {
  const CommandRecord* cmd = nullptr;
  ParseContext ctx;
  std::vector<Token> words;
  std::size_t head = 0;
  std::vector<ExplainItem> globals;
};

/// A schedule line of a crontab.
struct CronInfo {
  std::string schedule;
  std::string command;
  std::string user;        ///< system crontab (/etc/crontab, /etc/cron.d): the user who runs it
  bool wholeText = false;  ///< the line is the whole text (round-trip editing rebuilds it)
};

/// What a part of an explanation is.
enum class PartType {
  command,    ///< a command with its words
  op,         ///< an operator between commands (|, &&, ;, a line end…): `raw` and `desc`
  structure,  ///< a loop, test, group or function definition
};

/// A command part, an operator part, or a structure part (a loop, test, group or function
/// definition: `name` is its keyword or the function's name, `summary` says what it does, `nested`
/// holds its branches, each a label and the parts inside, and `items` its redirections).
struct ExplainPart {
  PartType type = PartType::command;
  // Operator parts.
  std::string raw;
  Message desc;
  // Command parts.
  std::string name;
  Message summary;
  bool known = true;
  bool complete = true;
  std::vector<ExplainItem> items;
  std::vector<NestedEntry> nested;
  std::vector<Notice> warnings;
  std::optional<ManualRequest> manual;
  std::string alias;
  std::shared_ptr<const ParsedCommand> parsed;  ///< shared: copying a part copies no words
  std::shared_ptr<const CronInfo> cron;         ///< a crontab line of one entry
  std::shared_ptr<const OptionRecord> pending;  ///< the last option still lacks its value
  std::optional<std::vector<Token>> inner;      ///< words that form another command from some point on
  int start = -1;  ///< command and structure parts read from the text: UTF-16 offset of the start
  int end = -1;    ///< and just after the end

  bool isOp() const { return type == PartType::op; }
  bool isStructure() const { return type == PartType::structure; }
};

/// The explanation of a command line.
struct ExplainResult {
  Shell shell = Shell::bash;
  std::vector<ExplainPart> parts;
  std::vector<Notice> warnings;  ///< each text once, in order of first appearance
  bool complete = true;
  /// Where bash would stop reading the text (UTF-16 offset), or -1 when bash accepts it; the
  /// notice that says why is the first warning.
  int errorAt = -1;
};

/// Where a notice was raised in a text of several lines, translated: "ligne 12 : ",
/// "lignes 3, 12 : " (the first five lines, then "…"), or nothing.
std::string noticeLines(const Notice& n);
/// The same, each line number written by `number` (the window makes each a link).
std::string noticeLines(const Notice& n, const std::function<std::string(int)>& number);

/// A part for a text that is not read (nested too deep, or past the work bound): the text as one
/// unknown item.
ExplainPart notAnalysedPart(const std::string& raw);

/// What lookupBash found: the record, global-option items, sub-command words and remaining words.
struct LookupResult {
  const CommandRecord* cmd = nullptr;
  std::vector<ExplainItem> globals;
  std::vector<std::string> sub;
  std::vector<Token> rest;
};

}  // namespace quillo
