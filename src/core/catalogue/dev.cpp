#include "core/catalogue/modules.h"

namespace quillo::catalogue {

// Git, Docker, scheduled tasks and the shell record.
void addDev(DevThemes& /*themes*/, CronNames& /*cronNames*/) {}

}  // namespace quillo::catalogue
