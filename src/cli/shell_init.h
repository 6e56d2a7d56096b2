#pragma once
// The start-up snippets that bind quillo-cli to a key of the user's shell.
#include <optional>
#include <string>
#include <string_view>

namespace quillo::cli {

/// The key bound when the user names none: Alt-i, which bash, zsh and fish leave free by default.
inline constexpr std::string_view kDefaultShellKey = "\\ei";

struct ShellInit {
  std::string shell;    ///< "bash", "zsh" or "fish"
  std::string program;  ///< the quillo-cli to run, as an absolute path
  std::string key;      ///< the key in the shell's own notation ("\ei", "^Xe", "\cx")
  bool guard = false;   ///< Enter asks before a line with a danger runs
};

/// True for a key that can be written into every snippet as it is, quoted or not: letters, digits
/// and \ ^ [ ] _ , . : / -, at most 16 characters.
bool safeShellKey(std::string_view key);

/// The snippet to add to the shell's start-up file, or nothing for a shell not supported.
std::optional<std::string> shellInitScript(const ShellInit& init);

}  // namespace quillo::cli
