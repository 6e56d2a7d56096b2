#pragma once
// Round-trip editing: an explained command is re-opened in its build form only when the form's
// values rebuild exactly the same command.
#include <cstddef>
#include <cstdint>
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

/// What editing needs to know of one explained text, read once for the whole text: its length and
/// where each UTF-16 offset falls in its bytes. Every part of an explanation is edited against the
/// same text, so one index serves them all (Quillo::edit(const EditIndex&, ...)).
class EditIndex {
 public:
  explicit EditIndex(std::string_view src);

  const std::string& source() const { return src_; }
  /// The length of the text in UTF-16 code units.
  int utf16Length() const { return length_; }
  /// Whether the part is a command read from the text itself, its words at their places (UTF-16
  /// offsets, within the part's stretch) and written there as their raw texts say. The explanation
  /// keeps parsed words only for a command at the top of the text, not for one inside a structure
  /// or a substitution.
  bool readFromSource(const ExplainPart& part, const std::vector<Token>& words) const;

 private:
  std::size_t byteAt(int u16) const;
  std::string src_;
  int length_ = 0;
  std::vector<std::uint32_t> bytes_;  ///< a text that is not all ASCII: the byte of each UTF-16 offset
};

namespace detail {

/// The form's values for a parsed bash command (options in order of first appearance, then the
/// roles), with `sudo` and `raws` taken from its words.
FormValues editValues(const ParsedCommand& parsed);

}  // namespace detail

}  // namespace quillo
