// Typing help on the keystroke path: `complete` at the end of realistic lines, and the whole
// keystroke (explain + complete) for a one-liner and a 2,000-character text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/lines.h"
#include "core/engine/quillo.h"

namespace {

using namespace quillo;

const Quillo& engine() {
  static const Quillo e;
  return e;
}

// Lines as they stand while being typed, each ending where the cursor is.
const char* const kTyped[] = {
    "ta",                               // command names
    "décompresser",                     // search by meaning
    "ls -l ",                           // free options after a used one
    "tar -xzf",                         // the value an option run needs
    "sudo rm -rf ./build && tar -x",    // a run of short options after an operator
    "find . -name '*.log' -exec rm -",  // a command run on each result
    "cat /var/log/syslog | grep -i error | sort | uniq -c | sort -rn | head -",
};

void BM_CompleteTyped(benchmark::State& state) {
  const std::string src = kTyped[state.range(0)];
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().complete(src));
  state.SetLabel(src);
}
BENCHMARK(BM_CompleteTyped)->DenseRange(0, static_cast<int>(std::size(kTyped)) - 1);

// The Build list's search, run on every keystroke in its field: a name, words of a summary, and
// a typing error, which only the slower near-match pass finds.
const char* const kSearched[] = {"tar", "copier fichier", "decompreser", "suprimer", "zzzzzz"};

void BM_Search(benchmark::State& state) {
  const std::string query = kSearched[state.range(0)];
  engine().search(query);  // the search forms are made on the first search
  for (auto _ : state) benchmark::DoNotOptimize(engine().search(query));
  state.SetLabel(query);
}
BENCHMARK(BM_Search)->DenseRange(0, static_cast<int>(std::size(kSearched)) - 1)->Unit(benchmark::kMicrosecond);

void BM_CompleteOneLiner(benchmark::State& state) {
  const std::string src = bench::kOneLiner + " ";
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().complete(src));
}
BENCHMARK(BM_CompleteOneLiner);

void BM_CompleteScript2000(benchmark::State& state) {
  const std::string src = bench::script2000() + "\nls -";
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().complete(src));
  state.SetLabel(std::to_string(src.size()) + " bytes");
}
BENCHMARK(BM_CompleteScript2000);

// One keystroke in the explain view: the whole text explained again, then the popup's proposals.
void BM_KeystrokeOneLiner(benchmark::State& state) {
  const std::string src = bench::kOneLiner + " -";
  engine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine().explain(src, Shell::bash));
    benchmark::DoNotOptimize(engine().complete(src));
  }
}
BENCHMARK(BM_KeystrokeOneLiner);

void BM_KeystrokeScript2000(benchmark::State& state) {
  const std::string src = bench::script2000() + "\nls -";
  engine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine().explain(src, Shell::bash));
    benchmark::DoNotOptimize(engine().complete(src));
  }
  state.SetLabel(std::to_string(src.size()) + " bytes");
}
BENCHMARK(BM_KeystrokeScript2000);

// The cursor in the middle of the long text: only the text before it is read.
void BM_CompleteScript2000Middle(benchmark::State& state) {
  const std::string src = bench::script2000();
  const int cursor = static_cast<int>(src.size() / 2);
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().complete(src, cursor));
}
BENCHMARK(BM_CompleteScript2000Middle);

}  // namespace
