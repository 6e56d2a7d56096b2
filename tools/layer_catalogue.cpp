// Links the catalogue layer with nothing above it: the build fails when a record file reaches
// into the engine. Run, it prints how many records the catalogue holds.
#include <cstdio>

#include "core/catalogue/model.h"

int main() {
  const quillo::QuilloData data = quillo::buildCatalogue();
  std::printf("%zu records\n", data.commands.size());
  return data.commands.empty() ? 1 : 0;
}
