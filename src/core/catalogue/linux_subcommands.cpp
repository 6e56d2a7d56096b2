// More sub-commands of the system tools people type every day: ip with its short forms, systemctl,
// apt-cache, apt-mark and dpkg-query, flatpak, snap, nmcli, timedatectl and hostnamectl. They
// follow the base records and complements of their themes; a few options are added to the
// records already there (ip, journalctl, ss, dig, nslookup, dpkg, flatpak, nmcli).
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/pattern.h"

namespace quillo::catalogue {

namespace {

using linuxShared::cutsAccess;

using linuxShared::unit;

// ---- ip and its short forms --------------------------------------------------------------------

// How people write ip's objects and verbs: ip matches any prefix, and these are the ones typed.
const std::vector<std::string>& ADDRESS() {
  // Built on the first call, then returned by reference. Crossed with the six SHOW verbs it gives
  // 3 × 6 = 18 lines, from "ip address show" to "ip a s". A spelling added here reaches the show,
  // add, delete and flush records together.
  static const std::vector<std::string> v = {"address", "addr", "a"};
  return v;
}
const std::vector<std::string>& ROUTE() {
  static const std::vector<std::string> v = {"route", "ro", "r"};
  return v;
}
// Crossed with both the set verbs and LINK_SHOW, so the two verb lists must stay disjoint.
// Otherwise the same line would belong to two records.
const std::vector<std::string>& LINK() {
  static const std::vector<std::string> v = {"link", "l"};
  return v;
}
// The records are named with "neigh", while their manual page is "ip-neighbour"; the other
// spellings exist only as aliases. With SHOW this gives 4 × 6 = 24 lines.
const std::vector<std::string>& NEIGH() {
  static const std::vector<std::string> v = {"neigh", "neighbour", "neighbor", "n"};
  return v;
}
// "s" means "set" for ip link and "show" for the other objects.
const std::vector<std::string> SHOW = {"show", "list", "lst", "ls", "sh", "s"};
// SHOW without its "s". The lines "ip link s" and "ip l s" are registered on ip link set, so
// adding "s" here would make them claim the listing record too.
const std::vector<std::string> LINK_SHOW = {"show", "list", "lst", "ls", "sh"};
const std::vector<std::string> ADD = {"add", "a"};
// The long word comes first because it is the one used in the record names; "ip route del" and "ip
// r d" are then aliases of "ip route delete". With ROUTE() this makes 3 × 3 = 9 lines.
const std::vector<std::string> DEL = {"delete", "del", "d"};
const std::vector<std::string> FLUSH = {"flush", "f"};

// Every "ip OBJECT VERB" written with these spellings.
std::vector<std::string> ipForms(const std::vector<std::string>& objects, const std::vector<std::string>& verbs) {
  // Objects vary slowest: LINK() with LINK_SHOW starts at "ip link show", ends at "ip l sh" and
  // holds 2 × 5 = 10 lines. An empty list on either side gives no line at all. An empty verb would
  // leave a trailing space, so this function expects real verbs, unlike nmcliForms.
  std::vector<std::string> out;
  for (const auto& object : objects)
    for (const auto& verb : verbs) out.push_back("ip " + object + " " + verb);
  return out;
}

// The record's name and aliases left out of a list of forms.
void addForms(CommandRecord& r, const std::vector<std::string>& forms, bool bareForms = false) {
  // The set starts with the name and both alias lists, so a form already known in one list is not
  // added to the other. Since insert(...).second is true only for a new value, a form repeated
  // inside the given list is also taken once. The order of the forms is kept, because the set is
  // only used for the test. This lets callers pass the full output of ipForms, the record's own
  // name included.
  std::set<std::string> known{r.name};
  known.insert(r.aliases.begin(), r.aliases.end());
  known.insert(r.bareAliases.begin(), r.bareAliases.end());
  for (const auto& form : forms)
    if (known.insert(form).second) (bareForms ? r.bareAliases : r.aliases).push_back(form);
}

// ip's display options, before or after the sub-command.
Items<OptionRecord> ipMore() {
  // Has two users that must stay in step: ip() appends the list to records it builds, and the
  // first loop of addLinuxSubcommands gives it to ip records that already exist. An option added
  // here reaches both.
  return {
      o("-4", "Seulement IPv4", group("version") + hidden),
      o("-6", "Seulement IPv6", group("version") + hidden),
      o("-s -stats -statistics", "Ajoute les compteurs (paquets, erreurs)", hidden),
      o("-d -details", "Ajoute le détail des réglages", hidden),
      o("-j -json", "Au format JSON (pour un script)", hidden),
      o("-p -pretty", "JSON lisible (avec -j)", hidden),
      o("-o -oneline", "Une ligne par élément", hidden),
  };
}

// The word dev before the card. Where the record has a card role, dev stands for it and stays
// out of the form (the form fills the role; a built line then ends with "dev CARD"); elsewhere it
// is the card option itself.
OptionRecord dev(std::string_view desc = "Carte réseau concernée", bool role = true) {
  // Both variants carry replaces("dev"); role only decides whether the option also shows as a
  // field of its own. ip link show has a role named "dev", so it calls dev(). ip address add has a
  // role for the address and none for the card, so it passes false and the form displays the card
  // option. The empty OptionExtra is what keeps the sum valid when nothing is to be added.
  return o("dev", desc, val("carte", "eth0") + replaces("dev") + (role ? hidden + tail : OptionExtra{}));
}

// A listing record is built with its display options first (ip -br link show, preSub); the others
// with their words after the address or the card (ip route add default via 192.168.1.1, argsFirst).
CommandRecord ip(std::string_view name, std::string_view summary, std::string_view keywords,
                 Items<OptionRecord> options, Items<ArgRecord> args, std::vector<std::string> forms,
                 std::string_view page, const CommandExtra& extra = {}) {
  // The options parameter is the record's own copy, so the shared display options can be moved
  // onto its end; the options given by the caller keep the first places. The manual entry names
  // two pages, the general one and the object's: a page of "ip-route" becomes "ip ip-route". The
  // caller's extra comes last in the sum, which is where preSub, argsFirst, sudo or a check are
  // supplied.
  auto more = ipMore();
  options.insert(options.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return c("Réseau", name, summary, keywords, std::move(options), std::move(args),
           aliases(std::move(forms)) + exact + man("ip " + std::string(page)) + extra);
}

// ip route add and replace: where the route leads and through what.
Items<OptionRecord> routeOptions() {
  // ip route delete takes this list as well, because a route can be picked out for removal by the
  // same words that created it. The card is passed with role false: these records have a "dest"
  // role and none for the card, so dev has to be a visible option.
  return {
      o("via", "Passerelle par où passer", val("adresse", "192.168.1.1")),
      dev("Carte réseau à utiliser", false),
      o("metric", "Priorité (la plus petite gagne)", val("nombre", "100") + hidden),
      o("src", "Adresse de départ", val("adresse", "192.168.1.20") + hidden),
      o("table", "Table de routage", val("table", "main") + hidden),
      o("proto", "Origine de la route", val("origine", "static") + hidden),
      o("scope", "Portée", val("portée", "link") + hidden),
      o("onlink", "La passerelle est sur la carte, même hors du réseau", hidden),
  };
}

// The role name "dest" is the key that routeDelRule reads. Renaming it here alone would leave that
// rule with no value to look at, and the warning would stop appearing without any error.
ArgRecord destination() {
  return arg("dest", "Destination (default = tout le reste)", "default",
             must + suggestions({{"default", "toute adresse sans route plus précise"}}));
}

// ip route del default: the machine no longer reaches beyond its local network.
std::vector<Notice> routeDelRule(const ParseContext& ctx) {
  const auto& dest = ctx.args("dest");
  if (std::find(dest.begin(), dest.end(), "default") != dest.end())
    return {
        warn("remote-access-cut", "Sans route par défaut, la machine ne joint plus Internet, SSH à distance compris.")};
  return {};
}

// The context is left unread and the warning is given each time: the typed line cannot tell which
// address carries the current session.
std::vector<Notice> addressDelRule(const ParseContext&) {
  return {warn("remote-access-cut", "La connexion qui utilise cette adresse sera coupée, SSH compris.")};
}

// Unconditional like addressDelRule. A flush takes every address off the card, so there is no
// single value in the line to compare.
std::vector<Notice> flushRule(const ParseContext&) {
  return {warn("remote-access-cut", "Les connexions qui passent par cette carte seront coupées, SSH compris.")};
}

// ---- describers --------------------------------------------------------------------------------

std::optional<std::string> describeSwitch(const std::string& value) {
  // Accepts the usual spellings whatever their case: "TRUE" gives "active" and "0" gives
  // "désactive". Any other word returns nullopt, so an unknown value gets no description rather
  // than a wrong one. It serves the state roles of nmcli radio wifi, timedatectl set-ntp and
  // timedatectl set-local-rtc.
  static const Pattern on(R"(^(on|yes|true|1)$)", Pattern::CaseInsensitive);
  static const Pattern off(R"(^(off|no|false|0)$)", Pattern::CaseInsensitive);
  if (on.test(value)) return std::string("active");
  if (off.test(value)) return std::string("désactive");
  return std::nullopt;
}

// journalctl: FIELD=value keeps the messages where the field has that value; a path, the
// messages of that program; "+" joins two sets of conditions.
std::optional<std::string> describeMatch(const std::string& value) {
  // Field names are matched in capitals only and must be followed by an equals sign:
  // "_SYSTEMD_UNIT=ssh.service" and "PRIORITY=3" match, "unit=ssh" does not. The value after the
  // sign is not examined, so "PRIORITY=" alone still counts as a condition. The three tests cannot
  // overlap, because a field never starts with "+" or "/".
  static const Pattern field(R"(^_?[A-Z0-9_]+=)");
  if (value == "+") return std::string("ou bien");
  if (field.test(value)) return std::string("messages où ce champ a cette valeur");
  if (value.starts_with("/")) return std::string("messages de ce programme ou de ce périphérique");
  return std::nullopt;
}

// ---- systemctl --------------------------------------------------------------------------------

OptionRecord user() { return o("--user", "Services de votre session", hidden); }

// Appends --user to each record it builds, after the options the caller listed. Since options
// arrives by value, that push touches no other record. Neither exact nor sudo is set here, so each
// caller has to pass them in extra.
CommandRecord systemctl(std::string_view word, std::string_view summary, std::string_view keywords,
                        Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
  options.push_back(user());
  return c("Services et journaux", "systemctl " + std::string(word), summary, keywords, std::move(options),
           std::move(args), man("systemctl") + extra);
}

// Used by poweroff and reboot, which close the session whatever the line contains, hence the
// unread context. Suspend and hibernate do without it because both bring the session back.
std::vector<Notice> powerRule(const ParseContext&) {
  return {warn("shutdown", "La machine s'arrête tout de suite : enregistrez votre travail.")};
}

// ---- packages ---------------------------------------------------------------------------------

CommandRecord packages(std::string_view name, std::string_view summary, std::string_view keywords,
                       Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
  // Fixes the category and nothing else. The manual page, aliases and sudo come from extra, so a
  // caller that leaves them out gets a record without them. The flatpak and snap lambdas further
  // down are built on this function.
  return c("Mises à jour et logiciels", name, summary, keywords, std::move(options), std::move(args), extra);
}

// The role is optional unless the caller adds must, whereas linuxShared::pkg always requires it.
// That difference matters for apt-cache policy, which works without a name and then lists the
// priorities of the sources.
ArgRecord packageNames(std::string_view label, const RoleExtra& extra = {}) {
  return arg("packages", label, "firefox", many + noGlob + extra);
}

// Optional by default for the sake of flatpak override, which applies to all applications when
// none is named. run, info and kill pass must.
ArgRecord app(const RoleExtra& extra = {}) { return arg("app", "Application", "org.videolan.VLC", extra); }

// ---- nmcli -----------------------------------------------------------------------------------

// nmcli's objects and their short forms.
std::vector<std::string> nmcliForms(const std::vector<std::string>& objects, const std::vector<std::string>& verbs) {
  // An empty verb stands for the object alone and adds no space: CONNECTION with {""} gives "nmcli
  // connection", "nmcli con" and "nmcli c", which become the bare aliases of the listing.
  // CONNECTION with {"show", "s"} gives six lines, from "nmcli connection show" to "nmcli c s".
  std::vector<std::string> out;
  for (const auto& object : objects)
    for (const auto& verb : verbs) out.push_back("nmcli " + object + (verb.empty() ? "" : " " + verb));
  return out;
}
const std::vector<std::string> CONNECTION = {"connection", "con", "c"};
const std::vector<std::string> DEVICE = {"device", "dev", "d"};

// Unlike ip(), this does not append the display options of the tool. They are added by a loop in
// addLinuxSubcommands once all the nmcli records exist, so that older and newer records are
// treated alike.
CommandRecord nmcli(std::string_view name, std::string_view summary, std::string_view keywords,
                    Items<OptionRecord> options, Items<ArgRecord> args, std::vector<std::string> forms,
                    const CommandExtra& extra = {}) {
  return c("Réseau", name, summary, keywords, std::move(options), std::move(args),
           aliases(std::move(forms)) + exact + man("nmcli") + extra);
}

// The name "id" is relied on later: the loop that adds the id and uuid options finds its records
// by looking for a role with exactly this name.
ArgRecord connectionName(const RoleExtra& extra = {}) { return arg("id", "Connexion", "MaBox", must + extra); }

// ufw's other rule forms: reject, the rules for routed traffic, a rule at a place of the list,
// and the application profiles and log. They read their words as ufw allow does.
void addFirewallRules(std::vector<CommandRecord>& firewall) {
  // The record of ufw allow serves as the model for the other rule forms, since they read the same
  // words. It must therefore be in the theme before this runs.
  auto allow =
      std::find_if(firewall.begin(), firewall.end(), [](const CommandRecord& r) { return r.name == "ufw allow"; });
  // Without the model nothing is added, not even the app and logging records below that do not
  // depend on it.
  if (allow == firewall.end()) return;
  // A copy, not a reference: the push_back calls that follow may reallocate the vector, after
  // which the iterator allow would point to freed memory.
  const CommandRecord rule = *allow;
  // Each call starts from a fresh copy of the model and replaces its three texts. Options, roles
  // and the remaining settings stay those of ufw allow, so a change to that record carries over to
  // every form made here.
  auto like = [&](std::string name, std::string summary, std::string keywords) {
    CommandRecord r = rule;
    r.name = std::move(name);
    r.summary = std::move(summary);
    r.keywords = std::move(keywords);
    // The check belongs to ufw allow and would run on these other actions too if it stayed in the
    // copy.
    r.check = nullptr;
    return r;
  };
  firewall.push_back(like("ufw reject", "Refuse un port en prévenant l'autre machine (deny ne répond rien).",
                          "firewall refuser rejeter port"));
  for (const auto& [action, summary] : std::vector<std::pair<std::string, std::string>>{
           {"allow", "Laisse passer le trafic que la machine fait suivre d'un réseau à l'autre (routeur)."},
           {"deny", "Bloque le trafic que la machine fait suivre d'un réseau à l'autre (routeur)."},
           {"reject", "Refuse, en prévenant, le trafic que la machine fait suivre d'un réseau à l'autre."},
           {"limit", "Freine le trafic répété que la machine fait suivre d'un réseau à l'autre."}}) {
    // One record per action, four in all: "ufw route allow", "ufw route deny", "ufw route reject"
    // and "ufw route limit". The relaxed roles belong to this copy, so the model used for the next
    // action still has its required ones.
    CommandRecord r = like("ufw route " + action, summary, "firewall routeur faire suivre réseau");
    for (auto& a : r.args) a.required = false;  // ufw route allow in on eth1 out on eth2: the cards suffice
    firewall.push_back(std::move(r));
  }
  // Shared by insert and prepend, which differ from the other forms in taking the action as a
  // value rather than as part of the command name. Each record receives its own copy.
  const ArgRecord action = arg(
      "action", "Action", "deny",
      must +
          suggestions(
              {{"allow", "autoriser"}, {"deny", "bloquer"}, {"reject", "refuser en prévenant"}, {"limit", "freiner"}}));
  CommandRecord insert =
      like("ufw insert", "Ajoute une règle à cette place de la liste (les règles sont lues dans l'ordre).",
           "firewall insérer règle ordre place");
  // The new roles go in front because values are read in the order typed: in "ufw insert 1 deny
  // 22", 1 is the position, deny the action, and 22 falls to the role inherited from ufw allow.
  insert.args.insert(insert.args.begin(), {arg("position", "Place de la règle (1 : la première)", "1", must), action});
  // The last role is still the inherited one, provided ufw allow has at least one; with none,
  // back() would be the action. Position and action stay required, since the words after them only
  // make sense once both are given.
  insert.args.back().required = false;
  firewall.push_back(std::move(insert));
  CommandRecord prepend = like("ufw prepend", "Ajoute une règle en tête de la liste, avant toutes les autres.",
                               "firewall ajouter règle tête");
  // Same layout as insert without the position, as the place is always the head of the list: "ufw
  // prepend deny 22" reads deny as the action and 22 as the rest of the rule.
  prepend.args.insert(prepend.args.begin(), action);
  prepend.args.back().required = false;
  firewall.push_back(std::move(prepend));
  // This record and the two after it are written out in full instead of going through like,
  // because they take no port rule and would inherit roles that mean nothing to them.
  firewall.push_back(c("Pare-feu", "ufw app list", "Liste les profils d'applications connus du pare-feu (OpenSSH…).",
                       "firewall applications profils liste", {}, {}, sudo + exact));
  firewall.push_back(c("Pare-feu", "ufw app info", "Montre les ports d'un profil d'application.",
                       "firewall application profil ports", {}, {arg("name", "Profil", "OpenSSH", must)},
                       sudo + exact));
  firewall.push_back(c("Pare-feu", "ufw logging", "Active, coupe ou règle le journal du pare-feu.",
                       "firewall journal log niveau", {},
                       {arg("level", "Réglage", "on",
                            must + suggestions({{"on", "activé"},
                                                {"off", "coupé"},
                                                {"low", "faible"},
                                                {"medium", "moyen"},
                                                {"high", "élevé"},
                                                {"full", "complet"}}))},
                       sudo + exact));
}

}  // namespace

// Works theme by theme: records already present are found by name and extended, then new ones are
// appended. It has to run after the base records are loaded, because a name that is not found is
// skipped without any message. It should run once per catalogue, since push_back does not look for
// an existing record and a second run would double the new ones.
void addLinuxSubcommands(LinuxThemes& themes) {
  auto& network = themes.network;

  // ---- ip: the short forms of the records already there ----
  const auto more = ipMore();
  // Nothing is pushed to network inside this loop: a reallocation would leave r dangling. The new
  // ip records come afterwards and are not visited here; they get the same display options from
  // ip(). The names compared are full names, so a base record that is renamed would quietly lose
  // its short forms.
  for (auto& r : network) {
    if (r.name == "ip address show") {
      // Passes all eighteen lines, including "ip address show" itself; addForms drops the record's
      // name and any alias it already had.
      addForms(r, ipForms(ADDRESS(), SHOW));
      // A line with an object and no verb goes to bareAliases, apart from the complete "object
      // verb" forms added just before.
      addForms(r, {"ip ad"}, true);
      r.options.push_back(dev());
      r.options.push_back(o("up", "Seulement les cartes actives", hidden));
    } else if (r.name == "ip route show") {
      addForms(r, ipForms(ROUTE(), SHOW));
      addForms(r, {"ip ro"}, true);
      r.options.push_back(dev());
      r.options.push_back(o("table", "Table de routage (all = toutes)", val("table", "all") + hidden));
    } else if (r.name == "ip neigh show") {
      addForms(r, ipForms(NEIGH(), SHOW));
      addForms(r, {"ip neighbor"}, true);
      r.options.push_back(dev());
    } else if (r.name == "ip link set") {
      // Gives "ip link set", "ip link s", "ip l set" and "ip l s". The last two are the reason for
      // the separate LINK_SHOW list.
      addForms(r, ipForms(LINK(), {"set", "s"}));
      appendAll(r.options, o("mtu", "Taille maximale des paquets", val("octets", "1500")),
                o("name", "Nouveau nom de la carte", val("nom", "lan0") + hidden),
                o("address", "Nouvelle adresse matérielle (MAC)", val("adresse", "02:00:00:00:00:01") + hidden),
                o("promisc", "Reçoit tous les paquets du réseau", val("on ou off", "on") + hidden),
                o("master", "Rattache la carte à ce pont", val("pont", "br0") + hidden),
                o("nomaster", "Détache la carte de son pont", hidden));
    }
    // The trailing space limits this to sub-commands of ip and leaves out a tool whose name merely
    // begins with those letters. It applies to every ip record present, not just those extended
    // above. addMissing is used because some may already carry -4 or -6, which must not be listed
    // twice.
    if (r.name.starts_with("ip ")) addMissing(r, more);
  }

  // Written "ip -br link show" because of preSub, with "up" kept after the verb by tail. The
  // options -br and -c are listed here since ipMore does not include them. The role "dev" is
  // optional: without a card, all of them are shown.
  network.push_back(ip("ip link show", "Affiche les cartes réseau et leur état.", "carte réseau interface état",
                       {o("up", "Seulement les cartes actives", tail), dev(), o("-br -brief", "Affichage court"),
                        o("-c", "En couleurs")},
                       {arg("dev", "Carte réseau", "eth0")}, ipForms(LINK(), LINK_SHOW), "ip-link",
                       preSub + bareAliases({"ip link", "ip l"})));
  // Both name and dev stand for the card role, so "ip link add name br0 type bridge" and "ip link
  // add br0 type bridge" fill the same value. The role is not marked must. The link and id
  // settings serve a VLAN, for example number 10 on top of eth0.
  network.push_back(ip("ip link add", "Crée une carte réseau virtuelle (pont, VLAN…).",
                       "créer carte virtuelle pont vlan",
                       {o("name", "Nom de la carte", val("nom", "br0") + replaces("dev")),
                        o("type", "Sorte de carte",
                          val("type", "",
                              choices({{"bridge", "pont"},
                                       {"vlan", "réseau virtuel (VLAN)"},
                                       {"veth", "paire de cartes reliées"},
                                       {"dummy", "carte factice"}}))),
                        o("link", "Carte réelle sous-jacente", val("carte", "eth0") + hidden),
                        o("id", "Numéro du VLAN", val("numéro", "10") + hidden), dev()},
                       {arg("dev", "Carte réseau", "br0")}, ipForms(LINK(), ADD), "ip-link", argsFirst + sudo));
  network.push_back(ip("ip link delete", "Supprime une carte réseau virtuelle.", "supprimer carte virtuelle", {dev()},
                       {arg("dev", "Carte réseau", "br0", must)}, ipForms(LINK(), DEL), "ip-link", argsFirst + sudo));
  network.push_back(
      ip("ip address add", "Donne une adresse IP de plus à une carte.", "ajouter adresse ip carte",
         {dev("Carte réseau", false), o("brd broadcast", "Adresse de diffusion", val("adresse", "+") + hidden),
          o("label", "Nom de l'adresse", val("nom", "eth0:1") + hidden)},
         {arg("address", "Adresse IP/taille du réseau", "192.168.1.50/24", must)}, ipForms(ADDRESS(), ADD),
         "ip-address", argsFirst + sudo));
  // The prefix is part of the example because the address is identified together with its network
  // size. This and the flush below carry a check, unlike the addition, because removing an address
  // can end the session in use.
  network.push_back(ip("ip address delete", "Retire une adresse IP d'une carte.", "retirer supprimer adresse ip",
                       {dev("Carte réseau", false)},
                       {arg("address", "Adresse IP/taille du réseau", "192.168.1.50/24", must)},
                       ipForms(ADDRESS(), DEL), "ip-address", argsFirst + sudo + check(addressDelRule)));
  network.push_back(ip("ip address flush", "Retire toutes les adresses IP d'une carte.", "vider adresses carte",
                       {dev()}, {arg("dev", "Carte réseau", "eth0")}, ipForms(ADDRESS(), FLUSH), "ip-address",
                       argsFirst + sudo + check(flushRule)));
  network.push_back(ip("ip route add", "Ajoute une route : par où passer pour joindre ces adresses.",
                       "route passerelle ajouter réseau", routeOptions(), {destination()}, ipForms(ROUTE(), ADD),
                       "ip-route", argsFirst + sudo));
  // "ip route change" is read by this record too, which makes 3 × 2 = 6 lines. The options are
  // those of ip route add, so an existing addition can be turned into a replacement by changing
  // the verb alone.
  network.push_back(ip("ip route replace", "Ajoute une route, ou remplace celle qui existe.",
                       "route remplacer passerelle", routeOptions(), {destination()},
                       ipForms(ROUTE(), {"replace", "change"}), "ip-route", argsFirst + sudo));
  // The same options as for adding, so a route can be told apart from another to the same
  // destination, for instance by its gateway or metric. routeDelRule warns only when the
  // destination is the default route.
  network.push_back(ip("ip route delete", "Supprime une route.", "route supprimer passerelle", routeOptions(),
                       {destination()}, ipForms(ROUTE(), DEL), "ip-route", argsFirst + sudo + check(routeDelRule)));
  network.push_back(ip("ip route get", "Montre par où passerait un paquet vers cette adresse.",
                       "route chemin passerelle adresse", {o("from", "Depuis cette adresse", val("adresse") + hidden)},
                       {arg("address", "Adresse", "1.1.1.1", must)}, ipForms(ROUTE(), {"get", "g"}), "ip-route",
                       argsFirst));
  network.push_back(ip("ip neigh add", "Ajoute une machine voisine connue d'avance.", "voisin arp ajouter",
                       {o("lladdr", "Adresse matérielle (MAC)", val("adresse", "02:00:00:00:00:01")),
                        dev("Carte réseau", false), o("nud", "État", val("état", "permanent") + hidden)},
                       {arg("address", "Adresse IP", "192.168.1.30", must)}, ipForms(NEIGH(), ADD), "ip-neighbour",
                       argsFirst + sudo));
  network.push_back(ip("ip neigh delete", "Oublie une machine voisine.", "voisin arp supprimer",
                       {dev("Carte réseau", false)}, {arg("address", "Adresse IP", "192.168.1.30", must)},
                       ipForms(NEIGH(), DEL), "ip-neighbour", argsFirst + sudo));
  network.push_back(ip("ip neigh get", "Montre ce que la machine sait d'une machine voisine (son adresse matérielle).",
                       "voisin arp adresse matérielle", {dev("Carte réseau", false)},
                       {arg("address", "Adresse IP", "192.168.1.30", must)}, ipForms(NEIGH(), {"get"}), "ip-neighbour",
                       argsFirst));
  // There is no role at all, so the selection is made entirely by options: one card through dev,
  // or every card through all.
  network.push_back(ip("ip neigh flush", "Oublie les machines voisines.", "voisins arp vider",
                       {dev("Carte réseau", false), o("all", "Toutes les cartes", hidden)}, {}, ipForms(NEIGH(), FLUSH),
                       "ip-neighbour", argsFirst + sudo));
  // "ip netns" alone also lists, so it is a bare alias. The other two spellings are written by
  // hand because the object has a single form and ipForms would bring nothing.
  network.push_back(ip("ip netns list", "Liste les espaces de noms réseau.", "espace noms réseau isolé", {}, {},
                       {"ip netns ls", "ip netns show"}, "ip-netns", preSub + bareAliases({"ip netns"})));
  network.push_back(ip("ip netns add", "Crée un espace de noms réseau (un réseau isolé).", "créer espace noms réseau",
                       {}, {arg("name", "Nom", "essai", must)}, {}, "ip-netns", argsFirst + sudo));
  network.push_back(ip("ip netns delete", "Supprime un espace de noms réseau.", "supprimer espace noms réseau", {},
                       {arg("name", "Nom", "essai", must)}, {"ip netns del"}, "ip-netns", argsFirst + sudo));
  // The order of the roles matters: in "ip netns exec essai ip a", the first word names the space
  // and all that follows is the command to run, including words that look like options of ip.
  network.push_back(ip("ip netns exec", "Lance une commande dans un espace de noms réseau.",
                       "lancer espace noms réseau", {},
                       {arg("name", "Nom", "essai", must), linuxShared::commandToRun("Commande à lancer", "ip a")}, {},
                       "ip-netns", argsFirst + sudo));
  network.push_back(
      ip("ip netns set", "Donne un numéro (nsid) à un espace de noms réseau.", "numéro espace noms réseau", {},
         {arg("name", "Nom", "essai", must), arg("nsid", "Numéro (auto : choisi par le système)", "auto")}, {},
         "ip-netns", argsFirst + sudo));
  network.push_back(ip("ip netns list-id", "Liste les numéros (nsid) des espaces de noms réseau.",
                       "numéros espaces noms réseau",
                       {o("target-nsid", "Vus depuis cet espace", val("numéro") + hidden),
                        o("nsid", "Seulement ce numéro", val("numéro") + hidden)},
                       {}, {}, "ip-netns", argsFirst));
  network.push_back(ip("ip netns pids", "Liste les programmes qui tournent dans un espace de noms réseau.",
                       "programmes espace noms réseau", {}, {arg("name", "Nom", "essai", must)}, {}, "ip-netns",
                       argsFirst));
  // The number is optional because ip falls back on the current process when none is given. ip
  // netns pids answers the reverse question and needs a name.
  network.push_back(ip("ip netns identify", "Dit dans quel espace de noms réseau tourne un programme.",
                       "programme espace noms réseau", {}, {arg("pid", "Numéro du programme (PID)", "1234")}, {},
                       "ip-netns", argsFirst));
  // Has its own record beside the general "ip vrf" made by the loop below. Its second role is a
  // command line, which the catch-all "words" role would not present as such.
  network.push_back(
      ip("ip vrf exec", "Lance une commande dans un domaine de routage (VRF).", "lancer vrf routage", {},
         {arg("name", "Domaine (VRF)", "red", must), linuxShared::commandToRun("Commande à lancer", "ping 10.0.0.1")},
         {}, "ip-vrf", argsFirst + sudo));
  // Objects that newcomers meet in manual pages rather than type: one record each, their words
  // read as a whole (the action and its settings).
  for (const auto& [object, summary, page] : std::vector<std::array<std::string, 3>>{
           {"macsec", "Gère le chiffrement des liaisons Ethernet (MACsec) : cartes, clés, associations.", "ip-macsec"},
           {"nexthop", "Gère les prochains sauts partagés par les routes (groupes de passerelles).", "ip-nexthop"},
           {"stats", "Affiche ou règle les compteurs détaillés des cartes réseau.", "ip-stats"},
           {"tcp_metrics", "Affiche ou efface les mesures TCP gardées pour chaque adresse.", "ip-tcp_metrics"},
           {"fou", "Gère l'encapsulation de paquets dans de l'UDP (FOU, GUE).", "ip-fou"},
           {"ntable", "Affiche ou règle les tables des voisins (cache ARP).", "ip-ntable"},
           {"sr", "Règle le routage par segments IPv6 (SRv6).", "ip-sr"},
           {"ioam", "Règle les mesures IOAM ajoutées aux paquets IPv6.", "ip-ioam"},
           {"vrf", "Affiche les domaines de routage (VRF) et les programmes qui y tournent.", "ip-vrf"},
           {"monitor", "Affiche en direct les changements d'adresses, de routes et de cartes.", "ip-monitor"},
       }) {
    // For "monitor" this builds the name "ip monitor", the keywords "réseau monitor" and a role
    // label pointing to "man ip-monitor", while the same page goes to ip() for the record's manual
    // entry. The empty list means no alias. The vector of arrays is a temporary that lives until
    // the loop ends, so the bound references stay valid throughout.
    network.push_back(ip("ip " + object, summary, "réseau " + object, {},
                         {arg("words", "Action et réglages (voir man " + page + ")", "show", many + noGlob)}, {}, page,
                         argsFirst));
  }

  addFirewallRules(themes.firewall);

  // ---- ss, dig, nslookup: the options people add ----
  for (auto& r : network) {
    // The names ss and dig are compared whole, as neither has sub-commands here. The warning about
    // cut connections hangs on the -K option and not on the record, because without it ss only
    // lists and there is nothing to warn about.
    if (r.name == "ss") {
      appendAll(r.options, o("-o --options", "Ajoute les minuteries de chaque connexion", hidden),
                o("-e --extended", "Ajoute le détail (utilisateur, numéro)", hidden),
                o("-m --memory", "Ajoute la mémoire utilisée", hidden),
                o("-i --info", "Ajoute le détail TCP (débit, délai)", hidden),
                o("-x --unix", "Connexions locales (sockets Unix)", hidden), o("-w --raw", "Sockets brutes", hidden),
                o("-4 --ipv4", "Seulement IPv4", hidden), o("-6 --ipv6", "Seulement IPv6", hidden),
                o("-r --resolve", "Cherche les noms des machines", hidden),
                o("-H --no-header", "Sans la ligne de titres", hidden),
                o("-Z --context", "Ajoute le contexte SELinux", hidden),
                o("-A --query --socket", "Sortes de sockets", val("sortes", "tcp,udp") + hidden),
                o("-f --family", "Famille d'adresses", val("famille", "inet") + hidden),
                o("-K --kill", "Coupe les connexions trouvées",
                  hidden + warnText("remote-access-cut", "Les connexions trouvées seront coupées, SSH compris.")));
    } else if (r.name == "dig") {
      // dig applies its + words from left to right, so +noall has to precede +answer: "dig +noall
      // +answer example.org" clears the display and then turns the answer back on. The reverse
      // order would print nothing.
      appendAll(r.options, o("+trace", "Suit la réponse depuis les serveurs racine"),
                o("+noall", "N'affiche rien d'autre que ce qui est demandé ensuite", hidden),
                o("+answer", "Affiche la réponse", hidden), o("+nocmd", "Sans la ligne de la commande", hidden),
                o("+nostats", "Sans les statistiques", hidden), o("+stats", "Avec les statistiques", hidden),
                o("+multiline", "Enregistrements longs sur plusieurs lignes", hidden),
                o("+dnssec", "Demande aussi les signatures DNSSEC", hidden), o("+tcp", "Interroge en TCP", hidden),
                o("+qr", "Affiche aussi la question envoyée", hidden),
                o("+noqr", "N'affiche pas la question envoyée", hidden),
                o("+norecurse", "Sans recherche récursive", hidden),
                o("+nssearch", "Interroge chaque serveur DNS du domaine", hidden), o("-4", "Seulement IPv4", hidden),
                o("-6", "Seulement IPv6", hidden), o("-p", "Port du serveur DNS", val("port", "53") + hidden),
                o("-f", "Lit les questions dans ce fichier", val("fichier", "noms.txt") + hidden));
    }
  }

  // ---- delv: dig's counterpart that checks the DNSSEC signatures ----
  network.push_back(c("Réseau", "delv", "Interroge le DNS et vérifie les signatures DNSSEC de la réponse.",
                      "dns dnssec vérifier signature nom domaine",
                      {o("-t", "Type d'information demandée (A, MX, TXT…)", val("type", "A")),
                       o("-x", "Cherche le nom d'une adresse IP", val("adresse", "192.168.1.1")),
                       o("-q", "Nom à chercher (même s'il ressemble à un type)", val("nom") + hidden),
                       o("-c", "Classe (IN par défaut)", val("classe", "IN") + hidden),
                       o("-a", "Fichier des clés de confiance", val("fichier") + hidden),
                       o("-b", "Part de cette adresse de la machine", val("adresse") + hidden),
                       o("-p", "Port du serveur DNS", val("port", "53") + hidden),
                       o("-i", "Sans vérifier les signatures", hidden),
                       o("-d", "Niveau de débogage", val("niveau", "1") + hidden),
                       o("-m", "Suit l'usage de la mémoire", hidden),
                       o("-4", "Seulement IPv4", hidden),
                       o("-6", "Seulement IPv6", hidden),
                       o("-h", "Affiche l'aide", hidden),
                       o("-v", "Affiche la version", hidden),
                       o("+short", "Réponse courte, seulement le résultat", hidden),
                       o("+rtrace", "Montre chaque question posée pendant la vérification", hidden),
                       o("+mtrace", "Montre les réponses reçues pendant la vérification", hidden),
                       o("+vtrace", "Montre les étapes de la vérification", hidden),
                       o("+multiline", "Enregistrements longs sur plusieurs lignes", hidden),
                       o("+dnssec", "Affiche aussi les signatures DNSSEC", hidden),
                       o("+tcp", "Interroge en TCP", hidden),
                       o("+root", "Vérifie depuis la clé racine", val("zone", "", optional) + equals + hidden),
                       o("+trust", "Dit si la réponse est vérifiée", hidden),
                       o("+all", "Affiche tout", hidden)},
                      {arg("query", "Nom, type ou @serveur", "example.org",
                           many + noGlob + describe([](const std::string& value) -> std::optional<std::string> {
                             if (value.starts_with("@")) return std::string("serveur DNS à interroger");
                             return std::nullopt;
                           }))},
                      plusNo));

  // ---- nmcli ----
  for (auto& r : network) {
    // Adds "nmcli device s", "nmcli dev s" and "nmcli d s". For a device, "s" means status, so the
    // device show record further down registers "show" and "sh" only.
    if (r.name == "nmcli device status") addForms(r, nmcliForms(DEVICE, {"s"}));
  }
  // The connection is optional here, unlike in connectionName(): with none the command lists, with
  // one it gives the details. The role keeps the name "id" so that the later loop also offers id
  // and uuid on this record. The empty verb produces "nmcli connection", "nmcli con" and "nmcli c"
  // as bare aliases.
  network.push_back(nmcli(
      "nmcli connection show", "Liste les connexions réseau enregistrées.", "connexions réseau enregistrées wifi liste",
      {o("-a --active", "Seulement les connexions actives")}, {arg("id", "Connexion à détailler", "MaBox")},
      nmcliForms(CONNECTION, {"show", "s"}), bareAliases(nmcliForms(CONNECTION, {""}))));
  network.push_back(nmcli("nmcli connection up", "Active une connexion réseau enregistrée.", "activer connexion réseau",
                          {o("ifname", "Sur cette carte", val("carte", "wlan0") + hidden)}, {connectionName()},
                          nmcliForms(CONNECTION, {"up", "u"})));
  // No one-letter verb is registered for down or delete, since both begin with "d" and a single
  // letter could not tell them apart. The check ignores the context and warns each time, because
  // the line does not say which connection carries the session.
  network.push_back(
      nmcli("nmcli connection down", "Désactive une connexion réseau.", "désactiver couper connexion réseau", {},
            {connectionName()}, nmcliForms(CONNECTION, {"down"}), check([](const ParseContext&) {
              return std::vector<Notice>{
                  warn("remote-access-cut", "À distance, couper cette connexion peut vous faire perdre l'accès.")};
            })));
  // An option with two words accepts either the full property name or its short form:
  // "ipv4.addresses" or "ip4", "ipv4.gateway" or "gw4". There is no role, since even the name of
  // the connection is given through con-name.
  network.push_back(nmcli(
      "nmcli connection add", "Crée une connexion réseau.", "créer connexion réseau wifi ip fixe",
      {o("type", "Sorte de connexion",
         val("type", "", choices({{"ethernet", "câble"}, {"wifi", "Wi-Fi"}, {"bridge", "pont"}}))),
       o("con-name", "Nom de la connexion", val("nom", "bureau")), o("ifname", "Carte réseau", val("carte", "eth0")),
       o("ssid", "Nom du réseau Wi-Fi", val("nom", "MaBox") + hidden),
       o("ipv4.addresses ip4", "Adresse IP fixe", val("adresse", "192.168.1.50/24") + hidden),
       o("ipv4.gateway gw4", "Passerelle", val("adresse", "192.168.1.1") + hidden),
       o("ipv4.method", "Méthode IPv4 (auto, manual)", val("méthode", "manual") + hidden),
       o("autoconnect", "Connexion automatique", val("yes ou no", "yes") + hidden)},
      {}, nmcliForms(CONNECTION, {"add", "a"}), sudo));
  network.push_back(nmcli("nmcli connection modify", "Change un réglage d'une connexion enregistrée.",
                          "modifier réglage connexion ip dns", {},
                          {connectionName(), arg("settings", "Réglage puis valeur", "ipv4.dns 1.1.1.1", many + noGlob)},
                          nmcliForms(CONNECTION, {"modify", "mod", "m"}), sudo));
  network.push_back(nmcli("nmcli connection delete", "Supprime une connexion enregistrée.",
                          "supprimer oublier connexion", {}, {connectionName()},
                          nmcliForms(CONNECTION, {"delete", "del"}), sudo));
  network.push_back(nmcli("nmcli connection reload", "Relit les fichiers des connexions.", "relire connexions", {}, {},
                          nmcliForms(CONNECTION, {"reload"}), sudo));
  network.push_back(nmcli("nmcli device show", "Affiche le détail des cartes réseau.", "carte réseau détail adresse",
                          {}, {arg("dev", "Carte réseau", "wlan0")}, nmcliForms(DEVICE, {"show", "sh"})));
  // "up" is registered because nmcli accepts it as another word for connect on a device, just as
  // "down" is for disconnect in the next record.
  network.push_back(nmcli("nmcli device connect", "Connecte une carte réseau.", "connecter carte réseau", {},
                          {arg("dev", "Carte réseau", "wlan0", must)}, nmcliForms(DEVICE, {"connect", "up"})));
  network.push_back(
      nmcli("nmcli device disconnect", "Déconnecte une carte réseau.", "déconnecter carte réseau", {},
            {arg("dev", "Carte réseau", "wlan0", must)}, nmcliForms(DEVICE, {"disconnect", "down"}),
            check([](const ParseContext&) {
              return std::vector<Notice>{
                  warn("remote-access-cut", "À distance, couper cette connexion peut vous faire perdre l'accès.")};
            })));
  // The state is optional: without it the command only displays whether the radio is on. When it
  // is typed, describeSwitch explains it, and the two suggestions cover the values nmcli takes.
  network.push_back(nmcli(
      "nmcli radio wifi", "Affiche, allume ou éteint le Wi-Fi.", "wifi allumer éteindre radio", {},
      {arg("state", "État", "on", suggestions({{"on", "allumer"}, {"off", "éteindre"}}) + describe(describeSwitch))},
      {"nmcli r wifi"}));
  network.push_back(nmcli("nmcli general status", "Affiche l'état général du réseau.", "état réseau général", {}, {},
                          {"nmcli g status", "nmcli general", "nmcli g"}));
  // nmcli's display options, before the object.
  for (auto& r : network) {
    // Placed after the last nmcli push so that base records and new ones are both covered.
    // addMissing leaves alone a record that already has one of these options. Only the option
    // lists grow in this loop, never network itself, so r stays valid.
    if (!r.name.starts_with("nmcli ")) continue;
    addMissing(r, o("-t --terse", "Affichage brut, pour un script", hidden),
               o("-p --pretty", "Affichage soigné, avec titres", hidden),
               o("-s --show-secrets", "Montre aussi les mots de passe", hidden));
    // A connection is named by its name, or by "id NAME" or "uuid UUID".
    if (std::any_of(r.args.begin(), r.args.end(), [](const ArgRecord& a) { return a.name == "id"; })) {
      // Both options stand for the role "id", so "nmcli connection up uuid" followed by an
      // identifier satisfies the required role without a plain name. They are given only to
      // records that have this role; device and radio commands have none to replace.
      r.options.push_back(o("id", "Connexion désignée par son nom", val("nom", "MaBox") + replaces("id") + hidden));
      r.options.push_back(o("uuid", "Connexion désignée par son identifiant", val("uuid") + replaces("id") + hidden));
    }
  }

  // ---- services and logs ----
  auto& services = themes.services;
  for (auto& r : services) {
    // The record extended is journalctl itself, which has options and no sub-commands. It must
    // already be in the services theme, since nothing is created here when it is missing.
    if (r.name != "journalctl") continue;
    appendAll(r.options, o("-g --grep", "Seulement les messages qui contiennent ce motif", val("motif", "error")),
              o("-o --output", "Présentation",
                val("format", "",
                    choices({{"short-iso", "dates ISO"},
                             {"json", "JSON"},
                             {"cat", "le message seul"},
                             {"verbose", "tous les champs"}})) +
                    hidden),
              o("-t --identifier", "Seulement ce programme (nom du journal)", val("nom", "sshd") + hidden),
              o("-S", "Depuis", val("date", "today") + hidden), o("-U", "Jusqu'à", val("date") + hidden),
              o("--list-boots", "Liste les démarrages enregistrés"),
              o("--disk-usage", "Place occupée par les journaux"),
              o("--vacuum-time", "Efface les journaux plus vieux que cela", val("durée", "2weeks")),
              o("--vacuum-files", "Garde seulement ce nombre de fichiers de journal", val("nombre", "5") + hidden),
              o("--user", "Journal de votre session", hidden), o("--system", "Journal du système", hidden),
              o("-q --quiet", "Sans les messages d'information", hidden),
              o("-a --all", "Montre les champs en entier", hidden),
              o("-m --merge", "Mêle les journaux de toutes les sources", hidden),
              o("-D --directory", "Lit les journaux de ce dossier", val("dossier", "/var/log/journal") + hidden),
              o("--file", "Lit ce fichier de journal", val("fichier", "system.journal") + hidden),
              o("-F --field", "Liste les valeurs de ce champ", val("champ", "_SYSTEMD_UNIT") + hidden),
              o("-N --fields", "Liste les noms de champs", hidden), o("--utc", "Heures en temps universel", hidden),
              o("--no-hostname", "Sans le nom de la machine", hidden),
              o("--verify", "Vérifie les fichiers de journal", hidden),
              o("--rotate", "Commence de nouveaux fichiers de journal", hidden),
              o("--flush", "Écrit sur le disque les journaux en mémoire", hidden),
              o("--facility", "Seulement cette source syslog", val("source", "auth") + hidden),
              o("--cursor -c", "Depuis cette position", val("position") + hidden),
              o("--after-cursor", "Après cette position", val("position") + hidden),
              o("-M --machine", "Journal de ce conteneur", val("conteneur") + hidden));
    // In "_SYSTEMD_UNIT=ssh.service + /usr/sbin/sshd" the three values are described in turn as a
    // field condition, "ou bien" and a program. The role is repeatable so that such a list stays
    // in one place, and it is pushed last, behind any role the record already had.
    r.args.push_back(arg("matches", "Conditions (CHAMP=valeur, programme)", "_SYSTEMD_UNIT=ssh.service",
                         many + noGlob + hidden + describe(describeMatch)));
  }

  services.push_back(systemctl("cat", "Affiche le fichier de réglages d'un service.", "fichier service réglages voir",
                               {}, {unit(must)}, exact));
  // The unit is optional here: without one, systemctl shows the properties of the service manager
  // itself. The -p option can be repeated, one property each time, and --value then prints the
  // contents without the names.
  services.push_back(
      systemctl("show", "Affiche tous les réglages d'un service, un par ligne.", "réglages propriétés service détail",
                {o("-p --property", "Seulement ce réglage", val("réglage", "ActiveState", many)),
                 o("--value", "La valeur seule, sans le nom"), o("-a --all", "Aussi les réglages vides", hidden)},
                {unit()}, exact));
  services.push_back(systemctl("edit", "Modifie les réglages d'un service (ajouts dans un fichier à part).",
                               "modifier réglages service fichier",
                               {o("--full", "Modifie le fichier entier, pas un ajout"),
                                o("--force", "Crée le service s'il n'existe pas", hidden)},
                               {unit(must)}, sudo + exact));
  // cutsAccess reads the role "unit", which unit(must) provides, so masking ssh or NetworkManager
  // raises the danger. unmask has no such check, as it only lifts a block.
  services.push_back(systemctl("mask", "Empêche un service de démarrer, même à la main.",
                               "bloquer empêcher service démarrer", {o("--now", "L'arrête aussi maintenant")},
                               {unit(must)}, sudo + exact + check(cutsAccess)));
  services.push_back(systemctl("unmask", "Permet de nouveau de démarrer un service masqué.", "débloquer service", {},
                               {unit(must)}, sudo + exact));
  // The role is called "pattern" because it filters a listing instead of designating a service,
  // and it is hidden since the command is normally typed alone. list-unit-files follows the same
  // rule.
  services.push_back(systemctl("list-timers", "Liste les tâches programmées de systemd et leur prochaine heure.",
                               "minuteries tâches programmées timer prochaine", {o("--all", "Aussi les inactives")},
                               {arg("pattern", "Nom", "apt-*", hidden)}, exact));
  services.push_back(systemctl(
      "list-unit-files", "Liste les services installés et s'ils démarrent seuls.", "services installés activés liste",
      {o("--type -t", "Type d'unités", val("type", "", choices({{"service", "services"}, {"timer", "minuteries"}}))),
       o("--state", "Seulement celles dans cet état", val("état", "enabled"))},
      {arg("pattern", "Nom", "ssh*", hidden)}, exact));
  services.push_back(systemctl("reload", "Fait relire sa configuration à un service, sans l'arrêter.",
                               "recharger relire configuration service", {}, {unit(must)}, sudo + exact));
  // reload fails for a service that cannot reread its settings; this one then restarts it, which
  // does interrupt the service. Two records are kept because that difference matters to the user.
  services.push_back(systemctl("reload-or-restart", "Fait relire sa configuration à un service, ou le redémarre.",
                               "recharger redémarrer service", {}, {unit(must)}, sudo + exact));
  services.push_back(systemctl("is-enabled", "Dit si un service démarre seul au démarrage (enabled) ou non.",
                               "service activé démarrage vérifier",
                               {o("-q --quiet", "N'affiche rien : seul le code de retour répond (pour un script)")},
                               {unit(must)}, exact));
  services.push_back(systemctl("is-failed", "Dit si un service est en échec.", "service échec vérifier",
                               {o("-q --quiet", "N'affiche rien : seul le code de retour répond (pour un script)")},
                               {unit(must)}, exact));
  // The unit is left optional: with none, the failed state of all units is cleared.
  services.push_back(systemctl("reset-failed", "Efface l'état d'échec des services.", "effacer échec service", {},
                               {unit()}, sudo + exact));
  // Shares the check of mask, because a signal can end the remote access service just as surely.
  // Without -s, systemctl sends SIGTERM, so HUP is only an example value and not the default.
  services.push_back(systemctl("kill", "Envoie un signal aux processus d'un service.", "signal tuer service",
                               {o("-s --signal", "Signal envoyé", val("signal", "HUP"))}, {unit(must)},
                               sudo + exact + check(cutsAccess)));
  // No unit role, since the action concerns the whole machine. powerRule ignores its context, so
  // the reminder to save appears as soon as the command is recognised.
  services.push_back(
      systemctl("poweroff", "Éteint la machine.", "éteindre arrêter machine", {}, {}, sudo + exact + check(powerRule)));
  services.push_back(
      systemctl("reboot", "Redémarre la machine.", "redémarrer machine", {}, {}, sudo + exact + check(powerRule)));
  services.push_back(systemctl("suspend", "Met la machine en veille.", "veille suspendre machine", {}, {}, exact));
  services.push_back(systemctl("hibernate", "Met la machine en veille prolongée (sur le disque).",
                               "hibernation veille machine", {}, {}, exact));

  // ---- packages ----
  auto& pkgs = themes.packages;
  // Runs before the new records are appended, so it sees only those already in the theme. The
  // flatpak records created further down receive --user and --system from their own lambda
  // instead.
  for (auto& r : pkgs) {
    if (r.name == "dpkg") {
      appendAll(
          r.options, o("-s --status", "Affiche l'état et la description d'un paquet installé", group("action")),
          o("-p --print-avail", "Affiche la description d'un paquet disponible", group("action") + hidden),
          o("-c --contents", "Liste les fichiers d'un fichier .deb", group("action") + hidden),
          o("-I --info", "Affiche les informations d'un fichier .deb", group("action") + hidden),
          o("--get-selections", "Liste les paquets et leur état choisi", group("action")),
          o("--set-selections", "Lit les états choisis sur l'entrée", group("action") + hidden),
          o("--clear-selections", "Marque à désinstaller tout ce qui n'est pas essentiel", group("action") + hidden),
          o("--print-architecture", "Affiche l'architecture de la machine", group("action") + hidden),
          o("--add-architecture", "Ajoute une architecture (i386…)", val("architecture", "i386") + hidden),
          o("--compare-versions", "Compare deux numéros de version (pour un script)", group("action") + hidden),
          o("--merge-avail", "Ajoute ce fichier à la liste des paquets disponibles", group("action") + hidden));
      // Adds the two new visible actions to the first list of accepted choices, so that a line
      // such as "dpkg -s vlc" meets the record's requirement. The dpkg record must already have at
      // least one entry in needs: calling front() on an empty container is undefined behaviour.
      r.needs.front().any.insert(r.needs.front().any.end(), {"-s", "--get-selections"});
    } else if (r.name.starts_with("flatpak ")) {
      // addMissing spares a record that already offers --user or --system. The --columns option is
      // then pushed for the list record alone, without that test.
      addMissing(r, o("--user", "Installation de votre compte seulement", hidden),
                 o("--system", "Installation pour toute la machine", hidden),
                 o("--installation", "Cette installation", val("nom") + hidden));
      if (r.name == "flatpak list")
        r.options.push_back(o("--columns", "Colonnes à afficher", val("colonnes", "application,version") + hidden));
    }
  }

  // "apt policy", "apt depends" and "apt rdepends" are aliases, so both spellings lead to one
  // description and to the apt-cache page. Records that only read carry no sudo; the apt-mark ones
  // that change a mark do. In the dpkg-query format example the backslash is doubled for C++: the
  // user sees a plain \n, which dpkg-query itself turns into a line break.
  appendAll(
      pkgs,
      packages("apt-cache policy", "Affiche les versions disponibles d'un logiciel et d'où elles viennent.",
               "version dépôt source priorité", {}, {packageNames("Logiciels")},
               aliases({"apt policy"}) + man("apt-cache")),
      packages("apt-cache search", "Cherche un logiciel dans les descriptions.", "chercher logiciel paquet",
               {o("-n --names-only", "Seulement dans les noms"), o("--full", "Descriptions complètes", hidden)},
               {arg("words", "Mots à chercher", "lecteur pdf", must + many + noGlob)}, man("apt-cache")),
      packages("apt-cache depends", "Liste ce dont un logiciel a besoin.", "dépendances besoin paquet",
               {o("--installed", "Seulement parmi les paquets installés", hidden),
                o("--recurse", "Aussi les besoins des besoins", hidden)},
               {packageNames("Logiciels", must)}, aliases({"apt depends"}) + man("apt-cache")),
      packages("apt-cache rdepends", "Liste les logiciels qui ont besoin de celui-ci.",
               "dépendances inverses qui utilise paquet",
               {o("--installed", "Seulement parmi les paquets installés", hidden),
                o("--recurse", "Aussi ceux qui en ont besoin à leur tour", hidden)},
               {packageNames("Logiciels", must)}, aliases({"apt rdepends"}) + man("apt-cache")),
      packages("apt-cache showpkg", "Affiche les versions et dépendances d'un paquet, en détail.",
               "détail paquet versions dépendances", {}, {packageNames("Paquets", must)}, man("apt-cache")),
      packages("apt-cache madison", "Liste les versions disponibles, dépôt par dépôt.", "versions dépôts paquet", {},
               {packageNames("Paquets", must)}, man("apt-cache")),
      packages("apt-cache stats", "Affiche des chiffres sur la liste des paquets.", "statistiques paquets", {}, {},
               man("apt-cache")),
      packages("apt-cache dumpavail", "Affiche la description de tous les paquets disponibles.",
               "liste paquets disponibles", {}, {}, man("apt-cache")),
      packages("apt-mark hold", "Bloque un paquet à sa version actuelle.", "bloquer version paquet mise à jour", {},
               {packageNames("Paquets", must)}, sudo + man("apt-mark")),
      packages("apt-mark unhold", "Débloque un paquet.", "débloquer paquet mise à jour", {},
               {packageNames("Paquets", must)}, sudo + man("apt-mark")),
      packages("apt-mark showhold", "Liste les paquets bloqués.", "paquets bloqués liste", {}, {}, man("apt-mark")),
      packages("apt-mark showmanual", "Liste les paquets installés à la main.", "paquets installés manuellement", {},
               {}, man("apt-mark")),
      packages("apt-mark auto", "Marque des paquets comme installés automatiquement.", "automatique paquet autoremove",
               {}, {packageNames("Paquets", must)}, sudo + man("apt-mark")),
      packages("apt-mark manual", "Marque des paquets comme installés à la main.", "manuel paquet garder", {},
               {packageNames("Paquets", must)}, sudo + man("apt-mark")),
      packages("dpkg-query", "Interroge la liste des paquets installés.", "paquets installés version fichiers",
               {o("-W --show", "Nom et version de chaque paquet", group("action")),
                o("-l --list", "Liste les paquets et leur état", group("action")),
                o("-L --listfiles", "Fichiers installés par un paquet", group("action")),
                o("-S --search", "Paquet qui a installé ce fichier", group("action")),
                o("-s --status", "État et description d'un paquet", group("action")),
                o("-f --showformat", "Présentation (avec -W)", val("modèle", "${Package} ${Version}\\n"))},
               {packageNames("Paquets ou fichiers")}, man("dpkg-query")));

  // From the single word "run" this makes the name "flatpak run" and the manual page
  // "flatpak-run". The two installation options go after those of the caller, on a list that
  // belongs to this record because it is passed by value.
  auto flatpak = [](std::string_view sub, std::string_view summary, std::string_view keywords,
                    Items<OptionRecord> options, Items<ArgRecord> args, const CommandExtra& extra = {}) {
    options.push_back(o("--user", "Installation de votre compte seulement", hidden));
    options.push_back(o("--system", "Installation pour toute la machine", hidden));
    return packages("flatpak " + std::string(sub), summary, keywords, std::move(options), std::move(args),
                    man("flatpak-" + std::string(sub)) + extra);
  };
  // In run, the application comes first and every later word is handed to it, which is why "args"
  // is a second, repeatable role. override leaves the application optional, and then applies to
  // all of them. mask and pin accept no pattern either, in which case flatpak lists what is
  // already masked or pinned. The signature warning is tied to its option, so an ordinary
  // remote-add stays silent.
  appendAll(
      pkgs,
      flatpak("run", "Lance une application Flatpak.", "lancer démarrer application flatpak",
              {o("--command", "Programme à lancer à la place", val("programme", "sh") + hidden),
               o("--branch", "Branche de l'application", val("branche", "stable") + hidden)},
              {app(must), arg("args", "Valeurs transmises à l'application", "", many + noGlob)}),
      flatpak("info", "Affiche les détails d'une application installée.", "détails version application flatpak",
              {o("--show-permissions -M", "Montre ses permissions", hidden)}, {app(must)}),
      flatpak("remotes", "Liste les sources d'applications (Flathub…).", "sources dépôts flathub", {}, {}),
      flatpak(
          "remote-add", "Ajoute une source d'applications.", "ajouter source dépôt flathub",
          {o("--if-not-exists", "Sans erreur si elle existe déjà"),
           o("--no-gpg-verify", "Sans vérifier les signatures",
             hidden +
                 warnText("signature-unchecked",
                          "Sans vérification des signatures, une application modifiée serait installée sans alerte."))},
          {arg("name", "Nom", "flathub", must),
           arg("url", "Adresse", "https://dl.flathub.org/repo/flathub.flatpakrepo", must)},
          sudo),
      flatpak("remote-delete", "Retire une source d'applications.", "retirer source dépôt", {},
              {arg("name", "Nom", "flathub", must)}, sudo),
      flatpak("remote-ls", "Liste les applications d'une source.", "liste applications disponibles source",
              {o("--updates", "Seulement les mises à jour", hidden), o("--app", "Seulement les applications", hidden)},
              {arg("name", "Source", "flathub")}),
      flatpak("ps", "Liste les applications Flatpak lancées.", "applications lancées", {}, {}),
      flatpak("kill", "Arrête une application Flatpak.", "arrêter application flatpak", {}, {app(must)}),
      flatpak("override", "Change les permissions d'une application.", "permissions accès application flatpak",
              {o("--filesystem", "Donne accès à ce dossier", val("dossier", "home", many)),
               o("--nofilesystem", "Retire l'accès à ce dossier", val("dossier", "home", many)),
               o("--socket", "Donne accès à ce service", val("service", "wayland", many) + hidden),
               o("--env", "Variable d'environnement", val("variable", "GTK_THEME=Adwaita:dark", many) + hidden),
               o("--reset", "Revient aux permissions d'origine"), o("--show", "Affiche les changements faits", hidden)},
              {app()}),
      flatpak("repair", "Vérifie et répare les installations Flatpak.", "réparer vérifier flatpak",
              {o("--dry-run", "Montre ce qui serait fait", hidden)}, {}),
      flatpak("history", "Affiche l'historique des installations.", "historique installations flatpak", {}, {}),
      flatpak("mask", "Empêche une application d'être installée ou mise à jour.", "bloquer application flatpak",
              {o("--remove", "Retire ce blocage", hidden)}, {arg("pattern", "Application", "org.example.App")}),
      flatpak("pin", "Garde un composant même s'il n'est plus utilisé.", "garder composant flatpak",
              {o("--remove", "Retire cette protection", hidden)},
              {arg("pattern", "Composant", "runtime/org.gnome.Platform")}));

  // All sub-commands share the one page "snap", whereas flatpak has a page for each. No common
  // option is added, so a record has exactly those listed by its caller.
  auto snap = [](std::string_view sub, std::string_view summary, std::string_view keywords, Items<OptionRecord> options,
                 Items<ArgRecord> args, const CommandExtra& extra = {}) {
    return packages("snap " + std::string(sub), summary, keywords, std::move(options), std::move(args),
                    man("snap") + extra);
  };
  // Services are entered through packageNames too, so that role is named "packages" even where its
  // label says "Services". It is required for the actions and for logs, but optional for services
  // and connections, which list everything when no name is given.
  appendAll(
      pkgs,
      snap("info", "Affiche les détails d'un logiciel Snap.", "détails version canal snap", {},
           {packageNames("Logiciels", must)}),
      snap("run", "Lance un logiciel Snap.", "lancer snap", {},
           {arg("app", "Logiciel", "vlc", must), arg("args", "Valeurs transmises", "", many + noGlob)}),
      snap("services", "Liste les services des logiciels Snap.", "services snap", {}, {packageNames("Logiciels")}),
      snap("start", "Démarre les services d'un logiciel Snap.", "démarrer service snap",
           {o("--enable", "Aussi à chaque démarrage")}, {packageNames("Services", must)}, sudo),
      snap("stop", "Arrête les services d'un logiciel Snap.", "arrêter service snap",
           {o("--disable", "Aussi aux prochains démarrages")}, {packageNames("Services", must)}, sudo),
      snap("restart", "Redémarre les services d'un logiciel Snap.", "redémarrer service snap", {},
           {packageNames("Services", must)}, sudo),
      snap("logs", "Affiche les messages des services d'un logiciel Snap.", "journal messages snap",
           {o("-f", "Affiche les nouvelles lignes en direct (Ctrl+C pour arrêter)"),
            o("-n", "Nombre de lignes", val("lignes", "50"))},
           {packageNames("Services", must)}),
      snap("connections", "Liste les accès d'un logiciel Snap.", "accès permissions interfaces snap", {},
           {packageNames("Logiciels")}),
      snap("revert", "Revient à la version précédente d'un logiciel Snap.", "version précédente annuler snap", {},
           {packageNames("Logiciels", must)}, sudo));

  // ---- time and host settings ----
  auto& system = themes.system;
  // The value is required and described by describeSwitch, so "yes" or "0" is explained as well as
  // the two suggested words.
  system.push_back(
      c("Système et disques", "timedatectl set-ntp", "Active ou désactive la mise à l'heure par le réseau.",
        "synchronisation heure ntp réseau", {},
        {arg("state", "Mise à l'heure par le réseau", "true",
             must + suggestions({{"true", "activer"}, {"false", "désactiver"}}) + describe(describeSwitch))},
        sudo + exact + man("timedatectl")));
  // timedatectl refuses to set the clock while network synchronisation is on, so "timedatectl
  // set-ntp false" has to come first. Date and time form a single role, which means the two parts
  // must be quoted together on the command line.
  system.push_back(c("Système et disques", "timedatectl set-time", "Règle la date et l'heure à la main.",
                     "régler heure date", {}, {arg("time", "Date et heure", "2026-12-22 10:30:00", must)},
                     sudo + exact + man("timedatectl")));
  system.push_back(c("Système et disques", "timedatectl timesync-status",
                     "Affiche l'état de la mise à l'heure par le réseau.", "synchronisation ntp état", {}, {},
                     exact + man("timedatectl")));
  system.push_back(c("Système et disques", "timedatectl show", "Affiche les réglages de l'heure, un par ligne.",
                     "réglages heure",
                     {o("-p --property", "Seulement ce réglage", val("réglage", "Timezone")),
                      o("--value", "La valeur seule, sans le nom")},
                     {}, exact + man("timedatectl")));
  // The value is a switch despite the numeric example: "0" is described as "désactive" and keeps
  // the hardware clock in universal time, "1" as "active" and sets it to local time.
  system.push_back(c("Système et disques", "timedatectl set-local-rtc",
                     "Dit si l'horloge de la carte mère est à l'heure locale (pour Windows).",
                     "horloge matérielle heure locale windows", {},
                     {arg("state", "Heure locale", "0", must + describe(describeSwitch))},
                     sudo + exact + man("timedatectl")));
  // One record for two uses: without a name it displays the current one, with a name it changes
  // it. That is why the role is not marked must.
  system.push_back(c("Système et disques", "hostnamectl hostname", "Affiche ou change le nom de la machine.",
                     "nom machine", {}, {arg("name", "Nouveau nom", "serveur-maison")}, exact + man("hostnamectl")));
  // Comes after the push above so that the new hostname record is found along with set-hostname,
  // and both offer the same three variants. Moved before it, the loop would leave the new record
  // without them.
  for (auto& r : system) {
    if (r.name == "hostnamectl set-hostname" || r.name == "hostnamectl hostname")
      appendAll(r.options, o("--static", "Seulement le nom enregistré", hidden),
                o("--pretty", "Seulement le nom affiché, libre", hidden),
                o("--transient", "Seulement le nom du moment", hidden));
  }
}

}  // namespace quillo::catalogue
