// The Linux base records of network, firewall, SSH and transfers, services and logs, system and
// disks: their risk rules and describers, how the engine reads lines written with them (sub-command names, bare
// aliases, bare-word options, glued values, commands run on the other machine) and how the builder writes them.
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

namespace {

using quillo::testing::engine;
using quillo::testing::LangGuard;
using quillo::testing::joined;
using quillo::testing::valuesOf;

using namespace quillo;
using namespace quillo::catalogue;
using Strings = std::vector<std::string>;

// ---- risk rules and option warnings ---------------------------------------------------------

// "level:text" per line-wide warning.
Strings noticesOf(const std::string& src) {
  Strings out;
  for (const auto& n : engine().explain(src, Shell::bash).warnings)
    out.push_back(std::string(levelName(n.level)) + ":" + quillo::testing::keyOrText(n.text));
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
  EXPECT_EQ(engine().explain("ufw deny ssh", Shell::bash).warnings,
            (std::vector<Notice>{
                danger("remote-access-cut", "Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès.")}))
      << "rules return the French reference text; the display translates it";
  EXPECT_EQ(tr("Bloque SSH : si vous êtes connecté à distance, vous perdrez l'accès."),
            "Blocks SSH: if you are connected remotely, you will lose access.");
  EXPECT_EQ(tr("À distance, vous risquez de perdre l'accès à la machine."),
            "If you are remote, you may lose access to the machine.");
}

// ---- describers -----------------------------------------------------------------------------

// The description of the item written raw in the explanation of line.
std::string itemDesc(const std::string& line, const std::string& raw) {
  for (const auto& p : engine().explain(line, Shell::bash).parts)
    for (const auto& it : p.items)
      if (it.raw == raw) return it.desc.str();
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
      {"nmcli device wifi rescan", "nmcli device wifi rescan", "", "", true},
      {"nmcli device wifi show-password", "", "", "", false},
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
    ExplainResult res = engine().explain(c.line, Shell::bash);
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
  ExplainResult res = engine().explain("ssh marie@192.168.1.20 uptime", Shell::bash);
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
