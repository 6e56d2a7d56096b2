#pragma once
// Command building: a catalogue record and the values of its form become a command line ready
// to paste into a terminal, with the list of what is still missing. Nothing here runs anything.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo {

/// One value of a form: a checkbox state, a text, or a list of texts (one per line).
using FormValue = std::variant<bool, std::string, std::vector<std::string>>;

/// The values of one form, keyed by an option's first flag or a role's name.
struct FormValues {
  std::map<std::string, FormValue> entries;
  /// Prefix the command (and the command run before it) with "sudo ".
  bool sudo = false;
  /// For a command re-opened from a line: each word's value mapped to its raw text there.
  std::map<std::string, std::string> raws;

  void set(const std::string& key, FormValue value) { entries[key] = std::move(value); }
  void erase(const std::string& key) { entries.erase(key); }
  /// The stored value, or null.
  const FormValue* find(const std::string& key) const;
  /// The value as read by the builder: a text trimmed of surrounding white space, a list without
  /// its blank entries (kept entries untrimmed), true for a ticked box; empty when not filled.
  std::vector<std::string> texts(const std::string& key) const;
  /// True when the text is not blank, the list keeps an entry, or the box is ticked.
  bool filled(const std::string& key) const;
  /// True when the stored value is exactly the boolean true.
  bool isTrue(const std::string& key) const;
};

/// A built command line and what it still lacks (translated texts; empty when complete).
struct BuildResult {
  std::string text;
  std::vector<std::string> missing;
  bool operator==(const BuildResult&) const = default;
};

/// Writes one value so that the shell (bash or PowerShell) reads it back unchanged, quoting
/// only when needed. A leading "~/" keeps expanding; with glob (bash), "*", "?" and brackets
/// stay active and the other special characters are escaped one by one.
std::string quote(std::string_view value, Shell shell, bool glob = false);

/// The command line that the record and the form's values make. Never changes values.
BuildResult build(const CommandRecord& cmd, const FormValues& values);

}  // namespace quillo
