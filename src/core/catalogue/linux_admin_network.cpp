// Network administration records: traffic shaping (tc), capture and scans (tcpdump, nmap), the
// firewall tables (iptables, ip6tables, nft), the older network tools (route, arp, ifconfig,
// netstat, iwconfig), Wi-Fi and cards (iw, ethtool), path and name tools (mtr, whois, telnet),
// relays (socat, sshpass, smbclient), web servers and certificates (nginx, apache2ctl, certbot).
// A few options are added to records already there (nc, host, wget, ping).
#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_admin_shared.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

using admin::either;
using admin::wordTable;
using linuxShared::commandToRun;
using linuxShared::host;

// Appends the options that the record does not have yet.
// ---- describers ------------------------------------------------------------------------------

// tc: the queueing disciplines people set and the netem settings.
std::optional<std::string> describeTc(const std::string& value) {
  // The static table is built on the first call and reused by later ones. It mixes disciplines
  // (htb, netem) with setting names (rate, delay), because tc writes both as plain words in the
  // same run and each word is described on its own.
  static const Describer words = wordTable({
      {"root", "à la sortie de la carte"},
      {"ingress", "trafic qui arrive"},
      {"netem", "simule un réseau imparfait (délai, pertes)"},
      {"delay", "ajoute un délai à chaque paquet"},
      {"loss", "perd une part des paquets"},
      {"duplicate", "envoie une part des paquets en double"},
      {"corrupt", "abîme une part des paquets"},
      {"reorder", "change l'ordre d'une part des paquets"},
      {"rate", "limite le débit"},
      {"tbf", "limite le débit (seau à jetons)"},
      {"htb", "partage le débit entre des classes"},
      {"fq_codel", "partage équitable, délai limité"},
      {"fq", "partage équitable entre les connexions"},
      {"sfq", "partage équitable entre les connexions"},
      {"cake", "partage et limite le débit (tout en un)"},
      {"codel", "limite le délai d'attente des paquets"},
      {"pie", "limite le délai d'attente des paquets"},
      {"prio", "files par priorité"},
      {"pfifo_fast", "file d'attente simple par défaut"},
      {"burst", "quantité envoyée d'un coup"},
      {"latency", "attente maximale d'un paquet"},
      {"limit", "taille maximale de la file"},
      {"bandwidth", "débit disponible"},
  });
  // Both ends are anchored, so the whole word has to be a percentage: "0.5%" matches and captures
  // "0.5", while "5%x" or a bare "5" does not.
  static const Pattern percent(R"(^(\d+(?:\.\d+)?)%$)");
  // Three groups come out: number, optional prefix and unit. "10mbit" gives 10, m and bit;
  // "800bit" gives 800, an empty prefix and bit. The match ignores case, which is why the groups
  // are lowered before they are compared below.
  static const Pattern bits(R"(^(\d+(?:\.\d+)?)([kmg]?)(bit|bps)$)", Pattern::CaseInsensitive);
  // The readers run in turn and the first that knows the value wins: fixed words, then durations,
  // percentages and rates. A new reader has to leave alone the values the later ones expect.
  if (auto known = words(value)) return known;
  if (auto time = admin::shortDuration(value)) return time;
  // The captured group is the number without its sign, and the text writes the sign again: "5%"
  // becomes "5 % des paquets".
  if (auto m = percent.exec(value)) return tr("{0} % des paquets", {(*m)[1]});
  if (auto m = bits.exec(value)) {
    // The pattern accepts "10MBIT" as well as "10mbit"; without this lowering the comparisons on
    // the prefix would miss the capital and drop it from the text.
    const std::string prefix = text::toLower((*m)[2]);
    // In tc, bps means bytes per second while bit means bits per second, so the two endings need
    // different units: "10mbps" is ten megabytes, eight times "10mbit".
    const bool bytes = text::toLower((*m)[3]) == "bps";
    // Puts the prefix back in its usual case, small k but capital M and G. With no prefix the unit
    // stays empty, so "800bit" reads "800 bit par seconde".
    std::string unit = prefix == "k" ? "k" : prefix == "m" ? "M" : prefix == "g" ? "G" : "";
    // One of two complete texts is chosen before tr fills it, so each keeps its own place for the
    // number and the prefix. "10mbit" gives "10 Mbit par seconde" and "10mbps" gives "10 Mo par
    // seconde".
    return tr(bytes ? "{0} {1}o par seconde" : "{0} {1}bit par seconde", {(*m)[1], unit});
  }
  // Words that no reader knows, such as a class number "1:10", get no description rather than a
  // guessed one.
  return std::nullopt;
}

// tcpdump, the words of a capture filter.
const Describer& captureWord() {
  // Each word of the filter is looked up alone, so the texts for host, port or net point to "what
  // follows" instead of naming the value. The symbols &&, || and ! repeat the texts of and, or and
  // not, because tcpdump accepts both spellings; change them in pairs.
  static const Describer d = wordTable({
      {"host", "la machine qui suit (départ ou arrivée)"},
      {"src", "au départ de ce qui suit"},
      {"dst", "à destination de ce qui suit"},
      {"net", "le réseau qui suit"},
      {"port", "le port qui suit"},
      {"portrange", "les ports qui suivent"},
      {"tcp", "paquets TCP"},
      {"udp", "paquets UDP"},
      {"icmp", "paquets ICMP (ping)"},
      {"icmp6", "paquets ICMPv6"},
      {"arp", "paquets ARP"},
      {"ip", "paquets IPv4"},
      {"ip6", "paquets IPv6"},
      {"ether", "adresses matérielles (MAC)"},
      {"and", "et"},
      {"&&", "et"},
      {"or", "ou"},
      {"||", "ou"},
      {"not", "sauf"},
      {"!", "sauf"},
  });
  // The table is a function-local static, so the reference stays valid after the return and every
  // caller shares the same describer.
  return d;
}

// iptables: the chains and the targets of a rule.
const Describer& firewallWord() {
  // Chains and targets share one table because the words left after the options can be either: in
  // "iptables -L INPUT" the free word is a chain, in "iptables -P INPUT DROP" it is a target. The
  // keys are in capitals, as iptables spells its built-in chains and targets.
  static const Describer d = wordTable({
      {"INPUT", "ce qui arrive vers cette machine"},
      {"OUTPUT", "ce qui part de cette machine"},
      {"FORWARD", "ce qui traverse la machine (routeur)"},
      {"PREROUTING", "ce qui arrive, avant le choix de la route"},
      {"POSTROUTING", "ce qui part, après le choix de la route"},
      {"ACCEPT", "laisse passer"},
      {"DROP", "jette sans répondre"},
      {"REJECT", "refuse en répondant"},
      {"LOG", "note dans le journal du noyau"},
      {"RETURN", "revient à la chaîne d'avant"},
      {"MASQUERADE", "remplace l'adresse de départ par celle de la machine (partage de connexion)"},
      {"SNAT", "change l'adresse de départ"},
      {"DNAT", "change l'adresse d'arrivée (redirection de port)"},
      {"REDIRECT", "envoie vers un port de cette machine"},
  });
  return d;
}

// nft: the words of a rule that one short text names.
const Describer& nftWord() {
  // Keys are whole shell words. "established,related" is therefore a single entry, as it is typed
  // without a space, and the reverse order "related,established" has none. ct and state carry the
  // same text because a rule writes them side by side ("ct state …"). Chain names such as input
  // are conventional in nft, where the user chooses them, so these texts describe the usual
  // meaning.
  static const Describer d = wordTable({
      {"inet", "IPv4 et IPv6"},
      {"ip", "IPv4"},
      {"ip6", "IPv6"},
      {"filter", "table ou chaîne de filtrage"},
      {"nat", "table de traduction d'adresses"},
      {"input", "ce qui arrive vers cette machine"},
      {"output", "ce qui part de cette machine"},
      {"forward", "ce qui traverse la machine (routeur)"},
      {"tcp", "paquets TCP"},
      {"udp", "paquets UDP"},
      {"dport", "port d'arrivée"},
      {"sport", "port de départ"},
      {"saddr", "adresse de départ"},
      {"daddr", "adresse d'arrivée"},
      {"iif", "carte d'arrivée"},
      {"iifname", "carte d'arrivée"},
      {"oif", "carte de sortie"},
      {"oifname", "carte de sortie"},
      {"ct", "état de la connexion"},
      {"state", "état de la connexion"},
      {"established,related", "connexions déjà ouvertes"},
      {"accept", "laisse passer"},
      {"drop", "jette sans répondre"},
      {"reject", "refuse en répondant"},
      {"counter", "compte les paquets"},
      {"log", "note dans le journal du noyau"},
      {"masquerade", "remplace l'adresse de départ par celle de la machine"},
      {"handle", "numéro de la règle (nft -a le montre)"},
  });
  return d;
}

