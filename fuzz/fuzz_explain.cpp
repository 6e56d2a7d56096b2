// Arbitrary bytes through the explanation, with the real catalogue.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/quillo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const quillo::Quillo engine;
  std::string_view src(reinterpret_cast<const char*>(data), size);
  auto r = engine.explain(src, quillo::Shell::bash);
  auto p = engine.explain(src, quillo::Shell::powershell);
  (void)r;
  (void)p;
  return 0;
}
