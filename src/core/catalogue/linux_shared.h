#pragma once
// Definitions shared by several Linux theme files.
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"

namespace quillo::catalogue::linuxShared {

/// The two form-only output options ">" and ">>" (tail, group "sortie").
Items<OptionRecord> saveTo();
/// -y --yes --assume-yes
OptionRecord yes();
/// -s --simulate --dry-run
OptionRecord simulate();
/// The form choice "apt-update": runs "apt update" first.
OptionRecord refresh();
/// A record of the apt family: "apt <word>", alias "apt-get <word>", man "apt apt-get".
CommandRecord apt(std::string_view word, std::string_view summary, std::string_view keywords,
                  Items<OptionRecord> options = {}, Items<ArgRecord> args = {}, const CommandExtra& extra = {});
/// The package role: packages, required, many (no glob).
ArgRecord pkg(std::string_view label);

/// The host role: required, an example domain as placeholder.
ArgRecord host(std::string_view label = "Adresse ou nom", const RoleExtra& extra = {});
/// -br -brief, -4 / -6 (group "version"), -c.
Items<OptionRecord> ipOptions();
/// -i: the SSH key to use.
OptionRecord identity();
/// "sur l'autre machine" for host:path values.
std::optional<std::string> remotePath(const std::string& value);
/// The service role: unit, many.
ArgRecord unit(const RoleExtra& extra = {});
/// A danger when the services named carry remote access (ssh, NetworkManager…).
std::vector<Notice> cutsAccess(const ParseContext& ctx);
/// A caution when a user is added to a group that gives administrator rights (sudo, wheel) or a way
/// to them (docker, lxd, disk…); groups may be a comma-separated list. Nothing otherwise.
std::vector<Notice> adminGroup(const std::string& user, const std::vector<std::string>& groups);

/// The option ~/.bashrc that keeps a setting for the next terminals (persist).
OptionRecord keep(std::string_view phrase);
/// The command-to-run role: command, required, runs here, written as typed.
ArgRecord commandToRun(std::string_view label, std::string_view placeholderText);
/// Compression levels -lowest to -8, hidden (each record writes its own -9): -0 stores without
/// compressing when zeroStores, otherwise the lowest level is the fastest.
std::vector<OptionRecord> levels(int lowest, bool zeroStores = false);
/// The names role: names, required, many.
ArgRecord names(std::string_view label, std::string_view placeholderText);

}  // namespace quillo::catalogue::linuxShared
