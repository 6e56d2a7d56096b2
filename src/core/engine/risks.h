#pragma once
// Risk rules that read a command's own words, whatever the catalogue knows of the command: what
// harms the system (reverse shells, removing what it needs, wiping disks, cutting remote access,
// exposing it, erasing the history), what switches it off, and secrets written on the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/model.h"
#include "core/engine/tokenizer.h"

namespace quillo::risks {

/// What the earlier commands of the same text told about where the next ones run.
struct LineState {
  std::string cwd;  ///< the folder of the last cd, as written ("~" for a bare cd); empty: unknown
};

/// The notices of one bash command: words[0..head) are its prefix (assignments, sudo and its
/// options), words[head] its name. Updates state for the commands that follow.
std::vector<Notice> bashCommand(const std::vector<Token>& words, std::size_t head, LineState& state);

/// The notices of one PowerShell command (words[0] is its name).
std::vector<Notice> powershellCommand(const std::vector<Token>& words);

/// The notice of a PowerShell pipe from a downloader into Invoke-Expression (iwr … | iex): the
/// names of the two commands on either side of the pipe.
std::optional<Notice> powershellPipe(std::string_view from, std::string_view to);

/// The notice of an output redirection (or a writer such as tee) onto target; truncating when
/// the file is emptied before being written.
std::optional<Notice> writeOnto(std::string_view target, bool truncating);

/// The notice of a redirection of a shell onto a network connection (bash -i >& /dev/tcp/…).
std::optional<Notice> shellOnNetwork(std::string_view command, std::string_view target);

}  // namespace quillo::risks
