#pragma once
// The engine: the catalogue with its name indexes, and the analysis functions over it.
// The engine keeps no state between calls except what manual pages teach.
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalogue/model.h"
#include "core/catalogue/steps.h"
#include "core/engine/complete.h"
#include "core/engine/edit.h"
#include "core/engine/explain.h"
#include "core/engine/manual.h"
#include "core/engine/templates.h"
#include "core/engine/tokenizer.h"

namespace quillo {

/// Nesting deeper than this (substitutions inside substitutions, commands run by commands) is
/// reported as not analysed instead of being followed.
inline constexpr int kMaxNesting = 32;

/// Longest text explained, in bytes: beyond it only the lines within the first 512 KiB are read
/// and a notice says so. With kMaxExplainedCommands it keeps any answer, JSON included, within
/// about 3 s and 400 MiB (bench/hostile-input.sh measures it).
inline constexpr std::size_t kMaxExplainedBytes = std::size_t{512} << 10;

/// Most commands one explanation reads, nested ones included: past it the text is not read on,
/// and a notice says so. With the size bound, it keeps any answer within seconds and a few hundred
/// megabytes, JSON included.
inline constexpr std::size_t kMaxExplainedCommands = 50000;

/// The part of src that explain reads: all of it within kMaxExplainedBytes, otherwise its whole
/// lines within that size (or, for one long line, the first kMaxExplainedBytes bytes, never
/// cutting a UTF-8 sequence).
std::string_view explainedPart(std::string_view src);

class TreeExplainer;

class Quillo {
 public:
  /// Builds the catalogue and indexes it by name.
  Quillo();
  explicit Quillo(QuilloData data);
  /// Builds only these catalogue steps (stepsForText gives those of a text): what a program that
  /// explains one text pays. Explaining on such an engine builds the further steps that a name it
  /// meets needs, and explains again; records handed out before that are then gone.
  explicit Quillo(StepSet steps);
  Quillo(const Quillo&) = delete;
  Quillo& operator=(const Quillo&) = delete;

  /// Every catalogue record, in catalogue order.
  const std::vector<CommandRecord>& commands() const { return data_.commands; }
  const QuilloData& data() const { return data_; }

  /// Explains a command line written for shell, or for the shell detectShell finds when none is given.
  ExplainResult explain(std::string_view src, std::optional<Shell> shell = std::nullopt) const;
  /// The same, on an engine built for part of the catalogue: when the text names a record of a
  /// step not built yet, that step is built and the text explained again.
  ExplainResult explain(std::string_view src, std::optional<Shell> shell = std::nullopt);
  /// The catalogue steps built (kAllSteps for the whole catalogue).
  StepSet builtSteps() const { return built_; }

  /// The form that rebuilds a top-level command part of the explanation of src as bash, with the
  /// stretch of src it replaces; nothing when the form would not give back the same command.
  std::optional<EditChange> edit(std::string_view src, const ExplainPart& part) const;
  /// The same for a text read once into an index: what a caller editing many parts of one
  /// explanation uses, so that each part costs its own size rather than the text's.
  std::optional<EditChange> edit(const EditIndex& text, const ExplainPart& part) const;

  // ---- typing assistance and search ----------------------------------------------------------

  /// The records offered while typing and in the build list: bash, not explainOnly, in catalogue
  /// order. Learned commands never appear here.
  const std::vector<const CommandRecord*>& visible() const { return visible_; }
  /// Whether every word of the query occurs in the texts (translated, case and accents ignored;
  /// "dossier" also counts as "répertoire", "folder" as "directory").
  static bool matches(std::string_view query, const std::vector<std::string>& texts);
  /// The visible records whose name, aliases, summary, keywords or category match the query.
  /// With `typos`, words that find nothing as typed are looked for with one typing error.
  std::vector<const CommandRecord*> search(std::string_view query, bool typos = true) const;
  /// Proposals for a command word that begins with cur.
  Suggestions suggestCommands(std::string_view cur) const;
  /// Proposals for the word cur that follows the given words.
  Suggestions suggest(const std::vector<Token>& words, std::string_view cur) const;
  /// What can come at the cursor (UTF-16 code units; negative: the end of src), or nothing.
  std::optional<Completion> complete(std::string_view src, int cursor = -1) const;

  // ---- manual pages --------------------------------------------------------------------------

  /// The manual requests of an explanation, depth first, in part order.
  static std::vector<ManualRequest> missingManuals(const ExplainResult& result);
  /// What a manual page (as `man` prints it) teaches.
  static ManualInfo parseManual(std::string_view text);
  /// Adds what a page teaches for a request; page is the name of the page that was read. True
  /// when something new was learned.
  bool learn(const ManualRequest& request, std::string_view page, std::string_view text,
             std::string_view pageLang = {});
  /// Whether a manual page has taught this engine something (what it learned is in the page's language).
  bool learnedFromManuals() const { return learnedFromManuals_; }

  // ---- internals, shared by the engine's pieces and exercised by the tests -------------------

