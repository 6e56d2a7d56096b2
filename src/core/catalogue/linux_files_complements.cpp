#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Complements: the variables and shortcuts theme, and more files, text, archive, user and package commands.
void addLinuxFilesComplements(LinuxThemes& /*themes*/) {}

}  // namespace quillo::catalogue
