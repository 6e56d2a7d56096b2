#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// The core file, text, archive, permission and process commands.
std::vector<CommandRecord> coreCommands() { return {}; }

}  // namespace quillo::catalogue
