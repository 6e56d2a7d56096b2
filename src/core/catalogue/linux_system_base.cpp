#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Linux base records: network, firewall, SSH and transfers, services and logs, system and disks.
void addLinuxSystemBase(LinuxThemes& /*themes*/) {}

}  // namespace quillo::catalogue
