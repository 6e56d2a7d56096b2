// The Linux base records of network, firewall, SSH and transfers, services and logs, system and
// disks: each record against its row of the reference tables, their risk rules and describers,
// how the engine reads lines written with them (sub-command names, bare aliases, bare-word
// options, glued values, commands run on the other machine) and how the builder writes them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/modules.h"
#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace quillo::catalogue {
void addLinuxSystemBase(LinuxThemes& themes);
}

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;
using quillo::testing::joined;
using quillo::testing::valuesOf;

using namespace quillo;
using namespace quillo::catalogue;
using Strings = std::vector<std::string>;

const LinuxThemes& themes() {
  static const LinuxThemes t = [] {
    LinuxThemes out;
    addLinuxSystemBase(out);
    return out;
  }();
  return t;
}

// ---- the records against their rows ---------------------------------------------------------

// An option as the tables write it: its flags, then v / v? / v+, choices, sugg, [group], →role,
// att, h and !.
std::string optionRow(const OptionRecord& o) {
  std::string out = joined(o.flags, " ");
  if (o.value) {
    out += o.value->optional ? " v?" : o.value->many ? " v+" : " v";
    if (!o.value->choices.empty()) out += " choices";
    if (!o.value->suggestions.empty()) out += " sugg";
  }
  if (!o.group.empty()) out += " [" + o.group + "]";
  if (!o.replaces.empty()) out += " →" + o.replaces;
  if (o.attached()) out += " att";
  if (o.explainOnly) out += " h";
  if (!o.warn.empty()) out += " !";
  return out;
}

// A role: name "label" (req, many, one, glob, h, remote, describe, sugg).
std::string roleRow(const ArgRecord& a) {
  Strings marks;
  if (a.required) marks.push_back("req");
  if (a.many) marks.push_back("many");
  if (a.one) marks.push_back("one");
  if (a.glob) marks.push_back("glob");
  if (a.explainOnly) marks.push_back("h");
  if (a.remote == Remote::ssh) marks.push_back("remote");
  if (a.describe) marks.push_back("describe");
  if (!a.suggestions.empty()) marks.push_back("sugg");
  std::string out = a.name + " \"" + a.label + "\"";
  if (!marks.empty()) out += " (" + joined(marks, ", ") + ")";
  return out;
}

// The record-level fields that these records set.
std::string fieldsRow(const CommandRecord& r) {
  Strings f;
  if (!r.aliases.empty()) f.push_back("aliases " + joined(r.aliases));
  if (!r.bareAliases.empty()) f.push_back("bareAliases " + joined(r.bareAliases));
  if (r.sudo) f.push_back("sudo");
  if (r.exact) f.push_back("exact");
  if (r.order == BuildOrder::subArgsOptions) f.push_back("argsFirst");
  if (r.order == BuildOrder::optionsSubArgs) f.push_back("preSub");
  if (r.ordered) f.push_back("ordered");
  if (!r.man.empty()) f.push_back("man " + r.man);
  if (r.check) f.push_back("check");
  return joined(f, "; ");
}

struct Row {
  std::string name, summary, options, roles, fields;
};

void expectRows(const std::vector<CommandRecord>& list, const std::string& category, const std::vector<Row>& rows) {
  ASSERT_EQ(list.size(), rows.size()) << category;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const CommandRecord& r = list[k];
    const Row& want = rows[k];
    EXPECT_EQ(r.name, want.name) << category << " #" << k;
    EXPECT_EQ(r.shell, "bash") << r.name;
    EXPECT_EQ(r.category, category) << r.name;
    EXPECT_EQ(r.summary, want.summary) << r.name;
    EXPECT_FALSE(r.keywords.empty()) << r.name;
    Strings options, roles;
    for (const auto& o : r.options) options.push_back(optionRow(o));
    for (const auto& a : r.args) roles.push_back(roleRow(a));
    EXPECT_EQ(joined(options, " · "), want.options) << r.name;
    EXPECT_EQ(joined(roles, "; "), want.roles) << r.name;
    EXPECT_EQ(fieldsRow(r), want.fields) << r.name;
  }
}

