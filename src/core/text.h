#pragma once
// UTF-8 helpers shared by the engine: decoding, UTF-16 lengths, Unicode classes, lower case.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::text {

/// Replaces every invalid UTF-8 sequence by U+FFFD; valid text comes back unchanged.
std::string sanitizeUtf8(std::string_view s);

/// The text as it may be shown on a terminal or a label: every control character (C0 including
/// line feed and tab, DEL, C1) becomes a visible picture (ESC is "␛", line feed "␊", DEL "␡", a C1
/// character "<U+009B>"), and so do the invisible bidirectional controls that can reorder what is
/// shown (U+202A-U+202E, U+2066-U+2069, U+200E, U+200F). Invalid UTF-8 becomes U+FFFD.
/// keepLines leaves line feeds and tabs as they are, for a view that lays out lines itself.
std::string visible(std::string_view s, bool keepLines = false);
/// visible(s, keepLines) appended to out.
void appendVisible(std::string& out, std::string_view s, bool keepLines = false);

/// Columns a terminal gives the text: 2 for wide characters (CJK, most emoji), 0 for combining
/// marks and other zero-width characters, 1 otherwise.
std::size_t displayWidth(std::string_view s);

/// True when s is valid UTF-8.
bool isValidUtf8(std::string_view s);

/// Decodes valid UTF-8 into code points (invalid bytes become U+FFFD).
std::u32string decode(std::string_view s);

/// Appends the UTF-8 encoding of one code point.
void append(std::string& out, char32_t cp);

/// The UTF-8 encoding of a code-point string.
std::string encode(std::u32string_view s);

/// Number of UTF-16 code units of a UTF-8 text.
int utf16Length(std::string_view s);

/// Byte offset in s of the UTF-16 offset u16 (clamped to the text, never inside a character).
std::size_t byteOffsetOfUtf16(std::string_view s, int u16);

/// White space in the Unicode sense (the \s class of the patterns).
bool isSpace(char32_t cp);

/// Lower case of a whole text (Unicode, locale-independent).
std::string toLower(std::string_view s);

/// Canonical decomposition with combining marks removed ("é" -> "e").
std::string stripAccents(std::string_view s);

/// Splits at every occurrence of sep (empty pieces kept).
std::vector<std::string> split(std::string_view s, char sep);

/// The words of s between runs of Unicode blanks, none empty.
std::vector<std::string> splitBlanks(std::string_view s);

/// Joins with a separator.
std::string join(const std::vector<std::string>& parts, std::string_view sep);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

}  // namespace quillo::text
