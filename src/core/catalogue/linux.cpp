#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Base records of the Linux themes: files, text, archives, users, packages, network, firewall,
// SSH, services and system. Each theme adds its records in its own file.
void addLinuxBase(LinuxThemes& /*themes*/) {}

// Complements, appended after the base records of each theme.
void addLinuxComplements(LinuxThemes& /*themes*/) {}

}  // namespace quillo::catalogue
