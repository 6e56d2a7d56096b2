#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "core/engine/cron.h"

namespace {

using namespace quillo;

// Next five runs of a schedule from 2026-12-22 07:00 in a zone with daylight saving. The rare
// schedules are the costly ones: a leap day, a Friday the 13th in February, a day of month that
// exists in a few months only.
const char* const kSchedules[] = {
    "*/15 * * * *",       // every quarter of an hour
    "30 6 * * 1-5",       // working days
    "0 0 29 2 *",         // once in four years
    "0 0 13 2 5",         // 13 February or any Friday in February (OR of the two day fields)
    "0 0 31 4,6,9,11 *",  // never: none of these months has a 31st (whole horizon walked)
    "5 4 * * sun",        // weekly, by name
};

void BM_CronNextRuns(benchmark::State& state) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const char* text = kSchedules[state.range(0)];
  auto schedule = parseCronSchedule(text);
  if (!schedule) {
    state.SkipWithError("schedule not parsed");
    return;
  }
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 22;
  tm.tm_hour = 7;
  tm.tm_isdst = -1;
  const std::time_t now = std::mktime(&tm);
  for (auto _ : state) benchmark::DoNotOptimize(cronNextRuns(*schedule, now, 5));
  state.SetLabel(text);
}
BENCHMARK(BM_CronNextRuns)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
