// Arbitrary bytes through typing assistance, at every cursor position of short texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/quillo.h"
#include "core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const quillo::Quillo engine;
  std::string_view src(reinterpret_cast<const char*>(data), size);
  int units = quillo::text::utf16Length(src);
  (void)engine.complete(src);
  if (units <= 64)
    for (int cursor = -1; cursor <= units + 1; ++cursor) (void)engine.complete(src, cursor);
  (void)engine.search(src);
  return 0;
}
