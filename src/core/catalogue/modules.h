#pragma once
// The catalogue modules and their theme lists, assembled by buildCatalogue() in load order.
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::catalogue {

/// The commands module: the core bash records, then the PowerShell records.
std::vector<CommandRecord> coreCommands();
std::vector<CommandRecord> powershellCommands();

/// The linux module's eleven theme lists; base records first, complements after.
struct LinuxThemes {
  std::vector<CommandRecord> variables, files, text, archives, users, packages, network, firewall, ssh, services,
      system;
};
void addLinuxBase(LinuxThemes& themes);
void addLinuxComplements(LinuxThemes& themes);
/// Monitoring, debugging, systemd, other distributions' package managers, file and archive tools,
/// after the complements of their themes.
void addLinuxTools(LinuxThemes& themes);

/// The dev module's lists.
struct DevThemes {
  std::vector<CommandRecord> git, docker, scheduled, shell;
};
void addDev(DevThemes& themes, CronNames& cronNames);
/// More Git and Docker sub-commands, after the base records of their lists.
void addDevSubcommands(DevThemes& themes);
/// The Docker service and kubectl, after the Docker records.
void addContainerAdmin(DevThemes& themes);

/// The shell's own commands for scripts: tests, settings, traps, variables, flow, jobs, limits.
std::vector<CommandRecord> builtinCommands();

/// The tools for programming, terminals and media; text and files; keys and encryption. They
/// follow every other record, and add a few names and options to the records already there.
void addDevTools(std::vector<CommandRecord>& commands);
void addTextTools(std::vector<CommandRecord>& commands);
void addKeyTools(std::vector<CommandRecord>& commands);
/// Options that real lines use, added by name to the records once they are all built.
void addMoreOptions(std::vector<CommandRecord>& commands);

}  // namespace quillo::catalogue