TEST(SystemBaseRecords, Network) {
  const std::string ipShow = "-br -brief · -4 [version] · -6 [version] · -c";
  expectRows(themes().network, "Réseau",
             {
                 {"ip address show", "Affiche vos adresses IP et cartes réseau.", ipShow, "dev \"Carte réseau\"",
                  "aliases ip a show,ip addr show,ip a s; bareAliases ip a,ip addr,ip address; exact; preSub; man ip"},
                 {"ip route show", "Affiche les routes et la passerelle (votre box).", ipShow, "",
                  "aliases ip r show; bareAliases ip r,ip route; exact; preSub; man ip"},
                 {"ip link set", "Active ou désactive une carte réseau.", "dev v →dev h",
                  "dev \"Carte réseau\" (req); state \"État\" (req, describe, sugg)", "sudo; exact; man ip-link; check"},
                 {"ping", "Vérifie qu'une machine répond.", "-c v · -i v h · -W v h · -4 [version] · -6 [version]",
                  "host \"Adresse ou nom\" (req)", ""},
                 {"tracepath",
                  "Affiche le chemin jusqu'à une machine et la taille de paquet qu'il laisse passer, sans droits "
                  "d'administrateur.", "-n · -m v", "host \"Adresse ou nom\" (req)",
                  ""},
                 {"ss", "Affiche les ports ouverts et les connexions.",
                  "-t --tcp · -u --udp · -l --listening · -p --processes · -n --numeric · -a --all · -s --summary h",
                  "filter \"Filtre\" (many, h)", ""},
                 {"dig", "Interroge le DNS : quelle adresse pour ce nom ?", "+short · -t v choices · -x v →host",
                  "host \"Nom de domaine\" (req, many, one, describe)", ""},
                 {"curl", "Télécharge une page ou interroge un site.",
                  "-L --location · -O --remote-name [sortie] · -o --output v [sortie] · -I --head · -i --include h · "
                  "-f --fail · -s --silent · -S --show-error h · -v --verbose · -X --request v h · -H --header v h · "
                  "-d --data v h · -u --user v h · -k --insecure h !",
                  "url \"Adresse web\" (req, many, one)", ""},
                 {"wget", "Télécharge un fichier.",
                  "-c --continue · -O --output-document v · -P --directory-prefix v · -q --quiet · -r --recursive h · "
                  "--no-check-certificate h !",
                  "url \"Adresse web\" (req, many, one)", ""},
                 {"hostname", "Affiche le nom ou les adresses de cette machine.",
                  "-I --all-ip-addresses · -f --fqdn --long h", "name \"Nouveau nom, jusqu'au redémarrage\" (h)", ""},
                 {"nmcli device status", "Affiche l'état des connexions réseau.", "", "",
                  "aliases nmcli dev status,nmcli d status; bareAliases nmcli device,nmcli dev,nmcli d; exact"},
                 {"nmcli device wifi list", "Affiche les réseaux Wi-Fi à proximité.", "", "",
                  "aliases nmcli dev wifi list,nmcli d wifi list; bareAliases nmcli device wifi,nmcli dev wifi,nmcli d "
                  "wifi; exact"},
                 {"nmcli device wifi connect", "Se connecte à un réseau Wi-Fi.", "-a --ask · password v h",
                  "ssid \"Nom du réseau\" (req)",
                  "aliases nmcli dev wifi connect,nmcli d wifi connect; exact; preSub; check"},
             });
}

