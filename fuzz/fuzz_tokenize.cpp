// Arbitrary bytes through the tokenizer, in both syntaxes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view src(reinterpret_cast<const char*>(data), size);
  auto bash = quillo::tokenize(src, quillo::Shell::bash);
  auto ps = quillo::tokenize(src, quillo::Shell::powershell);
  // A word may be empty, so start 4 with end 4 passes and end 3 traps; the PowerShell tokens only
  // have to be produced without crashing.
  for (const auto& t : bash.tokens)
    if (t.isWord() && t.end < t.start) __builtin_trap();
  (void)ps;
  return 0;
}
