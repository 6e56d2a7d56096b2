// The system, network, SSH and service complements: their risk rules and the engine's disk-tool
// warning, the describers of lsof, man and dd, sub-command words and bare aliases, glued values,
// the commands that watch, nohup and nice run here, and the form fields the builder reads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/build.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"
#include "support.h"

namespace {

using quillo::testing::engine;

using namespace quillo;
using Strings = std::vector<std::string>;

// Finds a bash record by exact name and returns a reference into the shared engine, not a copy:
// Builder later compares its address with the record that a parsed line points to, and a copy
// would make that comparison fail. The search stops at the first match and passes over same-named
// records of other shells.
const CommandRecord& record(const std::string& name) {
  for (const auto& r : engine().commands())
    if (r.shell == Shell::bash && r.name == name) return r;
  ADD_FAILURE() << "no record " << name;
  // The fallback is static because the caller receives a reference; a local record would be gone
  // by the time it is read.
  static const CommandRecord none;
  return none;
}

// The first command part of a line.
ExplainPart firstPart(const std::string& line) {
  ExplainResult result = engine().explain(line, Shell::bash);
  for (auto& part : result.parts)
    if (!part.isOp()) return part;
  ADD_FAILURE() << "no command part in " << line;
  return {};
}

// A form's values; sudo ticks the administrator box.
FormValues form(std::map<std::string, FormValue> entries = {}, bool sudo = false) {
  // Called without arguments this is the untouched form: no entry filled and the administrator box
  // clear, which is how the Builder cases find out what is reported as missing. An entry's key is
  // an option's flag, such as -n, or a role's name, such as command.
  FormValues values;
  values.entries = std::move(entries);
  values.sudo = sudo;
  return values;
}

// Turns notices into "level: text" strings in the order the engine gives them. Comparing two such
// lists therefore checks level, wording, order and number together, and an empty expected list
// asserts that nothing is said.
Strings notices(const std::vector<Notice>& list) {
  Strings out;
  for (const auto& n : list) out.push_back(std::string(levelName(n.level)) + ": " + quillo::testing::keyOrText(n.text));
  return out;
}

// Writes what was typed, then " = ", then the description in the language in force; the expected
// strings here are French. An option and its separate value stay in one item, so "-n 5" is a
// single left-hand side.
Strings items(const ExplainPart& part) {
  Strings out;
  for (const auto& it : part.items) out.push_back(it.raw + " = " + it.desc.str());
  return out;
}

constexpr const char* kPkill =
    "warn: Tous les programmes dont le nom contient ce mot seront arrêtés. Vérifiez avec pgrep -l, ou ajoutez -x.";
constexpr const char* kFsck = "warn: La partition doit être démontée avant (umount), sinon elle peut être abîmée.";
constexpr const char* kHistory = "danger: L'historique de ce terminal sera effacé.";
constexpr const char* kDmesg = "danger: Les messages du noyau seront effacés.";
constexpr const char* kListen = "danger: Le port sera ouvert à toutes les machines qui peuvent joindre celle-ci.";

TEST(SystemComplements, RulesAndWarnings) {
  const struct {
    std::string line;
    // An empty list means the line must produce no warning. Even fsck -N, with no partition,
    // carries its warning, so that rule does not wait for a device to be typed; fdisk is the
    // opposite case, since -l or --list turns its warning off.
    Strings expected;
  } cases[] = {
      {"pkill firefox", {kPkill}},
      {"pkill -f -u marie python", {kPkill}},
      {"pkill --signal KILL firefox", {kPkill}},
      {"pkill -x firefox", {}},
      {"pkill --exact firefox", {}},
      {"fsck /dev/sdb1", {kFsck}},
      {"fsck -N", {kFsck}},
      {"history -c", {kHistory}},
      {"history 20", {}},
      {"dmesg -C", {kDmesg}},
      {"dmesg --clear", {kDmesg}},
      {"dmesg -T --level err", {}},
      {"nc -l 8080", {kListen}},
      {"nc -zv example.org 443", {}},
      {"netcat -l 8080", {kListen}},
      // The disk-tool warning names the program as written.
      {"dd if=image.iso of=/dev/sdX bs=4M status=progress", {"danger: dd peut effacer un disque entier."}},
      {"mkfs -t ext4 /dev/sdb1", {"danger: mkfs peut effacer un disque entier."}},
      {"fdisk /dev/sdb", {"danger: fdisk peut effacer un disque entier."}},
      {"fdisk -l", {}},
      {"fdisk --list /dev/sdb", {}},
      {"umount /mnt/usb", {}},
      // Sub-commands that cut the network or stop the machine.
      {"ip route del default",
       {"warn: Sans route par défaut, la machine ne joint plus Internet, SSH à distance compris."}},
      {"ip route del 10.8.0.0/24", {}},
      {"ip addr del 192.168.1.50/24 dev eth0",
       {"warn: La connexion qui utilise cette adresse sera coupée, SSH compris."}},
      {"ip a flush dev eth0", {"warn: Les connexions qui passent par cette carte seront coupées, SSH compris."}},
      {"sudo systemctl mask sshd", {"danger: À distance, vous risquez de perdre l'accès à la machine."}},
      {"systemctl mask --now bluetooth", {}},
      {"systemctl poweroff", {"warn: La machine s'arrête tout de suite : enregistrez votre travail."}},
      {"systemctl suspend", {}},
      {"nmcli con down id MaBox", {"warn: À distance, couper cette connexion peut vous faire perdre l'accès."}},
      {"ss -K dst 203.0.113.7", {"danger: Les connexions trouvées seront coupées, SSH compris."}},
      {"flatpak remote-add --no-gpg-verify test https://example.org/repo",
       {"danger: Sans vérification des signatures, une application modifiée serait installée sans alerte."}},
  };
  for (const auto& tc : cases)
    EXPECT_EQ(notices(engine().explain(tc.line, Shell::bash).warnings), tc.expected) << tc.line;
}

// Compares all items of the first command, in order. A label comes first; where a describer can
// say something about the value, its text follows after " : ". Some descriptions need other words
// of the line: count=10 is read with bs=4M, and 10 blocks of 4 MiB give the "au plus 40 Mio"
// expected.
TEST(SystemComplements, DescribersAndChoices) {
  const struct {
    std::string line;
    // A label without a second half is a valid outcome: conv=notrunc has no text of its own, while
    // conv=notrunc,fsync gets the one for fsync, so the comma list is searched. Likewise 5 is
    // described as a manual section and 10 is not. For ss, the cluster -tulpn must come apart into
    // one item per letter, in typed order.
    Strings expected;
  } cases[] = {
      {"dd if=image.iso of=/dev/sdX bs=4M count=10 status=progress",
       {"if=image.iso = Réglages : fichier ou disque lu",
        "of=/dev/sdX = Réglages : fichier ou disque écrit : son contenu est remplacé",
        "bs=4M = Réglages : taille des blocs copiés en une fois : 4 Mio",
        "count=10 = Réglages : 10 blocs de 4 Mio, soit au plus 40 Mio",
        "status=progress = Réglages : affiche la progression"}},
      // Words as they stand while being typed, before their "=": named, and read without a fault.
      {"dd bs if count of", {"bs = Réglages", "if = Réglages", "count = Réglages", "of = Réglages"}},
      {"dd conv=fsync conv=notrunc,fsync conv=notrunc status=none skip=1",
       {"conv=fsync = Réglages : écrit tout sur le disque avant de terminer",
        "conv=notrunc,fsync = Réglages : écrit tout sur le disque avant de terminer", "conv=notrunc = Réglages",
        "status=none = Réglages", "skip=1 = Réglages"}},
      // A port written apart from -i goes to the files role, whose describer reads it.
      {"lsof -i :80", {"-i = Connexions réseau (avec :80, seulement ce port)", ":80 = Fichiers : port 80"}},
      {"lsof -i tcp:443 UDP:domain /media/usb",
       {"-i = Connexions réseau (avec :80, seulement ce port)", "tcp:443 = Fichiers : port 443",
        "UDP:domain = Fichiers : port domain", "/media/usb = Fichiers"}},
      {"man 5 crontab", {"5 = Commande : section du manuel", "crontab = Commande"}},
      {"man 10 ls", {"10 = Commande", "ls = Commande"}},
      {"top -o %MEM", {"-o %MEM = Trie selon cette colonne : mémoire"}},
      {"pkill --signal HUP -x nginx",
       {"--signal HUP = Signal à envoyer : recharge la configuration", "-x = Nom exact seulement",
        "nginx = Nom ou partie du nom"}},
      {"mkfs -t vfat /dev/sdb1",
       {"-t vfat = Type du système de fichiers : FAT32, lisible partout", "/dev/sdb1 = Partition"}},
      {"host -t AAAA example.org 9.9.9.9",
       {"-t AAAA = Type d'information demandée : adresse IPv6", "example.org = Nom de domaine ou adresse IP",
        "9.9.9.9 = Serveur DNS à interroger"}},
      {"systemctl list-units --type=timer --all",
       {"--type=timer = Type d'unités : minuteries", "--all = Aussi celles qui sont arrêtées"}},
      // man -k looks for every word that follows: they are not page names.
      {"man -k copy files",
       {"-k = Cherche ces mots dans les descriptions des manuels",
        "copy = Mots cherchés (un manuel qui en contient un suffit)",
        "files = Mots cherchés (un manuel qui en contient un suffit)"}},
      // What the value of these sub-commands says.
      {"timedatectl set-ntp on", {"on = Mise à l'heure par le réseau : active"}},
      {"timedatectl set-ntp false", {"false = Mise à l'heure par le réseau : désactive"}},
      {"nmcli radio wifi off", {"off = État : désactive"}},
      {"journalctl _SYSTEMD_UNIT=ssh.service + _PID=1",
       {"_SYSTEMD_UNIT=ssh.service = Conditions (CHAMP=valeur, programme) : messages où ce champ a cette valeur",
        "+ = Conditions (CHAMP=valeur, programme) : ou bien",
        "_PID=1 = Conditions (CHAMP=valeur, programme) : messages où ce champ a cette valeur"}},
      {"journalctl --vacuum-time 2weeks", {"--vacuum-time 2weeks = Efface les journaux plus vieux que cela"}},
      {"dig +noall +answer example.org MX",
       {"+noall = N'affiche rien d'autre que ce qui est demandé ensuite", "+answer = Affiche la réponse",
        "example.org = Nom de domaine", "MX = Nom de domaine : type d'information"}},
      {"ss -tulpn -o",
       {"-t = Connexions TCP", "-u = Connexions UDP", "-l = Seulement les ports en écoute",
        "-p = Affiche le programme de chaque connexion", "-n = Numéros de port, sans les noms de service",
        "-o = Ajoute les minuteries de chaque connexion"}},
      {"dpkg -s openssh-server",
       {"-s = Affiche l'état et la description d'un paquet installé", "openssh-server = Paquet ou fichier"}},
  };
  for (const auto& tc : cases) {
    ExplainPart part = firstPart(tc.line);
    EXPECT_EQ(items(part), tc.expected) << tc.line;
    // Checked apart from the texts, because an item can lack a description and still be
    // understood: "dd bs if count of" has four bare labels and must count as complete.
    EXPECT_TRUE(part.complete) << tc.line;
  }
}

// Several routes lead to a record here: the plain words, short forms (ip n), a program with no
// sub-command (timedatectl), another program name (netcat), and options placed before the
// sub-command (ip -4 neigh). The search must also stop in time: in "ip netns exec essai ip a" the
// later "ip a" belongs to the command run and must not change the choice.
TEST(SystemComplements, SubCommandWordsAndAliasesSelectTheRecord) {
  const struct {
    std::string line;
    std::string record;  // empty: no record
  } cases[] = {
      {"hostnamectl", "hostnamectl status"},
      {"hostnamectl status", "hostnamectl status"},
      {"hostnamectl set-hostname serveur", "hostnamectl set-hostname"},
      {"timedatectl", "timedatectl status"},
      {"timedatectl list-timezones", "timedatectl list-timezones"},
      {"timedatectl set-timezone Europe/Paris", "timedatectl set-timezone"},
      {"ip n", "ip neigh show"},
      {"ip neigh", "ip neigh show"},
      {"ip neighbour", "ip neigh show"},
      {"ip n show", "ip neigh show"},
      {"ip neighbour show", "ip neigh show"},
      {"ip -4 neigh", "ip neigh show"},
      // A bare alias stands for the record only when no further word follows.
      {"ip neigh frobnicate all", ""},
      {"ip neigh flush all", "ip neigh flush"},
      {"ip n del 192.168.1.30 dev eth0", "ip neigh delete"},
      {"ip netns exec essai ip a", "ip netns exec"},
      {"systemctl cat ssh", "systemctl cat"},
      {"systemctl --user mask tracker-miner-fs-3.service", "systemctl mask"},
      {"timedatectl set-ntp on", "timedatectl set-ntp"},
      {"timedatectl timesync-status", "timedatectl timesync-status"},
      {"hostnamectl hostname", "hostnamectl hostname"},
      {"nmcli c", "nmcli connection show"},
      {"nmcli con up id MaBox", "nmcli connection up"},
      {"nmcli -t -f NAME,DEVICE con show --active", "nmcli connection show"},
      {"nmcli r wifi off", "nmcli radio wifi"},
      {"nmcli d s", "nmcli device status"},
      {"nmcli g", "nmcli general status"},
      {"apt-cache policy firefox", "apt-cache policy"},
      {"apt policy firefox", "apt-cache policy"},
      {"apt-mark hold linux-image-amd64", "apt-mark hold"},
      {"dpkg-query -W -f '${Package}\n'", "dpkg-query"},
      {"flatpak run org.example.App", "flatpak run"},
      {"flatpak --user remote-add --if-not-exists flathub https://dl.flathub.org/repo/flathub.flatpakrepo",
       "flatpak remote-add"},
      {"snap info vlc", "snap info"},
      {"netcat -zv example.org 443", "nc"},
      {"systemctl daemon-reload", "systemctl daemon-reload"},
      {"systemctl list-units --failed", "systemctl list-units"},
      {"systemctl is-active nginx", "systemctl is-active"},
  };
  for (const auto& tc : cases) {
    ExplainPart part = firstPart(tc.line);
    // A line with no record may come without a parse or with a parse whose cmd is null. Both are
    // turned into an empty name, so the guard also keeps a null pointer from being followed.
    const CommandRecord* found = part.parsed ? part.parsed->cmd : nullptr;
    EXPECT_EQ(found ? found->name : std::string(), tc.record) << tc.line;
  }
  // Options of the sub-command are read once the record is found: -c is ip's colour option.
  EXPECT_EQ(items(firstPart("ip -c neigh")), Strings({"-c = En couleurs"}));
  EXPECT_EQ(items(firstPart("hostnamectl set-hostname serveur")), Strings({"serveur = Nouveau nom"}));
}

TEST(SystemComplements, GluedValues) {
  const struct {
    std::string line;
    // The flag under which the context files the option, which need not be the one typed:
    // --extended=CPU,CORE is stored under -e, while the item keeps the long spelling.
    std::string flag;
    Strings values;  // what the context holds under the flag
    std::string item;
  } cases[] = {
      {"lsof -i:80", "-i", {":80"}, "-i:80"},
      {"lsof -i", "-i", {}, "-i"},
      {"date -Iseconds", "-I", {"seconds"}, "-Iseconds"},
      {"date -I", "-I", {}, "-I"},
      {"lscpu --extended=CPU,CORE", "-e", {"CPU,CORE"}, "--extended=CPU,CORE"},
  };
  for (const auto& tc : cases) {
    ExplainResult result = engine().explain(tc.line, Shell::bash);
    // An ASSERT leaves the whole test, so later cases do not run; it is used where the next lines
    // would take front() of an empty list or follow a null pointer, and EXPECT is used elsewhere.
    ASSERT_EQ(result.parts.size(), 1u) << tc.line;
    const ExplainPart& part = result.parts.front();
    ASSERT_TRUE(part.parsed) << tc.line;
    EXPECT_TRUE(part.parsed->ctx.has(tc.flag)) << tc.line;
    EXPECT_EQ(part.parsed->ctx.args(tc.flag), tc.values) << tc.line;
    ASSERT_EQ(part.items.size(), 1u) << tc.line;
    EXPECT_EQ(part.items.front().raw, tc.item) << tc.line;
    EXPECT_TRUE(part.complete) << tc.line;
    EXPECT_TRUE(result.warnings.empty()) << tc.line;
  }
}

// The command that is run appears twice in the result: as one item of the outer command, and
// parsed again as a nested part. In "nice -n 10 tar -czf a.tar.gz d", -n 10 stays with nice,
// everything from tar on is a single outer item, and the nested tar splits -czf into -c, -z and -f
// a.tar.gz.
TEST(SystemComplements, WatchNohupAndNiceExplainTheCommandTheyRun) {
  const struct {
    std::string line;
    Strings own;     // the items of the outer command
    std::string inner;  // the nested command's name
    Strings innerItems;
    Strings warnings;
  } cases[] = {
      {"watch -n 5 'ls -l'",
       {"-n 5 = Intervalle en secondes (2 par défaut)", "'ls -l' = Commande à relancer"},
       "ls",
       {"-l = Affichage détaillé : droits, propriétaire, taille, date"},
       {}},
      // Options before the command are watch's own; those after it belong to the command.
      {"watch -d du -sh /var",
       {"-d = Surligne ce qui a changé", "du -sh /var = Commande à relancer"},
       "du",
       {"-s = Seulement le total de chaque élément", "-h = Tailles lisibles (Ko, Mo, Go)", "/var = Dossiers à mesurer"},
       {}},
      {"nice -n 10 tar -czf a.tar.gz d",
       {"-n 10 = Priorité : de 0 (normale) à 19 (la plus basse) : abaissée de 10",
        "tar -czf a.tar.gz d = Commande à lancer"},
       "tar",
       {"-c = Crée une archive", "-z = Compression gzip (.tar.gz, .tgz)", "-f a.tar.gz = Fichier d'archive",
        "d = Fichiers à archiver (ou à extraire)"},
       {}},
      {"nice ls -l", {"ls -l = Commande à lancer"}, "ls", {"-l = Affichage détaillé : droits, propriétaire, taille, date"}, {}},
      // The warnings of the command run come up to the line.
      {"nohup rm -rf build",
       {"rm -rf build = Commande à lancer"},
       "rm",
       {"-r = Supprime les dossiers et tout leur contenu", "-f = Ne demande rien et ignore les fichiers absents",
        "build = Fichiers à supprimer"},
       {"danger: Supprime des dossiers entiers sans aucune confirmation."}},
  };
  for (const auto& tc : cases) {
    ExplainResult result = engine().explain(tc.line, Shell::bash);
    ASSERT_EQ(result.parts.size(), 1u) << tc.line;
    const ExplainPart& part = result.parts.front();
    EXPECT_EQ(items(part), tc.own) << tc.line;
    ASSERT_EQ(part.nested.size(), 1u) << tc.line;
    EXPECT_EQ(part.nested.front().label, "Commande lancée") << tc.line;
    ASSERT_EQ(part.nested.front().parts.size(), 1u) << tc.line;
    const ExplainPart& inner = part.nested.front().parts.front();
    EXPECT_EQ(inner.name, tc.inner) << tc.line;
    EXPECT_EQ(items(inner), tc.innerItems) << tc.line;
    // Read from the outer result: the danger of rm -rf is found in the nested part, and the reader
    // of a nohup line must still be told of it.
    EXPECT_EQ(notices(result.warnings), tc.warnings) << tc.line;
  }
}

// build() goes from form to text, the reverse of the tests above, and then the text is explained
// to close the circle. A text is produced even if something required is absent: an empty dd form
// gives "dd" and reports "réglages", which is a label and not the key "ops" that the form uses.
TEST(SystemComplements, Builder) {
  const struct {
    std::string record;
    FormValues values;
    std::string text;
    Strings missing;
  } cases[] = {
      // Settings are written as name=value, only the value quoted; a setting that begins with "-"
      // gets no "--" before it.
      {"dd", form({{"ops", Strings{"if=image.iso", "of=/dev/sdX", "bs=4M", "status=progress"}}}, true),
       "sudo dd if=image.iso of=/dev/sdX bs=4M status=progress", {}},
      {"dd", form({{"ops", Strings{"if=/media/ma clé/image.iso", "-of=/dev/sdX"}}}),
       "dd if='/media/ma clé/image.iso' -of=/dev/sdX", {}},
      {"dd", form(), "dd", {"réglages"}},
      // The command run is written as typed.
      {"watch", form({{"-n", std::string("5")}, {"command", std::string("df -h /home")}}), "watch -n 5 df -h /home", {}},
      {"nice", form({{"-n", std::string("10")}, {"command", std::string("tar -czf sauvegarde.tar.gz Documents")}}),
       "nice -n 10 tar -czf sauvegarde.tar.gz Documents", {}},
      {"nohup", form(), "nohup", {"commande à lancer"}},
      // Options before the sub-command words, never merged into one cluster.
      {"ip neigh show", form({{"-4", true}, {"-c", true}}), "ip -4 -c neigh show", {}},
      // The word searched for by -k stands in for the page names.
      {"man", form({{"-k", true}, {"pages", std::string("partition")}}), "man -k partition", {}},
      {"man", form(), "man", {"commande"}},
      {"systemctl list-units", form({{"--type", std::string("service")}, {"--failed", true}}),
       "systemctl list-units --type=service --failed", {}},
      {"systemctl is-active", form(), "systemctl is-active", {"service"}},
      {"hostnamectl set-hostname", form({{"name", std::string("serveur-maison")}}, true),
       "sudo hostnamectl set-hostname serveur-maison", {}},
      {"sftp", form({{"-P", std::string("2222")}, {"host", std::string("marie@example.org")}}),
       "sftp -P 2222 marie@example.org", {}},
  };
  for (const auto& tc : cases) {
    const CommandRecord& cmd = record(tc.record);
    BuildResult built = build(cmd, tc.values);
    EXPECT_EQ(built.text, tc.text) << tc.record;
    EXPECT_EQ(built.missing, tc.missing) << tc.record;
    if (!tc.missing.empty()) continue;
    // What the form builds reads back as the same record.
    ExplainPart part = firstPart(built.text);
    ASSERT_TRUE(part.parsed) << built.text;
    // Addresses are compared, so the text must select the very record it was built from. This also
    // covers the sudo lines, where the first command part has to be dd or hostnamectl rather than
    // sudo, and ip -4 -c neigh show, where options stand between the words of the name.
    EXPECT_EQ(part.parsed->cmd, &cmd) << built.text;
  }
}

}  // namespace
