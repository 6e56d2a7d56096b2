/*
 * Fills five lists of the Linux catalogue (network, firewall, SSH, services, system) with command
 * records holding French texts, options, arguments and examples. One add function per theme
 * appends to the list it is given, and addLinuxSystemBase calls the five in turn; ufwRule and
 * service build the records of families that share a shape. Records also carry functions:
 * describers turn one typed value into a short detail or nothing, and risk rules read a
 * ParseContext and return notices, an empty vector meaning nothing to report. The rules look up
 * options and arguments by the same strings the records declare, so a name changed in a record
 * must be changed in its rule too.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using linuxShared::cutsAccess;
using linuxShared::host;
using linuxShared::identity;
using linuxShared::ipOptions;
using linuxShared::remotePath;
using linuxShared::unit;

// Compares whole strings, case included, so "down" is found but "Down" is not. An empty list gives
// false, which lets a rule ask about an argument that was not typed without testing for it first.
bool contains(const std::vector<std::string>& values, std::string_view wanted) {
  return std::find(values.begin(), values.end(), wanted) != values.end();
}

// ---- shared definitions of these themes ------------------------------------------------------

// The DNS record types that dig can ask for.
const Pattern& DNS_TYPE() {
  // Built on the first call and kept for the life of the program, so the expression is compiled
  // once and does not depend on the start-up order of other source files. The anchors make the
  // whole word count: "mx" matches, "mx.example.org" does not.
  static const Pattern p(R"(^(A|AAAA|MX|TXT|NS|CNAME|SOA|PTR|ANY)$)", Pattern::CaseInsensitive);
  return p;
}

// The usual ports of a firewall rule.
const Choices& PORTS() {
  // Each pair is the value to insert, then the label to show. The values must stay valid as the
  // rule argument of ufw, because ufwRule offers them there for allow, deny and limit alike. The
  // label matters most for "ssh", since describePort returns nothing for a service name.
  static const Choices ports = {
      {"ssh", "connexion SSH"},
      {"80/tcp", "site web (HTTP)"},
      {"443/tcp", "site web sécurisé (HTTPS)"},
  };
  return ports;
}

// ---- describers ------------------------------------------------------------------------------

// ip link set: the two states of a card.
std::optional<std::string> describeState(const std::string& value) {
  // The comparison is exact and anything else gets no detail. The two words are the ones suggested
  // for the "state" argument of ip link set, and "down" is also the one linkDownRule looks for, so
  // the three places have to agree.
  if (value == "up") return std::string("active la carte");
  if (value == "down") return std::string("désactive la carte");
  return std::nullopt;
}

// dig: the DNS server to ask (@…) and the record type; the names themselves get no detail.
std::optional<std::string> describeDig(const std::string& value) {
  if (value.starts_with("@")) return std::string("serveur DNS à interroger");
  if (DNS_TYPE().test(value)) return std::string("type d'information");
  return std::nullopt;
}

// ufw rules: a port or a range of ports, with its protocol or both; a service name gets nothing.
std::optional<std::string> describePort(const std::string& value) {
  // Group 1 holds the port or the range, group 2 the protocol, which is empty when no "/tcp" or
  // "/udp" follows. A comma list such as "80,443/tcp" does not match, so it gets no description
  // here, although holdsSshPort does read such lists.
  static const Pattern portPattern(R"(^(\d+(?::\d+)?)(?:\/(tcp|udp))?$)");
  auto m = portPattern.exec(value);
  if (!m) return std::nullopt;
  // A copy, because a range is rewritten for the reader just below while the match itself stays
  // untouched. "6000:6007" becomes "6000 à 6007"; a single port has no colon and is kept as typed.
  std::string range = (*m)[1];
  if (auto colon = range.find(':'); colon != std::string::npos)
    range = range.substr(0, colon) + tr(" à ") + range.substr(colon + 1);
  const std::string& proto = (*m)[2];
  // A ufw rule without a protocol applies to both, so an empty group 2 is worded as TCP and UDP
  // rather than left out. "443/tcp" gives TCP, "53/udp" gives UDP and "53" gives both.
  std::string protoText = proto == "tcp" ? "TCP" : proto == "udp" ? "UDP" : tr("TCP et UDP");
  // The sentence is assembled from parts, so the template and its translatable pieces go through
  // tr here, unlike the neighbouring describers, which return fixed French literals. For
  // "6000:6007/tcp" the two parts are "6000 à 6007" and "TCP".
  return tr("port {0}, {1}", {range, protoText});
}

// rsync: a trailing "/" copies what the folder holds, not the folder itself.
std::optional<std::string> describeRsyncSource(const std::string& value) {
  // Looks only at the last character of the text and does not touch the disk, hence the second
  // wording that covers both a file and a folder. Unlike the other describers here it has an
  // answer for each value. With rsync, "photos/" sent to "/backup/" puts the pictures directly in
  // it, while "photos" creates "/backup/photos".
  if (value.ends_with("/")) return std::string("le contenu du dossier");
  return std::string("le fichier ou le dossier lui-même");
}

// ---- risk rules ------------------------------------------------------------------------------

// ip link set: bringing a card down cuts what goes through it.
std::vector<Notice> linkDownRule(const ParseContext& ctx) {
  // "state" is the name of the second argument of the ip link set record. The rule does not know
  // which card carries the session, so it warns for each card that is brought down, "ip link set
  // lo down" included.
  if (contains(ctx.args("state"), "down"))
    return {warn("remote-access-cut", "La connexion passant par cette carte sera coupée, SSH compris.")};
  return {};
}

// nmcli device wifi connect: a password typed on the line stays in the history.
std::vector<Notice> wifiPasswordRule(const ParseContext& ctx) {
  // "password" is a keyword of nmcli, declared without dashes in the connect record. Using --ask
  // instead leaves that option absent, so the notice goes away once its own advice is followed.
  if (ctx.has("password"))
    return {warn("secret-on-line", "Le mot de passe restera visible dans l'historique. Préférez --ask.")};
  return {};
}

// ufw --dry-run shows the rules it would write and changes nothing.
bool dryRun(const ParseContext& ctx) { return ctx.has("--dry-run"); }

// The warning comes whether or not SSH is already allowed: a rule sees the typed command, not the
// rules stored on the machine. Only a dry run silences it, since nothing is switched on then.
std::vector<Notice> ufwEnableRule(const ParseContext& ctx) {
  if (dryRun(ctx)) return {};
  return {
      warn("remote-access-cut", "À distance, autorisez d'abord SSH (sudo ufw allow ssh), sinon vous perdrez l'accès.")};
}

// Shares its notice code with ufwDefaultRule and ufwResetRule but is a plain warning: disabling
// keeps the stored rules, so enabling ufw again brings them back. The reset rule uses the stronger
// level because it erases them.
std::vector<Notice> ufwDisableRule(const ParseContext& ctx) {
  if (dryRun(ctx)) return {};
  return {warn("firewall-off", "La machine ne sera plus protégée par le pare-feu.")};
}

// A ufw port value that takes in port 22: "22", "22/tcp", a range "20:25", a list "80,22,443/tcp".
bool holdsSshPort(const std::string& value) {
  // The name has to be the whole value, in either case. "openssh server" contains a space because
  // ufw application profiles may have one, which means the value has to arrive here as one string
  // to be recognised.
  static const Pattern name(R"(^(ssh|openssh|openssh server)$)", Pattern::CaseInsensitive);
  // Matches one element of a list: a port, or two ports joined by a colon. The limit of five
  // digits also protects the conversions below, as std::stol throws on a number too large for
  // long, and 99999 always fits.
  static const Pattern piece(R"(^(\d{1,5})(?::(\d{1,5}))?$)");
  if (name.test(value)) return true;
  // SSH is carried by TCP only.
  if (value.ends_with("/udp")) return false;
  // Drops the protocol so the last element of a list is a clean number: "80,22,443/tcp" becomes
  // "80,22,443". Without a slash, find returns npos and substr keeps the whole value.
  std::string ports = value.substr(0, value.find('/'));
  for (const auto& p : text::split(ports, ',')) {
    auto m = piece.exec(p);
    // An element that is not a port or a range is skipped rather than ending the search, so a
    // later element can still match.
    if (!m) continue;
    const long low = std::stol((*m)[1]);
    // A single port is treated as a range of one, so a single test covers both forms. "20:25"
    // gives 20 and 25, which enclose 22, so the result is true; "2222" gives 2222 twice and fails
    // on the lower bound.
    const long high = (*m)[2].empty() ? low : std::stol((*m)[2]);
    if (low <= 22 && 22 <= high) return true;
  }
  return false;
}

// ufw deny: a rule that blocks SSH, written as a port, a range or a list of ports, a service name
// or the extended syntax.
std::vector<Notice> blocksSsh(const ParseContext& ctx) {
  if (dryRun(ctx)) return {};
  // One matching value is enough, and an argument or option that was not given has no values and
  // counts as false. The three sources can therefore be tested side by side without asking which
  // syntax was used.
  auto any = [](const std::vector<std::string>& values) {
    return std::any_of(values.begin(), values.end(), holdsSshPort);
  };
  if (any(ctx.args("rule")) || any(ctx.args("port")) || any(ctx.args("to any port")))
    return {danger("remote-access-cut", "Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès.")};
  return {};
}

// ufw default: allowing incoming connections by default opens every port.
std::vector<Notice> ufwDefaultRule(const ParseContext& ctx) {
  if (dryRun(ctx)) return {};
  const auto& policy = ctx.args("policy");
  const auto& direction = ctx.args("direction");
  // The direction is optional and ufw takes incoming when it is missing, so only an explicit
  // "outgoing" is let through. "ufw default allow" is reported, "ufw default allow outgoing" is
  // not.
  bool outgoing = !direction.empty() && direction.front() == "outgoing";
  // The emptiness tests must come before front(), which is undefined on an empty vector. That
  // happens while a command is still incomplete, for example "ufw default" with no policy yet.
  if (!policy.empty() && policy.front() == "allow" && !outgoing)
    return {danger("firewall-off", "Tous les ports deviennent accessibles depuis l'extérieur.")};
  return {};
}

// Uses the danger level because the stored rules are lost as well as the protection. As with the
// other ufw rules, a dry run returns before any notice is made.
std::vector<Notice> ufwResetRule(const ParseContext& ctx) {
  if (dryRun(ctx)) return {};
  return {danger("firewall-off", "Toutes les règles du pare-feu seront effacées.")};
}

// rsync: --delete, or an option that implies it (--del, --delete-after…), without a dry run.
std::vector<Notice> rsyncDeleteRule(const ParseContext& ctx) {
  // rsync turns deletion on by itself when one of the timing variants or --delete-excluded is
  // given, so looking for --delete alone would miss them. Only --delete has an option in the rsync
  // record below; the other spellings are named here and nowhere else in the catalogue themes
  // above.
  const bool deletes = ctx.has("--delete") || ctx.has("--del") || ctx.has("--delete-before") ||
                       ctx.has("--delete-delay") || ctx.has("--delete-after") || ctx.has("--delete-excluded");
  // The option is declared as "-n --dry-run" in the record and is asked for by its first spelling.
  // The simulation lists the deletions without doing them, which is also what the notice
  // recommends.
  if (deletes && !ctx.has("-n"))
    return {danger("sync-delete", "Des fichiers seront supprimés à destination. Essayez d'abord avec -n.")};
  return {};
}

// The context is left unnamed because nothing typed changes the outcome: the notice is returned
// for each reboot command. The shutdown record has no such rule, as it waits one minute by default
// and can be cancelled with -c.
std::vector<Notice> rebootRule(const ParseContext&) {
  return {warn("shutdown", "La machine redémarre tout de suite : enregistrez votre travail.")};
}

// ---- record families -------------------------------------------------------------------------

// --dry-run of every ufw command.
OptionRecord dryRunOption() { return o("--dry-run", "Montre ce qui serait fait, sans rien changer", hidden); }

// ufw allow, deny and limit: the words of ufw's extended syntax and the rule itself. "to any
// port" is one option of three words for the form; a typed line reads it as "to" and "port".
CommandRecord ufwRule(std::string_view word, std::string_view summary, std::string_view keywords,
                      const CommandExtra& extra = {}) {
  // "from", "to" and the three-word option are marked as replacing "rule", because the extended
  // syntax describes the traffic without the short port form, while "rule" is otherwise required.
  // The caller's extra is added last, which is how deny receives its check while allow and limit
  // pass nothing. The word is turned into a std::string first, since a string literal and a
  // string_view cannot be joined with +.
  return c("Pare-feu", "ufw " + std::string(word), summary, keywords,
           {
               o("from", "Seulement depuis cette adresse", val("adresse", "192.168.1.0/24") + replaces("rule")),
               o("to any port", "Port concerné, avec une adresse",
                 flags({"to any port"}) + val("port", "22") + replaces("rule")),
               o("to", "Vers cette adresse (any = toutes)", val("adresse") + replaces("rule") + hidden),
               o("port", "Port concerné", val("port") + hidden),
               o("proto", "Protocole", val("protocole") + hidden),
               o("in", "Connexions entrantes", hidden),
               o("out", "Connexions sortantes", hidden),
               o("on", "Sur cette carte réseau", val("carte") + hidden),
               o("log", "Note dans le journal chaque nouvelle connexion qui suit la règle", hidden),
               o("log-all", "Note dans le journal chaque paquet qui suit la règle", hidden),
               o("comment", "Note pour vous y retrouver", val("note", "serveur web")),
               dryRunOption(),
           },
           {
               arg("rule", "Port ou service", "80/tcp", must + describe(describePort) + suggestions(PORTS())),
           },
           exact + argsFirst + ordered + sudo + extra);
}

// --now of systemctl enable and disable.
OptionRecord now(std::string_view desc) { return o("--now", desc); }

// systemctl start, stop, restart, enable and disable: one or more services, as administrator.
CommandRecord service(std::string_view word, std::string_view summary, std::string_view keywords,
                      Items<OptionRecord> options = {}, const CommandExtra& extra = {}) {
  // The list is taken by value, so the shared option can be appended without touching anything of
  // the caller's, then moved into the record. It lands after the options passed in: for enable the
  // order is --now, then --user.
  options.push_back(o("--user", "Services de votre session", hidden));
  return c("Services et journaux", "systemctl " + std::string(word), summary, keywords, std::move(options),
           {unit(must)}, sudo + extra);
}

// ---- themes ----------------------------------------------------------------------------------

void addNetwork(std::vector<CommandRecord>& list) {
  // The aliases spell the same command with shorter words, while the bare aliases leave out
  // "show", which ip assumes when nothing follows the object: "ip a" prints what "ip address show"
  // prints. A new abbreviation belongs in the list that matches whether the last word is present.
  list.push_back(c("Réseau", "ip address show", "Affiche vos adresses IP et cartes réseau.",
                   "adresse ip réseau carte interface", ipOptions(),
                   {
                       arg("dev", "Carte réseau", "eth0"),
                   },
                   aliases({"ip a show", "ip addr show", "ip a s"}) +
                       bareAliases({"ip a", "ip addr", "ip address"}) + exact + preSub + man("ip")));

  list.push_back(c("Réseau", "ip route show", "Affiche les routes et la passerelle (votre box).",
                   "route passerelle box réseau internet", ipOptions(), {},
                   aliases({"ip r show"}) + bareAliases({"ip r", "ip route"}) + exact + preSub + man("ip")));

  // ip accepts the card with or without the word "dev" before it. The hidden option and the
  // required argument carry the same name, and the option is marked as replacing the argument, so
  // "ip link set dev eth0 down" and "ip link set eth0 down" both supply the card.
  list.push_back(c("Réseau", "ip link set", "Active ou désactive une carte réseau.",
                   "carte réseau activer désactiver interface",
                   {
                       o("dev", "Carte réseau concernée", val("carte", "eth0") + replaces("dev") + hidden),
                   },
                   {
                       arg("dev", "Carte réseau", "eth0", must),
                       arg("state", "État", "up",
                           must + suggestions({{"up", "activer"}, {"down", "désactiver"}}) + describe(describeState)),
                   },
                   sudo + exact + man("ip-link") + check(linkDownRule)));

  // -4 and -6 share the group "version" because they are alternatives: a run of ping uses one
  // address family. The other options have no group and can be combined freely.
  list.push_back(c("Réseau", "ping", "Vérifie qu'une machine répond.", "tester connexion réseau répond internet",
                   {
                       o("-c", "Nombre d'essais", val("essais", "4")),
                       o("-i", "Attente entre deux essais, en secondes", val("secondes") + hidden),
                       o("-W", "Temps d'attente d'une réponse, en secondes", val("secondes") + hidden),
                       o("-4", "Seulement IPv4", group("version")),
                       o("-6", "Seulement IPv6", group("version")),
                   },
                   {
                       host(),
                   }));

  list.push_back(c("Réseau", "tracepath",
                   "Affiche le chemin jusqu'à une machine et la taille de paquet qu'il laisse passer, sans droits "
                   "d'administrateur.",
                   "chemin route réseau lenteur étapes",
                   {
                       o("-n", "Affiche les adresses, sans chercher les noms"),
                       o("-m", "Nombre maximal d'étapes", val("étapes", "20")),
                   },
                   {
                       host(),
                   }));

  // A filter of ss is an expression of several words, as in "state established", so the argument
  // accepts many. Each option lists its short and long spelling in one string separated by a
  // space, a convention followed throughout the records.
  list.push_back(c("Réseau", "ss", "Affiche les ports ouverts et les connexions.",
                   "ports ouverts connexions écoute réseau",
                   {
                       o("-t --tcp", "Connexions TCP"),
                       o("-u --udp", "Connexions UDP"),
                       o("-l --listening", "Seulement les ports en écoute"),
                       o("-p --processes", "Affiche le programme de chaque connexion"),
                       o("-n --numeric", "Numéros de port, sans les noms de service"),
                       o("-a --all", "Toutes les connexions, en écoute ou non"),
                       o("-s --summary", "Résumé chiffré des connexions", hidden),
                   },
                   {
                       arg("filter", "Filtre", "state established", many + noGlob + hidden),
                   }));

  // dig takes the server, the names and the record type as loose words in free order, so they all
  // arrive in the one repeatable argument and describeDig tells them apart word by word. -x builds
  // the question from an address, so it is marked as replacing the host.
  list.push_back(c("Réseau", "dig", "Interroge le DNS : quelle adresse pour ce nom ?",
                   "dns nom domaine adresse résoudre",
                   {
                       o("+short", "Réponse courte, seulement le résultat"),
                       o("-t", "Type d'information demandée",
                         val("type", "",
                             choices({{"A", "adresse IPv4"},
                                      {"AAAA", "adresse IPv6"},
                                      {"MX", "serveurs de messagerie"},
                                      {"TXT", "textes"},
                                      {"NS", "serveurs DNS"}}))),
                       o("-x", "Cherche le nom d'une adresse IP", val("adresse", "192.168.1.1") + replaces("host")),
                   },
                   {
                       host("Nom de domaine", many + noGlob + one + describe(describeDig)),
                   },
                   plusNo));

  // -O and -o share a group because each decides where the page is written: the first takes the
  // remote name, the second the name given. The warning on -k is attached to the option itself,
  // since its presence alone is the risk and no rule has to look at the rest of the line.
  // Addresses are marked noGlob because "?" is common in them and is also a shell wildcard.
  list.push_back(c("Réseau", "curl", "Télécharge une page ou interroge un site.",
                   "télécharger web http api site adresse",
                   {
                       o("-L --location", "Suit les redirections"),
                       o("-O --remote-name", "Enregistre sous le nom du fichier distant", group("sortie")),
                       o("-o --output", "Enregistre dans ce fichier", val("fichier", "page.html") + group("sortie")),
                       o("-I --head", "Affiche seulement les en-têtes de la réponse"),
                       o("-i --include", "Ajoute les en-têtes à la réponse", hidden),
                       o("-f --fail", "Échoue sans rien afficher si le serveur répond une erreur"),
                       o("-s --silent", "N'affiche pas la progression"),
                       o("-S --show-error", "Affiche quand même les erreurs (avec -s)", hidden),
                       o("-v --verbose", "Affiche le détail des échanges"),
                       o("-X --request", "Méthode HTTP", val("méthode", "POST") + hidden),
                       o("-H --header", "En-tête à ajouter", val("en-tête", "Accept: application/json") + hidden),
                       o("-d --data", "Données à envoyer", val("données", "nom=marie") + hidden),
                       o("-u --user", "Identifiant et mot de passe", val("identifiant", "marie") + hidden),
                       o("-k --insecure", "Ignore les erreurs de certificat",
                         hidden + warnText("certificate-unchecked",
                                           "Sans vérification du certificat, la connexion peut être interceptée.")),
                   },
                   {
                       arg("url", "Adresse web", "https://example.org", must + many + noGlob + one),
                   }));

  // The letters do not carry over from curl: here -O expects a file name, whereas in curl it takes
  // none and -o does. Copying an option between the two records would describe the wrong
  // behaviour.
  list.push_back(c("Réseau", "wget", "Télécharge un fichier.", "télécharger fichier web internet",
                   {
                       o("-c --continue", "Reprend un téléchargement interrompu"),
                       o("-O --output-document", "Enregistre sous ce nom", val("fichier", "fichier.zip")),
                       o("-P --directory-prefix", "Enregistre dans ce dossier", val("dossier", "~/Téléchargements")),
                       o("-q --quiet", "N'affiche rien"),
                       o("-r --recursive", "Télécharge aussi les pages liées", hidden),
                       o("--no-check-certificate", "Ignore les erreurs de certificat",
                         hidden + warnText("certificate-unchecked",
                                           "Sans vérification du certificat, la connexion peut être interceptée.")),
                   },
                   {
                       arg("url", "Adresse web", "https://example.org/fichier.zip", must + many + noGlob + one),
                   }));

  list.push_back(c("Réseau", "hostname", "Affiche le nom ou les adresses de cette machine.",
                   "nom machine ordinateur adresse ip",
                   {
                       o("-I --all-ip-addresses", "Affiche toutes les adresses IP de la machine"),
                       o("-f --fqdn --long", "Affiche le nom complet, avec le domaine", hidden),
                   },
                   {
                       arg("name", "Nouveau nom, jusqu'au redémarrage", "mon-pc", hidden),
                   }));

  // nmcli accepts shortened words, and the spellings handled are listed one by one. The bare
  // aliases stop before "status", which nmcli device runs when no action is given.
  list.push_back(c("Réseau", "nmcli device status", "Affiche l'état des connexions réseau.",
                   "réseau connexion état wifi câble", {}, {},
                   aliases({"nmcli dev status", "nmcli d status"}) +
                       bareAliases({"nmcli device", "nmcli dev", "nmcli d"}) + exact));

  list.push_back(c("Réseau", "nmcli device wifi list", "Affiche les réseaux Wi-Fi à proximité.",
                   "wifi réseaux sans fil liste", {}, {},
                   aliases({"nmcli dev wifi list", "nmcli d wifi list"}) +
                       bareAliases({"nmcli device wifi", "nmcli dev wifi", "nmcli d wifi"}) + exact));

  // Three spellings of "device" times three of "connect" make nine combinations; one is the
  // record's own name and the other eight are the aliases, so a new abbreviation of either word
  // adds several entries. The options without dashes are nmcli keywords followed by their value,
  // and "password" is the one wifiPasswordRule looks up.
  list.push_back(c("Réseau", "nmcli device wifi connect", "Se connecte à un réseau Wi-Fi.",
                   "wifi connecter réseau sans fil mot de passe",
                   {
                       o("-a --ask", "Demande le mot de passe"),
                       o("password", "Mot de passe du réseau", val("mot de passe", "motdepasse") + hidden),
                       o("name", "Nom donné à la connexion enregistrée", val("nom", "Bureau") + hidden),
                       o("ifname", "Sur cette carte", val("carte", "wlan0") + hidden),
                       o("bssid", "Seulement ce point d'accès (son adresse matérielle)", val("adresse") + hidden),
                       o("hidden", "Réseau caché (yes : il ne s'annonce pas)", val("oui ou non", "yes") + hidden),
                   },
                   {
                       arg("ssid", "Nom du réseau", "MaBox", must),
                   },
                   aliases({"nmcli dev wifi connect", "nmcli d wifi connect", "nmcli device wifi con",
                            "nmcli dev wifi con", "nmcli d wifi con", "nmcli device wifi c", "nmcli dev wifi c",
                            "nmcli d wifi c"}) +
                       exact + preSub +
                       check(wifiPasswordRule)));
}

void addFirewall(std::vector<CommandRecord>& list) {
  // "numbered" and "verbose" are words placed after status, not dashed options, and ufw takes one
  // of them at a time, hence the common group. The numbers shown by the first are what the ufw
  // delete record expects as its example.
  list.push_back(c("Pare-feu", "ufw status", "Affiche l'état du pare-feu et ses règles.",
                   "firewall état règles pare-feu",
                   {
                       o("numbered", "Numérote les règles (pour en supprimer une)", group("detail")),
                       o("verbose", "Affiche aussi les règles par défaut", group("detail")),
                   },
                   {}, sudo + exact));

  list.push_back(c("Pare-feu", "ufw enable", "Active le pare-feu.", "firewall activer pare-feu protéger",
                   {dryRunOption()}, {}, sudo + exact + check(ufwEnableRule)));

  list.push_back(c("Pare-feu", "ufw disable", "Désactive le pare-feu.", "firewall désactiver pare-feu arrêter",
                   {dryRunOption()}, {}, sudo + exact + check(ufwDisableRule)));

  list.push_back(ufwRule("allow", "Ouvre un port.", "firewall ouvrir autoriser port"));
  // Only deny carries the SSH check, because allow and limit open a port instead of closing it.
  // The check reads names declared inside ufwRule, so the two have to change together.
  list.push_back(ufwRule("deny", "Bloque un port.", "firewall bloquer interdire port", check(blocksSsh)));
  list.push_back(ufwRule("limit", "Ouvre un port en freinant les tentatives répétées.",
                         "firewall limiter freiner attaques port"));

  // Repeatable because ufw can remove a rule by its number or by the rule written out again, as in
  // "ufw delete allow 80/tcp", which takes several words.
  list.push_back(c("Pare-feu", "ufw delete", "Supprime une règle.", "firewall supprimer effacer règle", {},
                   {
                       arg("rule", "Numéro de la règle (donné par ufw status numbered)", "2",
                           must + many + noGlob + one),
                   },
                   sudo + exact));

  // The order of the two arguments matters: the policy comes first and is required, the direction
  // second and may be left out. ufwDefaultRule reads both by these names and compares them with
  // the suggested words "allow" and "outgoing".
  list.push_back(
      c("Pare-feu", "ufw default", "Choisit la règle par défaut.", "firewall défaut politique bloquer autoriser",
        {dryRunOption()},
        {
            arg("policy", "Action", "deny",
                must + suggestions({{"deny", "bloquer"}, {"allow", "autoriser"}, {"reject", "refuser en prévenant"}})),
            arg("direction", "Sens", "incoming",
                suggestions({{"incoming", "connexions entrantes"}, {"outgoing", "connexions sortantes"}})),
        },
        sudo + exact + check(ufwDefaultRule)));

  list.push_back(c("Pare-feu", "ufw reset", "Efface toutes les règles et désactive le pare-feu.",
                   "firewall réinitialiser effacer règles", {dryRunOption()}, {}, sudo + exact + check(ufwResetRule)));
}

void addSsh(std::vector<CommandRecord>& list) {
  // The words after the host form a command for the other machine, so they are one argument marked
  // remote instead of being read as options of ssh. -A carries its own warning, as the risk lies
  // in the option whatever the host. -L and -R take the same kind of value but opposite
  // directions, hence two different describers.
  list.push_back(c("SSH et transferts", "ssh", "Se connecte à une autre machine.", "connexion distance serveur",
                   {
                       o("-p", "Port", val("port", "22")),
                       identity(),
                       o("-L", "Rend un port distant accessible ici",
                         val("redirection", "8080:localhost:80", describe(values::forwardLocal))),
                       o("-R", "Rend un port d'ici accessible là-bas",
                         val("redirection", "", describe(values::forwardRemote)) + hidden),
                       o("-D", "Ouvre un proxy SOCKS sur ce port", val("port") + hidden),
                       o("-J", "Passe par cette machine intermédiaire", val("machine") + hidden),
                       o("-o", "Réglage supplémentaire", val("réglage") + hidden),
                       o("-l", "Nom d'utilisateur", val("utilisateur") + hidden),
                       o("-N", "Sans ouvrir de terminal (avec -L)"),
                       o("-X", "Permet d'afficher les fenêtres distantes"),
                       o("-f", "Passe en arrière-plan", hidden),
                       o("-t", "Force un terminal", hidden),
                       o("-C", "Compresse les échanges", hidden),
                       o("-A", "Partage vos clés SSH avec la machine",
                         hidden + warnText("agent-forwarding",
                                           "L'administrateur de cette machine pourra utiliser vos clés pendant la "
                                           "connexion.")),
                       o("-v", "Affiche le détail, pour comprendre un problème"),
                   },
                   {
                       arg("host", "Utilisateur et machine", "marie@192.168.1.20", must),
                       arg("remote", "Commande à lancer là-bas", "uptime", remote),
                   }));

  // scp writes the port with a capital -P, because its -p keeps dates and rights, while ssh uses
  // -p for the port. The source repeats and the destination does not: in "scp a.jpg b.jpg
  // marie@host:/tmp/" the last word is the destination. Either side may be remote, so both use the
  // same path describer.
  list.push_back(c("SSH et transferts", "scp", "Copie des fichiers vers ou depuis une autre machine.",
                   "copier transférer distance serveur fichiers",
                   {
                       o("-r", "Copie les dossiers avec tout leur contenu"),
                       o("-P", "Port", val("port", "22")),
                       identity(),
                       o("-p", "Conserve les dates et les droits"),
                       o("-C", "Compresse les échanges", hidden),
                       o("-q", "N'affiche pas la progression", hidden),
                       o("-J", "Passe par cette machine intermédiaire", val("machine", "marie@passerelle") + hidden),
                   },
                   {
                       arg("source", "Fichiers à copier", "photo.jpg", must + many + describe(remotePath)),
                       arg("dest", "Destination", "marie@192.168.1.20:/tmp/", must + describe(remotePath)),
                   }));

  // The two paths have different describers on purpose: the trailing slash changes the meaning of
  // the source, while for the destination what counts is where it lies. The example pairs
  // "photos/" with "/media/usb/photos/"; without the first slash the copy would end up in a second
  // "photos" folder inside the destination.
  list.push_back(c("SSH et transferts", "rsync", "Synchronise des dossiers, en copiant seulement les changements.",
                   "synchroniser sauvegarder copier transférer miroir",
                   {
                       o("-a --archive", "Copie fidèle : dossiers, droits, dates et liens"),
                       o("-v --verbose", "Affiche chaque fichier copié"),
                       o("-h --human-readable", "Tailles lisibles (Ko, Mo, Go)"),
                       o("-z --compress", "Compresse pendant le transfert"),
                       o("-P", "Affiche la progression et garde les transferts interrompus"),
                       o("-r --recursive", "Entre aussi dans les sous-dossiers", hidden),
                       o("-u --update", "Garde les fichiers plus récents à destination", hidden),
                       o("--progress", "Affiche la progression", hidden),
                       o("-n --dry-run", "Simulation : montre ce qui serait fait, sans rien changer"),
                       o("--delete", "Supprime à destination ce qui n'existe plus à la source"),
                       o("--exclude", "Ignore ces fichiers", val("motif", "*.tmp")),
                       o("-e --rsh", "Commande de connexion à utiliser", val("commande", "ssh -p 2222") + hidden),
                   },
                   {
                       arg("source", "Source", "photos/", must + many + describe(describeRsyncSource)),
                       arg("dest", "Destination", "/media/usb/photos/", must + describe(remotePath)),
                   },
                   check(rsyncDeleteRule)));

  // Takes options only, so the record ends after them. Letters again differ from the neighbouring
  // commands: -C is a comment here and compression in ssh and scp, -R forgets a known host and is
  // no port redirection.
  list.push_back(c("SSH et transferts", "ssh-keygen", "Crée une clé SSH.", "clé ssh créer générer connexion",
                   {
                       o("-t", "Type de clé",
                         val("type", "", choices({{"ed25519", "ed25519 (conseillé)"}, {"rsa", "rsa (anciens serveurs)"}}))),
                       o("-C", "Commentaire, souvent votre adresse e-mail", val("commentaire", "marie@example.org")),
                       o("-f", "Fichier de la clé", val("fichier", "~/.ssh/id_ed25519")),
                       o("-R", "Oublie la clé connue de cette machine (après un changement)",
                         val("machine", "192.168.1.20")),
                       o("-b", "Taille de la clé, en bits", val("bits", "4096") + hidden),
                       o("-N", "Phrase de passe de la nouvelle clé", val("phrase") + hidden),
                       o("-p", "Change la phrase de passe d'une clé", hidden),
                       o("-l", "Affiche l'empreinte d'une clé", hidden),
                   }));

  // The example for -i ends in ".pub" because it is the public half of the pair that gets
  // installed on the other machine; the private one stays here.
  list.push_back(c("SSH et transferts", "ssh-copy-id",
                   "Installe votre clé sur une machine, pour se connecter sans mot de passe.",
                   "clé ssh installer copier connexion sans mot de passe",
                   {
                       o("-i", "Clé à installer", val("clé", "~/.ssh/id_ed25519.pub")),
                       o("-p", "Port", val("port", "22")),
                   },
                   {
                       arg("host", "Utilisateur et machine", "marie@192.168.1.20", must),
                   }));
}

void addServices(std::vector<CommandRecord>& list) {
  // Written out instead of going through service: reading a state needs no administrator rights,
  // the service name may be left out, and the options differ. The --user option is therefore
  // repeated here and has to be kept in step with the one service appends.
  list.push_back(c("Services et journaux", "systemctl status", "Affiche l'état d'un service.",
                   "service état démon fonctionne",
                   {
                       o("--no-pager", "Affiche tout d'un coup, sans défilement"),
                       o("-l --full", "Lignes complètes, sans coupure", hidden),
                       o("--user", "Services de votre session", hidden),
                   },
                   {
                       unit(),
                   }));

  list.push_back(service("start", "Démarre un service.", "service démarrer lancer démon"));
  // stop and disable carry the cutsAccess check, the two actions of this family that can leave a
  // service off. The empty braces stand for the options, which must be passed to reach the extra
  // that follows them.
  list.push_back(service("stop", "Arrête un service.", "service arrêter stopper démon", {}, check(cutsAccess)));
  list.push_back(service("restart", "Redémarre un service.", "service redémarrer relancer démon"));
  list.push_back(service("enable", "Lance un service à chaque démarrage.", "service activer démarrage automatique",
                         {now("Le démarre aussi maintenant")}));
  list.push_back(service("disable", "Ne lance plus un service au démarrage.",
                         "service désactiver démarrage automatique", {now("L'arrête aussi maintenant")},
                         check(cutsAccess)));

  // The boot number after -b is optional, so it has to be joined to the option, as in "-b-1"; that
  // is why it is marked attached instead of being given a value. -p sets a threshold: "err" shows
  // errors and anything more severe, and "warning" adds the warnings. --vacuum-size is the option
  // in this list that deletes data instead of displaying it.
  list.push_back(c("Services et journaux", "journalctl", "Affiche les journaux du système.",
                   "logs erreurs journal problème",
                   {
                       o("-u --unit", "Seulement ce service", val("service", "nginx")),
                       o("-f --follow", "Affiche les nouvelles lignes en direct (Ctrl+C pour arrêter)"),
                       o("-n --lines", "Nombre de lignes", val("lignes", "50")),
                       o("-p --priority", "Gravité minimale",
                         val("gravité", "", choices({{"err", "erreurs"}, {"warning", "avertissements"}}))),
                       o("--since", "Depuis", val("date", "1 hour ago")),
                       o("--until", "Jusqu'à", val("date") + hidden),
                       o("-b --boot", "Depuis le dernier démarrage", attached),
                       o("-k --dmesg", "Messages du noyau", hidden),
                       o("-e --pager-end", "Va directement à la fin", hidden),
                       o("-x --catalog", "Ajoute des explications", hidden),
                       o("-r --reverse", "Les plus récents d'abord"),
                       o("--no-pager", "Affiche tout d'un coup", hidden),
                       o("--vacuum-size", "Efface les anciens journaux au-delà de cette taille", val("taille", "200M")),
                   }));
}

void addSystem(std::vector<CommandRecord>& list) {
  list.push_back(c("Système et disques", "df", "Affiche la place libre sur les disques.",
                   "disque place libre espace plein",
                   {
                       o("-h --human-readable", "Tailles lisibles (Ko, Mo, Go)"),
                       o("-T --print-type", "Affiche le type de chaque disque"),
                       o("-i --inodes", "Compte les fichiers au lieu de la place", hidden),
                   },
                   {
                       arg("path", "Disque ou dossier", "/home", many),
                   }));

  list.push_back(c("Système et disques", "lsblk", "Affiche les disques et les clés USB.",
                   "disques clé usb partitions périphériques",
                   {
                       o("-f --fs", "Affiche les systèmes de fichiers et leurs noms"),
                       o("-p --paths", "Affiche les chemins complets (/dev/…)"),
                       o("-o --output", "Colonnes à afficher", val("colonnes", "NAME,SIZE,MOUNTPOINT") + hidden),
                   },
                   {
                       arg("device", "Disque", "/dev/sda", many + noGlob + one),
                   }));

  list.push_back(c("Système et disques", "free", "Affiche la mémoire utilisée et libre.",
                   "mémoire ram libre utilisée",
                   {
                       o("-h --human", "Tailles lisibles (Ko, Mo, Go)"),
                       o("-m --mebi", "Tailles en mébioctets", hidden),
                       o("-s --seconds", "Répète l'affichage toutes les N secondes", val("secondes", "5")),
                   }));

  // Three spellings of the same signal form one option, so the force warning is attached once and
  // covers -9, -KILL and -SIGKILL. The name is required and may repeat, since killall accepts
  // several programs in one call.
  list.push_back(
      c("Système et disques", "killall", "Arrête un programme à partir de son nom.",
        "arrêter tuer fermer programme bloqué nom",
        {
            o("-9 -KILL -SIGKILL", "Force l'arrêt immédiat",
              warnText("force-kill", "Le programme n'a pas le temps d'enregistrer son travail.")),
            o("-i --interactive", "Demande avant chaque arrêt"),
            o("-u --user", "Seulement les programmes de cet utilisateur", val("utilisateur", "marie") + hidden),
        },
        {
            arg("name", "Nom du programme", "firefox", must + many + noGlob),
        },
        exact));

  list.push_back(c("Système et disques", "uname", "Affiche la version du noyau Linux.",
                   "noyau version linux système",
                   {
                       o("-a --all", "Toutes les informations"),
                       o("-r --kernel-release", "Version du noyau"),
                       o("-m --machine", "Type de processeur (x86_64, aarch64…)"),
                   }));

  list.push_back(c("Système et disques", "reboot", "Redémarre la machine.", "redémarrer relancer ordinateur", {}, {},
                   sudo + check(rebootRule)));

  // The time comes before the message, so the message can only be given once a time is there. -c
  // is marked as replacing the time because cancelling needs none. The suggestions show the three
  // forms accepted: "now", a delay in minutes such as "+10", and a clock time such as "22:30".
  list.push_back(c("Système et disques", "shutdown", "Éteint la machine, tout de suite ou plus tard.",
                   "éteindre arrêter ordinateur programmer",
                   {
                       o("-r --reboot", "Redémarre au lieu d'éteindre"),
                       o("-c", "Annule un arrêt prévu", replaces("time")),
                       o("-h", "Éteint la machine (comme par défaut)", hidden),
                       o("-P --poweroff", "Éteint complètement la machine", hidden),
                   },
                   {
                       arg("time", "Quand (dans une minute par défaut)", "+10",
                           suggestions({{"now", "tout de suite"}, {"+10", "dans 10 minutes"}, {"22:30", "à 22 h 30"}})),
                       arg("message", "Message aux utilisateurs", "", many + noGlob + hidden),
                   },
                   sudo));
}

}  // namespace

// Linux base records: network, firewall, SSH and transfers, services and logs, system and disks.
void addLinuxSystemBase(LinuxThemes& themes) {
  // Each call only appends to the list it receives, so records already present stay in front and a
  // second call would add everything twice. Within a theme, the records follow the order of the
  // push_back calls.
  addNetwork(themes.network);
  addFirewall(themes.firewall);
  addSsh(themes.ssh);
  addServices(themes.services);
  addSystem(themes.system);
}

}  // namespace quillo::catalogue
