#pragma once
// What parsing learned about one command line; read by the risk rules, editing and completion.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo {

struct OptionRecord;
struct ArgRecord;

class ParseContext {
 public:
  /// Key of every option met, in order, repeats included; "--" where the end of options stood,
  /// and the letters of a dash-less letter cluster.
  std::vector<std::string> order;
  /// After parsing: the role that one more positional word would take (index into the record's
  /// args), or nothing.
  const ArgRecord* next = nullptr;

  /// Whether an option with this key (canonical flag) was met.
  bool has(std::string_view key) const;
  /// The values recorded under key (an argument name or an option key); empty when none.
  const std::vector<std::string>& args(std::string_view key) const;
  /// Every key with its values, sorted by key.
  std::vector<std::pair<std::string, std::vector<std::string>>> allArgs() const;
  /// Records the option under its first flag; a supplied value (even empty) is appended too.
  void setOpt(const OptionRecord& option, const std::optional<std::string>& value);
  /// Records an option by key (used for keys that are not catalogue options).
  void setOptKey(const std::string& key, const std::optional<std::string>& value);
  /// Appends value to the list under key.
  void addArg(const std::string& key, const std::string& value);

 private:
  std::map<std::string, std::optional<std::string>, std::less<>> options_;
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

inline ParseContext newContext() { return ParseContext{}; }

}  // namespace quillo
