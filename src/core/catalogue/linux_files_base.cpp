#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Linux base records: files, text, archives, users and packages.
void addLinuxFilesBase(LinuxThemes& /*themes*/) {}

}  // namespace quillo::catalogue