// socat: one address of the relay.
std::optional<std::string> describeSocatAddress(const std::string& value) {
  // Anchored at the start but not at the end, so options may follow the port:
  // "TCP-LISTEN:8080,fork" gives 8080 in group 3. Groups 1 and 2 hold the protocol and the listen
  // spelling. The port has to be digits; a service name does not match.
  static const Pattern listen(R"(^(tcp|tcp4|tcp6|udp|udp4|udp6)-(listen|l):(\d+))", Pattern::CaseInsensitive);
  // The host stops at the first colon or comma and the port at the next comma, so
  // "TCP:localhost:80,nodelay" gives localhost in group 2 and 80 in group 3. The colon right after
  // the protocol keeps the listening forms out, since they have a dash there.
  static const Pattern connect(R"(^(tcp|tcp4|tcp6|udp|udp4|udp6):([^:,]+):([^,]+))", Pattern::CaseInsensitive);
  // The path stops at the first comma, which starts socat's options:
  // "UNIX-LISTEN:/tmp/app.sock,fork" gives /tmp/app.sock in group 2.
  static const Pattern unixListen(R"(^unix-(listen|l):([^,]+))", Pattern::CaseInsensitive);
  // "-connect" is optional because socat takes "UNIX:/tmp/app.sock" as the short form. The path is
  // group 2 in both forms, group 1 being the optional part. A unix-listen address cannot match
  // here, as neither "-connect" nor a colon follows "unix".
  static const Pattern unixConnect(R"(^unix(-connect)?:([^,]+))", Pattern::CaseInsensitive);
  // Just the prefix is tested; the program is not captured, so its text stays the same whatever
  // command follows.
  static const Pattern runs(R"(^(exec|system):)", Pattern::CaseInsensitive);
  // These socat keywords all name a path, and the path ends at the first comma:
  // "OPEN:/tmp/out.log,append" gives /tmp/out.log in group 2.
  static const Pattern file(R"(^(open|file|create|gopen):([^,]+))", Pattern::CaseInsensitive);
  // A lone dash is socat's short name for standard input and output. The "-," test covers the dash
  // followed by options, such as "-,raw,echo=0", which an equality test would miss.
  if (value == "-" || text::toLower(value) == "stdio" || text::startsWith(value, "-,"))
    return std::string("l'entrée et la sortie du terminal");
  // For "TCP-LISTEN:8080,fork" this gives "attend les connexions sur le port 8080"; the protocol
  // and the options after the comma are left out of the text.
  if (auto m = listen.exec(value)) return tr("attend les connexions sur le port {0}", {(*m)[3]});
  // "TCP:localhost:80" gives "se connecte à localhost, port 80".
  if (auto m = connect.exec(value)) return tr("se connecte à {0}, port {1}", {(*m)[2], (*m)[3]});
  if (auto m = unixListen.exec(value)) return tr("attend les connexions sur le socket {0}", {(*m)[2]});
  if (auto m = unixConnect.exec(value)) return tr("se connecte au socket {0}", {(*m)[2]});
  if (runs.test(value)) return std::string("lance ce programme et lui passe les données");
  if (auto m = file.exec(value)) return tr("le fichier {0}", {(*m)[2]});
  // Reached by a bare path such as "/dev/ttyS0,b9600". With a keyword in front, "OPEN:/dev/ttyS0",
  // the address has already been described as a file above.
  if (text::startsWith(value, "/dev/")) return std::string("le périphérique (port série…)");
  // Other address kinds of socat, such as OPENSSL, get no description.
  return std::nullopt;
}

// ---- rules -------------------------------------------------------------------------------------

// nft flush ruleset: every rule of the firewall goes, until the rules are loaded again.
std::vector<Notice> nftFlushRule(const ParseContext&) {
  // No condition is tested: the rule is attached to the "nft flush ruleset" record alone, so
  // reaching it already means the whole rule set is being emptied. The parse context is left
  // unnamed for that reason.
  return {
      warn("firewall-off", "Toutes les règles du pare-feu sont retirées : la machine n'est plus filtrée jusqu'à ce qu'elles "
           "soient rechargées.")};
}

// route del default: the machine no longer reaches beyond its local network.
std::vector<Notice> routeDelRule(const ParseContext& ctx) {
  // "target" has to stay equal to the argument name declared by the "route del" record in
  // addLinuxAdminNetwork; the two are linked by this string and by nothing the compiler checks.
  const auto& target = ctx.args("target");
  if (std::find(target.begin(), target.end(), "default") != target.end())
    return {warn("remote-access-cut", "Sans route par défaut, la machine ne joint plus Internet, SSH à distance compris.")};
  // An empty list means no notice for this line.
  return {};
}

// ifconfig CARD down: the card stops, with every connection through it.
std::vector<Notice> ifconfigDownRule(const ParseContext& ctx) {
  // "settings" is the name of ifconfig's second argument; the card itself goes to "card". In
  // "ifconfig eth0 down" this list therefore holds just "down". Renaming the argument in the
  // record means renaming it here.
  const auto& settings = ctx.args("settings");
  // The search covers every setting, not the first one, so "down" is found after other settings
  // too. The notice shares its identifier with the one of routeDelRule, as both cut remote access.
  if (std::find(settings.begin(), settings.end(), "down") != settings.end())
    return {warn("remote-access-cut", "Les connexions qui passent par cette carte seront coupées, SSH compris.")};
  return {};
}

// ---- shared pieces -------------------------------------------------------------------------------

OptionRecord card(std::string_view flags = "-i") {
  // The flag is a parameter with "-i" as default. "any" is tcpdump's name for capturing on all
  // cards, not a card of its own; it is given twice, once as a suggestion and once for the
  // describer that explains a typed word, so the two texts should stay equal.
  return o(flags, "Carte réseau",
           val("carte", "eth0",
               suggestions({{"any", "toutes les cartes"}}) + describe(wordTable({{"any", "toutes les cartes"}}))));
}

// iptables and ip6tables share their options.
const std::vector<OptionRecord>& firewallOptions() {
  // Decides which words an option takes and which are left to firewallTail. An option whose chain
  // is optional (-L, -S, -F, -Z, -X) is declared without a value, so in "iptables -L INPUT" the
  // chain goes to the tail and a bare "iptables -L" stays valid. -A, -I, -D and -P need their
  // chain, so they take it; what follows, such as the 3 of "-D INPUT 3", goes to the tail. Adding
  // a value to one of the first group would make it take the next word.
  static const std::vector<OptionRecord> list = {
      o("-A --append", "Ajoute une règle à la fin de cette chaîne", val("chaîne", "INPUT", describe(firewallWord()))),
      o("-I --insert", "Ajoute une règle au début de cette chaîne", val("chaîne", "INPUT", describe(firewallWord()))),
      o("-D --delete", "Retire une règle de cette chaîne", val("chaîne", "INPUT", describe(firewallWord()))),
      o("-R --replace", "Remplace une règle de cette chaîne", val("chaîne", "INPUT") + hidden),
      o("-C --check", "Vérifie si cette règle existe", val("chaîne", "INPUT") + hidden),
      o("-L --list", "Affiche les règles"),
      o("-S --list-rules", "Affiche les règles comme des commandes"),
      o("-F --flush", "Retire toutes les règles (d'une chaîne, ou de toutes)"),
      o("-Z --zero", "Remet les compteurs à zéro", hidden),
      o("-N --new-chain", "Crée une chaîne", val("chaîne", "MES-REGLES") + hidden),
      o("-X --delete-chain", "Supprime les chaînes vides créées à la main", hidden),
      o("-P --policy", "Règle par défaut de cette chaîne (la valeur suit)",
        val("chaîne", "INPUT", describe(firewallWord()))),
      o("-t --table", "Table de règles",
        val("table", "nat",
            choices({{"filter", "filtrage (par défaut)"},
                     {"nat", "traduction d'adresses"},
                     {"mangle", "modification des paquets"},
                     {"raw", "avant le suivi des connexions"}}))),
      o("-n --numeric", "Adresses et ports en chiffres (plus rapide)"),
      o("-v --verbose", "Ajoute les compteurs et les cartes"),
      o("--line-numbers", "Numérote les règles (pour -D ou -I avec un numéro)"),
      o("-p --protocol", "Protocole",
        val("protocole", "tcp", choices({{"tcp", "TCP"}, {"udp", "UDP"}, {"icmp", "ICMP (ping)"}, {"all", "tous"}}))),
      o("--dport --destination-port", "Port d'arrivée", val("port", "22", describe(admin::ports))),
      o("--sport --source-port", "Port de départ", val("port", "1024:65535") + hidden),
      o("--dports", "Ports d'arrivée (avec -m multiport)", val("ports", "80,443", describe(admin::ports)) + hidden),
      o("-s --source", "Adresse de départ", val("adresse", "192.168.1.0/24")),
      o("-d --destination", "Adresse d'arrivée", val("adresse", "10.0.0.5") + hidden),
      o("-i --in-interface", "Carte d'arrivée", val("carte", "eth0") + hidden),
      o("-o --out-interface", "Carte de sortie", val("carte", "eth0") + hidden),
      o("-j --jump", "Ce que fait la règle", val("cible", "ACCEPT", describe(firewallWord()))),
      o("-m --match", "Critère de plus",
        val("module", "conntrack",
            choices({{"conntrack", "état de la connexion"},
                     {"state", "état de la connexion (ancien nom)"},
                     {"multiport", "plusieurs ports"},
                     {"comment", "commentaire"},
                     {"limit", "nombre par seconde"},
                     {"mac", "adresse matérielle"},
                     {"recent", "adresses vues récemment"},
                     {"iprange", "plage d'adresses"}})) +
            hidden),
      o("--ctstate --state", "États de connexion visés",
        val("états", "ESTABLISHED,RELATED",
            suggestions({{"NEW", "nouvelles connexions"}, {"ESTABLISHED,RELATED", "connexions déjà ouvertes"}})) +
            hidden),
      o("--comment", "Commentaire de la règle", val("texte") + hidden),
      o("--to-destination", "Nouvelle adresse d'arrivée (avec DNAT)", val("adresse:port", "192.168.1.10:80") + hidden),
      o("--to-source", "Nouvelle adresse de départ (avec SNAT)", val("adresse", "203.0.113.5") + hidden),
      o("--to-ports", "Port de cette machine (avec REDIRECT)", val("port", "8080") + hidden),
      o("--reject-with", "Réponse envoyée (avec REJECT)", val("réponse", "icmp-port-unreachable") + hidden),
      o("--log-prefix", "Début des lignes du journal (avec LOG)", val("texte", "FW: ") + hidden),
      o("--icmp-type", "Sorte de paquet ICMP", val("type", "echo-request") + hidden),
      o("--limit", "Nombre au plus (avec -m limit)", val("nombre", "5/min") + hidden),
      o("--mac-source", "Adresse matérielle de départ (avec -m mac)", val("adresse") + hidden),
      o("--set-mark", "Marque les paquets", val("marque", "1") + hidden),
      o("-w --wait", "Attend que le verrou des règles soit libre", hidden),
  };
  // Being static, the list is built once; iptables and ip6tables both read it, so an edit shows in
  // both records.
  return list;
}

