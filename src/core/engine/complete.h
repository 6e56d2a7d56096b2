#pragma once
// Typing assistance: what can come at the cursor of a command line, and the catalogue search.
// Everything is offered in catalogue order; nothing is ranked and no list is truncated.
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

/// One proposal of typing assistance.
struct Suggestion {
  std::string text;     ///< what replaces the current word
  std::string desc;     ///< French reference text (summary, category, option description, value label)
  bool danger = false;  ///< options only: the option carries a warning

  bool operator==(const Suggestion&) const = default;
};

/// A hint and proposals for one word.
struct Suggestions {
  std::string hint;  ///< already translated; may be empty
  std::vector<Suggestion> items;
};

/// What typing assistance offers at a cursor: the range [start, end) of the source text that a
/// chosen item replaces (UTF-16 code units), a translated hint and the proposals.
struct Completion {
  int start = 0;
  int end = 0;
  std::string hint;
  std::vector<Suggestion> items;
};

namespace detail {

/// Lower case, canonical decomposition, combining diacritical marks U+0300..U+036F removed:
/// "Répertoire" -> "repertoire".
std::string plain(std::string_view text);

/// The searchable form of already translated texts: their plain form joined by spaces, with
/// " repertoire" appended when it holds "dossier" and " directory" when it holds "folder".
std::string searchForm(const std::vector<std::string>& translated);

/// Whether every white-space separated piece of the plain query occurs in a search form.
bool matchesForm(std::string_view plainQuery, std::string_view form);

/// The words of a plain query (split at white space), and whether a search form holds them all.
std::vector<std::string> queryWords(std::string_view plainQuery);
bool matchesWords(const std::vector<std::string>& words, std::string_view form);

}  // namespace detail

}  // namespace quillo
