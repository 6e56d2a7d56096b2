// Arbitrary bytes as a manual page: parsed, then learned by a fresh engine and used.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/manual.h"
#include "core/engine/quillo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)quillo::detail::parseManual(text, nullptr);
  quillo::Quillo engine;
  auto result = engine.explain("ls --zzz-fuzz x; fuzzcmd sub -q", quillo::Shell::bash);
  for (const auto& request : quillo::Quillo::missingManuals(result))
    for (const auto& page : request.pages) engine.learn(request, page.page, text);
  (void)engine.explain("ls --zzz-fuzz x; fuzzcmd sub -q", quillo::Shell::bash);
  return 0;
}
