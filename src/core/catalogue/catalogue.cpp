#include "core/catalogue/modules.h"

namespace quillo {

namespace {

void appendAll(std::vector<CommandRecord>& to, std::vector<CommandRecord>& from) {
  for (auto& r : from) to.push_back(std::move(r));
  from.clear();
}

}  // namespace

QuilloData buildCatalogue() {
  using namespace catalogue;
  QuilloData data;
  data.commands.reserve(768);

  // commands: the core bash records followed by the PowerShell records.
  auto core = coreCommands();
  for (auto& r : core) r.shell = Shell::bash;
  auto ps = powershellCommands();
  for (auto& r : ps) r.shell = Shell::powershell;
  appendAll(data.commands, core);
  appendAll(data.commands, ps);

  // linux: eleven themes, base records then complements, appended in their own order.
  LinuxThemes t;
  addLinuxBase(t);
  addLinuxComplements(t);
  addLinuxTools(t);
  for (auto* list : {&t.variables, &t.files, &t.text, &t.archives, &t.users, &t.packages, &t.network, &t.firewall,
                     &t.ssh, &t.services, &t.system})
    appendAll(data.commands, *list);
  data.categories = {Category::files,    Category::text,     Category::packages, Category::network,
                     Category::firewall, Category::ssh,      Category::services, Category::system,
                     Category::users,    Category::archives, Category::variables};

  // dev: Git, Docker, scheduled tasks and the shell record.
  DevThemes d;
  addDev(d, data.cronNames);
  addDevSubcommands(d);
  addContainerAdmin(d);
  for (auto* list : {&d.git, &d.docker, &d.scheduled, &d.shell}) appendAll(data.commands, *list);
  data.categories.insert(data.categories.end(), {Category::git, Category::docker, Category::scheduled});

  // The shell's own commands for scripts, under a category of their own.
  auto shell = builtinCommands();
  appendAll(data.commands, shell);
  data.categories.push_back(Category::shell);

  // The tools of programming, text, keys, terminals and media, with categories of their own.
  addTextTools(data.commands);
  addKeyTools(data.commands);
  addDevTools(data.commands);
  data.categories.insert(data.categories.end(), {Category::programming, Category::keys, Category::terminal, Category::media});

  // Last, once every record is built: options that real lines use, added by name.
  addMoreOptions(data.commands);
  return data;
}

}  // namespace quillo
