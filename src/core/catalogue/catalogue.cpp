#include <algorithm>
#include <array>
#include <atomic>

#include "core/catalogue/modules.h"
#include "core/catalogue/steps.h"

namespace quillo {

namespace {

using namespace catalogue;

// What the steps fill: each module's own lists until they are put together in load order, then
// the whole list that the last steps complete and add to.
struct State {
  QuilloData data;
  std::vector<CommandRecord> core, powershell, builtins;
  LinuxThemes linux;
  DevThemes dev;
  bool together = false;

  static constexpr std::size_t kLists = 18;
  std::array<std::vector<CommandRecord>*, kLists> lists() {
    return {&core,         &powershell,     &linux.variables, &linux.files,    &linux.text, &linux.archives,
            &linux.users,  &linux.packages, &linux.network,   &linux.firewall, &linux.ssh,  &linux.services,
            &linux.system, &dev.git,        &dev.docker,      &dev.scheduled,  &dev.shell,  &builtins};
  }

  // The size each list and the whole catalogue had when the whole catalogue was last built: the
  // next whole build makes room for as many records from the start, instead of moving every
  // record each time a list grows. (A partial build has few records: it reserves nothing.)
  static inline std::array<std::atomic<std::size_t>, kLists + 1> lastSizes{};
  bool whole = false;

  explicit State(bool wholeCatalogue) : whole(wholeCatalogue) {
    if (!whole) return;
    auto all = lists();
    for (std::size_t i = 0; i < kLists; ++i) all[i]->reserve(lastSizes[i].load(std::memory_order_relaxed));
  }

  // The records in the order of the whole catalogue.
  std::vector<const CommandRecord*> records() {
    std::vector<const CommandRecord*> out;
    if (together) {
      for (const auto& r : data.commands) out.push_back(&r);
    } else {
      for (auto* list : lists())
        for (const auto& r : *list) out.push_back(&r);
    }
    return out;
  }

  void noteSize() {
    if (whole && data.commands.size() > lastSizes[kLists].load(std::memory_order_relaxed))
      lastSizes[kLists].store(data.commands.size(), std::memory_order_relaxed);
  }

  void putTogether() {
    if (together) return;
    together = true;
    auto all = lists();
    std::size_t n = 0;
    for (std::size_t i = 0; i < kLists; ++i) {
      n += all[i]->size();
      if (whole && all[i]->size() > lastSizes[i].load(std::memory_order_relaxed))
        lastSizes[i].store(all[i]->size(), std::memory_order_relaxed);
    }
    data.commands.reserve(whole ? std::max(n + 512, lastSizes[kLists].load(std::memory_order_relaxed)) : n + 512);
    for (auto* list : all) {
      for (auto& r : *list) data.commands.push_back(std::move(r));
      list->clear();
    }
    data.categories = {Category::files,    Category::text,      Category::packages,  Category::network,
                       Category::firewall, Category::ssh,       Category::services,  Category::system,
                       Category::users,    Category::archives,  Category::variables, Category::git,
                       Category::docker,   Category::scheduled, Category::shell,     Category::programming,
                       Category::keys,     Category::terminal,  Category::media};
  }
};

struct Step {
  std::string_view name;
  void (*run)(State&);
  bool whole;  ///< works on the whole list, once the modules' lists are put together
};

// Load order. The names of crontab calendars first (every catalogue has them). The linux theme files fill the theme
// lists, base records first; Git, Docker and scheduled tasks follow; then the shell's own commands. The last steps work
// on the whole list: they add the tools of programming, text, keys, terminals and media, then the rarer tools of the
// manual pages' examples, and complete records by name (the rare tools' completions in a step of their own); the
// options that real lines use come last, once every record is there.
constexpr Step kSteps[] = {
    {"cron-names", [](State& s) { setCronNames(s.data.cronNames); }, false},
    {"core",
     [](State& s) {
       s.core = coreCommands();
       for (auto& r : s.core) r.shell = Shell::bash;
     },
     false},
    {"powershell",
     [](State& s) {
       s.powershell = powershellCommands();
       for (auto& r : s.powershell) r.shell = Shell::powershell;
     },
     false},
    {"linux-files-base", [](State& s) { addLinuxFilesBase(s.linux); }, false},
    {"linux-system-base", [](State& s) { addLinuxSystemBase(s.linux); }, false},
    {"linux-files-complements", [](State& s) { addLinuxFilesComplements(s.linux); }, false},
    {"linux-system-complements", [](State& s) { addLinuxSystemComplements(s.linux); }, false},
    {"linux-subcommands", [](State& s) { addLinuxSubcommands(s.linux); }, false},
    {"linux-admin-network", [](State& s) { addLinuxAdminNetwork(s.linux); }, false},
    {"linux-admin-system", [](State& s) { addLinuxAdminSystem(s.linux); }, false},
    {"linux-admin-storage", [](State& s) { addLinuxAdminStorage(s.linux); }, false},
    {"linux-tools", [](State& s) { addLinuxTools(s.linux); }, false},
    {"dev", [](State& s) { addDev(s.dev, s.data.cronNames); }, false},
    {"dev-subcommands", [](State& s) { addDevSubcommands(s.dev); }, false},
    {"container-admin", [](State& s) { addContainerAdmin(s.dev); }, false},
    {"builtins", [](State& s) { s.builtins = builtinCommands(); }, false},
    {"text-tools", [](State& s) { addTextTools(s.data.commands); }, true},
    {"key-tools", [](State& s) { addKeyTools(s.data.commands); }, true},
    {"dev-tools", [](State& s) { addDevTools(s.data.commands); }, true},
    {"everyday-more", [](State& s) { addEverydayMore(s.data.commands); }, true},
    {"rare-tools", [](State& s) { addRareTools(s.data.commands); }, true},
    {"rare-completions", [](State& s) { completeRareRecords(s.data.commands); }, true},
    {"transfer-options", [](State& s) { addTransferOptions(s.data.commands); }, true},
    {"wrappers", [](State& s) { addWrappers(s.data.commands); }, true},
    {"more-tools", [](State& s) { addMoreTools(s.data.commands); }, true},
    {"more-options", [](State& s) { addMoreOptions(s.data.commands); }, true},
};
constexpr std::size_t kStepCount = sizeof(kSteps) / sizeof(kSteps[0]);
static_assert(kStepCount <= sizeof(StepSet) * 8, "a step set has one bit per step");

constexpr StepSet kAllStepBits = kStepCount == sizeof(StepSet) * 8 ? kAllSteps : (StepSet{1} << kStepCount) - 1;

void runStep(State& s, std::size_t i) {
  if (kSteps[i].whole) s.putTogether();
  kSteps[i].run(s);
}

}  // namespace

std::size_t catalogueStepCount() { return kStepCount; }

std::string_view catalogueStepName(std::size_t step) { return step < kStepCount ? kSteps[step].name : ""; }

QuilloData buildCatalogue(StepSet steps) {
  State s((steps & kAllStepBits) == kAllStepBits);
  for (std::size_t i = 0; i < kStepCount; ++i)
    if (steps & (StepSet{1} << i)) runStep(s, i);
  s.putTogether();
  s.noteSize();
  return std::move(s.data);
}

QuilloData buildCatalogue() { return buildCatalogue(kAllSteps); }

void watchCatalogueSteps(
    const std::function<void(std::size_t, const std::vector<const CommandRecord*>&, const QuilloData&)>& seen) {
  State s(true);
  for (std::size_t i = 0; i < kStepCount; ++i) {
    runStep(s, i);
    seen(i, s.records(), s.data);
  }
}

}  // namespace quillo
