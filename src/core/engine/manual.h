#pragma once
// Reading a manual page as `man` prints it: its one-line summary, its options and whether the
// command runs another one. Pure text processing; the page itself is read elsewhere.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo {

/// Where a learned option was read.
struct ManualSource {
  std::string section;   ///< the title of the page's section ("OPTIONS", "DESCRIPTION"), or empty
  std::string argument;  ///< the argument as the page writes it ("COLS", "<path>", "[=WHEN]"), or empty
};

/// What a manual page teaches.
struct ManualInfo {
  std::string summary;  ///< first sentence of the NAME section's description, or empty
  /// `value` (an empty ValueSpec) when a value is expected, `attached` when optional
  std::vector<OptionRecord> options;
  bool runs = false;                  ///< the synopsis ends with a command to run and its arguments
  std::vector<ManualSource> sources;  ///< one for each option, in the same order
};

/// Why a page taught what it did: counts gathered while reading it (shown by quillo-cli manual).
struct ManualStats {
  bool nameSection = false;      ///< a NAME or NOM title was found
  std::string nameText;          ///< the NAME section's first paragraph, blanks reduced
  bool nameSeparator = false;    ///< the name text holds " - " (or an en or em dash)
  bool synopsisSection = false;  ///< a SYNOPSIS title was found
  std::size_t lines = 0;         ///< lines of the cleaned text
  std::size_t optionLines = 0;   ///< lines read as option lines
  std::size_t examples = 0;      ///< option-like lines ending with a backslash, passed over
  std::size_t prose = 0;         ///< option lines read as the continuation of a paragraph
  std::size_t noFlag = 0;        ///< options dropped: no flag could be read, or every flag was claimed before
  std::size_t blank = 0;         ///< options dropped: no description
  std::size_t noText = 0;        ///< options kept without a description (a list of bare tags)
  std::size_t listOnly = 0;      ///< options dropped: the description begins with "-"
  /// The first dropped option lines, each as "line number: text".
  std::vector<std::string> dropped;
};

namespace detail {

/// The flags of an option's flag text ("-w, --width=COLS") and what value it expects.
struct OptionSpec {
  std::vector<std::string> flags;
  bool value = false;     ///< a value is expected
  bool optional = false;  ///< an optional value is expected ("--color[=WHEN]")
  /// For each flag, the argument written with it ("COLS" for "--width=COLS", "type" for the glued
  /// "-ftype"), or empty.
  std::vector<std::string> args;
};

/// Whether a SYNOPSIS section's text ends a usage with a command to run and its own arguments
/// ("timeout [OPTION] DURATION COMMAND [ARG]..."), not a sub-command or prose. When names are
/// given, only the lines that begin with one of them are usages. summaryRuns: the page's summary
/// says that the command runs another one, so that a lone optional "[command]" is one to run.
bool synopsisRuns(std::string_view synopsis, const std::vector<std::string>& names = {}, bool summaryRuns = false);

/// Reads one option's flag text.
OptionSpec parseSpec(std::string_view flagText);

/// The first sentence of a text, blanks reduced, at most 200 characters (then cut after a whole
/// word and ended with "…").
std::string firstSentence(std::string_view text);

/// Removes overstrikes (a character followed by a backspace) and reads U+2010 and U+2212 as "-".
std::string cleanManual(std::string_view text);

/// parseManual, also filling stats.
ManualInfo parseManual(std::string_view text, ManualStats* stats);

}  // namespace detail

}  // namespace quillo