TEST(SystemBaseRecords, Firewall) {
  const std::string ruleOptions =
      "from v →rule · to any port v →rule · to v →rule h · port v h · proto v h · in h · out h · on v h · comment v · "
      "--dry-run h";
  const std::string ruleRole = "rule \"Port ou service\" (req, describe, sugg)";
  expectRows(
      themes().firewall, "Pare-feu",
      {
          {"ufw status", "Affiche l'état du pare-feu et ses règles.", "numbered [detail] · verbose [detail]", "",
           "sudo; exact"},
          {"ufw enable", "Active le pare-feu.", "--dry-run h", "", "sudo; exact; check"},
          {"ufw disable", "Désactive le pare-feu.", "--dry-run h", "", "sudo; exact; check"},
          {"ufw allow", "Ouvre un port.", ruleOptions, ruleRole, "sudo; exact; argsFirst; ordered"},
          {"ufw deny", "Bloque un port.", ruleOptions, ruleRole, "sudo; exact; argsFirst; ordered; check"},
          {"ufw limit", "Ouvre un port en freinant les tentatives répétées.", ruleOptions, ruleRole,
           "sudo; exact; argsFirst; ordered"},
          {"ufw delete", "Supprime une règle.", "",
           "rule \"Numéro de la règle (donné par ufw status numbered)\" (req, many, one)", "sudo; exact"},
          {"ufw default", "Choisit la règle par défaut.", "--dry-run h",
           "policy \"Action\" (req, sugg); direction \"Sens\" (sugg)", "sudo; exact; check"},
          {"ufw reset", "Efface toutes les règles et désactive le pare-feu.", "--dry-run h", "", "sudo; exact; check"},
      });
  // The three-word option is one flag, so that the form writes it whole.
  const CommandRecord& allow = themes().firewall[3];
  ASSERT_NE(allow.findOption("to any port"), nullptr);
  EXPECT_EQ(allow.findOption("to any port")->flags, Strings{"to any port"});
  EXPECT_EQ(allow.keywords, "firewall ouvrir autoriser port");
}

TEST(SystemBaseRecords, SshAndTransfers) {
  expectRows(themes().ssh, "SSH et transferts",
             {
                 {"ssh", "Se connecte à une autre machine.",
                  "-p v · -i v · -L v · -R v h · -D v h · -J v h · -o v h · -l v h · -N · -X · -f h · -t h · -C h · "
                  "-A h ! · -v",
                  "host \"Utilisateur et machine\" (req); remote \"Commande à lancer là-bas\" (remote)", ""},
                 {"scp", "Copie des fichiers vers ou depuis une autre machine.", "-r · -P v · -i v · -p · -C h · -q h · -J v h",
                  "source \"Fichiers à copier\" (req, many, glob, describe); dest \"Destination\" (req, describe)", ""},
                 {"rsync", "Synchronise des dossiers, en copiant seulement les changements.",
                  "-a --archive · -v --verbose · -h --human-readable · -z --compress · -P · -r --recursive h · "
                  "-u --update h · --progress h · -n --dry-run · --delete · --exclude v · -e --rsh v h",
                  "source \"Source\" (req, many, glob, describe); dest \"Destination\" (req, describe)", "check"},
                 {"ssh-keygen", "Crée une clé SSH.", "-t v choices · -C v · -f v · -R v · -b v h · -N v h · -p h · -l h",
                  "", ""},
                 {"ssh-copy-id", "Installe votre clé sur une machine, pour se connecter sans mot de passe.",
                  "-i v · -p v", "host \"Utilisateur et machine\" (req)", ""},
             });
  EXPECT_EQ(themes().ssh[0].keywords, "connexion distance serveur");
  EXPECT_EQ(themes().ssh[0].options[1].value->placeholder, "~/.ssh/id_ed25519");
  EXPECT_EQ(themes().ssh[0].args[1].placeholder, "uptime");
}

TEST(SystemBaseRecords, ServicesAndLogs) {
  const std::string required = "unit \"Service\" (req, many)";
  expectRows(themes().services, "Services et journaux",
             {
                 {"systemctl status", "Affiche l'état d'un service.", "--no-pager · -l --full h · --user h",
                  "unit \"Service\" (many)", ""},
                 {"systemctl start", "Démarre un service.", "--user h", required, "sudo"},
                 {"systemctl stop", "Arrête un service.", "--user h", required, "sudo; check"},
                 {"systemctl restart", "Redémarre un service.", "--user h", required, "sudo"},
                 {"systemctl enable", "Lance un service à chaque démarrage.", "--now · --user h", required, "sudo"},
                 {"systemctl disable", "Ne lance plus un service au démarrage.", "--now · --user h", required,
                  "sudo; check"},
                 {"journalctl", "Affiche les journaux du système.",
                  "-u --unit v · -f --follow · -n --lines v · -p --priority v choices · --since v · --until v h · "
                  "-b --boot att · -k --dmesg h · -e --pager-end h · -x --catalog h · -r --reverse · --no-pager h · "
                  "--vacuum-size v",
                  "", ""},
             });
  EXPECT_EQ(themes().services[4].options[0].desc, "Le démarre aussi maintenant");
  EXPECT_EQ(themes().services[5].options[0].desc, "L'arrête aussi maintenant");
}

