#pragma once
// A bash command line as bash reads it, as a tree: a list of and-or lists of pipelines of
// commands, each either simple (words, assignments, redirections) or compound (loops, tests,
// groups, function definitions). Words are made of parts (quotes, parameters, substitutions);
// substitutions hold the list of commands written inside them. Every node keeps the span of the
// source it was read from (byte offsets into Tree::text; Tree::u16 gives UTF-16 offsets), never a
// copy of its text. The tree is built once and every analysis is a pass over it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::syntax {

/// Bytes [begin, end) of the source.
struct Span {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  bool empty() const { return end <= begin; }
  friend bool operator==(const Span&, const Span&) = default;
};

struct List;
struct Word;

// ---- words ---------------------------------------------------------------------------------

enum class PartKind : std::uint8_t {
  literal,       ///< unquoted text; a backslash quotes the next character
  singleQuoted,  ///< '…'
  ansiC,         ///< $'…', escapes decoded in the value
  localized,     ///< $"…", read as double quotes
  doubleQuoted,  ///< "…": literal, parameter and substitution parts inside
  quotedText,    ///< text inside double quotes or a here-document body (bash's backslash rule)
  parameter,     ///< $name, $1, $@, ${…}
  command,       ///< $( … )
  backquote,     ///< ` … `
  arithmetic,    ///< $(( … )) and $[ … ]
  processIn,     ///< <( … )
  processOut,    ///< >( … )
};

struct WordPart {
  PartKind kind = PartKind::literal;
  Span span;                    ///< the whole part, quotes and delimiters included
  Span inner;                   ///< what stands between the delimiters
  Span name;                    ///< parameter: the name ("f" in ${f%.jpg}, "#" in $#)
  Span op;                      ///< ${…}: the operator ("%", ":-", "#" for a length…), empty when none
  std::vector<WordPart> parts;  ///< quoted: the parts inside; ${…}: the operand's parts; $(( )): its parts
  std::unique_ptr<List> list;   ///< command, backquote, process substitutions: the commands inside
  bool unread = false;          ///< nested past kMaxDepth: not read inside
};

namespace word {
inline constexpr std::uint16_t quoted = 1;       ///< a quoted part is in it
inline constexpr std::uint16_t expands = 2;      ///< a parameter, substitution or arithmetic part is in it
inline constexpr std::uint16_t glob = 4;         ///< an unquoted *, ? or [ is in it
inline constexpr std::uint16_t brace = 8;        ///< an unquoted {a,b} or {1..3} is in it
inline constexpr std::uint16_t tilde = 16;       ///< starts with an unquoted ~
inline constexpr std::uint16_t assignment = 32;  ///< name=value, name+=value, name[i]=value
inline constexpr std::uint16_t array = 64;       ///< name=( … ): the elements are in Word::elements
inline constexpr std::uint16_t keyword = 128;    ///< a reserved word of the grammar (if, do, [[ …)
}  // namespace word

struct Word {
  Span span;
  std::uint16_t flags = 0;
  std::vector<WordPart> parts;
  std::vector<Word> elements;  ///< array assignment: the words between the parentheses
  bool has(std::uint16_t f) const { return (flags & f) != 0; }
};

// ---- redirections ----------------------------------------------------------------------------

enum class RedirOp : std::uint8_t {
  in,          ///< <
  out,         ///< >
  append,      ///< >>
  clobber,     ///< >|
  readWrite,   ///< <>
  outErr,      ///< &>  (and >&word when word is not a number or -)
  appendErr,   ///< &>>
  dupOut,      ///< >&N, >&-
  dupIn,       ///< <&N, <&-
  hereString,  ///< <<<
  hereDoc,     ///< <<
  hereDocTab,  ///< <<-
};

struct Redirect {
  Span span;    ///< from the descriptor number to the end of the target
  Span opSpan;  ///< the operator as written, descriptor number included
  int fd = -1;  ///< the descriptor written before the operator, or -1
  RedirOp op = RedirOp::out;
  Word target;       ///< file, descriptor, here-string or here-document delimiter
  int hereDoc = -1;  ///< here-documents: index into Tree::hereDocs
};

/// The body of a here-document: the lines after the line of its operator, up to its end line.
struct HereDoc {
  Span body;
  Span endLine;                 ///< the end line, empty when the text ended first
  bool expands = false;         ///< unquoted delimiter: parameters and substitutions are read
  std::vector<WordPart> parts;  ///< expands: the parts of the body
};

// ---- commands --------------------------------------------------------------------------------

enum class CommandKind : std::uint8_t {
  simple,      ///< words (the first one is the command), assignments, redirections
  subshell,    ///< ( list )
  group,       ///< { list; }
  arithmetic,  ///< (( expression ))
  test,        ///< [[ expression ]]: words as for a simple command headed [[, ending with ]]
  ifClause,    ///< if list; then list; [elif list; then list;]… [else list;] fi
  forIn,       ///< for name [in words]; do list; done
  forArith,    ///< for (( a; b; c )); do list; done
  whileLoop,   ///< while list; do list; done
  untilLoop,   ///< until list; do list; done
  select,      ///< select name [in words]; do list; done
  caseClause,  ///< case word in pattern) list ;; … esac
  function,    ///< name () compound, function name [()] compound
  unread,      ///< nested deeper than the reader follows: the span only
};

