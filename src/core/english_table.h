#pragma once
// The compiled-in English table, generated at build time from translations/en.po.
#include <cstddef>
#include <string_view>

namespace quillo::i18n::detail {

struct TableEntry {
  std::string_view french;
  std::string_view english;
};

extern const TableEntry kEnglishTable[];
extern const std::size_t kEnglishTableSize;

}  // namespace quillo::i18n::detail