TEST(SystemBaseRecords, SystemAndDisks) {
  expectRows(themes().system, "Système et disques",
             {
                 {"df", "Affiche la place libre sur les disques.", "-h --human-readable · -T --print-type · -i --inodes h",
                  "path \"Disque ou dossier\" (many, glob)", ""},
                 {"lsblk", "Affiche les disques et les clés USB.", "-f --fs · -p --paths · -o --output v h",
                  "device \"Disque\" (many, one)", ""},
                 {"free", "Affiche la mémoire utilisée et libre.", "-h --human · -m --mebi h · -s --seconds v", "", ""},
                 {"killall", "Arrête un programme à partir de son nom.",
                  "-9 -KILL -SIGKILL ! · -i --interactive · -u --user v h", "name \"Nom du programme\" (req, many)",
                  "exact"},
                 {"uname", "Affiche la version du noyau Linux.", "-a --all · -r --kernel-release · -m --machine", "",
                  ""},
                 {"reboot", "Redémarre la machine.", "", "", "sudo; check"},
                 {"shutdown", "Éteint la machine, tout de suite ou plus tard.",
                  "-r --reboot · -c →time · -h h · -P --poweroff h",
                  "time \"Quand (dans une minute par défaut)\" (sugg); message \"Message aux utilisateurs\" (many, h)",
                  "sudo"},
             });
}

// ---- risk rules and option warnings ---------------------------------------------------------

// "level:text" per line-wide warning.
Strings noticesOf(const std::string& src) {
  Strings out;
  for (const auto& n : engine().explain(src, "bash").warnings) out.push_back(n.level + ":" + n.text);
  return out;
}

