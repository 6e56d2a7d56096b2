/*
 * Turns option values into short French explanations, with nullopt for a value that is not
 * recognised. wordTable and either build describers that own their data and stay usable after the
 * call returns; ports and shortDuration check the whole form of a value with a static pattern
 * before they cut it up.
 */
#include "core/catalogue/linux_admin_shared.h"

#include <map>
#include <memory>
#include <string>

#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue::admin {

Describer wordTable(std::initializer_list<std::pair<std::string_view, std::string_view>> table) {
  // Shared, so that the describer is copied from record to record without copying its table.
  auto words = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  // emplace keeps the first text when a word appears twice in the table.
  for (const auto& [word, text] : table) words->emplace(word, text);
  return [words = std::shared_ptr<const std::map<std::string, std::string, std::less<>>>(std::move(words))](
             const std::string& value) -> std::optional<std::string> {
    auto it = words->find(value);
    if (it == words->end()) return std::nullopt;
    return it->second;
  };
}

Describer either(Describer first, Describer second) {
  return [first = std::move(first), second = std::move(second)](const std::string& value) {
    if (auto out = first(value)) return out;
    return second(value);
  };
}

std::optional<std::string> ports(const std::string& value) {
  static const Pattern list(R"(^\d+(-\d+)?(,\d+(-\d+)?)*$)");
  if (value == "-") return std::string("tous les ports (1 à 65535)");
  if (!list.test(value)) return std::nullopt;
  std::string shown = value;
  // at + 2 starts after the new ", ": "22,80,443" becomes "22, 80, 443", while a search from at
  // would find the same comma again without end.
  for (std::size_t at = shown.find(','); at != std::string::npos; at = shown.find(',', at + 2))
    shown.replace(at, 1, ", ");
  // Only a lone range is split: "1-1000" gives 1 and 1000, while "22,80-90" falls to the last line
  // as "22, 80-90".
  if (value.find(',') == std::string::npos && value.find('-') != std::string::npos) {
    const std::size_t dash = value.find('-');
    return tr("ports {0} à {1}", {value.substr(0, dash), value.substr(dash + 1)});
  }
  if (value.find(',') == std::string::npos) return tr("port {0}", {value});
  return tr("ports {0}", {shown});
}

std::optional<std::string> shortDuration(const std::string& value) {
  static const Pattern timed(R"(^(\d+(?:\.\d+)?)(us|usec|ms|msec|s|sec|secs)$)");
  auto m = timed.exec(value);
  if (!m) return std::nullopt;
  const std::string number = (*m)[1];
  const std::string unit = (*m)[2];
  if (unit == "us" || unit == "usec") return tr("{0} microsecondes", {number});
  if (unit == "ms" || unit == "msec") return tr("{0} millisecondes", {number});
  // Only the exact text "1" is singular, so "1.0" gets the plural.
  return tr(number == "1" ? "{0} seconde" : "{0} secondes", {number});
}

}  // namespace quillo::catalogue::admin
