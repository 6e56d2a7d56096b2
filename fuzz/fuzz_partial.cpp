// Arbitrary bytes explained twice: by an engine that builds only the catalogue steps the text's
// words need, and by the engine over the whole catalogue. Any difference is a fault (a danger that
// the shell guard, which uses the first, would not see): the target stops on it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/engine/catalogue_keys.h"
#include "core/engine/quillo.h"

namespace {

void print(std::string& o, const std::vector<quillo::ExplainPart>& parts);

void print(std::string& o, const std::vector<quillo::Notice>& notices) {
  for (const auto& n : notices) o += "!" + std::to_string(static_cast<int>(n.level)) + n.id + ":" + n.text.str() + "\n";
}

void print(std::string& o, const std::vector<quillo::ExplainPart>& parts) {
  for (const auto& p : parts) {
    o += std::to_string(static_cast<int>(p.type)) + "|" + p.raw + "|" + p.desc.str() + "|" + p.name + "|" +
         p.summary.str() + "|" + (p.known ? "k" : "u") + (p.complete ? "c" : "i") + "\n";
    for (const auto& it : p.items) o += "  " + it.raw + "=" + it.desc.str() + (it.unknown ? "?" : "") + it.warn + "\n";
    print(o, p.warnings);
    for (const auto& n : p.nested) {
      o += "[" + n.label + "]\n";
      print(o, n.parts);
    }
  }
}

std::string print(const quillo::ExplainResult& r) {
  std::string o = std::to_string(static_cast<int>(r.shell)) + (r.complete ? "c" : "i") + "\n";
  print(o, r.warnings);
  print(o, r.parts);
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const quillo::Quillo whole;
  const std::string_view src(reinterpret_cast<const char*>(data), size);
  quillo::Quillo partial(quillo::stepsForText(src));
  const std::string a = print(partial.explain(src));
  const std::string b = print(whole.explain(src));
  if (a != b) {
    std::fprintf(stderr, "partial catalogue explains differently:\n--- partial\n%s--- whole\n%s", a.c_str(), b.c_str());
    std::abort();
  }
  return 0;
}
