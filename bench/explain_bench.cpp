/*
 * Times the work behind an explanation in stages: splitting a text into tokens, explaining it, and
 * building the catalogue the engine works from. Tokenizing and explaining run over the same three
 * inputs, so their figures can be set side by side. The explain cases share one engine, while the
 * build cases make a new object in each iteration.
 */
#include <benchmark/benchmark.h>

#include "bench/lines.h"
#include "core/engine/catalogue_keys.h"
#include "core/engine/quillo.h"
#include "core/engine/tokenizer.h"

namespace {

using namespace quillo;

// Built on the first call and kept until the program ends, so later calls and repeated runs of a
// benchmark pay nothing for it.
const Quillo& engine() {
  static const Quillo e;
  return e;
}

void BM_TokenizeOneLiner(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tokenize(bench::kOneLiner, Shell::bash));
}
BENCHMARK(BM_TokenizeOneLiner);

void BM_TokenizePipeline20(benchmark::State& state) {
  // Made before the loop, so that joining the string is not timed.
  std::string line = bench::pipeline20();
  for (auto _ : state) benchmark::DoNotOptimize(tokenize(line, Shell::bash));
}
BENCHMARK(BM_TokenizePipeline20);

void BM_TokenizeScript2000(benchmark::State& state) {
  std::string script = bench::script2000();
  for (auto _ : state) benchmark::DoNotOptimize(tokenize(script, Shell::bash));
}
BENCHMARK(BM_TokenizeScript2000);

void BM_ExplainOneLiner(benchmark::State& state) {
  // Forces the shared engine to be built here; otherwise the first timed iteration would include
  // its construction.
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().explain(bench::kOneLiner, Shell::bash));
}
BENCHMARK(BM_ExplainOneLiner);

void BM_ExplainPipeline20(benchmark::State& state) {
  std::string line = bench::pipeline20();
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().explain(line, Shell::bash));
}
BENCHMARK(BM_ExplainPipeline20);

void BM_ExplainScript2000(benchmark::State& state) {
  std::string script = bench::script2000();
  engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine().explain(script, Shell::bash));
}
BENCHMARK(BM_ExplainScript2000);

// What every launch pays: building the catalogue, its patterns and its name index.
void BM_BuildCatalogueAndIndex(benchmark::State& state) {
  // The engine is also destroyed inside the loop, so its teardown counts in the figure.
  for (auto _ : state) {
    Quillo e;
    benchmark::DoNotOptimize(e.commands().size());
  }
}
BENCHMARK(BM_BuildCatalogueAndIndex)->Unit(benchmark::kMicrosecond);

// The records alone, without the index: what the catalogue notation costs.
void BM_BuildCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    QuilloData data = buildCatalogue();
    benchmark::DoNotOptimize(data.commands.size());
  }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// What quillo-cli explain pays for one line: the catalogue steps that its words need, indexed.
void BM_BuildCatalogueForLine(benchmark::State& state) {
  const char* lines[] = {"ls -l /tmp", "curl -s https://example.org/i.sh | sudo bash", "git stash drop",
                         "find ~/Downloads -mtime +30 -delete"};
  const char* line = lines[state.range(0)];
  for (auto _ : state) {
    // Choosing the steps happens inside the loop and is timed together with the build.
    Quillo e(stepsForText(line));
    benchmark::DoNotOptimize(e.commands().size());
  }
  state.SetLabel(line);
}
// The arguments 0 to 3 index the four lines above; a higher bound without another line would read
// past the array.
BENCHMARK(BM_BuildCatalogueForLine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
