#pragma once
// The languages a command line can be written in.
#include <optional>
#include <string_view>

namespace quillo {

/// The syntax of a command line. cmd, the Windows command interpreter, is only recognised, to be
/// refused.
enum class Shell { bash, powershell, cmd };

/// The name of a shell where it is written out: "bash", "powershell", "cmd" (the JSON answer,
/// the CLI's --shell).
constexpr std::string_view shellName(Shell shell) {
  switch (shell) {
    case Shell::bash:
      return "bash";
    case Shell::powershell:
      return "powershell";
    case Shell::cmd:
      return "cmd";
  }
  return "bash";
}

/// The shell an explanation may be asked for by name ("bash", "powershell"), or nothing.
constexpr std::optional<Shell> shellNamed(std::string_view name) {
  if (name == "bash") return Shell::bash;
  if (name == "powershell") return Shell::powershell;
  return std::nullopt;
}

}  // namespace quillo
