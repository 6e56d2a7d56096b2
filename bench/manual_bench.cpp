#include <benchmark/benchmark.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/manual.h"
#include "core/engine/roff.h"
#include "sys/manual_reader.h"

namespace {

using namespace quillo;

// The ten largest installed man1 and man8 pages (families of more than 1000 generated pages left
// out), rendered once by `man` with the reader's settings before timing: what is measured is the
// reading of the rendered text, or of the source file.
struct RenderedPage {
  std::string name;
  std::string text;
  std::string path;
};

std::string renderWithMan(const std::string& path) {
  std::string cmd =
      "LANG=C.UTF-8 MANWIDTH=100 GROFF_NO_SGR=1 MANPAGER=cat man --no-hyphenation --no-justification -l '" + path +
      "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return {};
  std::string text;
  char buf[65536];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
  pclose(pipe);
  return text;
}

std::vector<RenderedPage> largestPages() {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::uintmax_t, fs::path>> files;
  std::vector<std::string> prefixes;
  for (const char* dir : {"/usr/share/man/man1", "/usr/share/man/man8"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
      files.emplace_back(entry.file_size(ec), entry.path());
      std::string name = entry.path().filename().string();
      prefixes.push_back(name.substr(0, name.find_first_of("-_.")));
    }
  }
  std::vector<std::pair<std::uintmax_t, fs::path>> kept;
  for (std::size_t k = 0; k < files.size(); ++k)
    if (std::count(prefixes.begin(), prefixes.end(), prefixes[k]) <= 1000) kept.push_back(files[k]);
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RenderedPage> out;
  for (std::size_t k = 0; k < kept.size() && out.size() < 10; ++k) {
    std::string text = renderWithMan(kept[k].second.string());
    if (!text.empty())
      out.push_back(RenderedPage{kept[k].second.filename().string(), std::move(text), kept[k].second.string()});
  }
  return out;
}

const std::vector<RenderedPage>& pages() {
  static const std::vector<RenderedPage> p = largestPages();
  return p;
}

void BM_ParseLargestPages(benchmark::State& state) {
  const auto& all = pages();
  if (static_cast<std::size_t>(state.range(0)) >= all.size()) {
    state.SkipWithError("fewer installed pages");
    return;
  }
  const RenderedPage& page = all[state.range(0)];
  state.SetLabel(page.name + " (" + std::to_string(page.text.size() / 1024) + " KiB)");
  std::size_t options = 0;
  for (auto _ : state) {
    ManualInfo info = detail::parseManual(page.text, nullptr);
    options = info.options.size();
    benchmark::DoNotOptimize(info);
  }
  state.counters["options"] = static_cast<double>(options);
}
BENCHMARK(BM_ParseLargestPages)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// What learning a page costs now: its file read and decompressed, laid out from the roff source,
// then parsed (the page's location by "man -w" is measured apart, below).
void BM_LearnLargestPagesFromSource(benchmark::State& state) {
  const auto& all = pages();
  if (static_cast<std::size_t>(state.range(0)) >= all.size()) {
    state.SkipWithError("fewer installed pages");
    return;
  }
  const RenderedPage& page = all[state.range(0)];
  std::size_t options = 0;
  bool fromSource = false;
  for (auto _ : state) {
    auto source = sys::readManualSource(page.path, 4u << 20);
    std::optional<std::string> laidOut;
    if (source) laidOut = detail::roffToText(*source);
    fromSource = laidOut.has_value();
    ManualInfo info = detail::parseManual(laidOut ? *laidOut : page.text, nullptr);
    options = info.options.size();
    benchmark::DoNotOptimize(info);
  }
  state.SetLabel(page.name + (fromSource ? " (source)" : " (no source)"));
  state.counters["options"] = static_cast<double>(options);
}
BENCHMARK(BM_LearnLargestPagesFromSource)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// Every installed man1 and man8 page (families of more than 1000 generated pages left out) read
// once from its source as above: the median and the slowest page, in milliseconds.
void BM_LearnEveryPageFromSource(benchmark::State& state) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::vector<std::string> prefixes;
  for (const char* dir : {"/usr/share/man/man1", "/usr/share/man/man8"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
      files.push_back(entry.path().string());
      std::string name = entry.path().filename().string();
      prefixes.push_back(name.substr(0, name.find_first_of("-_.")));
    }
  }
  std::vector<std::string> kept;
  for (std::size_t k = 0; k < files.size(); ++k)
    if (std::count(prefixes.begin(), prefixes.end(), prefixes[k]) <= 1000) kept.push_back(files[k]);
  if (kept.empty()) {
    state.SkipWithError("no installed pages");
    return;
  }
  std::vector<double> took(kept.size());
  std::size_t slowest = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < kept.size(); ++k) {
      auto start = std::chrono::steady_clock::now();
      auto source = sys::readManualSource(kept[k], 4u << 20);
      std::optional<std::string> laidOut;
      if (source) laidOut = detail::roffToText(*source);
      benchmark::DoNotOptimize(detail::parseManual(laidOut ? *laidOut : std::string(), nullptr));
      took[k] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (took[k] > took[slowest]) slowest = k;
    }
  }
  std::vector<double> sorted = took;
  std::sort(sorted.begin(), sorted.end());
  state.counters["pages"] = static_cast<double>(kept.size());
  state.counters["median_ms"] = sorted[sorted.size() / 2];
  state.counters["max_ms"] = sorted.back();
  state.SetLabel("slowest: " + fs::path(kept[slowest]).filename().string());
}
BENCHMARK(BM_LearnEveryPageFromSource)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the formatter cost on the common path before: `man` rendering each of the largest pages.
void BM_RenderLargestPagesWithMan(benchmark::State& state) {
  const auto& all = pages();
  if (static_cast<std::size_t>(state.range(0)) >= all.size()) {
    state.SkipWithError("fewer installed pages");
    return;
  }
  const RenderedPage& page = all[state.range(0)];
  state.SetLabel(page.name);
  for (auto _ : state) benchmark::DoNotOptimize(renderWithMan(page.path));
}
BENCHMARK(BM_RenderLargestPagesWithMan)->DenseRange(0, 9)->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole read by name, as quillo-cli and the window do it: the page found in the manual folders
// (or by "man -w" when they do not hold it), then the source (0), or the formatter's text (1); ls
// and tar.
void BM_ReadPageByName(benchmark::State& state) {
  const char* name = state.range(1) == 0 ? "ls" : "tar";
  std::string path;
  if (state.range(0) == 1) {
    sys::ManualOrigin origin;
    if (sys::readManualPage(name, "en", {}, nullptr, &origin)) path = origin.path;
  }
  state.SetLabel(std::string(name) + (state.range(0) == 0 ? ": found, then the source" : ": man renders it"));
  for (auto _ : state) {
    if (state.range(0) == 0) {
      auto text = sys::readManualPage(name, "en");
      benchmark::DoNotOptimize(detail::parseManual(text ? *text : std::string(), nullptr));
    } else {
      benchmark::DoNotOptimize(detail::parseManual(renderWithMan(path), nullptr));
    }
  }
}
BENCHMARK(BM_ReadPageByName)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(10)->Unit(benchmark::kMillisecond);

