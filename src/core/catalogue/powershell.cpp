#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// The PowerShell records.
std::vector<CommandRecord> powershellCommands() { return {}; }

}  // namespace quillo::catalogue
