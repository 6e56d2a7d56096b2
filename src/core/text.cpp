/*
 * Checks, decodes, measures and rewrites UTF-8 text one code point at a time. decodeOne holds the
 * rules of what is valid, and the functions that walk a text build on it: on a zero length they
 * move on by one byte and, except in isValidUtf8, count or write U+FFFD for it, so a loop over
 * broken input still ends. Positions are byte offsets, apart from the UTF-16 units of utf16Length
 * and byteOffsetOfUtf16. No state is kept between calls.
 */
#include "core/text.h"

#include <utf8proc.h>

#include <cstdint>
#include <cstring>

namespace quillo::text {

namespace {

// Decodes one code point at s[i]; returns its length in bytes, or 0 when the sequence is invalid.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp) {
  // Reads p[0] unchecked, so i must be below s.size(). On a zero return cp may hold a partial
  // value, which callers have to overwrite or ignore.
  const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
  std::size_t left = s.size() - i;
  unsigned char b0 = p[0];
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  // The lead byte gives the length and its low bits start the value; min is the smallest value
  // that needs that length. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else
    return 0;
  if (left < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[k] & 0x3F);
  }
  // Refuses overlong forms (C0 80 decodes to 0, below the min of 0x80), surrogates (ED A0 80 is
  // 0xD800) and values past the last code point (F5 80 80 80 is 0x140000).
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Calls f with each code point of s, invalid bytes read as U+FFFD, without building the decoded
// text.
template <typename F>
void forEachCodePoint(std::string_view s, F&& f) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n) {
      i += n;
    } else {
      cp = U'\uFFFD';
      // One bad byte is consumed at a time, so the cut sequence E2 82 reads as two U+FFFD.
      ++i;
    }
    f(cp);
  }
}

// Length of the leading run of ASCII bytes of s, eight bytes at a time.
std::size_t asciiPrefix(std::string_view s) {
  std::size_t i = 0;
  constexpr std::uint64_t high = 0x8080808080808080ULL;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t chunk;
    // memcpy allows the read at an unaligned address, and the mask is the same in each byte, so
    // byte order does not matter. After a break, the byte loop below finds the exact end inside
    // the block.
    std::memcpy(&chunk, s.data() + i, 8);
    if (chunk & high) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

}  // namespace

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = asciiPrefix(s); i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view s) {
  if (isValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      append(out, 0xFFFD);
      ++i;
    }
  }
  return out;
}

std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n) {
      out += cp;
      i += n;
    } else {
      out += U'\uFFFD';
      ++i;
    }
  }
  return out;
}

// Picks the shortest form by range: 0x20AC is below 0x10000, so it becomes E2 82 AC. The value is
// not checked; keeping out surrogates and values above 0x10FFFF is up to the caller.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) append(out, cp);
  return out;
}

int utf16Length(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t len = decodeOne(s, i, cp);
    if (!len) {
      ++n;
      ++i;
      continue;
    }
    n += cp >= 0x10000 ? 2 : 1;
    i += len;
  }
  return n;
}

std::size_t byteOffsetOfUtf16(std::string_view s, int u16) {
  int n = 0;
  std::size_t i = 0;
  while (i < s.size() && n < u16) {
    char32_t cp;
    std::size_t len = decodeOne(s, i, cp);
    if (!len) {
      ++n;
      ++i;
      continue;
    }
    int units = cp >= 0x10000 ? 2 : 1;
    // Stops before a surrogate pair that u16 would cut. In "a" followed by a four-byte emoji, u16
    // = 2 gives byte 1 and u16 = 3 gives byte 5.
    if (n + units > u16) break;
    n += units;
    i += len;
  }
  return i;
}

// Holds the same members as kSpaceClassBody in core/pattern.cpp; a change to one has to be made in
// the other, or splitBlanks and \s disagree.
bool isSpace(char32_t cp) {
  switch (cp) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

std::string toLower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool ascii = true;
  for (unsigned char ch : s)
    if (ch >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    for (char ch : s) out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    return out;
  }
  // Maps code point to code point, so a lower case that needs several code points is not expanded,
  // though the byte length may still change. Invalid bytes come out as U+FFFD here.
  forEachCodePoint(
      s, [&](char32_t cp) { append(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)))); });
  return out;
}

std::string stripAccents(std::string_view s) {
  // utf8proc_map fails on invalid UTF-8, so the text is repaired first; if mapping still fails,
  // the repaired text is returned with its accents. The library allocates the result with malloc
  // and leaves freeing it to this function.
  std::string clean = sanitizeUtf8(s);
  utf8proc_uint8_t* result = nullptr;
  utf8proc_ssize_t n =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()), static_cast<utf8proc_ssize_t>(clean.size()),
                   &result, static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK));
  if (n < 0 || !result) return clean;
  std::string out(reinterpret_cast<char*>(result), static_cast<std::size_t>(n));
  free(result);
  return out;
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t pos = s.find(sep, start);
    if (pos == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a suffix longer than
  // s.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string visible(std::string_view s, bool keepLines) {
  std::string out;
  appendVisible(out, s, keepLines);
  return out;
}

void appendVisible(std::string& out, std::string_view s, bool keepLines) {
  // Fast path: nothing below 0x20, no DEL and no byte of a multi-byte sequence.
  bool plain = true;
  for (unsigned char c : s)
    if (c < 0x20 || c >= 0x7f) {
      plain = false;
      break;
    }
  if (plain) {
    out += s;
    return;
  }
  out.reserve(out.size() + s.size() + 16);
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f) {
      // A run of printable ASCII is copied as it is.
      std::size_t end = i + 1;
      while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x20 && static_cast<unsigned char>(s[end]) < 0x7f)
        ++end;
      out.append(s.substr(i, end - i));
      i = end;
      continue;
    }
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n) {
      i += n;
    } else {
      cp = U'\uFFFD';
      ++i;
    }
    // Tested before the control range, which would otherwise turn these two into pictures. A
    // carriage return gets its picture even with keepLines.
    if (keepLines && (cp == '\n' || cp == '\t')) {
      append(out, cp);
    } else if (cp < 0x20) {
      append(out, 0x2400 + cp);  // the Control Pictures block: U+2400 NUL ... U+241F US
    } else if (cp == 0x7f) {
      append(out, 0x2421);
    } else if ((cp >= 0x80 && cp <= 0x9f) || (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069) ||
               cp == 0x200e || cp == 0x200f) {
      static const char* hex = "0123456789ABCDEF";
      out += "<U+";
      for (int shift = 12; shift >= 0; shift -= 4) out += hex[(cp >> shift) & 0xf];
      out += '>';
    } else {
      append(out, cp);
    }
  }
}

std::size_t displayWidth(std::string_view s) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f) {
      // Printable ASCII: one column each.
      ++width;
      ++i;
      continue;
    }
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n) {
      i += n;
    } else {
      cp = U'\uFFFD';
      ++i;
    }
    // Zero and negative widths add nothing. Widths are summed per code point, so a base letter
    // plus a combining mark takes one column.
    const int w = utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp));
    width += w > 0 ? static_cast<std::size_t>(w) : 0;
  }
  return width;
}

std::vector<std::string> splitBlanks(std::string_view s) {
  std::vector<std::string> out;
  std::string current;
  forEachCodePoint(s, [&](char32_t cp) {
    if (isSpace(cp)) {
      if (!current.empty()) out.push_back(std::move(current));
      // A moved-from string has an unspecified value, so it is emptied before the next word.
      current.clear();
    } else {
      append(current, cp);
    }
  });
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

}  // namespace quillo::text