// Finding a page's file: in the manual folders (0), or by "man -w" (1); a page of section 1 (ls),
// of section 8 (mount), and one that no folder holds.
void BM_LocatePage(benchmark::State& state) {
  static const char* const names[] = {"ls", "mount", "quillo-no-such-page"};
  const char* name = names[state.range(1)];
  state.SetLabel(std::string(name) + (state.range(0) == 0 ? ": manual folders" : ": man -w"));
  const auto folders = sys::manualPath();
  const auto sections = sys::manualSections();
  for (auto _ : state) {
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(sys::locateManualPage(name, "en", folders, sections));
    } else {
      FILE* pipe = popen(("LANG=C.UTF-8 man -w " + std::string(name) + " 2>/dev/null").c_str(), "r");
      char buf[4096];
      while (pipe && fread(buf, 1, sizeof buf, pipe) > 0) {
      }
      if (pipe) pclose(pipe);
    }
  }
}
BENCHMARK(BM_LocatePage)->ArgsProduct({{0, 1}, {0, 1, 2}})->Iterations(20)->Unit(benchmark::kMillisecond);

// Hostile input at the reader's size limit: 4 MB of random bytes, and 30,000 option lines, as
// formatted text (0, 1) and as roff source (2, 3).
void BM_ParseHostile(benchmark::State& state) {
  std::string text;
  if (state.range(0) == 2) {
    std::mt19937 gen(12);
    std::uniform_int_distribution<int> byte(0, 255);
    text = ".TH X 1\n.SH OPTIONS\n";
    text.resize(4u << 20);
    for (std::size_t k = 20; k < text.size(); ++k) text[k] = static_cast<char>(byte(gen));
    state.SetLabel("4 MB of random bytes after a roff title");
  } else if (state.range(0) == 3) {
    text = ".TH X 1\n.SH OPTIONS\n";
    for (int k = 0; k < 30000; ++k)
      text += ".TP\n\\fB\\-o" + std::to_string(k) + "\\fR, \\fB\\-\\-option\\-" + std::to_string(k) +
              "\\fR=\\fIVALUE\\fR\ndoes " + std::to_string(k) + ".\n";
    state.SetLabel("30,000 option lines of roff");
  } else if (state.range(0) == 0) {
    std::mt19937 gen(12);
    std::uniform_int_distribution<int> byte(0, 255);
    text.resize(4u << 20);
    for (auto& ch : text) ch = static_cast<char>(byte(gen));
    state.SetLabel("4 MB of random bytes");
  } else {
    text = "OPTIONS\n";
    for (int k = 0; k < 30000; ++k)
      text += "       -o" + std::to_string(k) + ", --option-" + std::to_string(k) + "=VALUE\n              does " +
              std::to_string(k) + ".\n";
    state.SetLabel("30,000 option lines");
  }
  for (auto _ : state) benchmark::DoNotOptimize(detail::parseManual(text, nullptr));
}
BENCHMARK(BM_ParseHostile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