// Collects the words that firewallOptions leaves free. In "iptables -P INPUT DROP" the option
// takes INPUT and DROP arrives here; in "iptables -D INPUT 3" it is the rule number. A rule
// written entirely with options, such as "-A INPUT -p tcp --dport 22 -j ACCEPT", leaves it empty,
// so it is not marked as required.
ArgRecord firewallTail() {
  // firewallWord explains chains and targets alike, which suits an argument that can hold either;
  // a rule number has no entry there.
  return arg("more", "Chaîne, numéro de règle ou règle par défaut", "DROP", many + noGlob + describe(firewallWord()));
}

// certbot's options, shared by its sub-commands.
const std::vector<OptionRecord>& certbotOptions() {
  // certbot() filters this list by key, and its own list names options by the spelling written
  // first here ("-d", "-n", "-q"). Changing which spelling comes first, or renaming one, therefore
  // has to be done in both places, or the option drops out of the sub-commands.
  static const std::vector<OptionRecord> list = {
      o("-d --domain --domains", "Nom de domaine du certificat", val("domaine", "example.org", many)),
      o("--nginx", "Passe par nginx (et le règle)"),
      o("--apache", "Passe par Apache (et le règle)"),
      o("--standalone", "Lance son propre petit serveur web le temps de la vérification"),
      o("--webroot", "Pose le fichier de vérification dans le dossier du site"),
      o("-w --webroot-path", "Dossier du site (avec --webroot)", val("dossier", "/var/www/html")),
      o("--manual", "Vérification faite à la main", hidden),
      o("--preferred-challenges", "Sorte de vérification", val("sorte", "dns") + hidden),
      o("--dry-run", "Essai sur le serveur de test : rien n'est gardé"),
      o("--test-cert --staging", "Certificat de test, non reconnu par les navigateurs", hidden),
      o("-m --email", "Adresse pour les avis d'expiration", val("adresse", "marie@example.org")),
      o("--agree-tos", "Accepte les conditions d'utilisation"),
      o("-n --non-interactive", "Ne pose aucune question (pour un script)"),
      o("--redirect", "Renvoie le HTTP vers le HTTPS", hidden),
      o("--no-redirect", "Laisse le HTTP tel quel", hidden),
      o("--expand", "Ajoute des noms à un certificat existant", hidden),
      o("--force-renewal", "Renouvelle même si la date est loin", hidden),
      o("--cert-name", "Nom du certificat", val("nom", "example.org") + hidden),
      o("--key-type", "Sorte de clé", val("sorte", "ecdsa") + hidden),
      o("-q --quiet", "N'affiche que les erreurs (pour une tâche planifiée)", hidden),
      o("--no-eff-email", "Ne partage pas l'adresse avec l'EFF", hidden),
      o("--post-hook", "Commande lancée après (recharger le serveur)",
        val("commande", "systemctl reload nginx") + hidden),
      o("--deploy-hook", "Commande lancée après chaque certificat renouvelé", val("commande") + hidden),
  };
  // certbot() copies from this shared list and does not change it, so each sub-command starts from
  // the same full set.
  return list;
}

// Builds the record of one certbot sub-command; an empty sub stands for certbot itself. Bare
// certbot and certonly receive the whole option list, the others the eight named in picking. For
// renew, --dry-run and --deploy-hook are kept and --webroot is left out.
CommandRecord certbot(std::string_view sub, std::string_view summary, std::string_view keywords,
                      std::vector<ArgRecord> args = {}) {
  // The test on the empty name avoids a trailing space: without it bare certbot would be recorded
  // as "certbot ". The view is turned into a string because a literal and a string_view cannot be
  // joined with +.
  std::string name = sub.empty() ? std::string("certbot") : "certbot " + std::string(sub);
  // The commands that get a certificate take every option; the others, those that pick one.
  static const std::vector<std::string> picking = {"-d", "--dry-run",       "--cert-name", "-n",
                                                   "-q", "--force-renewal", "--post-hook", "--deploy-hook"};
  // A fresh vector for each record, filled with copies, because the record takes it over by move
  // below and the shared static list has to stay whole.
  std::vector<OptionRecord> options;
  // The loop walks the full list and not picking, so the options keep the same order in every
  // sub-command. A name in picking that matches no key is skipped without any error.
  for (const auto& opt : certbotOptions())
    if (sub.empty() || sub == "certonly" || std::find(picking.begin(), picking.end(), opt.key()) != picking.end())
      options.push_back(opt);
  // The manual page is named because the record's name may hold two words, such as "certbot
  // renew", while all the sub-commands are documented under certbot. Administrator rights are set
  // here for the whole family, the listing included.
  return c("Services et journaux", name, summary, keywords, std::move(options), std::move(args), sudo + man("certbot"));
}

// Builds one nft sub-command with the display options they all share. Loading a file (-f),
// checking (-c) and the interactive mode (-i) are declared on the plain nft record instead. extra
// adds what is special to one record, such as the warning of "flush ruleset".
CommandRecord nft(std::string_view sub, std::string_view summary, std::string_view keywords,
                  std::vector<ArgRecord> args, const Extra& extra = {}) {
  // sub comes without the "nft " prefix, so callers pass "list table" and the record becomes "nft
  // list table". The options are written inline, so every record has its own list and one can be
  // extended without touching the others.
  return c("Pare-feu", "nft " + std::string(sub), summary, keywords,
           {o("-a --handle", "Ajoute le numéro de chaque règle"), o("-n --numeric", "Adresses et ports en chiffres"),
            o("-s --stateless", "Sans les compteurs", hidden), o("-j --json", "Au format JSON", hidden)},
           std::move(args), sudo + man("nft") + extra);
}

// A single argument gathers the family, table, chain and rule words, since nft lets the family be
// left out and the position of a word would then not tell its role. The name is "words"
// everywhere; label and example change with the record. It is not required, so a check on missing
// words would have to be added by the caller.
ArgRecord nftWords(std::string_view label, std::string_view placeholderText) {
  // Each word is described alone by nftWord: in "inet filter input" the three words get three
  // separate texts.
  return arg("words", label, placeholderText, many + noGlob + describe(nftWord()));
}

// tc: the options before the object and the settings after it.
const std::vector<OptionRecord>& tcOptions() {
  // tc writes dev, parent, handle and classid without a dash, each followed by its value.
  // Declaring them as options makes them take that value: in "tc qdisc add dev eth0 root netem
  // delay 100ms", dev takes eth0 and the words from root onwards are left for the settings
  // argument.
  static const std::vector<OptionRecord> list = {
      o("dev", "Carte réseau", val("carte", "eth0")),
      o("parent", "File parente", val("numéro", "1:") + hidden),
      o("handle", "Numéro donné à cette file", val("numéro", "1:") + hidden),
      o("classid", "Numéro de la classe", val("numéro", "1:10") + hidden),
      o("-s -stats -statistics", "Ajoute les compteurs (paquets, pertes)"),
      o("-d -details", "Ajoute le détail des réglages", hidden),
      o("-g -graph", "Dessine l'arbre des classes", hidden),
      o("-j -json", "Au format JSON", hidden),
      o("-p -pretty", "Lisible (avec -j)", hidden),
  };
  // Shared by the records of tc() and by "tc exec". tc() works on a copy, as it may add an option
  // for the records that display.
  return list;
}

// Builds one tc record. settings tells the two kinds apart: true for commands that change
// something and so accept a run of free words, false for those that display. forms holds the other
// spellings of the same command, such as "tc qdisc ls" for "tc qdisc show".
CommandRecord tc(std::string_view name, std::string_view summary, std::string_view keywords,
                 std::vector<std::string> forms, bool settings, const Extra& extra = {}) {
  std::vector<ArgRecord> args;
  // Has to be a copy: the display branch below pushes "ingress" into it, which must not reach the
  // shared list or the records that change settings.
  std::vector<OptionRecord> options = tcOptions();
  // With settings, "ingress" is already one of the words that describeTc explains, so it arrives
  // among the free words. The display commands have no free words at all, so there it has to be an
  // option to be recognised.
  if (settings)
    args.push_back(
        arg("settings", "Discipline et ses réglages", "root netem delay 100ms", many + noGlob + describe(describeTc)));
  else
    options.push_back(o("ingress", "Seulement la file d'entrée (les paquets reçus)", hidden));
  // extra comes last, after the aliases, exact matching and manual pages common to the family;
  // callers use it for sudo on the commands that change something and for the bare spellings of
  // those that display.
  CommandRecord r = c("Réseau", name, summary, keywords, std::move(options), std::move(args),
                      aliases(std::move(forms)) + exact + man("tc tc-netem") + extra);
  // Negative numbers (locredit -1470) and the connection-tracking states of a flower filter
  // (ct_state -trk, +trk+est) are values.
  static const Pattern ctState(R"(^(-[0-9]+|([-+](trk|est|new|rel|rpl|inv|dnat|snat))+)$)");
  // A leading dash would otherwise make such a word look like an option. "-1470" matches the
  // number branch and "+trk+est" the repeated one, while "-s" matches neither and stays an option.
  // It is set just for the records with a settings argument, since the others have no argument to
  // receive these words.
  if (settings) r.positional = ctState;
  return r;
}

