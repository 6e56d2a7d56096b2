#pragma once
// The catalogue modules and their theme lists, run as the steps of catalogue.cpp in load order.
#include <vector>

#include "core/catalogue/model.h"

namespace quillo::catalogue {

/// The commands module: the core bash records, then the PowerShell records.
std::vector<CommandRecord> coreCommands();
std::vector<CommandRecord> powershellCommands();

/// The linux module's eleven theme lists; base records first, complements after, each theme
/// file filling its part of the lists.
struct LinuxThemes {
  std::vector<CommandRecord> variables, files, text, archives, users, packages, network, firewall, ssh, services,
      system;
};
void addLinuxFilesBase(LinuxThemes& themes);          // files, text, archives, users, packages
void addLinuxSystemBase(LinuxThemes& themes);         // network, firewall, SSH, services, system
void addLinuxFilesComplements(LinuxThemes& themes);   // variables, and files to packages
void addLinuxSystemComplements(LinuxThemes& themes);  // system, network, SSH and services
void addLinuxSubcommands(LinuxThemes& themes);        // more sub-commands of the system tools
void addLinuxAdminNetwork(LinuxThemes& themes);       // network, firewall, web servers, desktop typing
void addLinuxAdminSystem(LinuxThemes& themes);        // services, databases, disks, RAID, volumes
void addLinuxAdminStorage(LinuxThemes& themes);       // encrypted disks, swap, ext checks, kernel, hardware
/// Monitoring, debugging, systemd, other distributions' package managers, file and archive tools,
/// after the complements of their themes.
void addLinuxTools(LinuxThemes& themes);

/// The dev module's lists.
struct DevThemes {
  std::vector<CommandRecord> git, docker, scheduled, shell;
};
/// The month and weekday names of crontab lines (the crontab records use them too).
void setCronNames(CronNames& cronNames);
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
/// Everyday commands and sub-commands the other modules lack, then the options of curl, rsync,
/// ssh, scp, tar, du and a few sub-commands, added by name to their records.
void addEverydayMore(std::vector<CommandRecord>& commands);
/// Rarer tools of the manual pages' examples (the iproute2 family, util-linux, systemd's helpers,
/// zip's companions, sudo's and dpkg's helpers)…
void addRareTools(std::vector<CommandRecord>& commands);
/// …and the options and words that their examples give to records already there, by name (a step
/// of its own: a line of git or ip needs it, not the rare tools).
void completeRareRecords(std::vector<CommandRecord>& commands);
/// The whole option lists of curl, wget and rsync, added by name to their records.
void addTransferOptions(std::vector<CommandRecord>& commands);
/// The commands that run another command as another user, in other namespaces, a session, a
/// sandbox or a container of their own, or once per value (parallel).
void addWrappers(std::vector<CommandRecord>& commands);
/// Tools of the manual pages' examples that no other file has (restic, runc, moreutils, D-Bus,
/// systemd's script helpers, LVM and device-mapper, MySQL's test tools, DNS tools…).
void addMoreTools(std::vector<CommandRecord>& commands);
/// Options that real lines use, added by name to the records once they are all built.
void addMoreOptions(std::vector<CommandRecord>& commands);

}  // namespace quillo::catalogue