enum class ClauseKind : std::uint8_t {
  condition,  ///< if, elif, while, until: the list whose status is tested
  then,       ///< the list run when the condition succeeds
  otherwise,  ///< else
  body,       ///< the list of a loop, group, subshell or function
  pattern,    ///< case: patterns and their list
};

struct Clause {
  ClauseKind kind = ClauseKind::body;
  Span keyword;                ///< if, elif, then, else, do, or the first pattern
  std::vector<Word> patterns;  ///< case: the patterns (separated by |)
  std::unique_ptr<List> list;
  Span terminator;  ///< case: ;; ;& ;;& (empty for the last item without one)
};

struct Command {
  CommandKind kind = CommandKind::simple;
  Span span;
  /// simple: its words in order, assignments included; test: [[, the expression, ]];
  /// for/select: the words after in; case: the subject; arithmetic and for (( )): the expressions.
  std::vector<Word> words;
  std::vector<Redirect> redirects;  ///< in order (for a compound command: those after it)
  Span name;                        ///< for/select variable, function name
  bool hasIn = false;               ///< for/select: "in" was written
  std::vector<Clause> clauses;      ///< compound commands (a function: one body clause)
  Span close;                       ///< the closing keyword (fi, done, esac, }, ), ))…), empty when missing
};

struct Pipeline {
  Span span;
  Span bang;  ///< ! before it, or empty
  Span time;  ///< time [-p] before it, or empty
  std::vector<Command> commands;
  std::vector<Span> pipes;  ///< | or |& between commands
};

struct AndOr {
  Span span;
  std::vector<Pipeline> pipelines;
  std::vector<Span> ops;  ///< && or || between pipelines
};

/// One entry of a list, with the separator that ends it.
struct ListItem {
  AndOr andOr;
  Span separator;           ///< ; & or a line feed; empty at the end of the text
  std::uint32_t lines = 0;  ///< line feeds after the separator before the next command
};

struct List {
  Span span;
  std::vector<ListItem> items;
};

// ---- errors ----------------------------------------------------------------------------------

enum class ErrorKind : std::uint8_t {
  unclosedQuote,  ///< opener: the quote
  unclosedSubst,  ///< opener: $( ` ${ $(( <( >(
  unclosed,       ///< opener: the keyword or bracket whose closer (expected) is missing
  missing,        ///< expected: a word the grammar needs here (then, do, in, a name)
  unexpected,     ///< at: a token the grammar does not allow here
  tooDeep,        ///< at: nesting past kMaxDepth, read as one unread span
};

/// What bash would object to first, and where.
struct SyntaxError {
  ErrorKind kind = ErrorKind::unexpected;
  Span at;               ///< where bash stops
  Span opener;           ///< the construct left open, when there is one
  std::string expected;  ///< the word bash wanted ("done", "fi", "then"…)
};

/// Nesting of lists (substitutions, compound bodies) that the reader follows; deeper text is kept
/// as one unread command or part.
inline constexpr int kMaxDepth = 32;

struct Tree {
  std::string text;  ///< the source, invalid UTF-8 replaced by U+FFFD
  List root;
  std::vector<HereDoc> hereDocs;
  std::optional<SyntaxError> error;  ///< the first error, as bash would report it
  bool deep = false;                 ///< some text was nested past kMaxDepth

  std::string_view at(Span s) const { return std::string_view(text).substr(s.begin, s.end - s.begin); }
  /// The UTF-16 offset of a byte offset of text.
  int u16(std::uint32_t byte) const;

  bool ascii = true;       ///< every byte is ASCII: UTF-16 offsets are byte offsets
  std::vector<int> u16At;  ///< otherwise: the UTF-16 offset of each byte (and of the end)
};

/// Reads src as bash reads it. Never fails: errors are recorded and reading goes on past them.
Tree parse(std::string_view src);

/// The value of a word as the command receives it before expansion: quotes removed, escapes
/// resolved, $'…' decoded, parameters and substitutions as written.
std::string value(const Tree& tree, const Word& word);
/// The same for a list of parts (an operand, a here-document body).
void appendValue(const Tree& tree, const std::vector<WordPart>& parts, std::string& out);

}  // namespace quillo::syntax

namespace quillo::syntax {

/// A one-line outline of the tree, for tests and debugging: commands in [ ], compound commands
/// by their keywords with bodies in { }, substitutions with their commands outlined inside.
/// canonical: the forms that bash prints alike written alike (elif as else-if, |& as 2>&1 |, for
/// without in as in "$@", every case item ended by ;;, line continuations removed, arithmetic
/// without blanks), so that two readings of the same commands compare equal.
std::string outline(const Tree& tree, bool canonical = false);

}  // namespace quillo::syntax
