#pragma once
// Dangers found by following the data of a bash text over its tree: what a downloader or a base64
// decoder produces and whether it reaches something that runs it (through pipes, $( ), <( ),
// variables, here-strings or a file written and then run), and what a writer (a redirection,
// tee, dd, cp, mv, install, sed -i, truncate, shred) overwrites.
#include <functional>
#include <string>
#include <vector>

#include "core/engine/explain.h"
#include "core/engine/syntax.h"

namespace quillo::flow {

struct Finding {
  const syntax::Command* command = nullptr;  ///< the command the danger is raised on
  Notice notice;                             ///< its text in French (translated when shown)
};

/// Where the command that a command runs begins (flock /tmp/l bash, runuser -u marie -- sh): given
/// a command's words and the index of its name, the index of the name of the command it runs, or
/// that same index when it runs none. The catalogue answers it; the flow itself knows only a few
/// wrappers by name (sudo, env, nice, timeout…).
using Wrapped = std::function<std::size_t(const std::vector<std::string>& words, std::size_t at)>;

/// The dangers of a text, in the order of the commands that raise them; one pass over the tree.
std::vector<Finding> analyse(const syntax::Tree& tree, const Wrapped& wrapped = {});

/// Whether a command runs what it reads on its input as shell code (sh, sudo bash -s, sudo -s).
bool runsInput(const syntax::Tree& tree, const syntax::Command& command, const Wrapped& wrapped = {});

}  // namespace quillo::flow
