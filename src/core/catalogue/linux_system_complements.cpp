#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Complements: more system, network, SSH and service commands.
void addLinuxSystemComplements(LinuxThemes& /*themes*/) {}

}  // namespace quillo::catalogue
