#pragma once
// Reading a manual page's roff source (the man macros and mdoc) into the plain layout that `man`
// prints: section titles at the margin, text indented, a list's tags on their own lines with
// their text indented under them. The manual parser then reads it as it reads `man`'s output,
// without the cost of starting the formatter. Pure text processing with bounded work.
#include <optional>
#include <string>
#include <string_view>

namespace quillo::detail {

/// Whether a text is roff source rather than formatted text: among its first lines, a request
/// line (".TH", ".Dd", ".SH", a ".\"" comment…).
bool looksLikeRoff(std::string_view text);

/// The page laid out as plain text, or nothing when the source is no man or mdoc page (no title
/// request nor NAME section), so that the caller falls back on the formatter. Includes (".so")
/// are not followed here: the reader of the file puts them in beforehand.
std::optional<std::string> roffToText(std::string_view source);

}  // namespace quillo::detail
