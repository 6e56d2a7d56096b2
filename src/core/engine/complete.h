#pragma once
// Typing assistance: what can come at the cursor of a command line, and the catalogue search.
// Everything is offered in catalogue order; nothing is ranked and no list is truncated.
#include <optional>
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

/// The words of a plain query (split at white space), each reduced to its stem, and whether a
/// search form holds them all.
std::vector<std::string> queryWords(std::string_view plainQuery);
bool matchesWords(const std::vector<std::string>& words, std::string_view form);

/// A plain word without the French or English ending of its grammatical form, for words of six
/// letters or more: "decompression", "decompresser" and "decompresse" all give "decompress".
std::string stem(std::string_view word);

/// Whether a query word occurs in a plain text: a word of three letters or fewer only as a whole
/// word of the text ("ls" is not found in "logiciels", "tar" not in "tard"), a longer one anywhere.
bool wordIn(std::string_view word, std::string_view text);

/// Whether a query word of five letters or more begins one of the words of a plain text with one
/// letter wrong, missing or extra ("suprim" in "supprime").
bool wordNear(std::string_view word, std::string_view text);

/// What one record is searched by, in one language: plain forms of its names, of its summary,
/// and of all its texts together.
struct SearchForm {
  std::vector<std::string> names;  ///< the name, its first word, and the aliases
  std::string summary;
  std::string all;
};

/// How well a record answers a query, best first: 0 its name is the query, 1 its name starts
/// with it, 2 its summary holds every word, 3 its texts hold every word, 4 they hold every word
/// with at most one typing error in each (looked for only with `nearToo`); nothing when it does
/// not answer.
std::optional<int> searchRank(std::string_view plainQuery, const std::vector<std::string>& words,
                              const SearchForm& form, bool nearToo);

}  // namespace detail

}  // namespace quillo
