#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Each theme file fills its part of the theme lists.
void addLinuxFilesBase(LinuxThemes& themes);         // files, text, archives, users, packages
void addLinuxSystemBase(LinuxThemes& themes);        // network, firewall, SSH, services, system
void addLinuxFilesComplements(LinuxThemes& themes);  // variables, and files to packages
void addLinuxSystemComplements(LinuxThemes& themes); // system, network, SSH and services
void addLinuxSubcommands(LinuxThemes& themes);       // more sub-commands of the system tools
void addLinuxAdminNetwork(LinuxThemes& themes);      // network, firewall, web servers, desktop typing
void addLinuxAdminSystem(LinuxThemes& themes);       // services, databases, disks, RAID, volumes
void addLinuxAdminStorage(LinuxThemes& themes);      // encrypted disks, swap, ext checks, kernel, hardware

// Base records of every theme come first; the complements follow them within each theme.
void addLinuxBase(LinuxThemes& themes) {
  addLinuxFilesBase(themes);
  addLinuxSystemBase(themes);
}

void addLinuxComplements(LinuxThemes& themes) {
  addLinuxFilesComplements(themes);
  addLinuxSystemComplements(themes);
  addLinuxSubcommands(themes);
  addLinuxAdminNetwork(themes);
  addLinuxAdminSystem(themes);
  addLinuxAdminStorage(themes);
}

}  // namespace quillo::catalogue
