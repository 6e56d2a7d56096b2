#pragma once
// What the engine asks the catalogue about the words of a line before it looks a command up: the
// prefixes that run the rest of the line (sudo, time), the options a command of sub-commands
// takes before its sub-command (git -C dir, docker --context x), and the tools that write onto a
// whole disk (dd, mkfs, fdisk…).
#include <span>
#include <string_view>
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::catalogue {

/// The prefix record of this word (sudo, time), or nothing. A prefix record runs the rest of the
/// line (`runs`); its options are those read before that rest, the ones with a value taking the
/// next word. Prefixes are not commands of the catalogue: they are read as part of the command
/// they run.
const CommandRecord* prefixRecord(std::string_view word);

/// The options that the command of this name takes before its sub-command (git, docker, ip…),
/// or nothing.
const std::vector<OptionRecord>* optionsBeforeSubcommand(std::string_view commandName);

/// Whether the command written as `name` (bare or from /bin, /sbin, /usr/bin, /usr/sbin) is a tool
/// that can wipe a whole disk: dd, mkfs and mkfs.TYPE, fdisk, sfdisk, parted, wipefs, shred.
bool diskTool(std::string_view name);

/// Whether that tool wipes with these words after it: fdisk -l and sfdisk --list only show the disks.
bool wipesDisk(std::string_view name, std::span<const Word> words);

}  // namespace quillo::catalogue