// Builds one xdotool command. The options vector is taken by value, so the command's own options
// come first and the four general ones are appended behind them without touching the caller's
// list.
CommandRecord xdotool(std::string_view sub, std::string_view summary, std::vector<OptionRecord> options,
                      std::vector<ArgRecord> args) {
  // "%1" is xdotool's way of naming the first window of its stack, the one left there by an
  // earlier command such as search; a plain window number fits here as well.
  options.push_back(o("--window", "Fenêtre visée (numéro)", val("fenêtre", "%1") + hidden));
  options.push_back(o("--delay", "Pause entre deux actions, en millisecondes", val("ms", "100") + hidden));
  options.push_back(o("--clearmodifiers", "Relâche d'abord Maj, Ctrl et Alt", hidden));
  options.push_back(o("--sync", "Attend que l'action soit faite", hidden));
  // One set of keywords serves all the xdotool records, so a search word added here brings up the
  // whole family; what sets them apart is the name and the summary.
  return c("Variables et raccourcis", "xdotool " + std::string(sub), summary,
           "clavier souris fenêtre automatiser simuler", std::move(options), std::move(args), man("xdotool"));
}

}  // namespace

// Called from addLinuxComplements, after the base records are in place. That order matters for the
// first step, which completes records found in the network list; everything after it appends new
// records to the network, firewall, ssh, services and variables lists. Called before the base
// records, the first step would find nothing to complete and say nothing.
void addLinuxAdminNetwork(LinuxThemes& themes) {
  // A reference, so the additions land in the caller's lists. Appending to the vector can move its
  // elements, which is why the loop that holds references to records ends before the first
  // push_back; no record may be added to network from inside that loop.
  auto& network = themes.network;

  // ---- records already there: the options people add ----
  for (auto& r : network) {
    // Records are found by exact name. If the base record is renamed, the branch no longer matches
    // and its options disappear without an error.
    if (r.name == "nc") {
      // Options of several netcat variants meet in this one record; those marked (ncat) are the
      // long spellings that ncat accepts. Options followed by something, such as "-p 4444" or "-x
      // proxy:1080", carry a value so that the next word is not read as the machine or the port to
      // reach.
      addMissing(r, {o("-n", "Adresses en chiffres, sans chercher les noms"),
                     o("-p", "Port local (avec -l, le port écouté)", val("port", "4444")),
                     o("-k", "Continue d'écouter après la première connexion"),
                     o("-e", "Lance ce programme sur la connexion", val("programme", "/bin/cat") + hidden),
                     o("-c", "Lance cette commande (par sh) sur la connexion", val("commande") + hidden),
                     o("-N", "Ferme la connexion à la fin de l'entrée", hidden),
                     o("-q", "Quitte ce nombre de secondes après la fin de l'entrée", val("secondes", "1") + hidden),
                     o("-s", "Adresse locale à utiliser", val("adresse") + hidden),
                     o("-x", "Passe par ce relais (proxy)", val("adresse:port", "proxy:1080") + hidden),
                     o("-X", "Sorte de relais", val("sorte", "5") + hidden),
                     o("-4", "Seulement IPv4", hidden),
                     o("-6", "Seulement IPv6", hidden),
                     o("-C", "Termine les lignes par CRLF (comme HTTP)", hidden),
                     o("-U", "Socket local (Unix) au lieu du réseau", hidden),
                     o("-D", "Messages de débogage", hidden),
                     o("--exec", "Lance ce programme sur la connexion (ncat)", val("programme") + hidden),
                     o("--sh-exec", "Lance cette commande par sh sur la connexion (ncat)", val("commande") + hidden),
                     o("--ssl", "Chiffre la connexion (ncat)", hidden),
                     o("--keep-open", "Continue d'écouter après la première connexion (ncat)", hidden),
                     o("--listen", "Attend une connexion (ncat)", hidden)});
      // The search first keeps the alias from being listed twice when the base record already has
      // it. The alias is what makes the ncat options above useful, since a line starting with ncat
      // is then read with this record.
      if (std::find(r.aliases.begin(), r.aliases.end(), "ncat") == r.aliases.end()) r.aliases.push_back("ncat");
    } else if (r.name == "host") {
      // -W is the one option here that takes a value. Without it, "host -W 2 example.org" would
      // leave 2 to be read as the name to look up.
      addMissing(r, {o("-v", "Affiche le détail de la réponse", hidden), o("-4", "Seulement par IPv4", hidden),
                     o("-6", "Seulement par IPv6", hidden),
                     o("-W", "Attente au plus, en secondes", val("secondes", "2") + hidden),
                     o("-r", "Sans récursion (ce que le serveur sait lui-même)", hidden), o("-T", "Par TCP", hidden),
                     o("-C", "Compare les zones de tous les serveurs", hidden),
                     o("-l", "Liste la zone entière (transfert)", hidden)});
    } else if (r.name == "ping") {
      // -s, -I, -t and -M take the next word: "ping -M do -s 1000 example.org" leaves just the
      // machine as an argument. Case matters in this list: -I chooses the card and -D adds the
      // time, which are not their small-letter namesakes.
      addMissing(r, {o("-s", "Taille des paquets, en octets", val("octets", "1000") + hidden),
                     o("-q", "N'affiche que le bilan", hidden),
                     o("-I", "Part de cette carte ou adresse", val("carte", "eth0") + hidden),
                     o("-t", "Durée de vie des paquets (TTL)", val("nombre", "64") + hidden),
                     o("-f", "Envoie aussi vite que possible (administrateur)", hidden),
                     o("-D", "Ajoute l'heure à chaque ligne", hidden), o("-n", "Adresses en chiffres", hidden),
                     o("-O", "Signale les réponses manquantes", hidden),
                     o("-M", "Découpage des paquets", val("réglage", "do") + hidden),
                     o("-a", "Bip à chaque réponse", hidden)});
    } else if (r.name == "wget") {
      // -np, -nc, -nd, -nH and -nv are single wget options written with one dash and two letters,
      // so each is declared as a whole. Reading -np letter by letter would end in -p, which
      // downloads page images and styles, a different thing. --header is marked many because wget
      // accepts it several times, once per header.
      addMissing(r,
                 {o("--user", "Nom d'utilisateur (pour HTTP et FTP)", val("utilisateur", "marie")),
                  o("--password", "Mot de passe (il reste dans l'historique : préférez --ask-password)",
                    val("mot de passe") + hidden),
                  o("--ask-password", "Demande le mot de passe au moment de télécharger"),
                  o("--http-user", "Nom d'utilisateur pour le site", val("utilisateur", "marie") + hidden),
                  o("--http-password", "Mot de passe pour le site", val("mot de passe") + hidden),
                  o("--ftp-user", "Nom d'utilisateur pour FTP", val("utilisateur") + hidden),
                  o("--ftp-password", "Mot de passe pour FTP", val("mot de passe") + hidden),
                  o("-p --page-requisites", "Télécharge aussi les images et styles de chaque page"),
                  o("-k --convert-links", "Change les liens pour lire les pages sans connexion"),
                  o("-np --no-parent", "Ne remonte pas au-dessus du dossier de départ"),
                  o("-m --mirror", "Copie tout le site (récursif, sans limite de profondeur)"),
                  o("-nc --no-clobber", "Ne remplace pas un fichier déjà là", hidden),
                  o("-N --timestamping", "Seulement si le fichier est plus récent", hidden),
                  o("-nd --no-directories", "Tous les fichiers dans un seul dossier", hidden),
                  o("-nH --no-host-directories", "Sans dossier au nom du site", hidden),
                  o("-nv --no-verbose", "Moins de messages", hidden),
                  o("-b --background", "Continue en arrière-plan (messages dans wget-log)", hidden),
                  o("-i --input-file", "Télécharge les adresses listées dans ce fichier", val("fichier", "liens.txt")),
                  o("--limit-rate", "Limite le débit", val("débit", "500k") + hidden),
                  o("-U --user-agent", "Se présente sous ce nom", val("nom", "Mozilla/5.0") + hidden),
                  o("-t --tries", "Nombre d'essais", val("nombre", "3") + hidden),
                  o("-T --timeout", "Attente au plus, en secondes", val("secondes", "10") + hidden),
                  o("-w --wait", "Pause entre deux fichiers, en secondes", val("secondes", "1") + hidden),
                  o("-l --level", "Profondeur (avec -r)", val("nombre", "2") + hidden),
                  o("-A --accept", "Seulement ces sortes de fichiers", val("extensions", "pdf,jpg") + hidden),
                  o("-R --reject", "Sans ces sortes de fichiers", val("extensions", "gif") + hidden),
                  o("-e --execute", "Réglage comme dans .wgetrc", val("réglage", "robots=off") + hidden),
                  o("--spider", "Vérifie que l'adresse répond, sans télécharger", hidden),
                  o("-S --server-response", "Affiche les en-têtes de la réponse", hidden),
                  o("--header", "En-tête de plus", val("en-tête", "Accept: application/json", many) + hidden),
                  o("--post-data", "Envoie ces données (POST)", val("données", "a=1") + hidden),
                  o("-o --output-file", "Messages dans ce fichier", val("fichier", "wget.log") + hidden),
                  o("-a --append-output", "Messages ajoutés à ce fichier", val("fichier", "wget.log") + hidden),
                  o("-4 --inet4-only", "Seulement IPv4", hidden),
                  o("-6 --inet6-only", "Seulement IPv6", hidden),
                  o("--content-disposition", "Nomme le fichier comme le site le propose", hidden),
                  o("--show-progress", "Barre de progression même avec -q", hidden)});
    }
  }

  // ---- tc: the queues of a card ----
  network.push_back(tc("tc qdisc show", "Affiche les files d'attente des cartes réseau.", "file attente débit carte",
                       {"tc qdisc ls", "tc qdisc list", "tc qdisc sh", "tc q show", "tc q ls", "tc q s"}, false,
                       bareAliases({"tc qdisc", "tc q"})));
  // Passes true for settings. In "tc qdisc add dev eth0 root tbf rate 10mbit", dev takes eth0 and
  // the rest goes to describeTc word by word: tbf and rate come from its table, and 10mbit becomes
  // "10 Mbit par seconde".
  network.push_back(tc("tc qdisc add", "Ajoute une file d'attente à une carte : limite le débit, simule un délai…",
                       "débit limiter délai simuler perte netem", {"tc qdisc a", "tc q add", "tc q a"}, true, sudo));
  // replace shares this record with change because it takes the same words; in tc the difference
  // is that replace also creates the queue when there is none, while change needs one.
  network.push_back(tc("tc qdisc change", "Change les réglages d'une file d'attente.", "débit délai changer netem",
                       {"tc qdisc replace", "tc qdisc c", "tc q change", "tc q replace"}, true, sudo));
  // Settings are accepted here too, because tc has to be told which queue to remove: in "tc qdisc
  // del dev eth0 root" the word root is a free word and not an option.
  network.push_back(tc("tc qdisc del", "Retire une file d'attente : la carte revient à la file par défaut.",
                       "retirer débit délai netem", {"tc qdisc delete", "tc qdisc d", "tc q del"}, true, sudo));
  // "tc class" alone is also the beginning of "tc class add", so it is passed through bareAliases
  // and kept apart from the full spellings in the forms list.
  network.push_back(tc("tc class show", "Affiche les classes de partage du débit.", "classes débit",
                       {"tc class ls", "tc class list"}, false, bareAliases({"tc class"})));
  // In "tc class add dev eth0 parent 1: classid 1:10 htb rate 5mbit", the options take dev, parent
  // and classid with their values, and "htb rate 5mbit" is left as settings. The other verbs
  // listed take words of the same shape.
  network.push_back(tc("tc class add", "Ajoute une classe de partage du débit.", "classe débit partage",
                       {"tc class change", "tc class replace", "tc class del", "tc class delete"}, true, sudo));
  // Built with c() and not tc(), because its words name a tool and a file: describeTc and the
  // pattern for negative values have no place here. The words are required, as tc exec does
  // nothing without a tool to run.
  network.push_back(c(
      "Réseau", "tc exec", "Outils des programmes eBPF de tc (tc exec bpf imp, graft…).", "ebpf bpf programme",
      tcOptions(), {arg("words", "Outil et ses réglages (bpf imp FICHIER…)", "bpf imp /tmp/bpf", must + many + noGlob)},
      exact + sudo + man("tc-bpf")));
  // Passing false leaves this record without free words. As with classes, the bare "tc filter"
  // starts the longer commands too and is declared apart.
  network.push_back(tc("tc filter show", "Affiche les filtres qui trient les paquets entre les classes.",
                       "filtres trier paquets", {"tc filter ls", "tc filter list"}, false, bareAliases({"tc filter"})));
  // This is where the value pattern set by tc() matters most: in "flower ct_state -trk" the last
  // word starts with a dash and still has to be read as a setting.
  network.push_back(tc("tc filter add", "Ajoute un filtre qui trie les paquets ou agit sur eux.",
                       "filtre trier paquets action",
                       {"tc filter change", "tc filter replace", "tc filter del", "tc filter delete"}, true, sudo));

  // ---- capture and scans ----
  network.push_back(
      c("Réseau", "tcpdump", "Affiche les paquets qui passent sur une carte réseau (Ctrl+C pour arrêter).",
        "capture paquets trafic sniffer analyser",
        {
            card(),
            o("-n", "Adresses et ports en chiffres (plus rapide)"),
            o("-w", "Enregistre les paquets dans ce fichier (à lire avec -r ou Wireshark)",
              val("fichier", "capture.pcap")),
            o("-r", "Lit les paquets de ce fichier au lieu de la carte", val("fichier", "capture.pcap")),
            o("-c", "S'arrête après ce nombre de paquets", val("nombre", "100")),
            o("-A", "Affiche le contenu en texte"),
            o("-X", "Affiche le contenu en hexadécimal et en texte"),
            o("-v", "Plus de détails (-vv, -vvv encore plus)"),
            o("-e", "Ajoute les adresses matérielles (MAC)", hidden),
            o("-s --snapshot-length", "Octets gardés par paquet (0 = tout)", val("octets", "0") + hidden),
            o("-l", "Affiche chaque ligne tout de suite (pour un tube)", hidden),
            o("-q", "Lignes courtes", hidden),
            o("-t", "Sans l'heure (-tttt : date et heure complètes)", hidden),
            o("-D --list-interfaces", "Liste les cartes où capturer"),
            o("-S", "Numéros de séquence TCP complets", hidden),
            o("-C", "Change de fichier tous les N millions d'octets (avec -w)", val("taille", "100") + hidden),
            o("-G", "Change de fichier toutes les N secondes (avec -w)", val("secondes", "3600") + hidden),
            o("-W", "Nombre de fichiers gardés (avec -C ou -G)", val("nombre", "5") + hidden),
            o("-Z", "Continue sous cet utilisateur", val("utilisateur", "tcpdump") + hidden),
            o("-p --no-promiscuous-mode", "Seulement les paquets pour cette machine", hidden),
            o("-U --packet-buffered", "Écrit chaque paquet tout de suite (avec -w)", hidden),
            o("-K", "Ne vérifie pas les sommes de contrôle", hidden),
            o("-Q --direction", "Sens des paquets",
              val("sens", "in", choices({{"in", "entrants"}, {"out", "sortants"}, {"inout", "les deux"}})) + hidden),
            o("-F", "Lit le filtre dans ce fichier", val("fichier") + hidden),
        },
        {
            arg("filter", "Filtre des paquets", "port 80", many + noGlob + describe(captureWord())),
        },
        sudo));

  // nmap writes many options with one dash and several letters (-sS, -Pn, -oN), so each is
  // declared whole and the record asks for exact matching. -p and -T are marked attached because
  // their value is commonly glued on, as in "-p22,80" or "-T4". The output options take a file
  // name; without a value that name would be read as one more target.
  network.push_back(
      c("Réseau", "nmap", "Cherche les machines d'un réseau et les ports ouverts (sur vos machines seulement).",
        "scanner ports ouverts machines réseau découvrir",
        {
            o("-p", "Ports à tester", val("ports", "22,80,443", describe(admin::ports)) + attached),
            o("-sS", "Test discret, sans finir la connexion (administrateur)"),
            o("-sT", "Test par connexion complète", hidden),
            o("-sU", "Ports UDP", hidden),
            o("-sV", "Cherche le programme et sa version derrière chaque port"),
            o("-sC", "Lance les scripts de test par défaut", hidden),
            o("-sn", "Cherche seulement les machines qui répondent, sans tester les ports"),
            o("-Pn", "Teste les ports même si la machine ne répond pas au ping"),
            o("-O", "Devine le système de la machine (administrateur)"),
            o("-A", "Tout à la fois : système, versions, scripts et chemin"),
            o("-F", "Seulement les 100 ports les plus courants"),
            o("--top-ports", "Les N ports les plus courants", val("nombre", "1000") + hidden),
            o("-T", "Vitesse, de 0 (lent, discret) à 5 (rapide)", val("vitesse", "4") + attached),
            o("-v", "Plus de détails", hidden),
            o("-vv", "Encore plus de détails", hidden),
            o("-n", "Sans chercher les noms des machines", hidden),
            o("-6", "Adresses IPv6", hidden),
            o("--open", "Seulement les ports ouverts", hidden),
            o("--reason", "Dit pourquoi chaque port a cet état", hidden),
            o("--script", "Scripts de test à lancer", val("scripts", "vuln") + hidden),
            o("-oN", "Résultat en texte dans ce fichier", val("fichier", "scan.txt") + hidden),
            o("-oX", "Résultat en XML dans ce fichier", val("fichier", "scan.xml") + hidden),
            o("-oG", "Résultat en lignes faciles à filtrer dans ce fichier", val("fichier", "scan.gnmap") + hidden),
            o("-oA", "Résultat dans les trois formats (nom de base)", val("nom", "scan") + hidden),
            o("-iL", "Lit les machines dans ce fichier", val("fichier", "cibles.txt") + hidden),
            o("--exclude", "Sauf ces machines", val("machines") + hidden),
            o("-e", "Passe par cette carte", val("carte", "eth0") + hidden),
            o("--min-rate", "Au moins N paquets par seconde", val("nombre", "1000") + hidden),
            o("--traceroute", "Ajoute le chemin vers chaque machine", hidden),
        },
        {
            arg("targets", "Machines ou réseau (192.168.1.0/24)", "192.168.1.0/24", must + many + noGlob),
        },
        exact));

  // ---- firewall tables ----
  auto& firewall = themes.firewall;
  // The two aliases name the same command over the two kernel back ends, with the same options. No
  // warning is attached to this record, so the one for an emptied firewall comes from "nft flush
  // ruleset".
  firewall.push_back(c("Pare-feu", "iptables", "Affiche ou change les règles du pare-feu du noyau (IPv4).",
                       "pare-feu règles ports bloquer autoriser firewall", firewallOptions(), {firewallTail()},
                       aliases({"iptables-nft", "iptables-legacy"}) + sudo));
  // A record of its own and not an alias of iptables, so that the summary and the keywords speak
  // of IPv6, while options and tail come from the same functions. Two manual page names are given,
  // the second being the shared iptables page.
  firewall.push_back(c("Pare-feu", "ip6tables", "Affiche ou change les règles du pare-feu du noyau (IPv6).",
                       "pare-feu règles ipv6 bloquer autoriser", firewallOptions(), {firewallTail()},
                       sudo + man("ip6tables iptables")));
  // There is no file argument because iptables-save writes to its standard output; keeping the
  // rules in a file is done by the shell, with a redirection.
  firewall.push_back(c("Pare-feu", "iptables-save", "Affiche toutes les règles du pare-feu, à garder dans un fichier.",
                       "sauvegarder règles pare-feu",
                       {o("-t --table", "Seulement cette table", val("table", "nat") + hidden),
                        o("-c --counters", "Avec les compteurs", hidden)},
                       {}, aliases({"ip6tables-save"}) + sudo));
  // Has its own option list because the letters change meaning: -t is --test here and --table for
  // iptables, and -n is --noflush here and --numeric there. Reusing firewallOptions would describe
  // them wrongly. The file is not required, as the command reads its standard input without one.
  firewall.push_back(
      c("Pare-feu", "iptables-restore", "Remplace les règles du pare-feu par celles d'un fichier.",
        "restaurer charger règles pare-feu",
        {o("-n --noflush", "Ajoute aux règles en place au lieu de les remplacer"),
         o("-t --test", "Vérifie le fichier sans rien charger"), o("-c --counters", "Reprend les compteurs", hidden)},
        {arg("file", "Fichier de règles", "/etc/iptables/rules.v4")}, aliases({"ip6tables-restore"}) + sudo));

  // The general record, for uses without a sub-command such as "nft -f /etc/nftables.conf" and for
  // commands that have no record of their own below, such as "nft list sets". Its words argument
  // therefore takes the command itself and not just what follows it.
  firewall.push_back(
      c("Pare-feu", "nft", "Affiche ou change les règles du pare-feu nftables.", "pare-feu nftables règles",
        {o("-f --file", "Charge les règles de ce fichier", val("fichier", "/etc/nftables.conf")),
         o("-c --check", "Vérifie seulement, sans rien charger"), o("-a --handle", "Ajoute le numéro de chaque règle"),
         o("-n --numeric", "Adresses et ports en chiffres"),
         o("-i --interactive", "Lit les commandes au clavier", hidden), o("-j --json", "Au format JSON", hidden)},
        {nftWords("Commande nftables", "list ruleset")}, sudo));
  // The family is a filter and may be left out: "nft list ruleset" shows everything, "nft list
  // ruleset inet" just the tables of that family.
  firewall.push_back(nft("list ruleset", "Affiche toutes les règles du pare-feu.", "voir règles pare-feu",
                         {nftWords("Famille", "inet")}));
  // The plural and the singular are two commands of nft: "list tables" gives names, while "list
  // table inet filter" shows the content of one table.
  firewall.push_back(
      nft("list tables", "Liste les tables de règles.", "tables pare-feu", {nftWords("Famille", "inet")}));
  firewall.push_back(
      nft("list table", "Affiche une table de règles.", "table pare-feu", {nftWords("Famille et nom", "inet filter")}));
  // Naming the chain needs its table too, because nft chains live inside a table and two tables
  // can each have an input chain.
  firewall.push_back(nft("list chain", "Affiche une chaîne de règles.", "chaîne pare-feu",
                         {nftWords("Famille, table et chaîne", "inet filter input")}));
  firewall.push_back(nft("add table", "Crée une table de règles.", "créer table pare-feu",
                         {nftWords("Famille et nom", "inet filter")}));
  // The settings of a base chain are written between braces with semicolons, as in "{ type filter
  // hook input priority 0 ; }". These characters mean something to the shell, so on a real command
  // line they have to be quoted or escaped.
  firewall.push_back(nft("add chain", "Crée une chaîne de règles dans une table.", "créer chaîne pare-feu",
                         {nftWords("Famille, table, chaîne et réglages", "inet filter input")}));
  // In the example, inet, filter and input say where the rule goes, "tcp dport 22" is the
  // condition and accept the action. Each word is looked up in nftWord; the number 22 has no entry
  // there and stays without a text.
  firewall.push_back(
      nft("add rule", "Ajoute une règle à la fin d'une chaîne.", "ajouter règle pare-feu port",
          {nftWords("Famille, table, chaîne, puis conditions et action", "inet filter input tcp dport 22 accept")}));
  // Separate from "add rule" because the place changes the result: the rules of a chain are read
  // in order, so an accept put at the start is met before a drop that is already there, while one
  // added at the end comes after it.
  firewall.push_back(
      nft("insert rule", "Ajoute une règle au début d'une chaîne.", "ajouter règle pare-feu début",
          {nftWords("Famille, table, chaîne, puis conditions et action", "inet filter input tcp dport 22 accept")}));
  // nft removes a rule by its handle, not by its text. nft() gives -a to every sub-command, so
  // "nft -a list chain inet filter input" shows the number to write after handle.
  firewall.push_back(nft("delete rule", "Retire une règle (par son numéro, vu avec nft -a).",
                         "retirer supprimer règle pare-feu",
                         {nftWords("Famille, table, chaîne et numéro", "inet filter input handle 5")}));
  firewall.push_back(nft("delete table", "Supprime une table et toutes ses règles.", "supprimer table pare-feu",
                         {nftWords("Famille et nom", "inet filter")}));
  // Takes no words, so the argument list is empty. check() links the record to nftFlushRule, which
  // warns without looking at the line.
  firewall.push_back(
      nft("flush ruleset", "Retire toutes les règles du pare-feu.", "vider règles pare-feu", {}, check(nftFlushRule)));
  // The chain itself stays, with its default policy. If that policy is drop, emptying the chain
  // blocks the traffic its rules used to accept.
  firewall.push_back(nft("flush chain", "Retire les règles d'une chaîne.", "vider chaîne pare-feu",
                         {nftWords("Famille, table et chaîne", "inet filter input")}));

  // ---- the older tools ----
  network.push_back(c("Réseau", "route", "Affiche la table de routage (ancien outil ; ip route le remplace).",
                      "routes passerelle table routage",
                      {o("-n", "Adresses en chiffres (plus rapide)"), o("-e", "Présentation de netstat", hidden),
                       o("-A", "Famille d'adresses", val("famille", "inet6") + hidden),
                       o("-v", "Plus de détails", hidden), o("-6", "Routes IPv6", hidden)},
                      {}));
  // Adding and deleting take the same options and destination, so one body builds both records and
  // the verb picks the texts.
  for (std::string_view verb : {"add", "del"}) {
    // Used for the wording and, at the end of the record, for the check: deleting is the verb that
    // can cut the machine off.
    const bool add = verb == "add";
    network.push_back(c(
        "Réseau", "route " + std::string(verb),
        add ? "Ajoute une route (ancien outil ; ip route add le remplace)." : "Supprime une route (ancien outil).",
        add ? "ajouter route passerelle" : "supprimer route passerelle",
        {o("gw", "Passerelle par où passer", val("adresse", "192.168.1.1")),
         o("netmask", "Masque du réseau", val("masque", "255.255.255.0")),
         o("dev", "Carte réseau à utiliser", val("carte", "eth0")),
         o("metric", "Priorité", val("nombre", "100") + hidden), o("-net", "La destination est un réseau"),
         o("-host", "La destination est une machine"), o("-A", "Famille d'adresses", val("famille", "inet6") + hidden)},
        {arg("target", "Destination (default = tout le reste)", "default",
             must + suggestions({{"default", "toute adresse sans route plus précise"}}))},
        sudo + man("route") + (add ? Extra{} : check(routeDelRule))));
  }

  network.push_back(
      c("Réseau", "arp", "Affiche les machines vues sur le réseau local (ancien outil ; ip neigh le remplace).",
        "arp voisins adresses mac",
        {o("-a", "Toutes les machines connues"), o("-n", "Adresses en chiffres (plus rapide)"),
         o("-e", "Présentation en colonnes", hidden), o("-d", "Oublie cette machine", val("adresse", "192.168.1.30")),
         o("-s", "Ajoute cette machine (adresse, puis adresse matérielle)", val("adresse", "192.168.1.30")),
         o("-i", "Seulement cette carte", val("carte", "eth0") + hidden), o("-v", "Plus de détails", hidden)},
        {arg("host", "Machine (ou adresse matérielle avec -s)", "192.168.1.30", many + noGlob)}));

  // The first free word is the card and the rest are settings; ifconfigDownRule depends on that
  // split and on the name "settings". The value after netmask or mtu is a word of its own, so the
  // texts of these keywords announce it. The card is optional, since a bare ifconfig displays the
  // active cards, and no administrator rights are asked for because displaying needs none.
  network.push_back(c("Réseau", "ifconfig", "Affiche ou règle les cartes réseau (ancien outil ; ip addr le remplace).",
                      "carte réseau adresse ip interface",
                      {o("-a", "Aussi les cartes inactives"), o("-s", "Compteurs en bref", hidden)},
                      {arg("card", "Carte réseau", "eth0"),
                       arg("settings", "Adresse ou réglage (up, down, netmask…)", "192.168.1.50",
                           many + noGlob +
                               describe(wordTable({{"up", "active la carte"},
                                                   {"down", "désactive la carte"},
                                                   {"netmask", "masque du réseau (la valeur suit)"},
                                                   {"broadcast", "adresse de diffusion (la valeur suit)"},
                                                   {"mtu", "taille maximale des paquets (la valeur suit)"},
                                                   {"promisc", "reçoit tous les paquets du réseau"},
                                                   {"hw", "adresse matérielle (la valeur suit)"}})))},
                      check(ifconfigDownRule)));

  // None of these options takes a value, which is what allows the usual grouped form "netstat
  // -tlnp": TCP, listening, numbers and program. Giving a value to one of them would change how
  // such a group is read. There are no free words either, hence the empty last list.
  network.push_back(
      c("Réseau", "netstat", "Affiche les connexions et les ports ouverts (ancien outil ; ss le remplace).",
        "connexions ports écoute ouverts",
        {o("-t --tcp", "Connexions TCP"), o("-u --udp", "Connexions UDP"),
         o("-l --listening", "Seulement les ports en écoute"), o("-n --numeric", "Adresses et ports en chiffres"),
         o("-p --program", "Ajoute le programme de chaque connexion"), o("-a --all", "Toutes les connexions"),
         o("-r --route", "Table de routage"), o("-i --interfaces", "Compteurs des cartes"),
         o("-s --statistics", "Statistiques", hidden), o("-e --extend", "Plus de détails", hidden),
         o("-c --continuous", "Répète chaque seconde", hidden), o("-x --unix", "Sockets locales (Unix)", hidden)},
        {}));

  // Laid out like ifconfig: card first, then pairs of keyword and value. In "iwconfig wlan0 essid
  // MaBox", essid has a text and MaBox, being its value, has none. There are no dashed options, so
  // the option list is empty.
  network.push_back(c("Réseau", "iwconfig", "Affiche ou règle les cartes Wi-Fi (ancien outil ; iw le remplace).",
                      "wifi sans fil carte réglages", {},
                      {arg("card", "Carte Wi-Fi", "wlan0"),
                       arg("settings", "Réglages (essid, mode, channel…)", "essid MaBox",
                           many + noGlob +
                               describe(wordTable({{"essid", "nom du réseau (la valeur suit)"},
                                                   {"mode", "mode de la carte (la valeur suit)"},
                                                   {"channel", "canal (la valeur suit)"},
                                                   {"freq", "fréquence (la valeur suit)"},
                                                   {"key", "clé WEP (la valeur suit)"},
                                                   {"power", "économie d'énergie (on ou off)"},
                                                   {"txpower", "puissance d'émission (la valeur suit)"},
                                                   {"ap", "point d'accès (la valeur suit)"}})))},
                      sudo));

  // dev is part of the record's name, so the first free word is the card. The words after it are
  // described one at a time: in "iw dev wlan0 station dump", station says "machines connectées
  // (avec dump)" and dump completes it with "toutes", a text that makes sense just after station.
  // Neither argument is required, because "iw dev" alone lists the cards.
  network.push_back(c(
      "Réseau", "iw dev", "Liste les cartes Wi-Fi, ou agit sur l'une d'elles.", "wifi sans fil carte scanner réseaux",
      {},
      {arg("card", "Carte Wi-Fi", "wlan0"), arg("action", "Action", "scan",
                                                many + noGlob +
                                                    describe(wordTable({{"scan", "cherche les réseaux Wi-Fi autour"},
                                                                        {"link", "état de la connexion en cours"},
                                                                        {"info", "réglages de la carte"},
                                                                        {"station", "machines connectées (avec dump)"},
                                                                        {"dump", "toutes"},
                                                                        {"set", "change un réglage"},
                                                                        {"connect", "se connecte à un réseau ouvert"},
                                                                        {"disconnect", "se déconnecte"},
                                                                        {"power_save", "économie d'énergie"}})))},
      man("iw")));
  // "iw phy" is an alias because, with nothing after it, it prints the same capabilities as "iw
  // list". The page is named since the manual has one entry, iw, for all its sub-commands.
  network.push_back(c("Réseau", "iw list", "Affiche ce que savent faire les cartes Wi-Fi.", "wifi carte capacités", {},
                      {}, aliases({"iw phy"}) + man("iw")));
  // Reading the region needs no special rights, so sudo appears on "iw reg set" alone.
  network.push_back(c("Réseau", "iw reg get", "Affiche le pays réglé pour le Wi-Fi (canaux permis).",
                      "wifi pays région canaux", {}, {}, man("iw")));
  // The country is required: without it there is nothing to set. The expected form is the
  // two-letter code in capitals, such as FR.
  network.push_back(c("Réseau", "iw reg set", "Règle le pays du Wi-Fi (canaux permis).", "wifi pays région", {},
                      {arg("country", "Pays (deux lettres)", "FR", must)}, sudo + man("iw")));

  // The letters choose the operation and are declared without a value, because the card comes
  // right after them. In "ethtool -s eth0 speed 1000 duplex full", a value on -s would take eth0;
  // as declared, eth0 fills the required card and the rest goes to settings. Case separates
  // reading from changing: -k, -a, -g and -l display what -K, -A, -G and -L modify.
  network.push_back(
      c("Réseau", "ethtool", "Affiche ou règle une carte réseau : vitesse, câble, pilote.",
        "carte réseau vitesse câble pilote duplex",
        {o("-i --driver", "Pilote de la carte"), o("-S --statistics", "Compteurs de la carte"),
         o("-k --show-features --show-offload", "Fonctions de la carte et leur état"),
         o("-K --features --offload", "Active ou désactive des fonctions", hidden),
         o("-s --change", "Change des réglages (speed, duplex, autoneg, wol)"),
         o("-p --identify", "Fait clignoter la carte pour la trouver", hidden),
         o("-a --show-pause", "Réglages de pause", hidden), o("-A --pause", "Change la pause", hidden),
         o("-g --show-ring", "Tailles des tampons", hidden), o("-G --set-ring", "Change les tampons", hidden),
         o("-l --show-channels", "Files de la carte", hidden), o("-L --set-channels", "Change les files", hidden),
         o("-t --test", "Teste la carte", hidden), o("-r --negotiate", "Renégocie la vitesse", hidden),
         o("-m --dump-module-eeprom --module-info", "Informations du module optique", hidden),
         o("-P --show-permaddr", "Adresse matérielle d'origine", hidden)},
        {arg("card", "Carte réseau", "eth0", must),
         arg("settings", "Réglages", "speed 1000 duplex full",
             many + noGlob + hidden +
                 describe(wordTable({{"speed", "vitesse en Mbit/s (la valeur suit)"},
                                     {"duplex", "envoi et réception en même temps (full) ou non (half)"},
                                     {"autoneg", "négociation automatique (on ou off)"},
                                     {"wol", "réveil par le réseau (g pour l'activer, d pour non)"}})))}));

  // "mtr -r -c 10 example.org" sends ten rounds and prints one report, which suits a script;
  // without -r the display goes on live. Small and capital letters differ: -t is the full-terminal
  // display and -T uses TCP, and -P gives a port that has a meaning with -T or -u.
  network.push_back(
      c("Réseau", "mtr", "Suit le chemin vers une machine et mesure les pertes à chaque étape, en direct.",
        "chemin route pertes réseau lent traceroute ping",
        {o("-r --report", "Un bilan à la fin au lieu de l'affichage en direct"),
         o("-c --report-cycles", "Nombre d'envois", val("nombre", "10")),
         o("-n --no-dns", "Adresses en chiffres (plus rapide)"),
         o("-w --report-wide", "Bilan sans couper les noms", hidden), o("-b --show-ips", "Noms et adresses", hidden),
         o("-z --aslookup", "Ajoute le réseau (AS)", hidden), o("-T --tcp", "Par TCP", hidden),
         o("-u --udp", "Par UDP", hidden), o("-P --port", "Port visé (avec -T ou -u)", val("port", "443") + hidden),
         o("-i --interval", "Secondes entre deux envois", val("secondes", "1") + hidden),
         o("-4", "Seulement IPv4", hidden), o("-6", "Seulement IPv6", hidden),
         o("-t --curses", "Affichage plein terminal", hidden), o("--json", "Au format JSON", hidden)},
        {host("Machine")}, aliases({"mtr-tiny"})));

  // -h takes a value because for whois it names the server to ask and is not a request for help;
  // without the value, the server's name would be read as the domain.
  network.push_back(c("Réseau", "whois", "Affiche à qui appartient un nom de domaine ou une adresse IP.",
                      "domaine propriétaire adresse ip registre",
                      {o("-h --host", "Serveur whois à interroger", val("serveur", "whois.afnic.fr") + hidden),
                       o("-H", "Sans les mentions légales", hidden)},
                      {host("Domaine ou adresse")}));

  // The port is a second free word and not an option, as in "telnet example.org 80", so the order
  // of the two arguments matters. It is not required, 23 being the default.
  network.push_back(c("Réseau", "telnet", "Ouvre une connexion texte vers un port (pour tester ; rien n'est chiffré).",
                      "connexion port tester texte",
                      {o("-l", "Utilisateur", val("utilisateur", "marie") + hidden), o("-4", "Seulement IPv4", hidden),
                       o("-6", "Seulement IPv6", hidden)},
                      {host("Machine"), arg("port", "Port (23 par défaut)", "80")}));

  // Both points are required and each goes alone through describeSocatAddress:
  // "TCP-LISTEN:8080,fork" and "TCP:localhost:80" together read as waiting on port 8080 and
  // connecting to localhost, port 80. Their order counts with -u and -U, which keep one direction
  // each. -t and -T are two different delays. -ly and -lm carry their optional facility glued on,
  // hence attached, while -lf takes the file name as a value.
  network.push_back(c(
      "Réseau", "socat", "Relie deux points d'échange : port, fichier, programme ou terminal.",
      "relais port rediriger tunnel connexion",
      {o("-d", "Messages de suivi (-d -d : plus)"), o("-v", "Affiche les données qui passent", hidden),
       o("-x", "Affiche les données en hexadécimal", hidden),
       o("-u", "Dans un seul sens : de la première adresse vers la seconde"),
       o("-U", "Dans un seul sens : de la seconde adresse vers la première", hidden),
       o("-t", "Attente en fin de transfert, en secondes", val("secondes", "0.5") + hidden),
       o("-T", "Arrête après ce temps sans données", val("secondes", "60") + hidden), o("-4", "Seulement IPv4", hidden),
       o("-6", "Seulement IPv6", hidden), o("-ly", "Messages vers le journal du système", attached + hidden),
       o("-lm", "Messages vers le journal, puis le terminal", attached + hidden),
       o("-lf", "Messages dans ce fichier", val("fichier") + hidden)},
      {arg("from", "Premier point", "TCP-LISTEN:8080,fork", must + describe(describeSocatAddress)),
       arg("to", "Second point", "TCP:localhost:80", must + describe(describeSocatAddress))},
      exact));

  // ---- SSH helpers and shares ----
  auto& ssh = themes.ssh;
  ssh.push_back(c("SSH et transferts", "sshpass",
                  "Donne le mot de passe à ssh sans qu'on le tape (une clé SSH est plus sûre).",
                  "mot de passe ssh automatique script",
                  {o("-p", "Mot de passe écrit dans la commande (il reste dans l'historique)", val("mot de passe")),
                   o("-f", "Lit le mot de passe dans ce fichier", val("fichier", "~/.motdepasse")),
                   o("-e", "Lit le mot de passe dans la variable SSHPASS"),
                   o("-P", "Texte qui annonce la demande du mot de passe", val("texte", "assword") + hidden),
                   o("-v", "Messages de suivi", hidden)},
                  {commandToRun("Commande à lancer", "ssh marie@example.org")}));

  // -L takes the machine as its value, so "smbclient -L nas.local -U marie" has no share left to
  // name; this is why the service argument is not required. The password can follow the share as a
  // second free word, and it is declared so that it is not taken for another share.
  ssh.push_back(
      c("SSH et transferts", "smbclient", "Accède à un partage Windows (Samba) : liste, envoie, récupère.",
        "partage windows samba réseau fichiers",
        {o("-L --list", "Liste les partages de cette machine", val("machine", "nas.local")),
         o("-U --user", "Utilisateur (utilisateur%motdepasse écrit le mot de passe en clair)",
           val("utilisateur", "marie")),
         o("-N --no-pass", "Sans mot de passe (invité)"),
         o("-c --command", "Commandes à lancer, séparées par des ;", val("commandes", "ls")),
         o("-W --workgroup", "Groupe de travail ou domaine", val("groupe", "WORKGROUP") + hidden),
         o("-A --authentication-file", "Lit l'utilisateur et le mot de passe dans ce fichier", val("fichier") + hidden),
         o("-p --port", "Port", val("port", "445") + hidden),
         o("-m --max-protocol", "Version du protocole au plus", val("version", "SMB3") + hidden),
         o("-k --kerberos", "Connexion par Kerberos", hidden), o("-g --grepable", "Sortie facile à filtrer", hidden),
         o("-D --directory", "Va d'abord dans ce dossier", val("dossier") + hidden)},
        {arg("service", "Partage (//machine/partage)", "//nas.local/photos"),
         arg("password", "Mot de passe", "", hidden)}));

  // ---- web servers and certificates ----
  auto& services = themes.services;
  // -s has a closed list because nginx accepts just these four orders. stop and quit differ for
  // visitors: the first cuts the requests in progress, the second lets them finish. The example
  // for -g ends with a semicolon, which nginx requires and which has to be quoted in a shell.
  // Everything is done through options, so there are no arguments.
  services.push_back(
      c("Services et journaux", "nginx", "Serveur web : vérifie sa configuration ou lui envoie un ordre.",
        "serveur web configuration recharger site",
        {o("-t", "Vérifie la configuration, sans rien lancer"), o("-T", "Vérifie et affiche toute la configuration"),
         o("-s", "Envoie un ordre au serveur qui tourne",
           val("ordre", "reload",
               choices({{"reload", "relit la configuration sans couper"},
                        {"stop", "arrête tout de suite"},
                        {"quit", "arrête après les requêtes en cours"},
                        {"reopen", "rouvre les fichiers de journal"}}))),
         o("-c", "Fichier de configuration", val("fichier", "/etc/nginx/nginx.conf") + hidden),
         o("-g", "Réglages de plus", val("réglages", "daemon off;") + hidden),
         o("-p", "Dossier de base", val("dossier") + hidden), o("-q", "Sans messages (avec -t)", hidden),
         o("-v", "Version"), o("-V", "Version et options de construction", hidden)},
        {}, sudo));
  // Two orders are suggested, checking and reloading without a cut, while the describer also
  // explains those that start, stop or restart the server when they are typed. An order added to
  // the suggestions needs its entry in the word table as well.
  services.push_back(c("Services et journaux", "apache2ctl",
                       "Serveur web Apache : vérifie sa configuration ou le pilote.",
                       "serveur web apache configuration recharger",
                       {o("-t", "Vérifie la configuration"), o("-S", "Affiche les sites configurés"),
                        o("-M", "Liste les modules chargés"), o("-V", "Version et réglages de construction", hidden),
                        o("-v", "Version", hidden), o("-k", "Ordre envoyé", val("ordre", "graceful") + hidden)},
                       {arg("action", "Ordre", "configtest",
                            suggestions({{"configtest", "vérifie la configuration"},
                                         {"graceful", "relit la configuration sans couper"}}) +
                                describe(wordTable({{"configtest", "vérifie la configuration"},
                                                    {"graceful", "relit la configuration sans couper les visiteurs"},
                                                    {"restart", "redémarre le serveur"},
                                                    {"start", "démarre le serveur"},
                                                    {"stop", "arrête le serveur"},
                                                    {"graceful-stop", "arrête après les requêtes en cours"},
                                                    {"status", "affiche l'état"},
                                                    {"fullstatus", "affiche l'état en détail"}})))},
                       aliases({"apachectl"}) + sudo));

  // The empty name selects plain certbot, which gets the full option list because it obtains
  // certificates itself; with no fourth argument the record has no free words.
  services.push_back(certbot("", "Obtient ou renouvelle des certificats HTTPS gratuits (Let's Encrypt).",
                             "certificat https ssl tls lets encrypt site"));
  // certbot() compares this name with "certonly" to give it the full option list, so renaming it
  // here alone would cut it down to the short one.
  services.push_back(certbot("certonly", "Obtient un certificat sans toucher à la configuration du serveur web.",
                             "certificat obtenir https"));
  // Receives the eight options of picking. Among them, -q and --deploy-hook suit the scheduled
  // task that usually runs it: no output, and a server reload after each certificate that is
  // really renewed. --dry-run tries the renewal without keeping anything.
  services.push_back(
      certbot("renew", "Renouvelle les certificats qui expirent bientôt.", "renouveler certificat https"));
  // Here -d and --cert-name narrow the list to the certificates wanted.
  services.push_back(
      certbot("certificates", "Liste les certificats et leur date d'expiration.", "liste certificats expiration"));
  // "--cert-name example.org" tells which certificate goes. It names the certificate as certbot
  // stores it, which can differ from the domains it covers.
  services.push_back(certbot("delete", "Supprime un certificat.", "supprimer certificat"));
  services.push_back(certbot("revoke", "Révoque un certificat (il ne sera plus reconnu).", "révoquer certificat",
                             {arg("cert", "Certificat", "", hidden)}));

  // ---- desktop: typing and windows ----
  auto& vars = themes.variables;
  // Several words are allowed for two reasons: key presses a series of keys in turn, as in
  // "xdotool key ctrl+l Return", and xdotool accepts further commands on the same line. The empty
  // braces mean no options beyond those xdotool() adds.
  vars.push_back(xdotool("key", "Simule l'appui sur des touches (ctrl+c, Return…).", {},
                         {arg("keys", "Touches (ou commandes enchaînées)", "ctrl+l", must + many + noGlob)}));
  // The text may come as one quoted word or as several, so many covers both. The general --delay
  // matters here: it sets the pause between characters.
  vars.push_back(xdotool("type", "Tape un texte comme au clavier.", {},
                         {arg("text", "Texte à taper", "Bonjour", must + many + noGlob)}));
  // many is needed even for the simple case, because x and y are two words: "mousemove 100 200".
  // "restore" is a single word that goes back to the former position.
  vars.push_back(xdotool("mousemove", "Déplace la souris.", {},
                         {arg("where", "Position (x y), ou restore", "100 200", must + many + noGlob)}));
  // --repeat works with the general --delay: "click --repeat 2 --delay 100 1" makes two left
  // clicks 100 milliseconds apart, and the last word is the button.
  vars.push_back(xdotool("click", "Simule un clic (1 gauche, 2 milieu, 3 droit).",
                         {o("--repeat", "Nombre de clics", val("nombre", "2") + hidden)},
                         {arg("button", "Bouton (et commandes enchaînées)", "1", must + many + noGlob)}));
  // --name and --class take no value: they say where to look, and the text sought is a free word.
  // In "xdotool search --onlyvisible --class Firefox", a value on --class would take Firefox and
  // leave the required pattern empty. --pid, --limit and --desktop do have a value of their own.
  vars.push_back(
      xdotool("search", "Cherche des fenêtres (par nom, classe, programme).",
              {o("--name", "Dans le titre"), o("--title", "Dans le titre (ancien nom de --name)", hidden),
               o("--class", "Dans la classe"), o("--classname", "Dans le nom de classe", hidden),
               o("--pid", "De ce processus", val("numéro") + hidden),
               o("--onlyvisible", "Seulement les fenêtres visibles"), o("--all", "Tous les critères", hidden),
               o("--any", "Un critère suffit", hidden), o("--limit", "Au plus N fenêtres", val("nombre") + hidden),
               o("--desktop", "Sur ce bureau", val("numéro") + hidden)},
              {arg("pattern", "Texte cherché (et commandes enchaînées)", "Firefox", must + many + noGlob)}));
  // The window found is kept on xdotool's stack for the commands that follow on the line:
  // "getactivewindow windowmove 100 100" moves the active window. Chaining is optional, so the
  // words are not required.
  vars.push_back(xdotool("getactivewindow", "Donne la fenêtre active (et enchaîne d'autres commandes).", {},
                         {arg("then", "Commandes enchaînées", "windowmove 100 100", many + noGlob)}));
  // The window may be left out when an earlier command on the line has already put one on the
  // stack, as in "search --name Firefox windowactivate"; the argument is therefore optional.
  vars.push_back(xdotool("windowactivate", "Met une fenêtre au premier plan.", {},
                         {arg("then", "Fenêtre (et commandes enchaînées)", "%1", many + noGlob)}));
  // With --shell the position comes as assignments such as X=100 and Y=200, which a script can
  // evaluate directly.
  vars.push_back(xdotool("getmouselocation", "Donne la position de la souris.",
                         {o("--shell", "Sous forme de variables pour le shell")}, {}));
  // Like windowactivate, it takes the window from the stack when none is written, so
  // "getactivewindow getwindowname" gives the title of the active window.
  vars.push_back(
      xdotool("getwindowname", "Donne le titre d'une fenêtre.", {}, {arg("window", "Fenêtre", "%1", many + noGlob)}));
}

}  // namespace quillo::catalogue
