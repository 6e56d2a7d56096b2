// Arbitrary bytes as a manual page: laid out as roff source and parsed, parsed as formatted text,
// then learned by a fresh engine and used.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/manual.h"
#include "core/engine/quillo.h"
#include "core/engine/roff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto laidOut = quillo::detail::roffToText(text)) (void)quillo::detail::parseManual(*laidOut, nullptr);
  (void)quillo::detail::looksLikeRoff(text);
  (void)quillo::detail::parseManual(text, nullptr);
  quillo::Quillo engine;
  auto result = engine.explain("ls --zzz-fuzz x; fuzzcmd sub -q", quillo::Shell::bash);
  for (const auto& request : quillo::Quillo::missingManuals(result))
    for (const auto& page : request.pages) engine.learn(request, page.page, text);
  (void)engine.explain("ls --zzz-fuzz x; fuzzcmd sub -q", quillo::Shell::bash);
  return 0;
}
