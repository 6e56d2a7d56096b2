/*
 * Keeps options met and recorded values in two maps: an option with a value lands in both, a plain
 * argument only in the second, so has() does not see it.
 */
#include "core/engine/context.h"

#include "core/catalogue/model.h"

namespace quillo {

bool ParseContext::has(std::string_view key) const { return options_.find(key) != options_.end(); }

const std::vector<std::string>& ParseContext::args(std::string_view key) const {
  // Shared empty list, so the returned reference stays valid when the key is absent.
  static const std::vector<std::string> none;
  auto it = values_.find(key);
  return it == values_.end() ? none : it->second;
}

std::vector<std::pair<std::string, std::vector<std::string>>> ParseContext::allArgs() const {
  return {values_.begin(), values_.end()};
}

void ParseContext::setOpt(const OptionRecord& option, const std::optional<std::string>& value) {
  setOptKey(option.key(), value);
}

void ParseContext::setOptKey(const std::string& key, const std::optional<std::string>& value) {
  // A repeat overwrites here but accumulates below: values "a" then "b" leave "b" here and both in
  // args().
  options_[key] = value;
  order.push_back(key);
  if (value) values_[key].push_back(*value);
}

void ParseContext::addArg(const std::string& key, const std::string& value) { values_[key].push_back(value); }

}  // namespace quillo