  /// One command part for a list of word tokens.
  ExplainPart parseCommand(const std::vector<Token>& words, Shell shell) const;
  /// Index of the real command word after the prefixes; appends one item per prefix word.
  static std::size_t readPrefix(const std::vector<Token>& words, std::vector<ExplainItem>& items);
  /// Attaches a nested explanation to a command part.
  static void absorb(ExplainPart& out, const ExplainResult& inner, const std::string& label);
  static void absorb(ExplainPart& out, const ExplainPart& inner, const std::string& label);
  static void absorb(ExplainPart& out, ExplainResult&& inner, const std::string& label);
  static void absorb(ExplainPart& out, ExplainPart&& inner, const std::string& label);
  /// The catalogue entry that a command word and the words after it name, if any.
  std::optional<LookupResult> lookupBash(std::string_view name, const std::vector<Token>& rest) const;
  /// Explains a known bash command's words into out; returns what parsing learned.
  ParseContext parseBash(const CommandRecord& cmd, const std::vector<Token>& words, ExplainPart& out) const;
  /// parseBash reading only the command's own words: the commands nested in it are reported as
  /// not analysed instead of being explained (typing help needs only the context, `pending`
  /// and `inner`).
  ParseContext parseBashShallow(const CommandRecord& cmd, const std::vector<Token>& words, ExplainPart& out) const;
  /// The bash record registered under a key of the name index, or null.
  const CommandRecord* bashRecord(std::string_view key) const;
  /// The PowerShell record for a name or alias (any case), or null.
  const CommandRecord* powershellRecord(std::string_view name) const;
  /// The syntax a text is written in: bash, PowerShell or cmd (the Windows command
  /// interpreter, recognised only to be refused).
  Shell detectShell(std::string_view src) const;

 private:
  struct Walk;  // the state of one explanation: nesting depth and work budget
  friend class TreeExplainer;
  ExplainResult explainAt(std::string_view src, std::optional<Shell> shell, Walk& walk) const;
  ExplainPart parseCommandAt(std::vector<Token> words, Shell shell, Walk& walk, bool withSubs = true) const;
  ParseContext parseBashAt(const CommandRecord& cmd, std::span<const Token> words, ExplainPart& out, Walk& walk) const;
  /// What lookupBash finds, the remaining words kept as a view of rest when none is set aside
  /// (the usual case) and copied only otherwise.
  struct Found {
    const CommandRecord* cmd = nullptr;
    std::vector<ExplainItem> globals;
    std::vector<std::string> sub;
    bool copied = false;
    std::vector<Token> kept;      ///< copied: the remaining words
    std::span<const Token> view;  ///< otherwise: all of rest
    std::span<const Token> rest() const { return copied ? std::span<const Token>(kept) : view; }
  };
  std::optional<Found> findBash(std::string_view name, std::span<const Token> rest) const;
  std::optional<ExplainResult> explainCron(std::string_view src, Walk& walk) const;
  /// Explains a bash text from its tree (explain_tree.cpp).
  ExplainResult explainTree(std::string_view src, Walk& walk) const;
  /// Explains a known PowerShell command's words (after the command word) into out.
  ParseContext parsePowerShell(const CommandRecord& cmd, const std::vector<Token>& words, ExplainPart& out) const;
  void index();
  void indexVisible();

  /// Notes the steps that a name looked up and not found needs, when they are not built.
  void missed(std::string_view key) const;

  QuilloData data_;
  StepSet built_ = kAllSteps;
  mutable StepSet wanted_ = 0;  ///< steps that names met in the last explanation need
  bool learnedFromManuals_ = false;
  std::deque<CommandRecord> learned_;
  std::vector<const CommandRecord*> visible_;
  // Search form of each visible record, with its texts in French and in English: made on the
  // first search in that language, so that a start that only explains does not pay for them.
  mutable std::vector<detail::SearchForm> searchFr_;
  mutable std::vector<detail::SearchForm> searchEn_;
  const std::vector<detail::SearchForm>& searchForms(bool english) const;
  // Looked up by string_view without making a string of the key.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, const CommandRecord*, NameHash, std::equal_to<>> bashIndex_;
  std::unordered_map<std::string, const CommandRecord*> psIndex_;
};

/// Description of an option for a value: its description, and for one of its choices (or what its
/// describer says of the value) " : " and that detail.
Message describeValue(const OptionRecord& option, const std::string& value);

/// "what : detail", each part translated when shown.
Message withDetail(Message what, Message detail);

/// Gives each positional word's index its role index (or -1).
std::vector<int> assignRoles(const std::vector<const ArgRecord*>& roles, std::size_t words);

/// Removes repeated warnings (same text), keeping the first of each.
std::vector<Notice> dedupe(const std::vector<Notice>& warnings);
std::vector<Notice> dedupe(std::vector<Notice>&& warnings);

/// Whether a text that a command runs as code is one command substitution and nothing else
/// ("$(ssh-agent -s)" given to eval): what runs is what that command prints, known only then.
bool onlySubstitution(std::string_view text);

/// What a command word that is a variable or a substitution runs ($ECHO, "$@", $0, $(…)): the
/// command known only when the line runs; nothing for a word without an expansion.
std::optional<Message> heldCommand(std::string_view word);

}  // namespace quillo
