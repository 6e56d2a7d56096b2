/*
 * Builds option, argument and command records that Linux catalogue code reuses, so that a shared
 * flag or role reads alike wherever it appears. The builders return fresh records by value, so a
 * caller can extend one without touching another command's copy. The two notice functions work on
 * what the user typed instead: cutsAccess looks up the role name "unit" that the unit builder
 * assigns, so the two spellings must stay equal, while adminGroup receives its user and groups as
 * parameters. Their patterns are static, built once on first use.
 */
#include "core/catalogue/linux_shared.h"

#include <algorithm>

#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue::linuxShared {

Items<OptionRecord> saveTo() {
  return {
      o(">", "Enregistre dans ce fichier, en remplaçant son contenu", val("fichier", "notes.txt") + tail + group("sortie")),
      o(">>", "Ajoute à la fin de ce fichier", val("fichier", "notes.txt") + tail + group("sortie")),
  };
}

// levels(1) gives -1 as the fastest and -2 to -8 as intermediate. levels(0, true) gives -0 as
// storage only, -1 as the fastest and the rest as intermediate, which is why the second branch
// also tests for level 1. A lowest above 8 gives an empty list.
std::vector<OptionRecord> levels(int lowest, bool zeroStores) {
  std::vector<OptionRecord> out;
  for (int level = lowest; level <= 8; ++level) {
    const std::string flag = "-" + std::to_string(level);
    if (level == 0 && zeroStores)
      out.push_back(o(flag, "Aucune compression : les fichiers sont seulement rangés dans l'archive", hidden));
    else if (level == lowest || (zeroStores && level == 1))
      out.push_back(o(flag, "Compression la plus rapide (la plus faible)", hidden));
    else
      out.push_back(o(flag, "Niveau de compression intermédiaire (de 1, rapide, à 9, maximal)", hidden));
  }
  return out;
}

OptionRecord yes() { return o("-y --yes --assume-yes", "Répond oui à toutes les questions"); }

OptionRecord simulate() {
  return o("-s --simulate --dry-run", "Simulation : montre ce qui serait fait, sans rien changer");
}

OptionRecord refresh() {
  return o("apt-update", "Actualise d'abord la liste des logiciels (apt update)", before("apt update"));
}

CommandRecord apt(std::string_view word, std::string_view summary, std::string_view keywords,
                  Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra) {
  std::string w(word);
  return c("Mises à jour et logiciels", "apt " + w, summary, keywords, std::move(options), std::move(args),
           aliases({"apt-get " + w}) + man("apt apt-get") + extra);
}

ArgRecord pkg(std::string_view label) {
  ArgRecord r = arg("packages", label, "vlc", must);
  r.many = true;
  return r;
}

ArgRecord host(std::string_view label, const RoleExtra& extra) {
  return arg("host", label, "example.org", must + extra);
}

Items<OptionRecord> ipOptions() {
  return {
      o("-br -brief", "Affichage court"),
      o("-4", "Seulement IPv4", group("version")),
      o("-6", "Seulement IPv6", group("version")),
      o("-c", "En couleurs"),
  };
}

OptionRecord identity() { return o("-i", "Clé SSH à utiliser", val("clé", "~/.ssh/id_ed25519")); }

// The colon must come before any slash and after at least one character: "server:/tmp" is remote,
// while "./a:b", "/tmp/a:b" and ":b" return nullopt and get no description.
std::optional<std::string> remotePath(const std::string& value) {
  static const Pattern p(R"(^[^/]+:)");
  if (p.test(value)) return std::string("sur l'autre machine");
  return std::nullopt;
}

ArgRecord unit(const RoleExtra& extra) {
  ArgRecord r = arg("unit", "Service", "nginx", extra);
  r.many = true;
  return r;
}

OptionRecord keep(std::string_view phrase) {
  return o("~/.bashrc", "Garde " + std::string(phrase) + " dans les prochains terminaux", persist);
}

ArgRecord commandToRun(std::string_view label, std::string_view placeholderText) {
  return arg("command", label, placeholderText, must + remoteLocal + raw);
}

ArgRecord names(std::string_view label, std::string_view placeholderText) {
  ArgRecord r = arg("names", label, placeholderText, must);
  r.many = true;
  return r;
}

// systemctl stop, disable and mask: the services that carry remote access.
std::vector<Notice> cutsAccess(const ParseContext& ctx) {
  // Anchored at both ends and blind to case, so "NetworkManager.service" and "ssh" match but
  // "ssh-agent" does not. The .service suffix is the one unit type accepted.
  static const Pattern access(R"(^(sshd?|networkmanager|systemd-networkd|networking)(\.service)?$)",
                              Pattern::CaseInsensitive);
  // One matching unit is enough, and the notice appears once however many match. With no unit
  // typed, any_of is false and the result is empty.
  const auto& units = ctx.args("unit");
  if (std::any_of(units.begin(), units.end(), [](const std::string& u) { return access.test(u); }))
    return {danger("remote-access-cut", "À distance, vous risquez de perdre l'accès à la machine.")};
  return {};
}

// Stops at the first group that matches, in the order typed, so there is at most one notice:
// "docker,sudo" yields the docker message and sudo is not reached. Names are compared whole and
// with their case. An empty user is replaced by a generic phrase so that {1} in the message is
// filled either way.
std::vector<Notice> adminGroup(const std::string& user, const std::vector<std::string>& groups) {
  static const Pattern admin(R"(^(sudo|wheel|admin|root)$)");
  static const Pattern way(R"(^(docker|lxd|incus-admin|libvirt|disk|shadow)$)");
  const std::string who = user.empty() ? tr("cet utilisateur") : user;
  for (const auto& list : groups)
    for (const auto& g : text::split(list, ',')) {
      if (admin.test(g))
        return {warn("admin-group", Message("Le groupe {0} donne à {1} les droits d'administrateur (tout faire avec "
                                            "sudo) : réservez-le aux personnes de confiance.",
                                            {g, who}))};
      if (way.test(g))
        return {warn("admin-group", Message("Le groupe {0} permet à {1} de devenir administrateur sans mot de passe "
                                            "(par un conteneur ou un accès direct aux fichiers) : réservez-le aux "
                                            "personnes de confiance.",
                                            {g, who}))};
    }
  return {};
}

}  // namespace quillo::catalogue::linuxShared
