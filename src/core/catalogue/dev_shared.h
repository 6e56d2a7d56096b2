#pragma once
// Record families shared by the Git and Docker files: the git and docker records and their
// common roles and options.
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/text.h"

namespace quillo::catalogue::devShared {

// Git and Docker roles that are lists of names, not of files: several words, wildcards quoted.
inline RoleExtra list() { return many + noGlob; }

// A Git record: "git" plus the sub-command, with the manual page git-<first word>.
inline CommandRecord git(std::string_view sub, RecordText summary, RecordText keywords,
                         Items<OptionRecord> options = {}, Items<ArgRecord> args = {}, const CommandExtra& extra = {}) {
  std::string s(sub);
  return c("Git", "git " + s, std::move(summary), std::move(keywords), std::move(options), std::move(args),
           man("git-" + text::split(s, ' ').front()) + extra);
}

inline ArgRecord gitRemote() { return arg("remote", "Dépôt distant", "origin"); }
inline ArgRecord branch(const RoleExtra& extra = {}) { return arg("branch", "Branche", "main", extra); }

// A Docker record: "docker" plus the sub-command, with the manual page docker-<words joined by "-">.
inline CommandRecord docker(std::string_view sub, RecordText summary, RecordText keywords,
                            Items<OptionRecord> options = {}, Items<ArgRecord> args = {},
                            const CommandExtra& extra = {}) {
  std::string s(sub);
  std::string page = s;
  for (char& ch : page)
    if (ch == ' ') ch = '-';
  return c("Docker", "docker " + s, std::move(summary), std::move(keywords), std::move(options), std::move(args),
           man("docker-" + page) + extra);
}

inline OptionRecord all() { return o("-a --all", "Inclut les conteneurs arrêtés"); }
inline OptionRecord quiet() { return o("-q --quiet", "Seulement les numéros"); }
inline OptionRecord follow() {
  return o("-f --follow", "Affiche les nouvelles lignes en direct (Ctrl+C pour arrêter)");
}
// The filters and the output template of the listing commands (docker ps, images, volume ls…).
inline OptionRecord filter() {
  return o("-f --filter", "Filtre (status=exited, name=web…)", val("filtre", "status=exited", many));
}
inline OptionRecord formatted() {
  return o("--format", "Modèle d'affichage (table, json, {{.Names}}…)", val("modèle", "{{.Names}}"));
}

inline ArgRecord container(RecordText label, const RoleExtra& extra = {}) {
  return arg("container", std::move(label), "web", extra);
}

// The terminal pair, -i and -t (written together as -it).
inline OptionRecord interactive() { return o("-i --interactive", "Permet de taper dans le conteneur"); }
inline OptionRecord terminal() { return o("-t --tty", "Ouvre un terminal"); }

// The command run inside the container: the rest of the line, written as typed.
inline ArgRecord inside(RecordText placeholderText, const RoleExtra& extra = {}) {
  return arg("command", "Commande à lancer dans le conteneur", std::move(placeholderText), remoteExec + raw + extra);
}

// A Compose record: "docker compose" plus the sub-command, also written docker-compose.
inline CommandRecord compose(std::string_view sub, RecordText summary, RecordText keywords,
                             Items<OptionRecord> options = {}, const CommandExtra& extra = {}) {
  std::string s(sub);
  return docker("compose " + s, std::move(summary), std::move(keywords), std::move(options),
                {arg("services", "Services (tous par défaut)", "web", list())},
                aliases({"docker-compose " + s}) + extra);
}

}  // namespace quillo::catalogue::devShared
