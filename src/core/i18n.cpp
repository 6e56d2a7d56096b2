#include "core/i18n.h"

#include <cstdlib>

#include "core/english_table.h"

namespace quillo::i18n {

namespace {

std::string& currentLang() {
  static std::string code = "fr";
  return code;
}

bool& englishMode() {
  static bool on = false;
  return on;
}

std::string_view lookup(std::string_view text) {
  if (!englishMode()) return text;
  const auto& table = english();
  auto it = table.find(text);
  return it == table.end() ? text : it->second;
}

}  // namespace

const std::string& lang() { return currentLang(); }

void setLang(std::string_view code) {
  currentLang() = code.empty() ? std::string("fr") : std::string(code);
  englishMode() = currentLang() == "en";
}

void setLangFromEnvironment() {
  const char* value = std::getenv("QUILLO_LANG");
  setLang(value ? std::string_view(value) : std::string_view());
}

const std::unordered_map<std::string_view, std::string_view>& english() {
  static const auto table = [] {
    std::unordered_map<std::string_view, std::string_view> map;
    map.reserve(detail::kEnglishTableSize * 2);
    for (std::size_t i = 0; i < detail::kEnglishTableSize; ++i)
      map.emplace(detail::kEnglishTable[i].french, detail::kEnglishTable[i].english);
    return map;
  }();
  return table;
}

std::string tr(std::string_view text) { return std::string(lookup(text)); }

std::string tr(std::string_view key, const std::vector<std::string>& values) {
  std::string_view pattern = lookup(key);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < values.size()) {
        out += values[index];
      } else {
        out.append(pattern.substr(i, 3));
      }
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace quillo::i18n