TEST(SystemBaseRules, NoticesOfEachLine) {
  const std::string cardDown = "warn:La connexion passant par cette carte sera coupée, SSH compris.";
  const std::string wifiPassword = "warn:Le mot de passe restera visible dans l'historique. Préférez --ask.";
  const std::string enable = "warn:À distance, autorisez d'abord SSH (sudo ufw allow ssh), sinon vous perdrez l'accès.";
  const std::string disable = "warn:La machine ne sera plus protégée par le pare-feu.";
  const std::string blocksSsh = "danger:Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès.";
  const std::string allowAll = "danger:Tous les ports deviennent accessibles depuis l'extérieur.";
  const std::string reset = "danger:Toutes les règles du pare-feu seront effacées.";
  const std::string rsyncDelete = "danger:Des fichiers seront supprimés à destination. Essayez d'abord avec -n.";
  const std::string access = "danger:À distance, vous risquez de perdre l'accès à la machine.";
  const std::string reboot = "warn:La machine redémarre tout de suite : enregistrez votre travail.";
  const std::string certificate = "danger:Sans vérification du certificat, la connexion peut être interceptée.";
  const std::string agent = "danger:L'administrateur de cette machine pourra utiliser vos clés pendant la connexion.";
  const std::string kill9 = "danger:Le programme n'a pas le temps d'enregistrer son travail.";
  const struct {
    std::string line;
    Strings notices;
  } cases[] = {
      // ip link set: only bringing the card down.
      {"ip link set dev eth0 down", {cardDown}},
      {"ip link set eth0 down", {cardDown}},
      {"ip link set eth0 up", {}},
      // nmcli: a password on the line, not --ask.
      {"nmcli device wifi connect MaBox password secret", {wifiPassword}},
      {"nmcli d wifi connect MaBox password secret", {wifiPassword}},
      {"nmcli device wifi connect MaBox -a", {}},
      // ufw enable and disable, always.
      {"ufw enable", {enable}},
      {"ufw disable", {disable}},
      // ufw deny: exact SSH values, in the short or the extended syntax.
      {"ufw deny ssh", {blocksSsh}},
      {"ufw deny SSH", {blocksSsh}},
      {"ufw deny 22", {blocksSsh}},
      {"ufw deny 22/tcp", {blocksSsh}},
      {"ufw deny OpenSSH", {blocksSsh}},
      {"ufw deny from 10.0.0.0/8 to any port 22", {blocksSsh}},
      {"ufw deny proto tcp from any to any port 22", {blocksSsh}},
      {"ufw deny 2222", {}},
      {"ufw deny 22/udp", {}},
      {"ufw deny from 10.0.0.0/8 to any port 2222", {}},
      {"ufw allow 22", {}},
      {"ufw limit ssh", {}},
      // ufw default: allow, unless it is for outgoing connections.
      {"ufw default allow", {allowAll}},
      {"ufw default allow incoming", {allowAll}},
      {"ufw default allow outgoing", {}},
      {"ufw default deny", {}},
      {"ufw default deny incoming", {}},
      {"ufw reset", {reset}},
      // rsync: --delete without a dry run, whichever way -n is written.
      {"rsync -a --delete photos/ dest/", {rsyncDelete}},
      {"rsync -a --delete -n photos/ dest/", {}},
      {"rsync -a --delete --dry-run photos/ dest/", {}},
      {"rsync -an --delete photos/ dest/", {}},
      {"rsync -a photos/ dest/", {}},
      // systemctl stop and disable of the services that carry remote access.
      {"systemctl stop sshd.service", {access}},
      {"systemctl stop ssh", {access}},
      {"systemctl disable NetworkManager", {access}},
      {"systemctl disable --now networking.service", {access}},
      {"systemctl stop nginx systemd-networkd", {access}},
      {"systemctl stop nginx", {}},
      {"systemctl stop sshd-keygen", {}},
      {"systemctl restart ssh", {}},
      {"systemctl start sshd", {}},
      {"systemctl enable --now ssh", {}},
      {"reboot", {reboot}},
      // Option warnings.
      {"curl -k https://example.org", {certificate}},
      {"curl --insecure https://example.org", {certificate}},
      {"wget --no-check-certificate https://example.org/f.zip", {certificate}},
      {"curl -L https://example.org", {}},
      {"ssh -A marie@192.168.1.20", {agent}},
      {"ssh marie@192.168.1.20", {}},
      {"killall -9 firefox", {kill9}},
      {"killall -SIGKILL firefox", {kill9}},
      {"killall firefox", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticesOf(c.line), c.notices) << c.line;
}

TEST(SystemBaseRules, EnglishTexts) {
  LangGuard en("en");
  EXPECT_EQ(engine().explain("ufw deny ssh", "bash").warnings,
            (std::vector<Notice>{danger("Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès.")}))
      << "rules return the French reference text; the display translates it";
  EXPECT_EQ(tr("Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès."),
            "Blocks SSH: if you are connected remotely, you will lose access.");
  EXPECT_EQ(tr("À distance, vous risquez de perdre l'accès à la machine."),
            "If you are remote, you may lose access to the machine.");
}

// ---- describers -----------------------------------------------------------------------------

// The description of the item written raw in the explanation of line.
std::string itemDesc(const std::string& line, const std::string& raw) {
  for (const auto& p : engine().explain(line, "bash").parts)
    for (const auto& it : p.items)
      if (it.raw == raw) return it.desc;
  return "(no item " + raw + ")";
}

TEST(SystemBaseDescribers, ValuesOfRoles) {
  const struct {
    std::string line, raw, desc;
  } cases[] = {
      {"ip link set eth0 up", "up", "État : active la carte"},
      {"ip link set dev eth0 down", "down", "État : désactive la carte"},
      {"ip link set eth0 off", "off", "État"},
      {"dig @1.1.1.1 example.org mx", "@1.1.1.1", "Nom de domaine : serveur DNS à interroger"},
      {"dig @1.1.1.1 example.org mx", "mx", "Nom de domaine : type d'information"},
      {"dig example.org AAAA", "AAAA", "Nom de domaine : type d'information"},
      {"dig example.org", "example.org", "Nom de domaine"},
      {"dig mail.example.org", "mail.example.org", "Nom de domaine"},
      {"ufw allow 80/tcp", "80/tcp", "Port ou service : port 80, TCP"},
      {"ufw allow 6000:6007/udp", "6000:6007/udp", "Port ou service : port 6000 à 6007, UDP"},
      {"ufw allow 8080", "8080", "Port ou service : port 8080, TCP et UDP"},
      {"ufw limit 22/tcp", "22/tcp", "Port ou service : port 22, TCP"},
      {"ufw allow ssh", "ssh", "Port ou service"},
      {"ufw allow 80/sctp", "80/sctp", "Port ou service"},
      {"ufw allow 80:", "80:", "Port ou service"},
      {"rsync -a photos/ dest/", "photos/", "Source : le contenu du dossier"},
      {"rsync -a photos dest/", "photos", "Source : le fichier ou le dossier lui-même"},
      {"rsync -a photos/ marie@nas:/sauvegardes/", "marie@nas:/sauvegardes/", "Destination : sur l'autre machine"},
      {"rsync -a photos/ /media/usb/", "/media/usb/", "Destination"},
      {"scp f.txt host:/tmp/", "host:/tmp/", "Destination : sur l'autre machine"},
      {"scp marie@pc:notes.txt .", "marie@pc:notes.txt", "Fichiers à copier : sur l'autre machine"},
      {"scp ./a:b /tmp/", "./a:b", "Fichiers à copier"},
  };
  for (const auto& c : cases) EXPECT_EQ(itemDesc(c.line, c.raw), c.desc) << c.line;
}

TEST(SystemBaseDescribers, PortsInEnglish) {
  LangGuard en("en");
  EXPECT_EQ(itemDesc("ufw allow 6000:6007/udp", "6000:6007/udp"), "Port or service: port 6000 to 6007, UDP");
  EXPECT_EQ(itemDesc("ufw allow 8080", "8080"), "Port or service: port 8080, TCP and UDP");
  EXPECT_EQ(itemDesc("ip link set eth0 down", "down"), "State: turns the card off");
}

// ---- parsing --------------------------------------------------------------------------------

TEST(SystemBaseParsing, RecordsOptionsAndValues) {
  const struct {
    std::string line;
    std::string record;  // empty: no record of the catalogue is taken
    std::string options; // canonical flags in order
    std::string values;
    bool complete;
  } cases[] = {
      // Bare aliases stand for the record only when no plain word follows; full aliases always do.
      {"ip a", "ip address show", "", "", true},
      {"ip addr", "ip address show", "", "", true},
      {"ip address", "ip address show", "", "", true},
      {"ip -br a", "ip address show", "-br", "", true},
      {"ip a show eth0", "ip address show", "", "dev:eth0", true},
      {"ip a s eth0", "ip address show", "", "dev:eth0", true},
      {"ip addr show", "ip address show", "", "", true},
      {"ip a add 10.0.0.2/24 dev eth0", "ip address add", "dev", "address:10.0.0.2/24 dev:eth0", true},
      {"ip addr del 10.0.0.2/24 dev eth0", "ip address delete", "dev", "address:10.0.0.2/24 dev:eth0", true},
      {"ip a frobnicate", "", "", "", false},
      {"ip r", "ip route show", "", "", true},
      {"ip -4 route", "ip route show", "-4", "", true},
      {"ip route add default via 192.168.1.1", "ip route add", "via", "dest:default via:192.168.1.1", true},
      {"ip r a 10.8.0.0/24 via 10.0.0.1 dev wg0", "ip route add", "via,dev", "dest:10.8.0.0/24 dev:wg0 via:10.0.0.1",
       true},
      {"ip r get 1.1.1.1", "ip route get", "", "address:1.1.1.1", true},
      {"ip -6 route add default via fe80::1 dev eth0", "ip route add", "-6,via,dev",
       "dest:default dev:eth0 via:fe80::1", true},
      {"ip -n essai a", "ip address show", "", "", true},
      {"ip l s eth0 up", "ip link set", "", "dev:eth0 state:up", true},
      {"ip l", "ip link show", "", "", true},
      {"ip -s link", "ip link show", "-s", "", true},
      {"ip link show dev eth0", "ip link show", "dev", "dev:eth0", true},
      {"ip addr show dev eth0", "ip address show", "dev", "dev:eth0", true},
      // exact: no cluster of short options.
      {"ip -4c a", "ip address show", "", "", false},
      // The bare word dev takes the card and replaces the role, so both writings agree.
      {"ip link set dev eth0 down", "ip link set", "dev", "dev:eth0 state:down", true},
      {"ip link set eth0 down", "ip link set", "", "dev:eth0 state:down", true},
      {"nmcli d", "nmcli device status", "", "", true},
      {"nmcli dev status", "nmcli device status", "", "", true},
      {"nmcli dev wifi", "nmcli device wifi list", "", "", true},
      {"nmcli d wifi list", "nmcli device wifi list", "", "", true},
      {"nmcli device wifi rescan", "", "", "", false},
      {"nmcli -a d wifi connect MaBox", "nmcli device wifi connect", "-a", "ssid:MaBox", true},
      {"nmcli device wifi connect MaBox password 'mot de passe'", "nmcli device wifi connect", "password",
       "password:mot de passe ssid:MaBox", true},
      // ufw's extended syntax: typed, "to any port" reads as to and port.
      {"ufw allow from 192.168.1.0/24 to any port 22", "ufw allow", "from,to,port",
       "from:192.168.1.0/24 port:22 to:any", true},
      {"ufw allow 80/tcp comment 'serveur web'", "ufw allow", "comment", "comment:serveur web rule:80/tcp", true},
      {"ufw allow in on eth0 to any port 80 proto tcp", "ufw allow", "in,on,to,port,proto",
       "on:eth0 port:80 proto:tcp to:any", true},
      {"ufw status numbered", "ufw status", "numbered", "", true},
      {"ufw delete 3", "ufw delete", "", "rule:3", true},
      {"ufw default deny incoming", "ufw default", "", "direction:incoming policy:deny", true},
      // dig: +short is a flag; -x makes the name unnecessary.
      {"dig +short example.org", "dig", "+short", "host:example.org", true},
      {"dig -x 192.168.1.1", "dig", "-x", "-x:192.168.1.1", true},
      {"dig -t MX example.org", "dig", "-t", "-t:MX host:example.org", true},
      // ssh: the host, then a command run on the other machine, options included.
      {"ssh -p 2222 marie@192.168.1.20 ls -la /tmp", "ssh", "-p", "-p:2222 host:marie@192.168.1.20 remote:ls -la /tmp",
       true},
      // journalctl -b takes a value only when glued.
      {"journalctl -b", "journalctl", "-b", "", true},
      {"journalctl -b1", "journalctl", "-b", "-b:1", true},
      {"journalctl --boot=-1 -u nginx", "journalctl", "-b,-u", "-b:-1 -u:nginx", true},
      // killall is exact: each word is one option.
      {"killall -9 -i firefox", "killall", "-9,-i", "name:firefox", true},
      {"killall -9i firefox", "killall", "", "name:firefox", false},
      // shutdown: -c replaces the time, the message takes the remaining words.
      {"shutdown -c", "shutdown", "-c", "", true},
      {"shutdown -r +10 Mise à jour", "shutdown", "-r", "message:Mise,à,jour time:+10", true},
      {"hostname mon-pc", "hostname", "", "name:mon-pc", true},
      {"systemctl stop nginx php-fpm", "systemctl stop", "", "unit:nginx,php-fpm", true},
  };
  for (const auto& c : cases) {
    ExplainResult res = engine().explain(c.line, "bash");
    ASSERT_FALSE(res.parts.empty()) << c.line;
    const ExplainPart& part = res.parts.front();
    EXPECT_EQ(res.complete, c.complete) << c.line;
    if (c.record.empty()) {
      EXPECT_FALSE(part.parsed != nullptr) << c.line << " was taken for " << part.parsed->cmd->name;
      continue;
    }
    ASSERT_TRUE(part.parsed != nullptr) << c.line;
    EXPECT_EQ(part.parsed->cmd->name, c.record) << c.line;
    EXPECT_EQ(joined(part.parsed->ctx.order), c.options) << c.line;
    EXPECT_EQ(valuesOf(part.parsed->ctx), c.values) << c.line;
  }
}

TEST(SystemBaseParsing, SshRunsTheRestOnTheOtherMachine) {
  ExplainResult res = engine().explain("ssh marie@192.168.1.20 uptime", "bash");
  ASSERT_FALSE(res.parts.empty());
  const ExplainPart& part = res.parts.front();
  ASSERT_EQ(part.nested.size(), 1u);
  EXPECT_EQ(part.nested[0].label, "Sur l'autre machine");
  ASSERT_FALSE(part.nested[0].parts.empty());
  EXPECT_EQ(part.nested[0].parts[0].name, "uptime");
}

// ---- building -------------------------------------------------------------------------------

struct BuildCase {
  std::string record;
  std::vector<std::pair<std::string, FormValue>> values;
  std::string text;
  Strings missing;
};

TEST(SystemBaseBuild, RecordFieldsShapeTheLine) {
  const BuildCase cases[] = {
      // preSub: options between the program and the sub-command.
      {"ip address show", {{"-br", true}, {"-4", true}}, "ip -br -4 address show", {}},
      // The card of a listing shares its key with the word dev, written last: ip's full form.
      {"ip address show", {{"dev", std::string("eth0")}}, "ip address show dev eth0", {}},
      {"ip address show", {{"-br", true}, {"dev", std::string("eth0")}}, "ip -br address show dev eth0", {}},
      // The other ip records: the address or the destination first, then its words.
      {"ip route add",
       {{"dest", std::string("default")}, {"via", std::string("192.168.1.1")}},
       "ip route add default via 192.168.1.1",
       {}},
      {"ip address add",
       {{"address", std::string("192.168.1.50/24")}, {"dev", std::string("eth0")}},
       "ip address add 192.168.1.50/24 dev eth0",
       {}},
      {"nmcli device wifi connect",
       {{"-a", true}, {"ssid", std::string("MaBox")}},
       "nmcli -a device wifi connect MaBox",
       {}},
      // ip link set: the option dev and the role it replaces share their key, so the card is written
      // with its bare word (the full form of ip's syntax); both roles are required.
      {"ip link set", {{"dev", std::string("eth0")}, {"state", std::string("up")}}, "ip link set dev eth0 up", {}},
      {"ip link set", {}, "ip link set", {"carte réseau", "état"}},
      // argsFirst: the rule before the extended words; the three-word option is written whole and
      // makes the rule unnecessary.
      {"ufw allow",
       {{"rule", std::string("80/tcp")}, {"comment", std::string("serveur web")}},
       "ufw allow 80/tcp comment 'serveur web'",
       {}},
      {"ufw deny",
       {{"from", std::string("10.0.0.0/8")}, {"to any port", std::string("22")}},
       "ufw deny from 10.0.0.0/8 to any port 22",
       {}},
      {"ufw limit", {}, "ufw limit", {"port ou service"}},
      // exact: letters never merged.
      {"killall",
       {{"-9", true}, {"-i", true}, {"name", Strings{"firefox", "thunderbird"}}},
       "killall -9 -i firefox thunderbird",
       {}},
      // Replaced roles are not missing.
      {"dig", {{"-x", std::string("192.168.1.1")}}, "dig -x 192.168.1.1", {}},
      {"dig", {}, "dig", {"nom de domaine"}},
      {"shutdown", {{"-c", true}}, "shutdown -c", {}},
      {"systemctl enable", {{"--now", true}, {"unit", Strings{"nginx"}}}, "systemctl enable --now nginx", {}},
      {"systemctl restart", {}, "systemctl restart", {"service"}},
  };
  for (const auto& c : cases) {
    const CommandRecord* cmd = engine().bashRecord(c.record);
    ASSERT_NE(cmd, nullptr) << c.record;
    FormValues values;
    for (const auto& [key, value] : c.values) values.set(key, value);
    const BuildResult r = build(*cmd, values);
    EXPECT_EQ(r.text, c.text) << c.record;
    EXPECT_EQ(r.missing, c.missing) << c.record;
  }
}

// What the form builds with the three-word option is read back with the same warning.
TEST(SystemBaseBuild, FormLineOfUfwDenyKeepsItsRule) {
  const CommandRecord* deny = engine().bashRecord("ufw deny");
  ASSERT_NE(deny, nullptr);
  FormValues values;
  values.set("from", std::string("10.0.0.0/8"));
  values.set("to any port", std::string("22"));
  const std::string line = build(*deny, values).text;
  EXPECT_EQ(noticesOf(line), Strings{"danger:Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès."})
      << line;
}

}  // namespace
