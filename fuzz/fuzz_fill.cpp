// Arbitrary bytes as a favourite's template and its value: the first line is the value typed into
// every field, the rest the template. Filling follows quotes, substitutions and here-documents
// of whatever depth without crashing, and a template without values comes back as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/templates.h"
#include "core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = in.find('\n');
  const std::string_view value = cut == std::string_view::npos ? std::string_view() : in.substr(0, cut);
  const std::string_view templ = cut == std::string_view::npos ? in : in.substr(cut + 1);

  if (quillo::fill(templ, {}) != quillo::text::sanitizeUtf8(templ)) __builtin_trap();
  quillo::FieldValues values;
  const auto names = quillo::fields(templ);
  for (const auto& n : names) values[n] = std::string(value);
  (void)quillo::fill(templ, values);
  for (const auto& n : quillo::unwritableFields(templ, values))
    if (values.find(n) == values.end()) __builtin_trap();
  return 0;
}
