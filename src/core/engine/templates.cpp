#include "core/engine/templates.h"

#include <algorithm>
#include <optional>

#include "core/engine/build.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo {
namespace {

/// A field: "{{", optional blanks, a name that begins with a letter of any script, optional
/// blanks, "}}". The name is the shortest run, so the blanks around it are not part of it.
const Pattern& fieldPattern() {
  static const Pattern p{R"(\{\{\s*(\p{L}[\p{L}\p{N}_ '-]*?)\s*\}\})"};
  return p;
}

/// The text without the Unicode white space around it.
std::string trim(std::string_view s) {
  const std::u32string cps = text::decode(s);
  std::size_t b = 0, e = cps.size();
  while (b < e && text::isSpace(cps[b])) ++b;
  while (e > b && text::isSpace(cps[e - 1])) --e;
  return text::encode(std::u32string_view(cps).substr(b, e - b));
}

struct Field {
  std::size_t length;  ///< bytes of the whole field, braces included
  std::string name;
};

/// The field that starts at byte `at` of the valid UTF-8 text s, if any.
std::optional<Field> fieldAt(std::string_view s, std::size_t at) {
  if (s.compare(at, 2, "{{") != 0) return std::nullopt;
  const auto len = fieldPattern().matchAt(s, at, true);
  if (!len) return std::nullopt;
  return Field{*len, trim(s.substr(at + 2, *len - 4))};
}

enum class Context { bare, single, dbl };

std::string escapeSingle(std::string_view v) {
  std::string out;
  for (char c : v) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out;
}

std::string escapeDouble(std::string_view v) {
  std::string out;
  for (char c : v) {
    if (c == '\\' || c == '"' || c == '$' || c == '`') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::vector<std::string> fields(std::string_view templ) {
  const std::string s = text::sanitizeUtf8(templ);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < s.size();) {
    if (auto f = fieldAt(s, i)) {
      if (std::find(names.begin(), names.end(), f->name) == names.end()) names.push_back(f->name);
      i += f->length;
    } else {
      ++i;
    }
  }
  return names;
}

std::string fill(std::string_view templ, const FieldValues& values) {
  const std::string s = text::sanitizeUtf8(templ);
  std::string out;
  out.reserve(s.size());
  Context ctx = Context::bare;
  for (std::size_t i = 0; i < s.size();) {
    if (auto f = fieldAt(s, i)) {
      const auto it = values.find(f->name);
      const std::string value = it == values.end() ? std::string() : trim(it->second);
      if (value.empty())
        out.append(s, i, f->length);
      else if (ctx == Context::single)
        out += escapeSingle(value);
      else if (ctx == Context::dbl)
        out += escapeDouble(value);
      else
        out += quote(value, "bash", true);
      i += f->length;
      continue;
    }
    const char c = s[i];
    if (c == '\\' && ctx != Context::single && i + 1 < s.size()) {
      // The escaped character is copied whole (it may take several bytes) and changes nothing.
      std::size_t next = i + 2;
      while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80) ++next;
      out.append(s, i, next - i);
      i = next;
      continue;
    }
    if (ctx == Context::bare) {
      if (c == '\'') ctx = Context::single;
      if (c == '"') ctx = Context::dbl;
    } else if ((ctx == Context::single && c == '\'') || (ctx == Context::dbl && c == '"')) {
      ctx = Context::bare;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace quillo
