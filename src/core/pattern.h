#pragma once
// Regular expressions with the project's conventions, over PCRE2 in UTF mode:
// \s is Unicode white space, \w \d \b are ASCII, $ matches only at the very end, and every
// match is bounded by match limits so that no input can make it run away.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

class Pattern {
 public:
  enum Flags : unsigned {
    None = 0,
    CaseInsensitive = 1u << 0,  ///< letters match regardless of case
    DotAll = 1u << 1,           ///< "." also matches line terminators
    Jit = 1u << 2,              ///< compile to machine code (for patterns on the keystroke path)
  };

  Pattern() = default;
  /// Compiles the pattern as written. An invalid pattern never matches (valid() is false).
  explicit Pattern(std::string_view source, unsigned flags = None);

  /// True when the pattern matches somewhere in s.
  bool test(std::string_view s) const;
  /// Length in bytes of a match anchored at byte offset `offset`, or nothing. A caller that has
  /// already made s valid UTF-8 says so with `known_valid`, which skips checking the whole text
  /// again on every call (the tokenizer matches at every token boundary of long texts).
  std::optional<std::size_t> matchAt(std::string_view s, std::size_t offset, bool known_valid = false) const;
  /// The whole match and its groups (an unset group is empty), or nothing.
  std::optional<std::vector<std::string>> exec(std::string_view s) const;

  bool valid() const { return static_cast<bool>(code_); }
  const std::string& source() const { return source_; }

 private:
  struct Code;
  std::shared_ptr<const Code> code_;
  std::string source_;
};

namespace detail {
/// Rewrites \s and \S into explicit Unicode white-space classes (exposed for tests).
std::string translatePattern(std::string_view source);
}  // namespace detail

}  // namespace quillo
