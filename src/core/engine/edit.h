#pragma once
// Round-trip editing: an explained command is re-opened in its build form only when the form's
// values rebuild exactly the same command.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/model.h"
#include "core/engine/build.h"
#include "core/engine/explain.h"
#include "core/engine/tokenizer.h"

namespace quillo {

/// A command of the explained text that its form can reproduce: the stretch of text the form's
/// output replaces (UTF-16 offsets into the explained text), the record whose form opens, and the
/// values that rebuild the command.
struct EditChange {
  int start = 0;
  int end = 0;
  const CommandRecord* cmd = nullptr;
  FormValues values;
};

/// What editing needs to know of one explained text, read once for the whole text: the commands
/// written at its top level, with their words' places. Every part of an explanation is edited
/// against the same text, so one index serves them all (Quillo::edit(const EditIndex&, ...)).
class EditIndex {
 public:
  explicit EditIndex(std::string_view src);

  const std::string& source() const { return src_; }
  /// The length of the text in UTF-16 code units.
  int utf16Length() const { return length_; }
  /// Whether `words` are the words of one top-level command of the text, at their places (UTF-16
  /// offsets) and written there as their raw texts say.
  bool readFromSource(const std::vector<Token>& words) const;

 private:
  struct Command {
    std::vector<std::pair<int, int>> spans;                  ///< UTF-16 offsets of each word
    std::vector<std::pair<std::size_t, std::size_t>> bytes;  ///< the same words as byte offsets
  };
  std::string src_;
  int length_ = 0;
  std::vector<Command> commands_;  ///< in order of their first word
};

namespace detail {

/// The form's values for a parsed bash command (options in order of first appearance, then the
/// roles), with `sudo` and `raws` taken from its words.
FormValues editValues(const ParsedCommand& parsed);

}  // namespace detail

}  // namespace quillo
